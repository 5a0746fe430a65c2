/*
 * Builds a tower card on top of the base monster card, adding a selection ring, the attack icon
 * and a level that can be hidden.
 */
#include "game/modes/tower/monster_card_tower_pickup.h"

#include "engine/ui/ui.h"
#include "game/modes/tower/rules/tower_config.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace kit;

Widget MonsterCardTowerPickup::Layout(bool canClick) {
    const Widget mark = Ring(theme::kGo, 12)
                            .Radius(32)
                            .Fill(-6)
                            .With(Disc(kWhite, 64).With(Icon("check", 54)).At(Anchor::Right, 0, -4));
    const Widget place = MonsterCardBase::Layout().With(mark.Into(selectCard).Hidden());
    return canClick ? place.OnClick([this] { clicked.Emit(); }).Into(button) : place;
}

void MonsterCardTowerPickup::Init(int monsterId, int monsterLevel, int monsterUniqueId) {
    if (monsterId >= 0) attackStatText->sprites = {TowerConfig::AttackIcon(monsterId)};
    MonsterCardBase::Init(monsterId, monsterLevel, monsterUniqueId);
    // The button is null on a card laid out with canClick false. The id is read only after the
    // base Init, and an empty card takes no taps.
    if (button) button->interactable = id >= 0;
    selectCard->SetActive(false);
    ShowLevel();
}

void MonsterCardTowerPickup::SetLevelShown(bool shown) {
    // Hides the parents, so what surrounds the text and icons goes too.
    levelTxt->Owner().Parent()->SetActive(shown);
    levelIcon.front()->Parent()->SetActive(shown);
}

}  // namespace wt
