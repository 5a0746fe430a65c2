#pragma once

#include <string>

#include "game/ui/kit/fwd.h"
#include "game/world/areas/trigger_point.h"
#include "game/world/maps/layout/placement_configs.h"

namespace wt {

class HomeScreen;
struct SpecialAreaDataRuntime;

/// How a spot announces itself.
struct AreaLook {
    std::string icon{};  ///< Floats over the spot; empty for none.
    Color color = kWhite;
    std::string label{};  ///< Under the icon.
    /// A road out of town: its words read as the town's signposts do, in their gold, over the spot or not at all.
    bool signsTheWay = false;
    float radius = 0.7f;  ///< Of the trigger, and of the ring on the ground.
    /// The model of the person who keeps the stall behind the spot; empty where there is no stall.
    std::string keeper{};
};

/// A spot where the player can do something other than walk. It shows a button of the home screen while they stand in
/// it. Each kind has a `void Build()` that fills in its template, and a line in area_templates.cpp.
class SpecialArea : public Component {
public:
    SpecialAreaType kind = SpecialAreaType::Running;

    /// Places it. A kind that reads the row's values calls this first. There is no record in a room.
    virtual void Init(const SpecialAreaDataConfig& row, SpecialAreaDataRuntime* record);

protected:
    /// Adds two children: a trigger that runs the actions, then "Marker" with a ring, an icon and a label.
    template <class Kind>
    void BuildSpot(const AreaLook& look, void (Kind::*onEnter)(), void (Kind::*onLeave)()) {
        TriggerPoint& point = BuildTrigger(look.radius);
        point.onEnter.Connect(static_cast<Kind*>(this), onEnter);
        point.onExit.Connect(static_cast<Kind*>(this), onLeave);
        BuildMarker(look);
        point.onEnter.Connect(this, &SpecialArea::HideSign);
        point.onExit.Connect(this, &SpecialArea::ShowSign);
    }
    TriggerPoint& BuildTrigger(float radius);
    void BuildMarker(const AreaLook& look);

    static HomeScreen& Home();
    /// The world whose city is being built or shown.
    static int CurrentWorld();
    /// `ShowButton(&HomeScreen::fishingBtn, true)`.
    static void ShowButton(Ref<ui::Button> HomeScreen::*button, bool shown);

    Ref<Object> marker;
    Ref<ui::Text> label;

private:
    /// While the player stands in the spot its button names it, and the sign would lie across the player's face.
    void HideSign() { SetSignShown(false); }
    void ShowSign() { SetSignShown(true); }
    void SetSignShown(bool shown);

    Ref<Object> icon_, tag_;
};

}  // namespace wt
