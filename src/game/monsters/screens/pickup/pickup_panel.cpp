/*
 * Runs the choice of a team before a battle. Opening the panel fills the slots from the saved
 * line-up and the grid from the owned monsters that are not in it. A tap sends a card flying
 * between the two: SelectCard and UnselectCard clear canAction and hold the grid, and the callback
 * at the end of the flight changes the data and releases both. monsterCards is the grid's real
 * content, which BindGridCard draws onto the few cards in view. Ready hands the slots themselves
 * to the battle controller.
 */
#include "game/monsters/screens/pickup/pickup_panel.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/time/timer.h"
#include "game/modes/pvp/screen/pvp_screen.h"
#include "game/monsters/battle/arena/battle_controller.h"
#include "game/monsters/battle/state/battle_events.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/monsters/screens/cards/monster_card_pickup.h"
#include "game/monsters/screens/pickup/unlock_slot_popup.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/tutorial/tut_ui.h"

namespace wt {

namespace {

// Slots below this index are unlocked by ShowLineUp, and ad targets are handed out from this index
// on.
constexpr int kFreeSlots = 2;
constexpr float kSelectSeconds = 0.25f;
constexpr float kUnselectSeconds = 0.2f;
constexpr float kVersusMarkSeconds = 0.4f;

AudioManager::MUSIC_TYPE Music() {
    return BattleState::Current().IsInGym() ? AudioManager::MUSIC_TYPE::GYM : AudioManager::MUSIC_TYPE::NORMAL;
}

bool IsTutorial() {
    return DataManager::InstanceOtherDataRuntime().tutBattle;
}

std::string Header(std::string_view name, std::ptrdiff_t count) {
    return fmt::format("{} <color=green>({}/{})</color>", name, count, PickupPanel::kSlots);
}

}  // namespace

// ShowLineUp goes before FillGrid and RefreshHeaders: it drops stale entries from the line-up that
// FillGrid checks against, and fills the slots that the headers count.
void PickupPanel::OnEnable() {
    const BattleState& battle = BattleState::Current();
    SetAdTargets();
    AudioManager::Instance()->PlayPickupMusicBG(Music());
    AudioManager::Instance()->SetBGMusicVolumn(0.35f);

    // Each opening starts ready for taps, in whatever state the last one ended.
    canAction = true;
    HoldGrid(false);
    unlockSlotPopup->SetActive(false);
    FillOpponentSlots();
    ShowLineUp(playerCards, false);
    FillGrid();
    RefreshHeaders();
    runBtn->SetActive(battle.canRun && !battle.isPvP);
    // Must come after the popup is switched off above: the popup's OnDisable switches this same
    // mark back on.
    vsObject->SetActive(false);
    Timer::Schedule(
        this, kVersusMarkSeconds, [this] { vsObject->SetActive(true); }, true);
    // The hint points at the card in place 0, so it needs the grid to be filled already.
    if (IsTutorial()) {
        GuiManager::Instance()->tut->Show(cardList->Shown(0)->Get<MonsterCardPickup>().button, {},
                                          "First choose a monster to start the battle!", 0.25f);
    }
}

// The few cards in view are kept for the next battle; the grid itself is let go.
void PickupPanel::OnDisable() {
    monsterCards.clear();
    cardList->SetCount(0);
}

// The targets are a remote list of any length, and its last value serves the slots beyond it. With
// {2, 3}, the slots at indices 2, 3 and 4 ask for 2, 3 and 3 ads; with an empty list each asks for
// one.
void PickupPanel::SetAdTargets() {
    const std::vector<int>& targets = FirebaseManager::Instance()->adsUnlockSlotPet;
    for (std::size_t i = 0; i < kSlots - kFreeSlots; ++i) {
        playerCards[kFreeSlots + i]->curMaxAds = targets.empty() ? 1 : targets[std::min(i, targets.size() - 1)];
    }
}

// Every slot is cleared first, since the cards still show the last opponent. The id of -1 marks a
// monster that the player does not own.
void PickupPanel::FillOpponentSlots() {
    const auto& monsters = BattleState::Current().enemyDatas.monsters;
    for (std::size_t i = 0; i < opponentCards.size(); ++i) {
        opponentCards[i]->Clear();
        if (i < monsters.size()) opponentCards[i]->Init(monsters[i].monster_id, monsters[i].monster_level, -1);
    }
}

// Entries whose monster is no longer owned are removed from the user data itself, and those behind
// them move up: with 7, 9, 4 saved and 9 gone, the first two slots show 7 and 4.
void PickupPanel::ShowLineUp(const Cards& slots, bool displayOnly) {
    UserDataRuntime& user = DataManager::InstanceUserData();
    std::erase_if(user.monsterLineup, [&](const auto& entry) { return !user.GetUnlockedMonter(entry.uniqueID); });
    for (int i = 0; i < kFreeSlots; ++i) user.UnlockMonsterSlot(i);

    for (int i = 0; i < std::ssize(slots); ++i) {
        MonsterCardPickup& slot = *slots[i];
        slot.Clear();
        slot.CardID = i;
        const bool filled = i < std::ssize(user.monsterLineup);
        if (filled) {
            const MonsterLineUpDataRuntime& entry = user.monsterLineup[i];
            slot.Init(entry.id, entry.level, entry.uniqueID);
            slot.RefreshMonsterInfo(entry.uniqueID);
        }
        // A slot that holds a monster counts as unlocked even if it was never marked so; only an
        // empty one can show a lock.
        filled || user.IsMonsterSlotUnlocked(i) ? slot.SetCardUnlocked() : slot.SetCardLocked(displayOnly);
        slot.ShowPrice();
    }
}

// Rebuilds the grid from the owned monsters, in their order there, and scrolls back to the top. An
// order made by moving cards about is lost.
void PickupPanel::FillGrid() {
    UserDataRuntime& user = DataManager::InstanceUserData();
    const int owned = user.UnlockedMonstersCount();
    monsterCards.clear();
    for (int i = 0; i < owned; ++i) {
        const int uniqueId = user.GetUnlockMonsterAt(i).uniqueID;
        if (!user.IsLineupContain(uniqueId)) monsterCards.push_back(uniqueId);
    }
    cardList->Owner().Get<ui::ScrollView>().SetOffset({0, 0});
    SizeGrid(static_cast<int>(monsterCards.size()));
}

// A place for each monster in the grid, and empty places that fill its last row and at least the rows that the view
// shows whole: a row of empty places beyond them would be cut by the panel's edge. A monster that comes back from the
// line-up is given a place at once. The empty places all lie at the end, so only they are dropped.
void PickupPanel::SizeGrid(int monsters) {
    const int columns = cardList->columns;
    // Rounds up to whole rows. With 4 columns and 2 rows in view, 9 monsters need 3 rows, so 12
    // places, 3 of them empty; with no monsters there are still 8 places.
    const int places = std::max(cardList->RowsInView(), (monsters + columns - 1) / columns) * columns;
    monsterCards.resize(static_cast<std::size_t>(places), -1);
    cardList->SetCount(places);
}

int PickupPanel::GridMonsters() const {
    return static_cast<int>(std::ranges::count_if(monsterCards, [](int uniqueId) { return uniqueId >= 0; }));
}

// The place must lie within monsterCards, as at() throws otherwise. The result is also null if the
// id is no longer among the owned monsters.
const UserMonsterDataRuntime* PickupPanel::MonsterAt(int place) const {
    const int uniqueId = monsterCards.at(place);
    return uniqueId < 0 ? nullptr : DataManager::InstanceUserData().GetUnlockedMonter(uniqueId);
}

void PickupPanel::BindGridCard(MonsterCardPickup& gridCard, int place) const {
    const UserMonsterDataRuntime* monster = MonsterAt(place);
    // An empty place must clear its card, which may still show the monster of the place it served
    // before.
    monster ? gridCard.Init(monster->id, monster->level, monster->uniqueID) : gridCard.Clear();
}

void PickupPanel::HoldGrid(bool held) {
    auto& scroll = cardList->Owner().Get<ui::ScrollView>();
    if (held) scroll.SetOffset(scroll.Offset());
    scroll.vertical = !held;
}

// The monster goes to the first slot that is both empty and unlocked; with none, the tap does
// nothing. A card does not know its place, so the place is looked up among the cards shown.
void PickupPanel::SelectCard(MonsterCardPickup& gridCard) {
    const auto vacant =
        std::ranges::find_if(playerCards, [](const auto& slot) { return slot->CanFill() && slot->IsCardUnlocked(); });
    const auto& shown = cardList->AllShown();
    const auto place =
        std::ranges::find_if(shown, [&](const auto& entry) { return entry.second == &gridCard.Owner(); });
    // All the ways out lie before canAction is cleared. A return after that would leave the panel
    // deaf to taps.
    if (!canAction || vacant == playerCards.end() || place == shown.end()) return;
    canAction = false;
    HoldGrid(true);
    AudioManager::Instance()->PlaySoundSFX(
        AudioManager::MonsterVoice(gridCard.id, DataManager::GetEvolutionLevel(gridCard.id, gridCard.level)));

    MonsterCardPickup& slot = **vacant;
    // Copied now, so that the landing does not depend on what the grid card shows by then.
    const MonsterLineUpDataRuntime picked{gridCard.id, gridCard.level, gridCard.uniqueId};
    gridCard.MoveTo(slot.Owner().Position(), kSelectSeconds, [this, &slot, picked, index = place->first] {
        slot.Init(picked.id, picked.level, picked.uniqueID);
        // Has to follow Init, because SaveLineUp reads the slots. The tutorial's pick is not
        // saved; the battle still gets it, since it is loaded from the slots.
        if (!IsTutorial()) SaveLineUp();
        MoveToGridEnd(index);
        RefreshHeaders();
        HoldGrid(false);
        canAction = true;
        if (IsTutorial()) GuiManager::Instance()->tut->Show(readyBtn, {}, "Now you can start the battle!", 0.25f);
    });
}

// The place empties and goes last; the monsters after it move up one.
void PickupPanel::MoveToGridEnd(int place) {
    // In a row of four, taking place 1 out of {5, 8, 3, -1} leaves {5, 3, -1}, and SizeGrid(2)
    // pads it back to {5, 3, -1, -1}.
    monsterCards.erase(monsterCards.begin() + place);
    SizeGrid(GridMonsters());
}

void PickupPanel::UnselectCard(MonsterCardPickup& slot) {
    // Tests the flag and clears it in one step, so a second tap during the flight stops here.
    if (!std::exchange(canAction, false)) return;
    AudioManager::Instance()->PlaySoundBtnSelect();
    HoldGrid(true);
    // The first empty place moves to the front, and the monster flies into it.
    SizeGrid(GridMonsters() + 1);
    const auto vacant = std::ranges::find(monsterCards, -1);
    // {5, 3, -1, -1} becomes {-1, 5, 3, -1}: the others keep their order, and place 0 stays empty
    // until the card lands. The cards in view then have to be bound again, as their places have
    // new entries.
    std::rotate(monsterCards.begin(), vacant, vacant + 1);
    cardList->Rebind();

    slot.MoveTo(cardList->PlaceOf(0), kUnselectSeconds, [this, &slot] {
        monsterCards.front() = slot.uniqueId;
        cardList->Rebind();
        // Read before Clear empties the slot. SaveLineUp in turn must run after Clear, or it would
        // write the monster back into the line-up.
        const int putBack = slot.uniqueId;
        slot.Clear();
        IsTutorial() ? DataManager::InstanceUserData().RemoveMonsterLineup(putBack) : SaveLineUp();
        RefreshHeaders();
        HoldGrid(false);
        canAction = true;
    });
}

// The saved line-up is the slots as they stand, in their order, so that the next battle opens with this one's
// team as the player left it, and a monster put in where another was taken out leads where it was put. It is
// written at once: a game closed on this screen still has the team next time.
void PickupPanel::SaveLineUp() const {
    // Empty slots leave no gap in what is saved: a team of 7, nothing, 4 is saved as 7, 4 and next
    // opens in the first two slots.
    std::vector<MonsterLineUpDataRuntime>& saved = DataManager::InstanceUserData().monsterLineup;
    saved.clear();
    for (const auto& slot : playerCards) {
        if (!slot->CanFill()) saved.push_back({slot->id, slot->level, slot->uniqueId});
    }
    DataManager::Instance()->SaveDataRuntimeAsync();
}

// The picked monsters are counted from the slots and not from the saved line-up, which lags behind
// in the tutorial. Ready needs at least one of them.
void PickupPanel::RefreshHeaders() {
    const EnemyDataConfig& enemy = BattleState::Current().enemyDatas;
    const UserDataRuntime& user = DataManager::InstanceUserData();
    const auto picked = std::ranges::count_if(playerCards, [](const auto& slot) { return !slot->CanFill(); });
    enemyNameTxt->SetText(Header(enemy.name, std::ssize(enemy.monsters)));
    playerNameTxt->SetText(Header(user.userName, picked));
    monsterText->SetText(Header("Your monster", user.UnlockedMonstersCount() - picked));
    readyBtn->interactable = picked > 0;
}

// Unlocking the slot at index 2 offers the one at index 3; after the last slot there is nothing to
// offer.
void PickupPanel::RefreshUnlockedMonsterSlot(int slotIndex) {
    if (slotIndex + 1 >= std::ssize(playerCards)) return;
    playerCards[slotIndex + 1]->SetCardLocked(false);
    playerCards[slotIndex + 1]->ShowPrice();
}

void PickupPanel::OnClick_Ready() {
    // While a card is flying, the slots do not yet show the outcome of the move, so the battle
    // would load the wrong team.
    if (!canAction) return;
    AudioManager::Instance()->PlaySoundBtnClick();
    BattleState::Current().battleController->LoadPlayerData(playerCards);
    BattleState::Screen().ShowIngamePanel();
    AudioManager::Instance()->PlayBattleMusicBG(Music());
    AudioManager::Instance()->SetBGMusicVolumn(0.4f);
    BattleEvents::Ready();
    if (BattleState::Current().isPvP) PvPScreen::UsingTicket();
}

void PickupPanel::OnClick_RunAway() {
    if (!canAction) return;
    AudioManager::Instance()->PlaySoundBtnClose();
    if (!BattleState::Current().isPvP) BattleEvents::RanAway();
    GameplayManager::Instance()->ReturnFromBattle();
}

}  // namespace wt
