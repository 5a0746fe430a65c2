#include "playtest/plays/story/speech_watch.h"

#include "engine/core/run/runtime.h"
#include "engine/core/run/time.h"
#include "engine/ui/system/inspect.h"
#include "engine/ui/system/pointer_router.h"
#include "engine/ui/ui.h"
#include "game/core/flow/singleton_scene_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/world/speech/bark_ui.h"

namespace wt::playtest {
namespace {

BarkUI* Bubble() {
    const Ref<GuiManager> gui = GuiManager::Instance();
    return gui && gui->homeScreen ? gui->homeScreen->barkUI.Get() : nullptr;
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
    const Object* top = ui::HitAt(bark->dialogPanel->body->WorldCenter());
    return top && top->IsInside(bark->Owner());
}

SpeechWatch::SpeechWatch(Driver& game) {
    game.EachFrame([this] { Look(); });
}

void SpeechWatch::Look() {
    const double now = Time::RealNow();
    const auto since = static_cast<float>(lastLook_ < 0 ? 0 : now - lastLook_);
    lastLook_ = now;
    const BarkUI* bark = Bubble();
    const bool up = bark && bark->dialogPanel->Owner().IsActiveInHierarchy() && !bark->barkText->GetText().empty();
    const std::string words = up ? bark->barkText->GetText() : std::string();
    if (!bubble_ || words != words_) EndLine();
    if (!up) return;
    if (words_.empty()) {
        bubble_ = bark->dialogPanel->Owner();
        words_ = words;
        startedAt_ = now;
        heard_.push_back(words);
    }
    const bool typed = bark->barkText->visibleCharacters < 0;
    if (typed && BubbleInSight()) typedInSight_ += since;
    if (!typed && bark->barkText->visibleCharacters > 0 && !BubbleInSight()) typingUnderCover_ += since;
}

void SpeechWatch::EndLine() {
    const ui::PointerRouter::Touch& press = Runtime::Get<ui::PointerRouter>().LastPress();
    const BarkUI* bark = Bubble();
    const bool tappedOn = bark && press.at >= startedAt_ && press.meant.Get() == bark->skipBtn.Get();
    if (bubble_ && !words_.empty()) {
        if (typingUnderCover_ > 0) {
            unread_.push_back(fmt::format("\"{}\" typed for {:.1f} s under a cover", words_, typingUnderCover_));
        }
        if (!tappedOn && typedInSight_ < ReadingNeed(words_)) {
            unread_.push_back(fmt::format("\"{}\" in sight for {:.1f} s of the {:.1f} s a reader needs", words_,
                                          typedInSight_, ReadingNeed(words_)));
        }
    }
    bubble_ = nullptr;
    words_.clear();
    typedInSight_ = typingUnderCover_ = 0;
}

}  // namespace wt::playtest
