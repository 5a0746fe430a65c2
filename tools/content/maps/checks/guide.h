#pragma once

#include <vector>

#include "content/maps/source/place.h"

// The pointers that lead a newcomer through a city: each character that the player deals with names where to go next.

namespace wt::content {

/// One character's pointer, with what it leads to.
struct Pointer {
    const Place* from = nullptr;               ///< The city, or one of its rooms.
    const PlacedCharacter* speaker = nullptr;  ///< Null for the city's arrival.
    const Value* next = nullptr;               ///< The words that name the target.
    const Place* in = nullptr;                 ///< Where the target is: the city, or the speaker's own room.
    const PlacedCharacter* target = nullptr;   ///< Null for a named place.
    const NamedPlace* place = nullptr;
    const Place* enters = nullptr;       ///< The room behind the named place's door, if one stands there.
    const SoughtLine* sought = nullptr;  ///< What anyone says of the target when it is the next thing still to do.
    Zone zone;                           ///< What the player walks into there.
    GuideData data;
};

/// A room's character names a character outdoors with this before its id.
inline constexpr std::string_view kOutside = "outside:";

/// The pointers of a city and its rooms, each with the index of the one heard next along the way in `data.then`.
/// Fails at one that names nobody and nothing of the city, or of its room.
std::vector<Pointer> PointersOf(const Place& city, const std::vector<Place>& all);

/// Each character that the player must deal with has a pointer, and its last words name the target, and every direction
/// that they give, turn by turn, holds. Whatever may be the next thing still to do for one who went their own way has a
/// line that names it and the way to it from anywhere.
void CheckPointerWords(const Place& city, const std::vector<Place>& all, const std::vector<Pointer>& pointers);

/// Everyone who sends the player on, and everyone they send the player to, can be told apart at a glance: no two of
/// them wear the same look. One person met at two spots counts once.
void CheckLooksApart(const std::vector<Pointer>& pointers);

}  // namespace wt::content
