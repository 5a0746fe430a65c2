#pragma once

#include <string_view>

#include "playtest/plays/story/traveller.h"

namespace wt {
struct GuideData;
}

namespace wt::playtest {

/// Leads the traveller as the cast does a newcomer: each character dealt with names whom or where to go next, and the
/// guide goes there. Ids are those of the shown city, or of the room when a pointer leads indoors.
class Guide {
public:
    Guide(Driver& game, Traveller& traveller) : game_(game), traveller_(traveller) {}

    /// On arriving in the city: deals with the one that stands in view of the arrival.
    void Begin();
    /// Deals with a character of the shown city that the player seeks out by themselves, and goes on from its pointer.
    void Seek(int character);
    /// The player has dealt with this character of the shown city by other means.
    void HeardFrom(int character);
    /// Follows the pointers, dealing with each character that they name, up to and including this one.
    void FollowTo(int character);
    /// Follows the pointers, dealing with each character on the way, until one names this place; returns its spot,
    /// where the player is to act.
    Vec2 FollowTo(std::string_view place);
    /// Follows the pointers to a door and goes in. The room's first step is the one of its characters that none of its
    /// pointers names.
    void EnterAt(std::string_view place);
    /// Where a named place of the shown city lies, for a visit that no one sends the player on.
    static Vec2 Spot(std::string_view place);

private:
    const GuideData& Pointer() const;
    void Visit(int character, bool indoors);
    /// Where a wild one was dealt with, the one who says nothing: looks about for the sign that names the way on, which
    /// must show on the screen, unhidden.
    void ReadSign(int sign);
    /// Goes on from what the last one dealt with said, or from the sign in view of it.
    const GuideData& NextStep();

    Driver& game_;
    Traveller& traveller_;
    int room_ = -1;  ///< The room of the last one dealt with, or -1 outdoors.
    int speaker_ = 0;
};

}  // namespace wt::playtest
