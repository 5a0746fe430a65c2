/*
 * Holds what special areas have in common: placement from a layout row, the trigger volume, the
 * marker with its sign and keeper, and shortcuts to the home screen and the current world.
 * BuildTrigger and BuildMarker hang their objects under the area's owner, so these move, turn and
 * scale with the transform that Init sets. BuildMarker also remembers the icon and label, which
 * SetSignShown later switches on and off.
 */
#include "game/world/areas/special_area.h"

#include "engine/anim/models.h"
#include "engine/physics/collider.h"
#include "engine/render/drawables/sprite_renderer.h"
#include "engine/render/pictures/shapes.h"
#include "engine/ui/ui.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/theme.h"
#include "game/world/maps/layout/map_keys.h"
#include "game/world/maps/world_map_controller.h"
#include "game/world/movement/world_layers.h"
#include "game/world/speech/hud_fade.h"
#include "game/world/speech/world_signs.h"

namespace wt {
namespace {

constexpr float kIconSide = 0.62f;
constexpr float kIconHeight = 1.35f;
constexpr float kLabelHeight = 0.62f;
// Measured from the area's own origin: the stall spot's distance ahead plus the keeper's distance
// behind that spot.
constexpr float kKeeperBehind = map_keys::kStallSpotAhead + map_keys::kStallKeeperBehind;
/// A stall's sign floats over its awning rather than across its keeper.
constexpr Vec3 kStallSign{0, 2.2f, map_keys::kStallSpotAhead};

Object& AddGroundPicture(Object& parent, const Sprite& shape, float radius, float height, Color color) {
    Object& picture = parent.AddChild("Ground", {0, height, 0});
    // The sprite's size is a full width, hence twice the radius: a radius of 1.5 gives a picture 3
    // by 3, lying flat.
    picture.Add<SpriteRenderer>(shape, Vec2(2 * radius), Facing::Up).color = color;
    return picture;
}

}  // namespace

// Sets local values, so the row is read relative to the holder. The record is not used here.
void SpecialArea::Init(const SpecialAreaDataConfig& row, SpecialAreaDataRuntime* /*record*/) {
    kind = row.specialArenaType;
    Owner().SetLocalPosition(row.localPosition);
    Owner().SetLocalEuler(row.localEulerAngles);
    Owner().SetLocalScale(row.localScale);
}

// Nests two trigger spheres of equal radius: the outer one, on the culling layer, refers to the
// TriggerPoint on the inner one. Being triggers, neither blocks movement.
TriggerPoint& SpecialArea::BuildTrigger(float radius) {
    Object& culling = Owner().AddChild("Culling");
    Object& volume = culling.AddChild("Trigger");
    volume.Add<SphereCollider>(radius, Vec3(0, 0.2f, 0)).SetTrigger();
    auto& point = volume.Add<TriggerPoint>();

    culling.layer = world_layer::kCulling;
    culling.Add<SphereCollider>(radius).SetTrigger();
    culling.Add<TriggerCulling>().triggerPoint = point;
    return point;
}

void SpecialArea::BuildMarker(const AreaLook& look) {
    marker = Owner().AddChild("Marker");
    AddGroundPicture(*marker, Shapes::Disc(), look.radius, 0.05f, theme::Pale(look.color, 0.15f).WithAlpha(0.85f));
    // Sits 0.01 above the disc, so the two flat pictures do not fight over depth. Only the ring
    // swells.
    AddGroundPicture(*marker, Shapes::Ring(), look.radius, 0.06f, kWhite.WithAlpha(0.9f)).Add<Hover>().swell = 0.07f;

    if (!look.icon.empty()) {
        // Without a keeper the icon floats at 1.35 over the middle; with one it moves to the
        // stall's sign spot at 2.2. With no icon name, icon_ stays unset.
        Object& icon = marker->AddChild("Icon", look.keeper.empty() ? Vec3(0, kIconHeight, 0) : kStallSign);
        icon.Add<SpriteRenderer>(Sprite(look.icon), Vec2(kIconSide), Facing::Camera);
        icon.Add<Hover>().rise = 0.07f;
        icon_ = icon;
    }
    if (!look.keeper.empty()) {
        // A child of the area, not of the marker, so hiding the marker leaves the keeper standing.
        // The half turn makes it face the opposite way from the area.
        Object& keeper = Owner().AddChild("Keeper", {0, 0, kKeeperBehind});
        Models::Spawn(look.keeper, keeper).Owner().SetLocalEuler({0, 180, 0});
        // A person like any other: shown whole between the buttons, or left out.
        GameplayManager::KeepAtHandInView(keeper);
    }
    Object& tag = marker->AddChild("Label", {0, kLabelHeight, 0});
    label = BuildWorldLabel(tag);
    label->SetText(look.label);
    if (look.signsTheWay) label->color = theme::kGold;
    HudFade::AddTo(tag, label->Owner().Get<ui::Rect>(), look.signsTheWay);
    tag_ = tag;
}

void SpecialArea::SetSignShown(bool shown) {
    // Either part may be unset, as for an area with no icon. The ground pictures and the keeper
    // are not touched.
    for (const Ref<Object>& part : {icon_, tag_}) {
        if (part) part->SetActive(shown);
    }
}

HomeScreen& SpecialArea::Home() {
    return *GuiManager::Instance()->homeScreen;
}

int SpecialArea::CurrentWorld() {
    return GameplayManager::Instance()->worldMapController->CurrentWorldIndex;
}

// Takes a pointer to a HomeScreen member, so an area can name its button without holding a ref;
// the screen is looked up at each call.
void SpecialArea::ShowButton(Ref<ui::Button> HomeScreen::*button, bool shown) {
    (Home().*button)->SetActive(shown);
}

}  // namespace wt
