#pragma once

#include "game/modes/tower/rules/tower_data.h"
#include "game/ui/kit/fwd.h"

namespace wt {

/// What a floor pays, as a row of slots.
class FloorRewards : public Component {
public:
    kit::Widget Layout(float side);

    void Show(const FloorData& floor, const char* amountPrefix = "", const char* levelPrefix = "LV.");

private:
    std::vector<Ref<kit::ItemSlot>> currencies_;
    Ref<kit::ItemSlot> monster_;
};

/// A floor's number on a disc, whose colour tells how far the player has come.
class FloorBadge : public Component {
public:
    enum class State { Cleared, Current, Ahead };

    static State StateOf(int index, int current);

    kit::Widget Layout(float side);

    /// A mark takes the number's place.
    void Show(int number, State state, const char* mark = nullptr);

private:
    Ref<ui::Box> disc_;
    Ref<ui::Text> number_;
    Ref<ui::Image> mark_;
};

/// One floor in the list of a tower's floors.
class RewardDetailTower : public Component {
public:
    static constexpr float kHeight = 176;

    kit::Widget Layout();

    void InitUI(TowerType type, int index);

private:
    Ref<FloorBadge> badge_;
    Ref<kit::Skin> skin_;
    Ref<ui::Text> title_;
    Ref<FloorRewards> rewards_;
};

/// All the floors of a tower with their rewards, the first at the bottom.
class TowerFloorList : public Component {
public:
    kit::Widget Layout();

    /// Over a page whose `title` the list's own ribbon takes the place of while it shows.
    void Show(TowerType type, Object& title);

private:
    void OnEnable() override { ShowTitle(false); }
    void OnDisable() override { ShowTitle(true); }
    void ShowTitle(bool shown);

    Ref<ui::Text> name_;
    Ref<kit::Meter> progress_;
    Ref<ui::ScrollView> scroll_;
    Ref<Object> title_;
};

/// A tower's pass: two tracks of rewards, with a row for each floor.
class TowerPass : public Component {
public:
    Signal<> claimed;

    kit::Widget Layout();

    void Show(TowerType type);
    void OnClickClaimRewardPassAll();

private:
    void RefreshPass();
    kit::Widget RewardSlot(const RewardPassData& reward, bool isReached, bool isClaimed);
    kit::Widget Track(const std::vector<RewardPassData>& rewards, bool isReached, bool isClaimed, Color color);

    TowerType type_ = TowerType::All;
    Ref<ui::Text> textPass, textPassDetail;
    Ref<ui::Image> spritePass;
    Ref<kit::Skin> bgPassTop;
    Ref<kit::Meter> passProgress;
    Ref<ui::ScrollView> scrollRectPass;
    Ref<Object> rows_;
    Ref<ui::Rect> line_, lineFill_;
    Ref<ui::Button> btnClaimPass;
};

}  // namespace wt
