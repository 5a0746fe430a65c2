#pragma once

#include "engine/engine.h"

namespace wt {

/// Types out the `ui::Text` beside it. Whatever a pair of tags wraps appears all at once.
class WordWriting : public Component {
public:
    bool canSkip = false;
    float timeBtwChars = 0.1f;  ///< Scaled seconds.
    std::string leadingChar;    ///< Drawn after the last letter while it types.

    /// Types the text that the label holds now, and returns about how many seconds that takes.
    float ShowTextAnimator(Action done);
    /// Shows the rest of the line, if it may.
    void Skip() { skipping_ = canSkip; }

private:
    Routine IEType(std::string line, Action done);
    void ShowUpTo(const std::string& line, std::size_t end);

    bool skipping_ = false;
};

}  // namespace wt
