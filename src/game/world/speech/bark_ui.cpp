/*
 * Hangs a speech bubble and a Talk button over people in the world and moves both off the player
 * and the follower. DialogBark places the bubble anew in each LateUpdate while it has a point to
 * follow; BarkUI does the same for the button and runs the speeches. A speech is the routine
 * IESay: for each line it waits until the bubble is in sight, types the words, then waits in
 * IERead for a tap or the end of the reading time. Taps and typing reach the routine through two
 * flags, lineDone_ and moveOn_, which it polls.
 */
#include "game/world/speech/bark_ui.h"

#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/screen_box.h"
#include "engine/ui/audit/bubble.h"
#include "engine/ui/system/inspect.h"
#include "engine/ui/ui.h"
#include "game/core/data/tables/config_tables.h"
#include "game/core/flow/singleton_scene_manager.h"
#include "game/core/time/timer.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/theme.h"
#include "game/world/characters/npc_controller.h"
#include "game/world/movement/base_controller.h"
#include "game/world/speech/clear_of_player.h"
#include "game/world/speech/word_writing.h"

namespace wt {
namespace {

constexpr float kBarkSeconds = 2;
constexpr float kLeastReadingSeconds = 2;
constexpr float kReadingSecondsPerLetter = 0.06f;

/// Screen pixels between a person's words or Talk button and the bodies that they keep off.
constexpr float kClearOfBodies = 6;

// The depth that the projection yields is dropped for a z of 0. Without a main camera the widget
// stays where it was.
void PlaceOver(Object& widget, Vec3 worldPoint) {
    if (const Camera* camera = Camera::Main()) widget.SetPosition({Vec2(camera->WorldToScreen(worldPoint)), 0});
}

/// Over someone by a side of the screen, the button moves in from under the home screen's button columns, whose own
/// buttons and labels it would hide and take the taps of.
void KeepBetweenColumns(Object& button) {
    const Ref<GuiManager> gui = GuiManager::Instance();
    if (!gui || !gui->homeScreen) return;
    const Area area = button.Get<ui::Rect>().WorldArea();
    const auto [left, right] = gui->homeScreen->ClearBetweenColumns(area.min.y, area.max.y);
    const float margin = theme::kMargin * button.WorldScale().x;
    const float low = left + margin - area.min.x;
    const float high = right - margin - area.max.x;
    // low is the least shift that clears the left column, high the greatest that still clears the
    // right one. With a button from 150 to 290, a gap from 200 to 1000 and a margin of 20, they
    // are 70 and 690, so it moves by 70. In a gap too narrow for the button low exceeds high,
    // which std::clamp does not allow, and the button is centred instead.
    const float shift = low <= high ? std::clamp(0.0f, low, high) : (low + high) / 2;
    if (shift != 0) button.SetPosition(button.Position() + Vec3(shift, 0, 0));
}

HomeScreen* Home() {
    const Ref<GuiManager> gui = GuiManager::Instance();
    return gui ? gui->homeScreen.Get() : nullptr;
}

/// Whether `area` lies on the screen between the counters along its top and its foot, `margin` pixels in.
bool IsBetweenBars(const Area& area, float margin) {
    const HomeScreen* home = Home();
    // Without a home screen there are no bars, and the whole height of the screen counts.
    const auto [low, high] = home ? home->ClearBetweenBars() : std::pair(0.0f, static_cast<float>(Screen::Size().y));
    return area.min.x >= margin && area.max.x <= static_cast<float>(Screen::Size().x) - margin && area.min.y >= low &&
           area.max.y <= high;
}

/// A Talk button over the player or the follower, who stand behind its person, goes beside the person or below their
/// feet instead, wherever it lies clear of all three first.
void StepAsideFromPlayer(Object& button, const Camera& camera, Object& person) {
    auto& shape = button.Get<ui::Rect>();
    std::vector<Area> inTheWay = PlayerAndFollowerOnScreen(camera);
    if (IsClearOf(shape.WorldArea(), inTheWay, kClearOfBodies)) return;
    const Area own = ScreenBoxOf(camera, person);
    if (own.IsEmpty()) return;
    // The person joins the list only after the first test, so a button in its usual place may
    // touch its own person, while the spots tried below may not.
    inTheWay.push_back(own);
    const Area area = shape.WorldArea();
    const Vec2 half = (area.max - area.min) / 2.0f;
    const Vec3 rest = button.Position();
    // SetPosition moves the widget's own origin, which need not be the middle of its area; this
    // offset turns a wanted middle into a position.
    const Vec2 fromMiddle = Vec2(rest) - (area.min + area.max) / 2.0f;
    const float gap = 2 * kClearOfBodies;
    const Vec2 middle = (own.min + own.max) / 2.0f;
    const float right = own.max.x + gap + half.x;
    const float left = own.min.x - gap - half.x;
    const float feet = own.min.y + half.y;
    const float below = own.min.y - gap - half.y;
    // Nearest the person's head first.
    const Vec2 spots[] = {{right, middle.y}, {left, middle.y},   {middle.x, below}, {right, feet},
                          {left, feet},      {own.max.x, below}, {own.min.x, below}};
    const float margin = theme::kMargin * button.WorldScale().x;
    for (const Vec2& spot : spots) {
        button.SetPosition({spot + fromMiddle, rest.z});
        KeepBetweenColumns(button);
        // Measured again, since the columns may have pushed the button off the spot and back over
        // someone.
        const Area there = shape.WorldArea();
        if (IsBetweenBars(there, margin) && IsClearOf(there, inTheWay, kClearOfBodies)) return;
    }
    // No spot was clear, so the button returns to its place over the person rather than staying at
    // the last one tried.
    button.SetPosition(rest);
}

}  // namespace

void DialogBark::SetFollow(ObjectArg point) {
    m_follow = point.Get();
    // It follows a point over the speaker's head.
    auto& bubble = body->Owner().Get<ui::Bubble>();
    // The bubble's target is the parent of the followed point where it has one, as the point
    // itself has no body; HangsClearBelow measures this target to find the feet.
    bubble.target = m_follow && m_follow->Parent() ? m_follow->Parent() : m_follow.Get();
    if (auto* bark = Owner().FindInParents<BarkUI>()) bubble.own = bark->Owner();
    // Places the bubble at once, so that it does not wait for the next update at its former
    // speaker's place.
    LateUpdate();
}

void DialogBark::OnDisable() {
    // No update follows while the bubble is disabled, so a ring that it hid has to be given back
    // here.
    MakeWayOnStick(false);
}

void DialogBark::LateUpdate() {
    if (!m_follow) return;
    PlaceOver(Owner(), m_follow->Position());
    Hang(false);
    const Camera* camera = Camera::Main();
    if (!camera) return;
    // Over the player or the follower, who stand behind the speaker, the words go below the speaker's feet.
    const std::vector<Area> bodies = PlayerAndFollowerOnScreen(*camera);
    // Tested in the place above the head, set just before. HangsClearBelow runs only when that
    // place is covered, and it moves the bubble in order to measure it.
    const bool below = !IsClearOf(body->WorldArea(), bodies, kClearOfBodies) && HangsClearBelow(*camera, bodies);
    if (!below) {
        // Undoes the move that a failed try below the feet may have left behind.
        PlaceOver(Owner(), m_follow->Position());
        Hang(false);
    }
    MakeWayOnStick(below);
}

void DialogBark::Hang(bool below) {
    const float pixelsPerUnit = Owner().WorldScale().x;
    const float reach = (body->Size().x / 2 + theme::kMargin) * pixelsPerUnit;
    const float tail = Owner().Position().x;
    // Keeps the body's middle at least reach from both sides of the screen. With a reach of 400
    // pixels on a screen 1920 wide, a tail at 1700 gives a middle of 1520. On a screen too narrow
    // for both, the left side wins.
    const float middle = std::max(reach, std::min(tail, static_cast<float>(Screen::Size().x) - reach));
    // Height of the body's lower edge from the followed point. Below, its own height is taken off
    // too, so that the upper edge ends up kTailTop under the point.
    const float height = below ? -kTailTop - body->Size().y : kTailTop;
    // The body shifts against the tail, which stays on the point. The shift is in pixels and is
    // divided into canvas units: from 1700 to 1520 at half a pixel per unit is -360.
    body->SetAnchoredPosition({(middle - tail) / pixelsPerUnit, height});
    for (const Ref<ui::Rect>& part : tails) part->SetAnchoredPosition({0, below ? -kTailMiddle : kTailMiddle});
}

bool DialogBark::HangsClearBelow(const Camera& camera, const std::vector<Area>& bodies) {
    Object* speaker = body->Owner().Get<ui::Bubble>().target.Get();
    const Area own = speaker ? ScreenBoxOf(camera, *speaker) : Area{};
    if (own.IsEmpty()) return false;
    // Leaves the bubble hanging here whatever the answer; on false the caller must put it back.
    Owner().SetPosition({Owner().Position().x, own.min.y, Owner().Position().z});
    Hang(true);
    const Area area = body->WorldArea();
    const float margin = theme::kMargin * Owner().WorldScale().x;
    return area.min.y >= margin && IsClearOf(area, bodies, kClearOfBodies);
}

void DialogBark::MakeWayOnStick(bool onStick) {
    HomeScreen* home = Home();
    Object* ring = home && home->joystick ? home->joystick->base.Get() : nullptr;
    const bool covered = onStick && ring && body->WorldArea().Overlaps(ring->Get<ui::Rect>().WorldArea());
    // Only a ring that was showing is hidden and remembered, so one that something else had
    // switched off is not switched on again later.
    if (covered && ring->IsActive()) {
        ring->SetActive(false);
        m_hiddenStick = ring;
    } else if (!covered && m_hiddenStick) {
        std::exchange(m_hiddenStick, nullptr)->SetActive(true);
    }
}

void BarkUI::OnEnable() {
    dialogPanel->SetActive(false);
    skipBtn->SetActive(false);
    talkBtn->SetActive(false);
}

void BarkUI::LateUpdate() {
    if (!npcController) return;
    Object& person = npcController->character->Owner();
    // Starts from the person each frame, so the shifts below never add up. The columns come first,
    // as StepAsideFromPlayer falls back to the place it finds the button in.
    PlaceOver(talkBtn->Owner(), person.Position() + offsetPos);
    KeepBetweenColumns(talkBtn->Owner());
    if (const Camera* camera = Camera::Main()) StepAsideFromPlayer(talkBtn->Owner(), *camera, person);
}

void BarkUI::ShowTalkBtn(NpcController& partner, Collider& playerCollider) {
    npcController = partner;
    npcCollider = playerCollider;
    // It speaks for its person as a bubble does, and keeps off them and off the player in the same way.
    auto& mark = talkBtn->Owner().GetOrAdd<ui::Bubble>();
    mark.target = partner.character->Owner();
    mark.own = Owner();
    talkBtn->SetActive(true);
}

void BarkUI::HideTalkBtn() {
    talkBtn->SetActive(false);
    // Clearing the partner also stops LateUpdate from moving the button and empties TalkPartner.
    npcController = nullptr;
    npcCollider = nullptr;
}

void BarkUI::OnClick_Talk() {
    // Talking replays the partner's trigger with the collider kept by ShowTalkBtn.
    if (npcController && npcCollider) npcController->OnTrigger(*npcCollider);
}

// The first tap shows the rest of the line, the next moves on.
void BarkUI::OnClick_Skip() {
    if (lineDone_) {
        moveOn_ = true;
    } else {
        wordWriting->Skip();
    }
}

float BarkUI::ReadingSeconds(const std::string& line) {
    // Counts the letters of the parsed text, not the bytes of the string. A line of 50 letters
    // gets 2 + 50 * 0.06 = 5 seconds.
    const auto letters = ui::RichText::Parse(line, DialogBark::kWordsSize).letters.size();
    return kLeastReadingSeconds + kReadingSecondsPerLetter * static_cast<float>(letters);
}

bool BarkUI::IsSpeaking() const {
    return dialogPanel->Owner().IsActiveInHierarchy();
}

bool BarkUI::IsInSight() const {
    const auto scenes = SingletonSceneManager::Instance();
    if (scenes && (scenes->IsBusy() || scenes->fadePanel->IsActive())) return false;
    if (!dialogPanel->body->Owner().IsActiveInHierarchy()) return false;
    const Object* top = ui::HitAt(dialogPanel->body->WorldCenter());
    // The Skip tap area is a child of this object too, so a hit on it instead of the bubble still
    // counts as in sight.
    return top && top->IsInside(Owner());
}

void BarkUI::Open(ObjectArg follow) {
    dialogPanel->SetActive(true);
    dialogPanel->SetFollow(follow);
}

void BarkUI::ShowBark(std::string text, ObjectArg follow) {
    Log::Debug("ShowBark");
    Open(follow);
    // A speech that was waiting to come into sight leaves the fade at 0, which would keep the bark
    // unseen.
    dialogPanel->fade->alpha = 1;
    dialogPanel->more->SetActive(false);
    barkText->SetText(std::move(text));
    wordWriting->ShowTextAnimator({});
    Timer::Schedule(this, kBarkSeconds, [this] { dialogPanel->SetActive(false); });
}

void BarkUI::ShowRandomTexts(const std::vector<std::string>& keys, Action done, ObjectArg follow) {
    Log::Debug("ShowRandomTexts");
    StopAllRoutines();
    Open(follow);
    // An empty list is passed on as it is, so nothing is picked from it; IESay then just closes
    // the bubble and runs done.
    StartRoutine(IESay(keys.empty() ? keys : std::vector{Random::Pick(keys)}, std::move(done)));
}

void BarkUI::ShowSequenceTexts(std::vector<std::string> keys, Action done, ObjectArg follow) {
    Log::Debug("ShowSequenceTexts");
    StopAllRoutines();
    Open(follow);
    StartRoutine(IESay(std::move(keys), std::move(done)));
}

// Takes its arguments by value, as the routine outlives the call that starts it and references
// could dangle across its waits.
Routine BarkUI::IESay(std::vector<std::string> keys, Action done) {
    for (const std::string& key : keys) {
        const std::string line = ConfigTables::GetDialogText(key);
        lineDone_ = false;
        dialogPanel->more->SetActive(false);
        barkText->SetText("");
        skipBtn->SetActive(true);
        // A screen, popup or change of scene that is still closing over the bubble would hide the words, and an empty
        // bubble would peek out from under it.
        dialogPanel->fade->alpha = 0;
        co_await Until([this] { return IsInSight(); });
        dialogPanel->fade->alpha = 1;
        AudioManager::Instance()->PlaySoundSFX("talk");
        barkText->SetText(line);
        wordWriting->ShowTextAnimator([this] { lineDone_ = true; });
        co_await Until([this] { return lineDone_; });
        dialogPanel->more->SetActive(true);
        co_await IERead(ReadingSeconds(line));
        dialogPanel->more->SetActive(false);
        skipBtn->SetActive(false);
    }
    // Closed before done runs, so that a bubble opened by done is not closed again here.
    dialogPanel->SetActive(false);
    if (done) done();
}

Routine BarkUI::IERead(float seconds) {
    // Drops a tap left over from an earlier line, which would end this one at once.
    moveOn_ = false;
    for (float read = 0; read < seconds && !moveOn_;) {
        co_await NextFrame();
        // Time under a popup or a change of scene does not count: a line with 5 seconds to read,
        // covered for 3 of them, stays up for about 8.
        if (IsInSight()) read += Time::Delta();
    }
}

}  // namespace wt
