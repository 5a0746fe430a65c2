/*
 * Runs the catalogue. Each time the screen is shown it takes fresh cards from the pool, one for
 * each stage of each species and some empty ones to fill the grid, and selects the first card that
 * accepts it. A selection flows from the card through the screen to the panel, which fills its
 * texts and skills and puts the model on the preview stage. The panel clears that stage again when
 * it is hidden.
 */
#include "game/monsters/care/dex/monster_dex_screen.h"

#include "game/monsters/care/care_context.h"
#include "game/monsters/care/care_rules.h"
#include "game/monsters/care/skill_popup.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace care;

void BagDexCardPanel::Init(int speciesId, int stage) {
    id = speciesId;
    level = stage;
    Owner().name = id < 0 ? "EmptySlot" : fmt::format("Form{}-{}", id, stage);
    card->SetActive(id >= 0);
    // An empty slot has id -1 and must stop here, before the tables are asked about it. The lines
    // above run for it as well, because a pooled card may have shown a form before.
    if (id < 0) return;
    blur = !User().bag.HasMonsterDex(id, stage);
    Load(AssetManager::GetMonsterAsset(id).Icon(stage), DataManager::GetMonsterDataConfig(id).names.at(stage),
         theme::kElements[DataManager::GetMonsterType(id)]);
    indexTxt->SetText(fmt::format("#{:03}", id));
}

void BagDexCardPanel::OnClick_Select() {
    if (CanSelect()) Gui().monsterDexScreen->SelectDex(*this);
}

void BagDexCardPanel::OnClickCheatAddMonster() {
    const MonsterDataConfig& species = DataManager::GetMonsterDataConfig(id);
    // The lowest level of a form is 0 for the first stage; for later ones it is the level at which
    // the evolution into that stage takes place.
    User().AddMonster(id,
                      level == 0 ? 0 : (level == 1 ? species.evol1 : species.evol2).at(MonsterDataConfig::kEvolLevel));
}

void BagMonsterDexPanel::Init(int id, int stage) {
    const MonsterDataConfig& species = DataManager::GetMonsterDataConfig(id);
    nameTxt->SetText(fmt::format("{} <size=40>No.{}", species.names.at(stage), id));
    genIcon->sprite = ElementOf(id).icon;
    desTxt->SetText(species.descriptions.at(stage));
    Stage().StartViewMonster(id, stage, true);
    InitSkillList(id);
    Replay(statsAnim);
    Replay(skillAnim);
}

void BagMonsterDexPanel::InitSkillList(int id) {
    const MonsterDataConfig& species = DataManager::GetMonsterDataConfig(id);
    // The number of buttons sets the count, so a species needs at least as many skills as there
    // are buttons, or `at` throws.
    for (size_t i = 0; i < skillsButtonUI.size(); ++i)
        skillsButtonUI[i]->InitSkill(species.skills.at(i), skillPopup, id);
}

void BagMonsterDexPanel::OnDisable() {
    // This also runs while the scene is taken down, when there may be no stage left to clear.
    if (HasStage()) Stage().EndViewMonster();
}

void MonsterDexScreen::OnEnable() {
    // Cards come first: the count, the panel's visibility and the scrolling below all depend on
    // them and on the selection made while loading.
    LoadDexCards();
    found->SetCount(std::ranges::count_if(dexCards, [](const auto& card) { return card->CanSelect(); }),
                    std::ssize(DataManager::MonsterRawDatas()) * kStageCount);
    monsterDexPanel->SetActive(static_cast<bool>(dexSelected));
    if (dexSelected) scrollRect->ScrollTo(dexSelected->Owner().Get<ui::Rect>());
}

void MonsterDexScreen::LoadDexCards() {
    DespawnAll(dexCards);
    // The old selection pointed at a card that has just gone back to the pool. Left in place, it
    // would also stop the loop below from selecting anything.
    dexSelected = nullptr;
    const auto& species = DataManager::MonsterRawDatas();
    const int forms = std::ssize(species) * kStageCount;
    for (int i = 0; i < GridSlotCount(forms); ++i) {
        auto& card = Pool::Spawn(kit::TemplateOf<BagDexCardPanel>(), content);
        dexCards.emplace_back(card);
        // Stages of one species lie side by side. If there are three, i = 7 is the species at
        // index 2 in its stage 1. Places past the last form get -1 twice.
        card.Init(i < forms ? species[i / kStageCount].id : -1, i < forms ? i % kStageCount : -1);
        // Offers card after card until one is taken, so the first form need not be selectable.
        if (!dexSelected) SelectDex(card);
    }
}

void MonsterDexScreen::SelectDex(BagDexCardPanel& card) {
    // The panel is refilled only if the selection really moved, which spares it from replaying its
    // animations.
    if (MoveSelection(dexSelected, card)) monsterDexPanel->Init(card.id, card.level);
}

void MonsterDexScreen::OnClick_Back() {
    Audio().PlaySoundBtnClose();
    Gui().ShowBagScreen();
}

}  // namespace wt
