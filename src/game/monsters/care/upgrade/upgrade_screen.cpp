/*
 * Runs the grid of owned monsters and the selection that feeds the panel above it. The model is
 * monsterCards, a list of unique ids by slot; BindCard draws a slot from it into whichever card
 * the grid reuses. SelectMonster moves the highlight, then has the panel load the record and put
 * the monster on the stage. Because cards come and go, selection and locking are kept in the
 * screen and applied again at each bind.
 */
#include "game/monsters/care/upgrade/upgrade_screen.h"

#include "game/core/time/timer.h"
#include "game/core/util/util.h"
#include "game/modes/tower/rules/tower_config.h"
#include "game/modes/tower/screen/tower_screen.h"
#include "game/monsters/body/stage_marks.h"
#include "game/monsters/care/care_context.h"
#include "game/monsters/care/care_rules.h"
#include "game/monsters/care/upgrade/upgrade_monster_panel.h"
#include "game/monsters/care/upgrade_display_panel.h"
#include "game/shop/pack_shop/shop_screen_iap.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/kit/widget.h"
#include "game/ui/rewards/game_money.h"
#include "game/ui/tutorial/tut_ui.h"

namespace wt {

using namespace care;

void UpgradeMonsterCard::Awake() {
    Gui().homeScreen->OnUpgradeNotify.Connect(this, &UpgradeMonsterCard::CheckUpgradeNotify);
}

// UpdateInfo looks the monster up by unique id, so the ids have to be set first. The highlight is
// cleared because a reused card may still carry it from another slot; BindCard restores it where
// it belongs.
void UpgradeMonsterCard::Init(int speciesId, int monsterLevel, int monsterUniqueId) {
    id = speciesId;
    level = monsterLevel;
    uniqueId = monsterUniqueId;
    Owner().name = id < 0 ? "EmptySlot" : fmt::format("Monster{}", uniqueId);
    UpdateInfo();
    Unselect();
    CheckUpgradeNotify();
}

void UpgradeMonsterCard::UpdateInfo() {
    const UserMonsterDataRuntime* monster = User().GetUnlockedMonter(uniqueId);
    card->SetActive(monster != nullptr);
    if (!monster) {
        // From here on OnClick ignores the card.
        id = -1;
        return;
    }
    // The record's level replaces the one given to Init, so a card redrawn after feeding or
    // evolving is up to date.
    level = monster->level;
    card->sprite = ElementOf(id).frame;
    iconStatAttack->sprite = TowerConfig::AttackIcon(id);
    icon->sprite = AssetManager::GetMonsterIcon(id, level);
    ShowStageMark(levelIcon, DataManager::GetEvolutionLevel(id, level), DataManager::IsMonsterLegend(id));
    levelTxt->SetText(std::to_string(level + 1));
    const auto stats = StatsOf(id, level);
    atkStatTxt->SetText(Util::converttostring(stats[0]));
    healthStatTxt->SetText(Util::converttostring(stats[1]));
}

void UpgradeMonsterCard::Select() {
    selected->SetActive(true);
}

void UpgradeMonsterCard::Unselect() {
    selected->SetActive(false);
}

void UpgradeMonsterCard::OnClick() {
    if (id >= 0) Gui().upgradeScreen->SelectMonster(slot);
}

// With 20 of 50 filled, holding 30 of the level's currency is enough. A monster that cannot
// upgrade never gets the mark.
bool UpgradeMonsterCard::CheckMonsterUpgrade() const {
    const UserMonsterDataRuntime* monster = User().GetUnlockedMonter(uniqueId);
    if (!monster || !monster->CanUpgrade()) return false;
    return (monster->IsFoodCost() ? User().food : User().coin) >= monster->MaxProgress() - monster->progress;
}

void UpgradeMonsterCard::CheckUpgradeNotify() {
    upgradeNotify->SetActive(CheckMonsterUpgrade());
}

void UpgradeScreen::Awake() {
    // The currency buttons lead home by way of the shop, and the follower may have evolved or been replaced here.
    const auto refreshFollowerLater = [] {
        // The leave action is set only if the shop is open by the time this handler runs.
        ShopScreenIAP& shop = *Gui().shopScreenIAP;
        if (shop.IsActive()) shop.SetOnLeave([] { GameplayManager::Instance()->ChangeMonster(); });
    };
    for (CurrencyPanel* currency : Owner().FindAllInChildren<CurrencyPanel>(Search::All)) {
        currency->Owner().Get<ui::Button>().onClick.Connect(this, refreshFollowerLater);
    }
}

void UpgradeScreen::OnEnable() {
    dontClick->SetActive(false);
    SelectMonsterTab();
    // The pointer to the feed button appears only while tutUpgrade is set and tutFood is not.
    if (Flags().tutFood || !Flags().tutUpgrade) return;
    Timer::Schedule(
        this, kPointerDelay, [this] { Gui().tut->Show(monsterPanel->feedx1Btn, {}, "Feed your monster an apple"); },
        true);
}

void UpgradeScreen::BuildAhead() {
    monsterGrid->BuildAhead();
}

// The list has to be filled first, since SelectMonster finds the monster through it.
void UpgradeScreen::SelectMonsterTab() {
    LoadMonsterCards();
    SelectMonster(0);
}

void UpgradeScreen::OnDisable() {
    // The few cards of the rows in view stay with the grid for the next showing.
    monsterSelected = -1;
    // The selection is cleared even when there is no stage left to tidy up.
    if (!HasStage()) return;
    Stage().EndViewMonster();
    Stage().EndViewEgg();
}

// The selection is dropped before the grid is filled, or BindCard would light the slot chosen last
// time.
void UpgradeScreen::LoadMonsterCards() {
    monsterSelected = -1;
    const int owned = User().UnlockedMonstersCount();
    monsterCards.assign(owned, -1);
    for (int i = 0; i < owned; ++i) monsterCards[i] = User().GetUnlockMonsterAt(i).uniqueID;
    scrollRect->SetOffset({0, 0});
    FitEmptyPlaces();
}

void UpgradeScreen::BindCard(UpgradeMonsterCard& card, int slot) const {
    // A release shrinks the card of its slot; the card may be reused for another before the shrink ends.
    Tweens::Kill(&card.Owner());
    card.Owner().SetLocalScale(1);
    card.slot = slot;
    if (const UserMonsterDataRuntime* monster = MonsterAt(slot)) {
        card.Init(monster->id, monster->level, monster->uniqueID);
    } else {
        card.Init(-1, -1, -1);
    }
    // Must follow Init, which clears the highlight.
    if (slot == monsterSelected) card.Select();
    // A card scrolled into view while feed is in the air has to come up locked like the others.
    card.button->interactable = !cardsLocked_;
}

// Gives null for a slot of -1, one past the end, or an empty one, so callers need a single test.
UserMonsterDataRuntime* UpgradeScreen::MonsterAt(int slot) const {
    if (slot < 0 || slot >= std::ssize(monsterCards) || monsterCards[slot] < 0) return nullptr;
    return User().GetUnlockedMonter(monsterCards[slot]);
}

UpgradeMonsterCard* UpgradeScreen::CardAt(int slot) const {
    Object* shown = monsterGrid->Shown(slot);
    return shown ? &shown->Get<UpgradeMonsterCard>() : nullptr;
}

std::vector<UpgradeMonsterCard*> UpgradeScreen::ShownCards() const {
    std::vector<UpgradeMonsterCard*> cards;
    for (const auto& [slot, item] : monsterGrid->AllShown()) cards.push_back(&item->Get<UpgradeMonsterCard>());
    return cards;
}

// The old highlight goes first, while monsterSelected still names its slot. Choosing an empty
// slot, as when no monster is owned, leaves the selection at -1 and shows the empty panel instead.
void UpgradeScreen::SelectMonster(int slot) {
    if (UpgradeMonsterCard* previous = CardAt(monsterSelected)) previous->Unselect();
    monsterSelected = -1;
    const bool empty = MonsterAt(slot) == nullptr;
    emptyPanel->SetActive(empty);
    monsterPanel->SetActive(!empty);
    if (empty) return;

    monsterSelected = slot;
    if (UpgradeMonsterCard* card = CardAt(slot)) card->Select();
    Stage().EndViewEgg();
    ShowSelected();
}

// Needs a selected slot that holds a monster, as the result is not tested for null. Init goes
// first because ShowCurrentMonster reads the record that it stores.
void UpgradeScreen::ShowSelected() {
    monsterPanel->Init(*MonsterAt(monsterSelected));
    monsterPanel->ShowCurrentMonster();
}

void UpgradeScreen::FitEmptyPlaces() {
    const int owned = User().UnlockedMonstersCount();
    // The new slots are filled with -1; the ids already at the front keep their places.
    monsterCards.resize(GridSlotCount(owned, monsterGrid->columns, monsterGrid->RowsInView()), -1);
    monsterGrid->SetCount(static_cast<int>(monsterCards.size()));
}

// Cards out of view need nothing: they are drawn from the record when next bound.
void UpgradeScreen::UpdateMonsterCards() {
    for (UpgradeMonsterCard* card : ShownCards()) card->UpdateInfo();
}

// Later monsters move up one slot and the length stays the same: vacating slot 1 of 4, 7, 9, -1
// gives 4, 9, -1, -1. The slot must lie inside the list. The selection is cleared before the
// rebind so that the monster moving into that slot is not lit.
void UpgradeScreen::VacateCard(int slot) {
    monsterCards.erase(monsterCards.begin() + slot);
    monsterCards.push_back(-1);
    monsterSelected = -1;
    monsterGrid->Rebind();
    SelectMonster(0);
}

void UpgradeScreen::ReturnUpgradeScreen() {
    displayPanel->SetActive(false);
    // Init runs again because the record now holds the evolved level.
    if (monsterSelected >= 0) ShowSelected();
}

// Off and On speak of the cards' buttons: this one locks them, OnWhenFeed frees them.
void UpgradeScreen::OffWhenFeed() {
    LockCards(true);
}

void UpgradeScreen::OnWhenFeed() {
    LockCards(false);
}

// The flag covers cards bound later, the loop those already in view.
void UpgradeScreen::LockCards(bool locked) {
    cardsLocked_ = locked;
    for (UpgradeMonsterCard* card : ShownCards()) card->button->interactable = !locked;
}

void UpgradeScreen::OnClick_Back() {
    ReportOnce(Flags().Tutorial_upgrade_monster_back, "Tutorial_upgrade_monster_back",
               "User ấn nút back (quay về screen game)");
    Gui().BaseOnClickBack();
    // The follower may have changed or evolved here; the way home through the shop does the same
    // from Awake.
    GameplayManager::Instance()->ChangeMonster();
    TowerScreen::OnClickCheckTutNoel();
}

}  // namespace wt
