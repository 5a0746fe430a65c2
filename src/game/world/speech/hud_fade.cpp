#include "game/world/speech/hud_fade.h"

#include <algorithm>
#include <vector>

#include "engine/render/view/camera.h"
#include "engine/ui/ui.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"

namespace wt {
namespace {

constexpr float kFadesPerSecond = 6;
constexpr float kUnderHudAlpha = 0;

/// The screen areas, in pixels, of the home screen's top bar and button columns while it shows.
std::vector<Area> HudAreas() {
    std::vector<Area> areas;
    const auto gui = GuiManager::Instance();
    if (!gui || !gui->homeScreen || !gui->homeScreen->topPanel || !gui->homeScreen->topPanel->IsActiveInHierarchy())
        return areas;
    for (Object* part : gui->homeScreen->topPanel->Children()) {
        if (auto* rect = part->TryGet<ui::Rect>(); rect && part->IsActiveInHierarchy())
            areas.push_back(rect->WorldArea());
    }
    return areas;
}

/// Where a part of a camera-facing canvas lies on the screen, in pixels from the bottom left.
Area ScreenAreaOf(ui::Rect& shape, const Camera& camera) {
    const Object& part = shape.Owner();
    const Vec3 centre = part.Position();
    const float width = shape.PreferredWidth();
    const float halfWidth = width / 2 * part.WorldScale().x;
    const float halfHeight = shape.PreferredHeight(width) / 2 * part.WorldScale().y;
    const Vec2 middle(camera.WorldToScreen(centre));
    const Vec2 side = glm::abs(Vec2(camera.WorldToScreen(centre + camera.Owner().Right() * halfWidth)) - middle);
    const Vec2 top = glm::abs(Vec2(camera.WorldToScreen(centre + camera.Owner().Up() * halfHeight)) - middle);
    const Vec2 half(std::max(side.x, top.x), std::max(side.y, top.y));
    return {middle - half, middle + half};
}

}  // namespace

HudFade& HudFade::AddTo(Object& tag, ui::Rect& shape) {
    auto& fade = tag.Add<HudFade>();
    fade.shape = shape;
    fade.fade_ = tag.Add<ui::Group>();
    return fade;
}

void HudFade::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera || !shape || !shape->Owner().IsActiveInHierarchy()) return;
    const Area area = ScreenAreaOf(*shape, *camera);
    const std::vector<Area> hud = HudAreas();
    const bool underHud = std::ranges::any_of(hud, [&](const Area& part) { return part.Overlaps(area); });
    const float step = kFadesPerSecond * Time::RealDelta();
    fade_->alpha = std::clamp(fade_->alpha + (underHud ? -step : step), kUnderHudAlpha, 1.0f);
}

}  // namespace wt
