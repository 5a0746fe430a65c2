/*
 * Asks whether to catch or release a beaten monster, and then which ball to throw. Catch fills in
 * the three balls and swaps panel1 for panel2, and Back swaps them again. Describe decides from
 * the bag and the battle's limits which balls can be thrown, and the click handlers rely on that.
 * A ball from the bag goes through SpendAndThrow, one earned by an ad straight to Throw.
 */
#include "game/monsters/screens/results/catch_panel.h"

#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/time/timer.h"
#include "game/monsters/battle/state/battle_events.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/screens/battle_purchases.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/shop/offers/user_offer_screen.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/tutorial/tut_ui.h"

namespace wt {

namespace {

constexpr const char* kPlacement = "Catch_Panel";

// Works only while the item ids of the balls follow one another in the same order as their levels,
// with Ball_0 for the normal one.
int ItemOf(int ballLevel) {
    return ItemID::Ball_0 + ballLevel - BallLevel::Normal;
}

// Fills in one ball's texts and decides whether it can be thrown. The number thrown so far is a
// single count, measured against each ball's own limit.
void Describe(const CatchPanel::Ball& ball, int ballLevel, const char* color) {
    const BattleState& battle = BattleState::Current();
    const int owned = DataManager::InstanceUserData().bag.GetItemCount(ItemOf(ballLevel));
    const int limit = battle.ballRate.Of(ballLevel).limit;
    ball.countTxt->SetText(std::to_string(owned));
    ball.rateTxt->SetText(fmt::format("Catch rate: <color={}>{}%</color>", color, battle.ShowCatchRate(ballLevel)));
    // With a limit of 5 and 3 balls thrown this reads 2/5. A ball with a smaller limit than the
    // number thrown would go negative, so it stops at 0.
    ball.limitTxt->SetText(fmt::format("Limit: {}/{}", std::max(limit - battle.ballCount, 0), limit));

    // Only the normal ball can be had for an ad, and only when the bag holds none. The limit below
    // still applies to it.
    const bool forAnAd = ballLevel == BallLevel::Normal && owned == 0;
    ball.adsObj->SetActive(forAnAd);
    ball.countObj->SetActive(!forAnAd);
    ball.button->interactable = battle.IsWithinLimit(ballLevel) && (owned > 0 || forAnAd);
    ball.empty->SetActive(!ball.button->interactable);
    if (forAnAd) BattleEvents::AdOffered(kPlacement);
}

}  // namespace

// Starts from the first question each time, since the last visit may have ended at the balls.
void CatchPanel::OnEnable() {
    ShowBalls(false);
    if (!DataManager::InstanceOtherDataRuntime().tutCatch) return;
    GuiManager::Instance()->tut->Show(catchBtn, {}, "Wild monsters has been defeated, catch them!", 0.7f);
}

void CatchPanel::ShowBalls(bool shown) {
    panel1->SetActive(!shown);
    panel2->SetActive(shown);
}

void CatchPanel::LoadBallInfo() {
    Describe(normalBall, BallLevel::Normal, "green");
    Describe(speciaBall, BallLevel::Special, "red");
    Describe(epicBall, BallLevel::Epic, "orange");
}

void CatchPanel::OnClick_Catch() {
    AudioManager::Instance()->PlaySoundBtnClick();
    // The numbers are read anew on each visit, before the balls are shown, as earlier throws and
    // purchases change them.
    LoadBallInfo();
    ShowBalls(true);

    OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    if (!other.tutCatch) return;
    BattleEvents::Once(other.Catch_click_button, "Catch_click_button");
    // The player may have gone back to the first panel in the 0.1 s before this runs, and the hint
    // would then point at a hidden button.
    const auto pointAtBall = [this] {
        if (panel2->IsActive())
            GuiManager::Instance()->tut->Show(normalBall.button, {}, "Now choose the ball to catch", 0.25f);
    };
    Timer::Schedule(this, 0.1f, pointAtBall, true);
}

void CatchPanel::OnClick_Release() {
    AudioManager::Instance()->PlaySoundBtnClick();
    BattleState::Screen().ReleaseMonster();
}

void CatchPanel::OnClick_BackPanel1() {
    AudioManager::Instance()->PlaySoundBtnClose();
    ShowBalls(false);
}

void CatchPanel::OnClick_NormalBall() {
    // The ad mark set by Describe tells the two cases apart. The ball from an ad is thrown without
    // a landing step, so nothing is taken from the bag.
    if (!normalBall.adsObj->IsActive()) return SpendAndThrow(BallLevel::Normal);
    AskForAd(kPlacement, "Free ball", [this] { Throw(BallLevel::Normal); });
}

void CatchPanel::OnClick_SpecialBall() {
    SpendAndThrow(BallLevel::Special);
}

// A purchase changes what the bag holds, so the callback describes all three balls again.
void CatchPanel::OnClick_OfferBall() {
    *UserOfferPopup::BuyBallCallback = [this] { LoadBallInfo(); };
    GuiManager::Instance()->userOfferScreen->ShowBallOffer();
}

void CatchPanel::OnClick_EpicBall() {
    SpendAndThrow(BallLevel::Epic);
}

// The ball leaves the bag as it lands, so that a game closed while it flies still has it.
void CatchPanel::SpendAndThrow(int ballLevel) {
    Throw(ballLevel, [ballLevel] { DataManager::InstanceUserData().bag.AddItem(ItemOf(ballLevel), -1); });
}

// The choice is hidden before the throw, so that no second ball can be picked while this one
// flies. The landing step may be empty, as it is for a ball from an ad.
void CatchPanel::Throw(int ballLevel, Action landed) {
    AudioManager::Instance()->PlaySoundBtnSelect();
    panel2->SetActive(false);
    BattleState::Current().ThrowCatchBall(ballLevel, std::move(landed));
}

}  // namespace wt
