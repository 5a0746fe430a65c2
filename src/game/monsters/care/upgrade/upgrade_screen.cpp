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

namespace {}  // namespace

void UpgradeMonsterCard::Awake() {
    Gui().homeScreen->OnUpgradeNotify.Connect(this, &UpgradeMonsterCard::CheckUpgradeNotify);
}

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
        id = -1;
        return;
    }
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
    if (id >= 0) Gui().upgradeScreen->SelectMonster(*this);
}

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
    if (Flags().tutFood || !Flags().tutUpgrade) return;
    Timer::Schedule(
        this, kPointerDelay, [this] { Gui().tut->Show(monsterPanel->feedx1Btn); }, true);
}

void UpgradeScreen::SelectMonsterTab() {
    LoadMonsterCards();
    SelectMonster(*monsterCards.front());
}

void UpgradeScreen::OnDisable() {
    // A card for every monster owned: they go back to the pool while the screen is shut.
    DespawnAll(monsterCards);
    monsterSelected = nullptr;
    if (!HasStage()) return;
    Stage().EndViewMonster();
    Stage().EndViewEgg();
}

void UpgradeScreen::LoadMonsterCards() {
    DespawnAll(monsterCards);
    monsterSelected = nullptr;
    const int owned = User().UnlockedMonstersCount();
    for (int i = 0; i < GridSlotCount(owned); ++i) {
        auto& card = Pool::Spawn(kit::TemplateOf<UpgradeMonsterCard>(), content);
        monsterCards.emplace_back(card);
        if (i < owned) {
            const UserMonsterDataRuntime& monster = User().GetUnlockMonsterAt(i);
            card.Init(monster.id, monster.level, monster.uniqueID);
        } else {
            card.Init(-1, -1, -1);
        }
    }
    scrollRect->SetOffset({0, 0});
}

void UpgradeScreen::SelectMonster(UpgradeMonsterCard& card) {
    if (monsterSelected) monsterSelected->Unselect();
    monsterSelected = nullptr;
    emptyPanel->SetActive(card.id < 0);
    monsterPanel->SetActive(card.id >= 0);
    if (card.id < 0) return;

    monsterSelected = card;
    card.Select();
    Stage().EndViewEgg();
    ShowSelected();
}

void UpgradeScreen::ShowSelected() {
    monsterPanel->Init(*User().GetUnlockedMonter(monsterSelected->uniqueId));
    monsterPanel->ShowCurrentMonster();
}

void UpgradeScreen::UpdateMonsterCards() {
    for (const auto& card : monsterCards) card->UpdateInfo();
}

void UpgradeScreen::VacateCard(UpgradeMonsterCard& card) {
    card.Init(-1, -1, -1);
    card.Owner().SetLocalScale(1);
    card.Owner().MoveToLast();
    std::ranges::stable_partition(monsterCards, [&](const auto& other) { return other.Get() != &card; });
    SelectMonster(*monsterCards.front());
}

void UpgradeScreen::ReturnUpgradeScreen() {
    displayPanel->SetActive(false);
    ShowSelected();
}

void UpgradeScreen::OffWhenFeed() {
    for (const auto& card : monsterCards) card->button->interactable = false;
}

void UpgradeScreen::OnWhenFeed() {
    for (const auto& card : monsterCards) card->button->interactable = true;
}

void UpgradeScreen::OnClick_Back() {
    ReportOnce(Flags().Tutorial_upgrade_monster_back, "Tutorial_upgrade_monster_back",
               "User ấn nút back (quay về screen game)");
    Gui().BaseOnClickBack();
    GameplayManager::Instance()->ChangeMonster();
    TowerScreen::OnClickCheckTutNoel();
}

}  // namespace wt
