/*
 * Judges whether each spoken line could be read, by timing it on every frame. Look compares the
 * bubble's words with those of the line it follows; a change closes the old line through EndLine,
 * which files the complaints, and opens the new one. LookAtPopup then uses the end time that
 * EndLine left to tell whether a reward popup ended the speech. All times come from the real
 * clock, so EndLine has to run before LookAtPopup within a frame.
 */
#include "playtest/plays/story/speech_watch.h"

#include "engine/core/run/runtime.h"
#include "engine/core/run/time.h"
#include "engine/ui/system/inspect.h"
#include "engine/ui/system/pointer_router.h"
#include "engine/ui/ui.h"
#include "game/core/flow/singleton_scene_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/rewards/collect_reward_popup.h"
#include "game/world/speech/bark_ui.h"

namespace wt::playtest {
namespace {

BarkUI* Bubble() {
    const Ref<GuiManager> gui = GuiManager::Instance();
    return gui && gui->homeScreen ? gui->homeScreen->barkUI.Get() : nullptr;
}

/// A popup that comes up within this of a line's end follows from it.
constexpr double kStraightAfterSeconds = 0.5;
/// Within this of the popup closing, the speech's last words begin.
constexpr double kNextLineSeconds = 1.5;

const CollectRewardPopup* RewardPopup() {
    const Ref<GuiManager> gui = GuiManager::Instance();
    return gui ? gui->collectionPopup.Get() : nullptr;
}

/// The speaker has let the player go: the home screen's buttons, hidden while someone talks, are back.
bool LetGo() {
    const Ref<GuiManager> gui = GuiManager::Instance();
    return gui && gui->homeScreen && gui->homeScreen->mainPanel->IsActiveInHierarchy();
}

}  // namespace

float ReadingNeed(const std::string& line) {
    constexpr float kLettersASecond = 25;
    const auto letters = ui::RichText::Parse(line, DialogBark::kWordsSize).letters.size();
    return 2 + static_cast<float>(letters) / kLettersASecond;
}

bool BubbleInSight() {
    const Ref<SingletonSceneManager> scenes = SingletonSceneManager::Instance();
    if (scenes && scenes->fadePanel->IsActive()) return false;
    const BarkUI* bark = Bubble();
    if (!bark || !bark->dialogPanel->body->Owner().IsActiveInHierarchy()) return false;
    // The bubble's centre is probed: whatever is topmost there has to belong to the bubble, or it
    // counts as covered.
    const Object* top = ui::HitAt(bark->dialogPanel->body->WorldCenter());
    return top && top->IsInside(bark->Owner());
}

SpeechWatch::SpeechWatch(Driver& game) {
    // The hook keeps a pointer to this watch, so the watch must stay where it is for as long as
    // the driver plays frames.
    game.EachFrame([this] { Look(); });
}

void SpeechWatch::Look() {
    const double now = Time::RealNow();
    // The first look has no earlier one to measure from and adds no time.
    const auto since = static_cast<float>(lastLook_ < 0 ? 0 : now - lastLook_);
    lastLook_ = now;
    const BarkUI* bark = Bubble();
    const bool up = bark && bark->dialogPanel->Owner().IsActiveInHierarchy() && !bark->barkText->GetText().empty();
    const std::string words = up ? bark->barkText->GetText() : std::string();
    // Without a bubble this runs on every frame; EndLine then only clears what is left, and
    // reports nothing.
    if (!bubble_ || words != words_) EndLine();
    LookAtPopup(now);
    if (!up) return;
    if (words_.empty()) {
        bubble_ = bark->dialogPanel->Owner();
        words_ = words;
        startedAt_ = now;
        heard_.push_back(words);
        popupRow_.clear();  // The speech went on after its popup.
    }
    const bool typed = bark->barkText->visibleCharacters < 0;
    if (typed && BubbleInSight()) typedInSight_ += since;
    if (!typed && bark->barkText->visibleCharacters > 0 && !BubbleInSight()) typingUnderCover_ += since;
}

void SpeechWatch::EndLine() {
    const ui::PointerRouter::Touch& press = Runtime::Get<ui::PointerRouter>().LastPress();
    const BarkUI* bark = Bubble();
    // A press from before the line began sent on an earlier one and does not excuse this one.
    const bool tappedOn = bark && press.at >= startedAt_ && press.meant.Get() == bark->skipBtn.Get();
    if (bubble_ && !words_.empty()) {
        if (typingUnderCover_ > 0) {
            unread_.push_back(fmt::format("\"{}\" typed for {:.1f} s under a cover", words_, typingUnderCover_));
        }
        // A line of 50 letters needs 2 + 50 / 25 = 4 seconds, counted only while fully typed and
        // uncovered.
        if (!tappedOn && typedInSight_ < ReadingNeed(words_)) {
            unread_.push_back(fmt::format("\"{}\" in sight for {:.1f} s of the {:.1f} s a reader needs", words_,
                                          typedInSight_, ReadingNeed(words_)));
        }
    }
    // Set only for a line that was really followed, or the idle calls would keep moving the time
    // forward and make any popup look as if it came straight after a line.
    if (bubble_ && !words_.empty()) lineEndedAt_ = Time::RealNow();
    bubble_ = nullptr;
    words_.clear();
    typedInSight_ = typingUnderCover_ = 0;
}

void SpeechWatch::LookAtPopup(double now) {
    // The clock starts again with a restart, which ends any speech.
    if (now < lineEndedAt_) lineEndedAt_ = popupClosedAt_ = -1;
    const CollectRewardPopup* popup = RewardPopup();
    const bool up = popup && popup->Owner().IsActiveInHierarchy();
    if (up && !popupUp_) {
        const bool afterALine = lineEndedAt_ >= 0 && now - lineEndedAt_ < kStraightAfterSeconds;
        popupRow_ = afterALine ? popup->items.front()->amountText->GetText() : std::string();
        popupClosedAt_ = -1;
    }
    if (!up && popupUp_) {
        popupClosedAt_ = now;
        // One who let the player go before the popup said their last words first.
        if (!popupRow_.empty() && !LetGo()) popupRow_.clear();
    }
    popupUp_ = up;
    // The verdict waits until 1.5 seconds after the popup closed. A new line within that time
    // clears popupRow_ in Look, so the popup is not reported.
    if (popupRow_.empty() || up || popupClosedAt_ < 0 || now - popupClosedAt_ < kNextLineSeconds) return;
    outOfOrder_.push_back(fmt::format("\"You received {}\" came after the last line, \"{}\"", popupRow_,
                                      heard_.empty() ? std::string() : heard_.back()));
    popupRow_.clear();
}

}  // namespace wt::playtest
