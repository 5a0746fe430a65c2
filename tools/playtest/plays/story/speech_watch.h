#pragma once

#include <string>
#include <vector>

#include "playtest/driver.h"

namespace wt::playtest {

/// What a young reader needs once a line's words are all there: two seconds, and one more for each 25 letters.
float ReadingNeed(const std::string& line);

/// Whether the speech bubble of the home screen shows with nothing over it, and no change of scene under way.
bool BubbleInSight();

/// Follows the speech bubble of the home screen frame by frame, and names each line that the player could not read:
/// typed while something lay over it, or gone before there was time to read it, unless a finger sent it on.
class SpeechWatch {
public:
    explicit SpeechWatch(Driver& game);

    /// One entry a line, saying what went wrong.
    const std::vector<std::string>& Unread() const { return unread_; }
    /// Every line that came up, in order.
    const std::vector<std::string>& Heard() const { return heard_; }

private:
    void Look();
    void EndLine();

    Ref<Object> bubble_;  ///< Of the line being followed; gone with a restart.
    std::string words_;
    float typedInSight_ = 0;
    float typingUnderCover_ = 0;
    double startedAt_ = 0;  ///< Real seconds.
    double lastLook_ = -1;
    std::vector<std::string> unread_;
    std::vector<std::string> heard_;
};

}  // namespace wt::playtest
