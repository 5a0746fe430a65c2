#pragma once

#include "engine/engine.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// A place for a monster's card. The face can fly off to another place; without one, the place shows as open or locked.
class MonsterCardBase : public Component {
public:
    static constexpr float kWidth = 188;
    static constexpr float kHeight = 256;

    Ref<ui::Text> levelTxt, attackStatText, healthStatText;
    Ref<ui::Image> monsterIcon, frameImage;
    Ref<Object> card;  ///< The face.
    Ref<Object> unLockObj, lockObj, buyBtn;
    std::vector<Ref<Object>> levelIcon;  ///< The three stages, then the legend's mark.
    Ref<ui::Button> button;

    int id = -1;  ///< Species; below 0 the place is empty.
    int level = -1;
    int uniqueId = -1;
    int CardID = -1;  ///< Its index, as a slot of the line-up.

    kit::Widget Layout();

    virtual void Init(int monsterId, int monsterLevel, int monsterUniqueId);
    void Clear() { Init(-1, -1, -1); }
    /// Shows the level that the owned monster has now.
    void RefreshMonsterInfo(int monsterUniqueId);
    /// Flies the face over everything, in real time. It stays where it landed until the next `Init`.
    void MoveTo(Vec3 position, float seconds, Action onComplete);
    virtual void OnClick_Event() {}

    /// The next slot to be bought shows its button, except in a line-up that is only on display.
    void SetCardLocked(bool displayOnly);
    void SetCardUnlocked();
    bool IsCardUnlocked() const { return isUnlocked; }

private:
    kit::Widget Face();
    void Draw();

    bool isUnlocked = false;
};

}  // namespace wt
