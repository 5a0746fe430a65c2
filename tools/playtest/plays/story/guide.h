#pragma once

#include <optional>
#include <string_view>

#include "playtest/plays/story/speech_watch.h"
#include "playtest/plays/story/traveller.h"

namespace wt {
struct GuideData;
}

namespace wt::playtest {

/// Leads the traveller as the cast does a newcomer: each character dealt with names whom or where to go next, and the
/// guide goes there. One who went their own way may have done that already: the character then names the first thing
/// along the way still to do, and the guide goes there instead, once it has heard it named. Ids are those of the shown
/// city, or of the room when a pointer leads indoors.
class Guide {
public:
    Guide(Driver& game, Traveller& traveller, const SpeechWatch& speech)
        : game_(game), traveller_(traveller), speech_(speech) {}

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
    /// Fails unless a line heard from the last one dealt with names the target.
    void ExpectNamed(const GuideData& next) const;

    Driver& game_;
    Traveller& traveller_;
    const SpeechWatch& speech_;
    /// How many lines had been heard when the last one dealt with was met; none when they were dealt with unseen.
    std::optional<std::size_t> heardBefore_;
    int room_ = -1;  ///< The room of the last one dealt with, or -1 outdoors.
    int speaker_ = 0;
};

}  // namespace wt::playtest
