/*
 * Runs the tower screen's two pages: SetUI1 offers the choice of towers, and SetUI2 shows one of
 * them with its ladder, enemies, tickets and rewards. SetUI2 stores the tower and its next floor,
 * and the battle, ticket and sweep handlers read those two, so it has to come before them. Battle
 * and sweep both ask for a ticket and turn to OfferTicket when there is none. While the screen is
 * enabled, a time counter keeps the daily tickets up to date.
 */
#include "game/modes/tower/screen/tower_screen.h"

#include "engine/platform/clock.h"
#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/time/time_counter.h"
#include "game/core/util/game_utils.h"
#include "game/modes/tower/monster_card_tower_pickup.h"
#include "game/modes/tower/rules/tower_config.h"
#include "game/modes/tower/rules/tower_rules.h"
#include "game/modes/tower/screen/tower_look.h"
#include "game/modes/tower/screen/tower_rewards.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/screens/battle_purchases.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/shop/pack_shop/shop_screen_iap.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/preview/character_view.h"
#include "game/ui/tutorial/tut_ui.h"

namespace wt {
namespace {

constexpr float kPickupMusicVolume = 0.35f;
constexpr const char* kTicketPlacement = "PopupBuyTowerTicket";

GuiManager& Gui() {
    return *GuiManager::Instance();
}

UserDataRuntime& User() {
    return DataManager::InstanceUserData();
}

OtherDataRuntime& Flags() {
    return DataManager::InstanceOtherDataRuntime();
}

CharacterView& Stage() {
    return *GameplayManager::Instance()->characterView;
}

const char* WhenItOpens(TowerType type, bool storyGateOpen) {
    constexpr int kMonday = 1;
    if (!storyGateOpen) return "Reach Coral Quay's\nupper town";
    // Monday serves as a probe: a tower that opens then belongs to the odd days, any other to the
    // even ones. The gate is passed as open because the closed case has already returned.
    return towers::IsOpen(type, kMonday, true) ? "Opens on\nMon, Wed, Fri, Sun" : "Opens on\nTue, Thu, Sat, Sun";
}

}  // namespace

TowerScreen& TowerScreen::Current() {
    return *Gui().towerScreen;
}

const FloorData& TowerScreen::Floor() const {
    // floorIntCur counts from 1 and GetFloor from 0. When all 100 floors are cleared it is 101,
    // and index 100 falls back to the last floor, so the page still has something to show.
    return TowerConfig::GetFloor(floorIntCur - 1, type);
}

void TowerScreen::ReachLesson(int step) {
    // Steps only move forward, so repeating a lesson neither lowers the saved step nor reports it
    // a second time.
    if (Flags().indexTutTowerDone >= step) return;
    Flags().indexTutTowerDone = step;
    FirebaseManager::Instance()->TowerTutorialFinished(step);
}

void TowerScreen::OnEnable() {
    RealTimeCounter::Instance()->AddEventCounterCallBack(this, &TowerScreen::CheckAndResetTicketTowerData);
    // Runs once right away, so that tickets and countdown are correct without waiting for the
    // counter's next call.
    CheckAndResetTicketTowerData(Clock::Now());
}

void TowerScreen::OnDisable() {
    // The counter may already be gone when this screen is disabled, and then there is nothing to
    // unregister from.
    if (!RealTimeCounter::CheckIfExist()) return;
    RealTimeCounter::Instance()->RemoveEventCounterCallBack(this, &TowerScreen::CheckAndResetTicketTowerData);
}

void TowerScreen::SetUI1() {
    screenUI1->SetActive(true);
    screenUI2->SetActive(false);
    for (int i = 0; i < kTowerCount; ++i) {
        const TowerType tower = towers::TypeAt(i);
        // A finished tower has no next floor, so the index stops at the last one: 100 cleared of
        // 100 gives index 99, shown as floor 100.
        const int index = std::min(towers::FloorsCleared(tower), TowerConfig::FloorCount(tower) - 1);
        const FloorData& floor = TowerConfig::GetFloor(index, tower);
        choices_[i].floorText->SetText(
            fmt::format("Current Floor: {}{}", index + 1, floor.isBoss ? " <sprite=0>" : ""));
        choices_[i].rewards->Show(floor, "X");
    }
    SetTowerSelectUI();
    Stage().EndViewMonster();
}

void TowerScreen::SetTowerSelectUI() {
    // The cheat counts as an open gate here and also skips the weekday test below, so it unlocks
    // all the towers.
    const bool gateOpen = isCheat || towers::IsStoryGateOpen();
    lock1->SetActive(!gateOpen);
    lock2->SetActive(gateOpen);
    for (int i = 0; i < kTowerCount; ++i) {
        const bool open = isCheat || towers::IsOpen(towers::TypeAt(i), Clock::Now().DayOfWeek(), gateOpen);
        choices_[i].button->interactable = open;
        choices_[i].lock->SetActive(!open);
        choices_[i].opensText->SetText(WhenItOpens(towers::TypeAt(i), gateOpen));
    }
    if (isCheat || Flags().tutTowerDone) return;
    const auto noteStep = [] { ReachLesson(1); };
    // Points at Leaf because that tower is open on any day, even before the story gate, so the
    // lesson cannot lead to a locked button.
    Gui().tut->Show(choices_[TowerIndex(TowerType::Leaf)].button, noteStep, "Select a tower!");
}

void TowerScreen::ChangeIndexFloor() {
    // Replaces the saved counts of cleared floors for all towers at once, so the screen's own
    // indexFloor must be filled for each of them beforehand.
    DataManager::InstanceUserData().indexFloor = indexFloor;
}

void TowerScreen::OnClickCloseTowerScreen() {
    BattleState::Current().mode = BattleMode::Trainer;
    Gui().BaseOnClickBack();
    OnClickCheckTutNoel();
    AudioManager::Instance()->PlaySoundBtnClose();
}

void TowerScreen::OnClickShop() {
    Gui().shopScreenIAP->SetBackTower();
    Gui().homeScreen->OnClick_ShopIAP();
}

void TowerScreen::OnClickCheckTutNoel() {
    // Passes only while the count is exactly 1, and the next line makes it 2, so the unlock and
    // its hint happen once.
    if (Flags().amountOpenTower != 1 || User().xmasEventData.monopolyFirstEvent.isCompleteMonopolyTut) return;
    Flags().amountOpenTower = 2;
    Flags().noelUnlocked = true;
    Gui().homeScreen->noelLockObj->SetActive(false);
    Gui().tut->Show(Gui().homeScreen->noelBtn, {}, "The board game is open. Tap Event!", 0.85f);
}

void TowerScreen::SetUI2(TowerType towerType) {
    if (towerType == TowerType::All) return;
    type = towerType;
    // Set together with type before anything below, because Floor() and the helpers read both.
    floorIntCur = towers::FloorsCleared(type) + 1;
    const int floors = TowerConfig::FloorCount(type);
    screenUI1->SetActive(false);
    screenUI2->SetActive(true);
    floorCur->SetText(fmt::format("Floor {}", std::min(floorIntCur, floors)));
    // With every floor cleared, floorIntCur is one past the last floor and there is nothing left
    // to fight.
    btnReady->interactable = floorIntCur <= floors;
    rewards_->Show(Floor());
    objCanRewardPass->SetActive(towers::CanClaimPass(type));
    ShowLook();
    ShowLadder();
    ShowEnemies();
    ShowTickets();
    PrepareSweep();
    // The hint waits for a ticket, since without one Ready would open the ticket offer instead of
    // the battle.
    if (!Flags().tutTowerDone && towers::TicketCount(type) > 0)
        Gui().tut->Show(
            btnReady, [] { ReachLesson(2); }, "Tap Ready to climb!");
}

void TowerScreen::ShowLook() {
    const TowerLook& look = LookOf(type);
    towerName->SetText(look.name);
    bgImageTowerType->sprite = look.picture;
    bgTowerType->color = theme::Pale(look.color);
    bgTowerType->bottomColor = theme::Shade(look.color);
    for (const auto& icon : ticketIcon) icon->sprite = look.ticket;
}

void TowerScreen::ShowLadder() {
    const int cleared = towers::FloorsCleared(type);
    const int bottom = towers::LadderBottom(cleared, TowerConfig::FloorCount(type));
    // The rungs are filled from the top down, starting one above the highest because the loop
    // counts down first. With 10 cleared in a tall tower the bottom is 7, so they show floors 14
    // to 8.
    int index = bottom + towers::kLadderRungs;
    for (const auto& rung : rungs_) {
        --index;
        rung->Show(index + 1, FloorBadge::StateOf(index, cleared),
                   TowerConfig::GetFloor(index, type).isBoss ? "boss" : nullptr);
    }
    const float height = progressBar->Owner().Parent()->Get<ui::Rect>().WantedSize().y;
    // The bar reaches the current rung: 10 cleared over a bottom of 7 is 3 of 6 steps, half the
    // height. The height comes from the parent's wanted size.
    progressBar->SetHeight(height * InverseLerp(0, towers::kLadderRungs - 1, cleared - bottom));
}

void TowerScreen::ShowEnemies() {
    const FloorData& floor = Floor();
    const auto& team = floor.enemyDataConfig.monsters;
    for (int slot = 0; slot < kTowerSlotCount; ++slot) {
        monsterCardEnemys[slot]->Init(team[slot].monster_id, team[slot].monster_level, -1);
        // Empty slots have a negative id. Their cards are hidden but keep their place in the
        // array, so card and slot indexes stay the same.
        monsterCardEnemys[slot]->SetActive(team[slot].monster_id >= 0);
    }
    const int strongest = towers::StrongestSlot(floor);
    powerEnemyTxt->SetText(DataManager::FormatNumber(PowerOf(floor)));
    iconEnemy->sprite = AssetManager::GetMonsterIcon(team[strongest].monster_id, team[strongest].monster_level);
    // Calls ChangeCardEnemy directly, since another floor may select the same slot with a
    // different monster, which OnClickCardEnemy would ignore.
    ChangeCardEnemy(floor.isBoss ? floor.indexBoss.at(0) : strongest);
}

void TowerScreen::OnClickCardEnemy(int index) {
    // A second tap on the selected card does nothing, so the monster on show is not started anew.
    if (index != indexSelectCardEnemy) ChangeCardEnemy(index);
}

void TowerScreen::ChangeCardEnemy(int index) {
    indexSelectCardEnemy = index;
    for (int i = 0; i < kTowerSlotCount; ++i) monsterCardEnemys[i]->selectCard->SetActive(i == index);
    // The monster on show is ended before the next one starts.
    Stage().EndViewMonster();
    Stage().StartViewMonster(monsterCardEnemys[index]->id, monsterCardEnemys[index]->level);
}

void TowerScreen::OnClickBattle() {
    AudioManager::Instance()->PlaySoundBtnClick();
    // Checks for a ticket but does not take one in this method.
    if (towers::TicketCount(type) < 1) return OfferTicket();

    const int openSlots = kTowerSlotCount - static_cast<int>(towers::LockedSlots(Floor()).size());
    // The saved lineup is kept only if it was made for the same number of open slots. A floor with
    // two empty enemy slots leaves 5 - 2 = 3, so a lineup made for 5 is reset. The comparison must
    // come before the new number is stored, and until the tutorial is done the lineup is reset
    // each time.
    if (User().amountMonsterLineupTower != openSlots || !Flags().tutTowerDone) User().ResetMonsterLineupTower();
    User().amountMonsterLineupTower = openSlots;
    BattleState::Current().PreLoadData(nullptr, BattleMode::Tower, Floor().enemyDataConfig, true);
    Stage().EndViewMonster();
    GameplayManager::Instance()->ChangeState(GameplayManager::GameState::Battle);
    AudioManager::Instance()->PlayPickupMusicBG(AudioManager::MUSIC_TYPE::NORMAL);
    AudioManager::Instance()->SetBGMusicVolumn(kPickupMusicVolume);
}

void TowerScreen::OnClickRewardDetail(TowerType towerType) {
    AudioManager::Instance()->PlaySoundBtnClick();
    // The list hides the title it is given, so it must get the one belonging to the page now in
    // view.
    rewardDetail->Show(towerType, screenUI2->IsActive() ? *floorTitle : *selectionTitle);
}

void TowerScreen::CheckAndResetTicketTowerData(DateTime now) {
    // TopUpTickets may add tickets as it works out the next reset, so it has to run before
    // ShowTickets reads the counts.
    const TimeSpan left = towers::TopUpTickets(now) - now;
    resetTicketTimeTxt->SetText(fmt::format("Reset in <color=green>{}</color>", GameUtils::HoursText(left)));
    // All stands for no chosen tower, and there are no tickets to show for it.
    if (type != TowerType::All) ShowTickets();
}

void TowerScreen::ShowTickets() {
    ticketText->SetText(std::to_string(towers::TicketCount(type)));
    SetResetTicketTimeTxt();
    obj_btnBuyTicket->SetActive(towers::CanBuyTicket(type));
    contentPopupBuyTicketTxt->SetText(fmt::format("You can buy Tower Ticket\ntoday {}/{}",
                                                  towers::TicketsBoughtToday(type), towers::GetTowerTicketAds(type)));
}

void TowerScreen::SetResetTicketTimeTxt() {
    // A top-up adds nothing at or above the daily level, so the countdown is hidden then: Legend
    // hides it from 1 ticket, the others from 5.
    resetTicketTimeTxt->SetActive(towers::TicketCount(type) < towers::GetTowerTicketReset(type));
}

void TowerScreen::OfferTicket() {
    if (!towers::CanBuyTicket(type)) return Gui().ShowNotifyText("You dont have enough tower ticket!");
    obj_popupBuyTicket->SetActive(true);
}

void TowerScreen::OnClickShowBuyTicket() {
    AudioManager::Instance()->PlaySoundBtnClick();
    obj_popupBuyTicket->SetActive(towers::CanBuyTicket(type));
}

void TowerScreen::OnClickBuyTicketTower(bool isAds) {
    AudioManager::Instance()->PlaySoundBtnClick();
    // Shared by both ways of paying, so an ad and a diamond purchase count alike towards the day's
    // limit. It captures the screen, not the tower, and so uses the type that is set when it runs.
    const auto grant = [this] {
        towers::AddBoughtTicket(type);
        ShowTickets();
        obj_popupBuyTicket->SetActive(false);
    };
    if (isAds) return AskForAd(kTicketPlacement, "Tower ticket", grant);
    if (!CanSpendDiamonds(towers::kTicketDiamonds)) return Gui().ShowNotifyText("Not Enough Diamonds");
    // The diamonds are taken before the ticket is given, and the check above has already returned
    // if there were too few.
    User().AddDiamond(-towers::kTicketDiamonds, kCountUpSeconds, kTicketPlacement);
    grant();
}

void TowerScreen::PrepareSweep() {
    const int cleared = towers::FloorsCleared(type);
    btnClear->interactable = cleared > 0;
    btnClear->SetActive(false);
    // With nothing cleared, cleared - 1 would be -1, and GetFloor would answer with the last
    // floor's rewards.
    if (cleared == 0) return;
    // A sweep repeats the highest cleared floor: 12 cleared means index 11.
    const auto& rewards = TowerConfig::GetFloor(cleared - 1, type).rewards;
    // Goes only as far as both lists reach, so a floor with fewer rewards leaves the remaining
    // labels unchanged.
    for (std::size_t i = 0; i < std::min(rewardClear.size(), rewards.size()); ++i) {
        rewardClear[i]->SetText(std::to_string(rewards[i].amount));
    }
}

void TowerScreen::OnClickClear() {
    constexpr int kFoodAndCoins = 2;
    if (towers::FloorsCleared(type) < 1) return;
    if (towers::TicketCount(type) < 1) return OfferTicket();
    // The ticket is taken before the floor pays out. A sweep leaves the number of cleared floors
    // as it is.
    towers::AddTickets(type, -1);
    ShowTickets();
    // Stops after the first two rewards, so the third currency and any reward monster are left out
    // of a sweep.
    towers::PayFloor(TowerConfig::GetFloor(towers::FloorsCleared(type) - 1, type), 1, kFoodAndCoins);
    popupClear->SetActive(false);
}

}  // namespace wt
