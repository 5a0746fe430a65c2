#include "game/world/speech/word_writing.h"

#include <algorithm>

#include "engine/ui/ui.h"

namespace wt {

namespace {

/// Just past the second ">" from `start`; the line's end when the tag is never closed.
std::size_t EndOfTagPair(const std::string& line, std::size_t start) {
    const std::size_t opened = line.find('>', start);
    const std::size_t closed = opened == std::string::npos ? opened : line.find('>', opened + 1);
    return closed == std::string::npos ? line.size() : closed + 1;
}

}  // namespace

float WordWriting::ShowTextAnimator(Action done) {
    const ui::Text* label = Owner().TryGet<ui::Text>();
    if (!label) return 0;
    const std::string line = label->GetText();
    skipping_ = false;
    StopAllRoutines();
    StartRoutine(IEType(line, std::move(done)));
    return timeBtwChars * static_cast<float>(line.size()) + 1;
}

Routine WordWriting::IEType(std::string line, Action done) {
    for (std::size_t end = 0; end < line.size() && !skipping_;) {
        const bool isTag = line[end] == '<';
        end = isTag ? EndOfTagPair(line, end) : std::min(end + ui::SequenceLength(line[end]), line.size());
        ShowUpTo(line, end);
        if (!isTag) co_await Seconds(timeBtwChars);
    }
    auto& label = Owner().Get<ui::Text>();
    label.SetText(line);
    label.visibleCharacters = -1;
    if (done) done();
}

// The whole line stays in the label where it can, so that its bubble does not change size with each letter.
void WordWriting::ShowUpTo(const std::string& line, std::size_t end) {
    auto& label = Owner().Get<ui::Text>();
    if (!leadingChar.empty()) return label.SetText(line.substr(0, end) + leadingChar);
    label.visibleCharacters =
        static_cast<int>(ui::RichText::Parse(line.substr(0, end), label.FontSize()).letters.size());
}

}  // namespace wt
