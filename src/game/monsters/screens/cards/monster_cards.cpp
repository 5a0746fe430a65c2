/*
 * Fills, moves and locks the monster cards, and acts on taps. The base draws a face from species
 * and level, and its `Init` is the entry point that both derived cards extend. A pick-up card
 * passes its tap to the pick-up panel or opens a line-up slot. A battle card sends its monster out
 * through the battle screen and from then on counts as fallen, so its next tap can only be a
 * revive, paid in diamonds or through the ad gate.
 */
#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/util/util.h"
#include "game/monsters/battle/arena/battle_controller.h"
#include "game/monsters/battle/state/battle_events.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/body/stage_marks.h"
#include "game/monsters/screens/battle_purchases.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/monsters/screens/cards/monster_card_pickup.h"
#include "game/monsters/screens/cards/monster_card_selection.h"
#include "game/monsters/screens/hud/ingame_panel.h"
#include "game/monsters/screens/pickup/pickup_panel.h"
#include "game/monsters/screens/pickup/unlock_slot_popup.h"
#include "game/services/analytics/analytics.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"

namespace wt {

namespace {

constexpr const char* kRevivePlacement = "Revive_btn";

std::string StatText(float stat) {
    // The cast drops the fraction, so 12.9 is written as 12.
    return "<sprite=0>" + Util::converttostring(static_cast<int>(stat));
}

}  // namespace

// A species below 0 empties the place. The face is centred again, which undoes an earlier
// `MoveTo`. `isUnlocked` is left alone, so a slot's lock state has to be set separately.
void MonsterCardBase::Init(int monsterId, int monsterLevel, int monsterUniqueId) {
    id = monsterId;
    level = monsterLevel;
    uniqueId = monsterUniqueId;
    lockObj->SetActive(false);
    if (buyBtn) buyBtn->SetActive(false);
    card->SetActive(id >= 0);
    card->Get<ui::Rect>().SetAnchoredPosition({0, 0});
    if (id >= 0) Draw();
}

// Changes the level and nothing else, so it suits a card that already holds this monster. An id
// that is not owned leaves the card as it was.
void MonsterCardBase::RefreshMonsterInfo(int monsterUniqueId) {
    const UserMonsterDataRuntime* owned = DataManager::InstanceUserData().GetUnlockedMonter(monsterUniqueId);
    if (!owned) return;
    level = owned->level;
    Draw();
}

void MonsterCardBase::Draw() {
    frameImage->sprite = AssetManager::GetGenerationAsset(DataManager::GetMonsterType(id)).frame;
    monsterIcon->sprite = AssetManager::GetMonsterIcon(id, level);
    // Levels count from 0 inside and from 1 on the card: 4 is shown as 5.
    levelTxt->SetText(std::to_string(level + 1));
    attackStatText->SetText(StatText(DataManager::GetAttackStat(id, level)));
    healthStatText->SetText(StatText(DataManager::GetHealthStat(id, level)));
    ShowStageMark(levelIcon, DataManager::GetEvolutionLevel(id, level),
                  DataManager::GetMonsterDataConfig(id).rarity != 0);
}

void MonsterCardBase::MoveTo(Vec3 position, float seconds, Action onComplete) {
    // Remembered because the new parent and the rebuild can shift the face; it is put back before
    // the flight starts.
    const Vec3 start = card->Position();
    card->SetParent(GuiManager::Instance()->frame.Get());
    card->Get<ui::Rect>().Rebuild();
    card->SetPosition(start);
    Tweens::Move(card, position, seconds)
        .Ease(Ease::InQuad)
        .Unscaled()
        .OnComplete([this, onComplete = std::move(onComplete)] {
            card->SetParent(&Owner(), Keep::WorldPose);
            card->SetLocalScale(1);
            // Called after the face is back under its card, so the callback can run `Init`, which
            // centres the face relative to its parent.
            if (onComplete) onComplete();
        });
}

void MonsterCardBase::SetCardLocked(bool displayOnly) {
    isUnlocked = false;
    unLockObj->SetActive(false);
    lockObj->SetActive(true);
    const std::vector<int>& opened = DataManager::InstanceUserData().monsterSlotUnlockedIds;
    // With slots 0, 1 and 2 open, slot 3 gets the button. This relies on the last entry being the
    // newest slot; the empty check guards `back()`.
    if (buyBtn) buyBtn->SetActive(!displayOnly && !opened.empty() && CardID == opened.back() + 1);
}

void MonsterCardBase::SetCardUnlocked() {
    isUnlocked = true;
    unLockObj->SetActive(true);
    lockObj->SetActive(false);
    if (buyBtn) buyBtn->SetActive(false);
}

void MonsterCardPickup::Init(int monsterId, int monsterLevel, int monsterUniqueId) {
    MonsterCardBase::Init(monsterId, monsterLevel, monsterUniqueId);
    if (button) button->interactable = !CanFill();
}

void MonsterCardPickup::OnClick_Event() {
    if (CanFill() || action == PickUpAction::None) return;
    PickupPanel& panel = *BattleState::Screen().pickupPanel;
    // A card in the line-up goes back, one in the grid goes in; only the latter reports the
    // tutorial step.
    if (action == PickUpAction::Unselect) return panel.UnselectCard(*this);
    BattleEvents::Once(DataManager::InstanceOtherDataRuntime().Tutorial_battle_1_finish, "Tutorial_battle_1_finish");
    panel.SelectCard(*this);
}

void MonsterCardPickup::OnClick_UnlockMonsterCardSlot() {
    if (!buyBtn->IsActive()) return;
    if (costType == CostType::Free) return UnlockHihi();
    AudioManager::Instance()->PlaySoundBtnClick();
    // Set before the popup wakes, so that it already knows which slot it is selling.
    unlockSlotPopup->curData = this;
    unlockSlotPopup->SetActive(true);
}

void MonsterCardPickup::ShowPrice() {
    if (!priceText) return;
    const bool paid = costType == CostType::Gold || costType == CostType::Diamond;
    priceIcon->SetActive(costType != CostType::Free);
    if (costType != CostType::Free) {
        priceIcon->sprite = costType == CostType::Gold ? "coin" : costType == CostType::Diamond ? "diamond" : "ad";
    }
    // An ad slot reads "Unlock" beside the ad icon, a free one reads "Unlock" with no icon.
    priceText->SetText(paid ? std::to_string(costType == CostType::Gold ? curGoldCost : curDiamondCost) : "Unlock");
}

// Takes no payment, so the price must be settled before this is called. The logged number counts
// from 1: slot 3 is logged as 4.
void MonsterCardPickup::UnlockHihi() {
    SetCardUnlocked();
    AudioManager::Instance()->PlaySoundSFX("unlock");
    DataManager::InstanceUserData().UnlockMonsterSlot(CardID);
    BattleState::Screen().pickupPanel->RefreshUnlockedMonsterSlot(CardID);
    Analytics::LogEvent(fmt::format("Unlock_slot_{}", CardID + 1));
}

void MonsterCardSelection::Init(int monsterId, int monsterLevel, int monsterUniqueId) {
    MonsterCardBase::Init(monsterId, monsterLevel, monsterUniqueId);
    ShowFallen(false, false);
    diamondCost = 0;
}

void MonsterCardSelection::OnEnable() {
    // The price may have changed while the cards were away, since the revive count is shared by
    // the whole line-up.
    if (reviveObj->IsActive()) CheckReviveDiamond();
}

// A fallen card shows either its revive or the fainted tag, and a standing one shows neither but
// has its stats.
void MonsterCardSelection::ShowFallen(bool fallen, bool canRevive) {
    fallen_ = fallen;
    fallenObj->SetActive(fallen);
    reviveObj->SetActive(fallen && canRevive);
    faintedTag->SetActive(fallen && !canRevive);
    attackStatText->SetActive(!fallen);
    healthStatText->SetActive(!fallen);
    if (fallen) nameTxt->SetText(DataManager::GetMonsterName(id, level));
}

bool MonsterCardSelection::CanRevive() const {
    return reviveObj->IsActive() && BattleState::Current().canRevive;
}

void MonsterCardSelection::OnClick_Event() {
    if (!card->IsActive()) return;
    BattleState& battle = BattleState::Current();
    if (CanRevive()) {
        // Without enough diamonds the revive waits for the ad gate to grant it. Only a revive paid
        // in diamonds raises the count.
        if (!TrySpendDiamonds(diamondCost)) return AskForAd(kRevivePlacement, "Revive", [this] { Revive(); });
        ++battle.battleController->reviveCount;
        return Revive();
    }
    if (fallen_) return;
    SelectMonster();
    // Marked as fallen as soon as it is sent out, while the cards are hidden, so it is ready for
    // their return.
    ShowFallen(true, battle.canRevive);
    if (!battle.canRevive) return;
    CheckReviveDiamond();
    BattleEvents::AdOffered(kRevivePlacement);
}

void MonsterCardSelection::CheckReviveDiamond() {
    diamondCost = BattleState::Current().battleController->GetReviveDiamond();
    // A price of 0 or less also fails this check, so the card then offers the ad.
    const bool canReviveDiamond = CanSpendDiamonds(diamondCost);
    reviveAds->SetActive(!canReviveDiamond);
    reviveDiamond->SetActive(canReviveDiamond);
    reviveDiamond->SetText(fmt::format("{}<sprite=0>", diamondCost));
}

void MonsterCardSelection::Revive() {
    // The monster is revived before it is selected. `fallen_` stays true, so the card cannot send
    // it out again as a fresh one.
    BattleState::Current().battleController->Revive(uniqueId);
    SelectMonster();
    BattleState::Screen().ingamePanel->FreezeRevive();
}

void MonsterCardSelection::SelectMonster() {
    AudioManager::Instance()->PlaySoundBtnSelect();
    BattleState::Screen().SelectMonster(uniqueId);
}

void MonsterCardSelection::FreezeRevive() {
    // Cards without an open offer, standing or already frozen, stay as they are.
    if (reviveObj->IsActive()) ShowFallen(true, false);
}

}  // namespace wt
