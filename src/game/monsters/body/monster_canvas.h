#pragma once

#include <optional>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "game/ui/kit/fwd.h"

namespace wt {

class Camera;
struct BarShape;

/// One status over a monster, with the turns that it has left.
class MonsterSkillQueuePanel : public Component {
public:
    Ref<ui::Image> icon;
    Ref<ui::Text> countTxt;
    int ID = 0;
    int TurnCount = 0;

    kit::Widget Layout();

    void Init(int skillId, bool hideTurn);
    /// Counts a turn down.
    void UseSkill();
};

/// A health bar with a shadow that shows what has just been lost.
class MonsterHealthBar : public Component {
public:
    Ref<ui::Box> fillBar, shadowBar;
    float timeFill = 0.3f;
    float timeShadow = 0.5f;

    kit::Widget Layout();

    /// Fills it. `indexColor` fixes its colour, from red at 0 to green at 1; below 0 the colour follows the health.
    void Init(float indexColor);
    void SetValue(float value, bool isSkip);
    /// Lets the shadow catch up with the fill, after a delay.
    void SetShadow(float timeDelay);

private:
    void ShowFill(float value);

    float indexColor_ = -1;
};

/// What hangs over a fighting monster: its level, its health and its statuses.
class MonsterCanvas : public Component {
public:
    Ref<ui::Text> healthText, levelTxt;
    Ref<ui::Text> skillToast;
    Ref<Object> queue;
    Ref<MonsterHealthBar> monsterHealthBar;
    std::vector<Ref<Object>> levelIcons;
    std::vector<Ref<MonsterSkillQueuePanel>> skills;  ///< In order of arrival.

    /// What a tower fight's label covers, in the canvas's units before the fight's scale, around its origin, while it
    /// shows no status.
    static constexpr Area kTowerLabel{{-200, -82}, {257, 46}};
    /// The same in a turn battle.
    static constexpr Area kTurnLabel{{-152, -56}, {156, 46}};

    /// Its origin is the top of the bar.
    kit::Widget Layout();

    void OnLoad(float maxHealth, int level, int id, bool isLegendMonster, float indexHp);
    void SetHealthValue(float healthValue, float maxHealth, bool isSkip);
    void ResetShadownBar() { monsterHealthBar->SetShadow(0); }
    void AddSkill(int id, bool hideTurn);
    /// Takes a turn from the oldest status of that kind; false when there is none.
    bool UseSkill(int id);
    void ShowSkillToast(std::string content);
    /// Moves the label from its place by that many of the canvas's units, to clear the labels of others and the
    /// screen's edges.
    void SetOffset(Vec2 units);
    Vec2 Offset() const { return offset_; }
    /// Where a floating number over the monster starts. In a tower fight it clears the label, wherever it has moved.
    Vec3 ToastPoint() const;

    struct ScreenLabel {
        Area area;     ///< Screen pixels, at its place before any offset.
        float pixels;  ///< In a unit of the canvas.
    };
    /// Where the label lies on the screen; none when it is hidden or behind the camera.
    std::optional<ScreenLabel> LabelOnScreen(const Camera& camera) const;

private:
    void LateUpdate() override;
    /// `kTowerLabel` or `kTurnLabel`, with the row of statuses over it.
    Area LabelArea() const;
    /// Sizes the bar and the tag for the kind of battle.
    void Shape(const BarShape& shape);

    Ref<Object> content_;
    Ref<ui::Rect> levelTag_;
    bool inTower_ = false;
    Vec2 offset_{0};
};

}  // namespace wt
