/*
 * Turns the board's events and the player's taps into panel changes, payouts, ads and reports. A
 * solved level arrives at onFinishLevel(), which works out the amounts due and opens the finish
 * panel. payAndCloseFinish() then pays them and marks the level completed, and leaveForNextLevel()
 * moves the board on. A challenge fits between those last two steps, which is why they are
 * separate. Thumbs won or bought in the theme panel are shown by showClaim(), and a flag tells
 * whether using one leads on to the next level.
 */
#include "game/minigames/ball_sort/screen/ui_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/io/storage/prefs.h"
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/time/timer.h"
#include "game/minigames/ball_sort/board/board_manager.h"
#include "game/minigames/ball_sort/screen/theme_manager.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/ads/screens/ticket_controller.h"
#include "game/services/analytics/analytics.h"
#include "game/services/host/native_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/kit/kit.h"

namespace wt::ballsort {
namespace {

constexpr const char* kGoldKey = "gold";
constexpr float kFinishSoundSeconds = 0.5f;
constexpr float kCountUpSeconds = 0.5f;
constexpr int kMostFlyingCoins = 6;
constexpr int kMostFlyingDiamonds = 4;
constexpr float kScatterSeconds = 0.2f;
constexpr float kFlightSeconds = 1;  // To the purse, give or take the spread.
constexpr float kFlightSpreadSeconds[] = {-0.1f, 0.3f};
// 0.2 + 1 + 0.3 = 1.5 seconds, the time by which the slowest copy has landed. clickChallenge()
// waits this long.
constexpr float kLongestFlightSeconds = kScatterSeconds + kFlightSeconds + kFlightSpreadSeconds[1];

// The prize is given inside grant alone, so callers must leave it to that and change nothing for
// it beforehand.
void AskForAd(const std::string& placement, const std::string& prize, Action grant) {
    GuiManager::Instance()->ticketController->ShowRewardNewVersion(std::move(grant), placement, prize);
}

}  // namespace

void UIController::Awake() {
    INSTANCE = this;
    // The theme panel must be linked by now, as the saved background is read through it.
    setBackground(theme->getCurrentBGImage().sprite);
}

// Takes the larger of the two ratios, so the picture fills the screen both ways and overflows on
// one axis. A 1000 x 1000 picture on a 1080 x 1920 screen has ratios 1.08 and 1.92, and is scaled
// by 1.92. Running each frame, it follows a resized screen or a new sprite.
void UIController::LateUpdate() {
    const Vec2 cover = Owner().Get<ui::Rect>().Size() / background->sprite.NativeSize();
    background->Owner().SetLocalScale(std::max(cover.x, cover.y));
}

void UIController::setBackground(const Sprite& sprite) {
    background->sprite = sprite;
    // LateUpdate() derives its scale from the native size, so the rectangle has to have that size
    // too.
    background->SetNativeSize();
}

void UIController::report(std::string_view event) const {
    Analytics::LogEvent(event, {{"LevelSort", levelParam}});
}

// Common to normal levels and challenges, so both begin with a full set of undos. The parameter is
// stored first because report() reads it.
void UIController::onStart(std::string label, std::string param) {
    levelParam = std::move(param);
    report("Sort_Start");
    Analytics::SendAttribution("AF_Sort_Start", {{"AF_Sort_Start", levelParam}});
    levelText->SetText(std::move(label));
    updateUndoCount(kUndosPerLevel);
    SetInteractiveButtonTubes(board->canAddTube());
}

void UIController::onLevelChange(int level) {
    onStart(fmt::format("LEVEL {}", level), fmt::format("{:02}", level));
    tutorial_->SetActive(level <= kLastLesson);
    tutorialText->SetText(level == 1 ? "Touch the monster to move it"
                                     : "Only SAME MONSTER can be place on top of each other");
    // The controls stay hidden during the lesson levels, except in a challenge.
    play->SetActive(level > kLastLesson || board->isSpecial);
}

void UIController::onLevelSpecial() {
    onStart("CHALLENGE", "CHALLENGE");
}

// At zero the counter turns into an offer: "+5" with the video mark. Otherwise it shows the plain
// number.
void UIController::updateUndoCount(int count) {
    undoCount = count;
    undoVideo->SetActive(count <= 0);
    undoText->SetText(count <= 0 ? fmt::format("+{}", kUndosPerLevel) : std::to_string(count));
}

void UIController::SetInteractiveButtonTubes(bool interactable) {
    btnAddTube->interactable = interactable;
}

bool UIController::isShowPopups() const {
    return finish->IsActive() || theme->IsActive() || rewardClaim->IsActive();
}

void UIController::onTouchTube() {
    AudioManager::Instance()->PlaySoundSFX("tube_touch");
}

// Limits overlapping sounds: each one holds a slot for half a second. With four slots, a fifth
// tube finished within that time stays silent.
void UIController::onFinishTube() {
    if (freeFinishSounds_ == 0) return;
    --freeFinishSounds_;
    AudioManager::Instance()->PlaySoundSFX("tube_finish");
    doSmthAfter(kFinishSoundSeconds, [this] { ++freeFinishSounds_; });
}

void UIController::clickUndo() {
    if (undoCount <= 0) {
        report("Sort_Back");
        AskForAd("Sort_Undo", "More undos", [this] { updateUndoCount(kUndosPerLevel); });
    } else if (board->doUndo()) {
        // An undo is spent only if the board really took a move back.
        updateUndoCount(undoCount - 1);
    }
}

void UIController::clickReset() {
    report("Sort_Lose");
    board->resetLevel();
}

void UIController::clickAddTube() {
    report("Sort_Tube");
    AskForAd("Add_Tube", "Extra tube", [this] { board->checkAddTube(); });
}

// Reads the board's current index, so the reward must be settled before the board moves on.
bool UIController::paysDiamonds() const {
    return board->levelIndex % kLevelsPerChallenge == 0;
}

void UIController::onFinishLevel() {
    // Both amounts are worked out, but only one is shown and paid. The divisions drop the
    // remainder: index 45 gives 10 + 2 * 2 = 14 coins or 5 + 1 = 6 diamonds.
    currentGoldRw = 10 + 2 * (board->levelIndex / 20);
    currentGlimmarRw = 5 + board->levelIndex / 30;
    goldText->SetText(std::to_string(currentGoldRw));
    glimmarText->SetText(std::to_string(currentGlimmarRw));
    goldReward->SetActive(!paysDiamonds());
    glimmarReward->SetActive(paysDiamonds());
    // Not offered again after the challenge itself, which is played on the same level index.
    challengeOffer_->SetActive(paysDiamonds() && !board->isSpecial);
    showNextButton(true);

    tutorial_->SetActive(false);
    play->SetActive(false);
    theme->SetActive(false);
    finish->SetActive(true);
    finishConfet->SetActive(true);
    AudioManager::Instance()->PlaySoundWinMinigame();
    report("Sort_Win");
}

// The next button and the gift button exclude each other. The gift offer goes with the next
// button, and only while a tube is left to win.
void UIController::showNextButton(bool next) {
    nextBtn->SetActive(next);
    getGiftBtn->SetActive(!next);
    giftOffer_->SetActive(next && theme->canGetReward());
}

void UIController::clickNextLevel() {
    AdsController::Instance()->ShowInter([this] { nextLevel(1); }, "");
}

void UIController::OnClick_Claimx3() {
    AskForAd("", "x3 reward", [this] { nextLevel(3); });
}

void UIController::nextLevel(int rewardTimes) {
    if (!finish->IsActive()) return;  // A second tap that got in before the ad.
    payAndCloseFinish(rewardTimes);
    leaveForNextLevel();
}

// Each amount is set to zero as it is paid, so a repeated call adds nothing: the add methods
// return at 0. With 14 coins due and times 3, 42 are paid.
void UIController::payAndCloseFinish(int times) {
    showChallengeHeader(false);
    if (paysDiamonds()) {
        ShowAddDiamond(std::exchange(currentGlimmarRw, 0) * times);
    } else {
        ShowAddGold(std::exchange(currentGoldRw, 0) * times);
    }
    board->markCompleted();
    finish->SetActive(false);
    finishConfet->SetActive(false);
}

// Every way out of a challenge ends here, whether it was solved, skipped or left, so the normal
// header is restored here.
void UIController::leaveForNextLevel() {
    showChallengeHeader(false);
    board->nextLevel();
}

void UIController::ShowAddGold(int coins) {
    if (coins <= 0) return;
    // The flight is only for show: of 42 coins six fly, while the full 42 are added below.
    flyUp(*goldRewardIcon, std::min(coins, kMostFlyingCoins));
    DataManager::InstanceUserData().AddCoin(coins, kCountUpSeconds, "");
}

void UIController::ShowAddDiamond(int diamonds) {
    if (diamonds <= 0) return;
    flyUp(*glimmarRewardIcon, std::min(diamonds, kMostFlyingDiamonds));
    DataManager::InstanceUserData().AddDiamond(diamonds, kCountUpSeconds, "");
}

// Sends the copies off in two legs: a short scatter in a random direction, then 0.9 to 1.3 seconds
// to the purse, so that they land one after another.
void UIController::flyUp(const Object& icon, int copies) {
    const Vec3 purse(settingButton->Get<ui::Rect>().WorldCenter(), 0);
    const Vec3 from = icon.Position();
    const float unit = kUnit * Owner().WorldScale().x;
    for (int i = 0; i < copies; ++i) {
        // The copies live under flyUps_, which OnDisable() empties, so none is left over if the
        // screen is hidden in mid-flight.
        Object& copy = kit::Icon(icon.Get<ui::Image>().sprite).Add<MoveComponent>().BuildIn(flyUps_);
        copy.SetPosition(from);
        const auto angle = static_cast<float>(Random::Range(0, 360));
        // Later copies scatter slightly farther: the first by 1 unit, the sixth by 1 + 5 / 50 =
        // 1.1.
        copy.Get<MoveComponent>()
            .moveTo(from + Vec3(std::cos(angle), std::sin(angle), 0) * (unit * (1 + i / 50.0f)), kScatterSeconds)
            .thenMoveTo(purse, kFlightSeconds + Random::Range(kFlightSpreadSeconds[0], kFlightSpreadSeconds[1]),
                        OwnAnimationFormular::EASE_INQUINT)
            .setEndAction([&copy] { copy.Destroy(); });
    }
}

void UIController::clickGetReward() {
    report("Sort_Xclaim");
    AskForAd("Sort_GetReward", "Open the gift", [this] { showReward(); });
}

void UIController::showReward() {
    const Ref<Thumb> thumb = theme->getReward();
    // Every tube may be owned by the time the ad ends; then the next button comes back instead of
    // a claim.
    if (!thumb) return showNextButton(true);
    showClaim(*thumb);
    // Has to follow showClaim(), which clears the flag for the purchases that also use it.
    needNexLevelAfterClaim = true;
}

void UIController::showClaim(Thumb& thumb) {
    // Removes the thumb of the previous claim, so the container holds one at a time.
    Destroy(claimed_);
    claimed_ = thumb;
    thumb.Owner().name = "Thumb";
    thumb.Owner().SetParent(thumbContainer_.Get());
    claimTitle_->SetText(fmt::format("New {} unlocked", NameOf(thumb.kind)));
    rewardClaim->SetActive(true);
    needNexLevelAfterClaim = false;
    AudioManager::Instance()->PlayPositiveAudio();
}

void UIController::clickClaimReward() {
    rewardClaim->SetActive(false);
    // While tubes are left to win, the gift button stays up in place of the next button.
    showNextButton(!theme->canGetReward());
}

void UIController::clickUseNowReward() {
    rewardClaim->SetActive(false);
    if (claimed_) theme->choose(claimed_->kind, claimed_->id);
    if (needNexLevelAfterClaim) clickNextLevel();
}

void UIController::showChallengeHeader(bool inChallenge) {
    settingButton->SetActive(!inChallenge);
    backSpecialButton->SetActive(inChallenge);
}

void UIController::clickChallenge() {
    // Pays and marks the level, but does not move the board on: that waits until the challenge is
    // over or skipped.
    payAndCloseFinish(1);
    // The diamonds fly up past the middle of the screen, where the choice's title would be.
    Timer::Schedule(this, kLongestFlightSeconds, [this] { showSpecialChoose(); });
}

void UIController::clickPlaySpecial() {
    // onFinishLevel() hid the controls, and onLevelSpecial() does not bring them back.
    play->SetActive(true);
    showChallengeHeader(true);
    specialChoose->SetActive(false);
    board->loadSpecial();
}

void UIController::clickSkipSpecial() {
    specialChoose->SetActive(false);
    leaveForNextLevel();
}

void UIController::clickTheme() {
    theme->SetActive(true);
    play->SetActive(false);
}

void UIController::clickCloseTheme() {
    theme->SetActive(false);
    play->SetActive(true);
}

void UIController::clickLoveGame() {
    Prefs::SetInt("has_love", 1);
    Prefs::Save();
    NativeManager::Instance()->showInAppReview();
}

int UIController::getGold() {
    return Prefs::GetInt(kGoldKey);
}

void UIController::minusGold(int gold) {
    // Stops at zero: taking 300 from 200 leaves 0.
    Prefs::SetInt(kGoldKey, std::max(0, getGold() - gold));
    Prefs::Save();
}

// Only stores the range; the drawing is left to Update(), which rests once current has reached
// target.
void RewardPercent::show(int from, int to) {
    current = from;
    target = to;
}

void RewardPercent::Update() {
    if (current >= target) return;
    // The last two steps are merged: on the way to 10 the gauge shows 8 and then 10, never 9.
    if (target - ++current <= 1) current = target;
    text->SetText(fmt::format("{}%", current));
    image->fillAmount = current / 100.0f;
}

}  // namespace wt::ballsort
