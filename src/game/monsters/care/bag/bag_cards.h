#pragma once

#include <string>

#include "engine/render/pictures/sprite.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// A card for something to collect, which is a nameless silhouette until the player has it.
class BagCardCommonPanel : public Component {
public:
    Ref<ui::Image> icon;
    Ref<ui::Text> nameText;
    Ref<Object> selected;
    Ref<kit::Skin> card;

    int id = -1;
    bool blur = false;  ///< The player does not have it.

    bool CanSelect() const { return id >= 0 && !blur; }
    void Select();
    void Unselect();

protected:
    kit::Widget Face();
    /// The same with a number on a tag in the top left corner, above a smaller picture so that it covers none of it.
    kit::Widget NumberedFace(Ref<ui::Text>& number);
    /// `color` is the card's once it is owned.
    void Load(const Sprite& sprite, const std::string& name, Color color);
};

/// Moves the mark from the card in `selected` to `card`. False, with none marked, when `card` cannot be chosen.
template <class Card>
bool MoveSelection(Ref<Card>& selected, Card& card) {
    if (selected) selected->Unselect();
    selected = nullptr;
    if (!card.CanSelect()) return false;
    card.Select();
    selected = card;
    return true;
}

class BagBadgesCardPanel : public BagCardCommonPanel {
public:
    kit::Widget Layout();

    void Init(int badgeId);
    void OnClick_Select();
};

/// A piece of equipment or a stack of items, in the bag's grid or in one of the player's slots.
class BagCardItemPanel : public Component {
public:
    /// What a tap on equipment does: grid cards put it on, slots take it off.
    enum class PickUpAction { Select, Unselect };

    PickUpAction action = PickUpAction::Select;
    Ref<ui::Button> button;
    Ref<kit::Skin> card;  ///< The visible part, which flies.
    Ref<ui::Image> icon;
    Ref<ui::Text> nameTxt, countText, expiredTxt;

    int Id = -1;
    bool IsEquipmentAsset = false;

    kit::Widget Layout(PickUpAction tapAction = PickUpAction::Select);

    bool IsEmpty() const { return Id == -1; }
    /// A filled card moves to the front of its parent.
    void InitEquipment(int id);
    void InitItems(int id);
    /// Takes the visible part out of the grid, so that it stays put while the grid is rearranged.
    void Lift();
    /// Flies the visible part to a world point, and blocks the bag's taps meanwhile.
    void MoveTo(Vec3 target, Action onLanded);
    void OnClick();

private:
    void Reset(int id, bool isEquipment);
};

}  // namespace wt
