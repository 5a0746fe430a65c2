#pragma once

#include "game/modes/tower/fight/fighter_labels.h"
#include "game/modes/tower/rules/tower_data.h"
#include "game/ui/kit/fwd.h"

namespace wt {

namespace ui {
class RecyclingList;
}
class MonsterController;

/// Where the player puts a line-up on a tower's field: a tap on a card places a monster, and a drag moves it.
class PickupMonsterInTowerPanel : public Component {
public:
    /// By slot: the unique id of the monster placed there, or -1 where nobody stands.
    std::array<int, kTowerSlotCount> playerCards = {-1, -1, -1, -1, -1};
    std::array<Ref<MonsterController>, kTowerSlotCount> monsterPlayer;
    /// The grid's model: the unique ids of the owned monsters under the tab, highest level first. Only the rows in
    /// view have card objects, which `cardRoot` binds from this and reuses as the grid scrolls.
    std::vector<int> monsterCards;
    std::vector<int> listLock;        ///< The slots that this floor does not allow.
    TowerType type = TowerType::All;  ///< The tab.
    Ref<ui::Text> powerEnemyTxt, powerPlayerTxt, monsterText;
    Ref<ui::Button> readyBtn;
    Ref<ui::Group> canvasGroup;
    Ref<ui::RecyclingList> cardRoot;
    float offsetY = 0.5f;                     ///< How high a held monster is lifted.
    float distanceCheckMonsterTarget = 0.4f;  ///< The square of the distance from which a slot takes a drop.

    kit::Widget Layout();

    bool IsLocked(int slot) const;
    /// The first open slot without a monster, or -1.
    int GetIndexCardToPickup() const;
    bool IsPlaced(int uniqueId) const;
    /// Places an owned monster on the first open slot, or takes it off the field.
    void OnClickCard(int uniqueId);
    void OnClickType(int id);
    void OnClickReady();
    void OnClickBack();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// Keeps the labels over the monsters on the field off one another and off the others' bodies.
    void LateUpdate() override;

    void InitMonsterCards();
    void ChangeTypeMonster(TowerType tab);
    void UpdateInfo();
    void BindCard(Object& item, int index);
    void ShowSelectionMarks();
    void SelectCard(int uniqueId, int slot);
    void DeselectCard(int uniqueId);
    /// Points at the card of that index, or at Ready once enough are placed.
    void Teach(int step);

    void SelectMonster();
    void DragMonster();
    void UnSelectMonster();

    int indexMonsterSelect = -1;  // The slot whose monster is held.
    int indexMonsterTarget = -1;
    bool isMove = false;
    bool choosingForLesson_ = false;  // The lesson leads from card to card, and Ready waits for it.
    Vec2 screenPosition{0};           // Of the press.
    Vec3 offset{0};                   // From the held monster to the ground under the pointer.
    Ref<Object> noCards_;
    FighterLabels labels_;
};

}  // namespace wt
