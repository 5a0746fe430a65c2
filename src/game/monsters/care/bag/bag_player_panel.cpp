/*
 * Moves equipment between the bag's grid and four slots by flying cards. Select and Unselect show
 * the change on the character at once, but the worn ids and the cards are settled only when the
 * flight lands; a skin's id is the exception and is written at take-off. canAction stays false in
 * between, so a second tap cannot work on half-moved cards.
 */
#include "game/monsters/care/bag/bag_player_panel.h"

#include "game/monsters/care/bag/bag_cards.h"
#include "game/monsters/care/bag/bag_screen.h"
#include "game/monsters/care/care_context.h"

namespace wt {

using namespace care;

void BagPlayerPanel::Init() {
    ShowDressedPlayer();
    canAction = true;
    hatSlot->InitEquipment(User().currentHatID);
    skinSlot->InitEquipment(User().currentSkinID);
    rodSlot->InitEquipment(User().currentRodID);
    vehicleSlot->InitEquipment(User().currentVehicleID);
}

// Hat is the fallback: an id that is no skin, rod or vehicle lands in the hat slot.
BagCardItemPanel& BagPlayerPanel::SlotFor(int equipmentId) const {
    if (DataManager::IsSkinItem(equipmentId)) return *skinSlot;
    if (DataManager::IsRodItem(equipmentId)) return *rodSlot;
    return DataManager::IsVehicleItem(equipmentId) ? *vehicleSlot : *hatSlot;
}

void BagPlayerPanel::TryOn(const BagCardItemPanel& slot, int equipmentId) {
    if (&slot == hatSlot.Get()) return Stage().StartViewHat(equipmentId);
    if (&slot == rodSlot.Get()) return Stage().StartViewRod(equipmentId);
    if (&slot == vehicleSlot.Get()) return Stage().StartViewVehicle(equipmentId);
    // The skin's id changes before its card lands, so -1 must not reach this line. Select and
    // Unselect both keep the skin slot out of their calls with -1.
    User().currentSkinID = equipmentId;
    ShowDressedPlayer();
}

void BagPlayerPanel::SendBack(BagCardItemPanel& slot, Action onLanded) {
    BagScreen& bag = *Gui().bagScreen;
    const Ref<BagCardItemPanel> place = bag.GetEmptyEquipmentCard();
    bag.SetFirstEquipmentCard(*place);
    slot.MoveTo(CenterOf(place), [place, id = slot.Id, onLanded = std::move(onLanded)] {
        User().RemoveEquipmentSlot(id);
        place->InitEquipment(id);
        if (onLanded) onLanded();
    });
}

void BagPlayerPanel::Select(BagCardItemPanel& card) {
    const int id = card.Id;
    // A card outlasts its entry when the time runs out while the bag is open.
    if (!canAction || !User().bag.GetEquipment(id)) return;
    canAction = false;
    Audio().PlaySoundBtnSelect();

    BagCardItemPanel& slot = SlotFor(id);
    card.Lift();
    card.Owner().MoveToLast();
    // Both flights end in one frame, this one first: the old piece is off before the new one goes on.
    if (!slot.IsEmpty()) SendBack(slot, {});
    TryOn(slot, id);
    card.MoveTo(CenterOf(slot), [this, id, &card, &slot] {
        // The time can run out in flight. A hat lost that way gives false here, so the character
        // and the slot go back to -1. A skin stays, since TryOn has already made it the current
        // one.
        const bool stays = User().bag.GetEquipment(id) || &slot == skinSlot.Get();
        if (stays) {
            User().UpdateEquipmentSlot(id);
        } else {
            TryOn(slot, -1);
        }
        slot.InitEquipment(stays ? id : -1);
        card.InitEquipment(-1);
        Gui().bagScreen->SetLastEquipmentCard(card);
        Audio().PlaySoundSFX("pop");
        canAction = true;
    });
}

void BagPlayerPanel::Unselect(BagCardItemPanel& slot) {
    if (!canAction || &slot == skinSlot.Get()) return;
    canAction = false;
    Audio().PlaySoundBtnSelect();
    SendBack(slot, [this, &slot] {
        slot.InitEquipment(-1);
        canAction = true;
    });
    TryOn(slot, -1);
}

}  // namespace wt
