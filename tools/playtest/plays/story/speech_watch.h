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
/// typed while something lay over it, or gone before there was time to read it, unless a finger sent it on. It also
/// names each "You received" popup that ended a speech: the popup of a gift comes between the words that hand it over
/// and the last words, which send the player on, so that the way on is the last thing read before walking again.
class SpeechWatch {
public:
    explicit SpeechWatch(Driver& game);

    /// One entry a line, saying what went wrong.
    const std::vector<std::string>& Unread() const { return unread_; }
    /// One entry a popup that came after a speech's last line.
    const std::vector<std::string>& OutOfOrder() const { return outOfOrder_; }
    /// Every line that came up, in order.
    const std::vector<std::string>& Heard() const { return heard_; }

private:
    void Look();
    void EndLine();
    void LookAtPopup(double now);

    Ref<Object> bubble_;  ///< Of the line being followed; gone with a restart.
    std::string words_;
    float typedInSight_ = 0;
    float typingUnderCover_ = 0;
    double startedAt_ = 0;  ///< Real seconds.
    double lastLook_ = -1;
    std::vector<std::string> unread_;
    std::vector<std::string> heard_;

    double lineEndedAt_ = -1;  ///< Real seconds; of the last line heard.
    bool popupUp_ = false;
    std::string popupRow_;  ///< The first row of a popup that came straight after a line, while its speech may go on.
    double popupClosedAt_ = -1;  ///< Of that popup.
    std::vector<std::string> outOfOrder_;
};

}  // namespace wt::playtest
