#include "game/world/speech/npc_name_panel.h"

#include <algorithm>
#include <vector>

#include "engine/render/view/camera.h"
#include "engine/ui/ui.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/world/speech/world_signs.h"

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

/// Where a world text lies on the screen, in pixels from the bottom left.
Area ScreenAreaOf(ui::Text& text, const Camera& camera) {
    Object& line = text.Owner();
    const Vec3 centre = line.Position();
    const float halfWidth = text.PreferredWidth() / 2 * line.WorldScale().x;
    const float halfHeight = line.Get<ui::Rect>().Size().y / 2 * line.WorldScale().y;
    const Vec2 middle(camera.WorldToScreen(centre));
    const Vec2 side = glm::abs(Vec2(camera.WorldToScreen(centre + camera.Owner().Right() * halfWidth)) - middle);
    const Vec2 top = glm::abs(Vec2(camera.WorldToScreen(centre + camera.Owner().Up() * halfHeight)) - middle);
    const Vec2 half(std::max(side.x, top.x), std::max(side.y, top.y));
    return {middle - half, middle + half};
}

}  // namespace

NpcNamePanel& NpcNamePanel::Build(Object& body, float height) {
    auto& panel = body.AddChild<NpcNamePanel>("NamePanel", {0, height, 0});
    panel.nameText = BuildWorldLabel(panel.Owner());
    panel.fade_ = panel.Owner().Add<ui::Group>();
    return panel;
}

void NpcNamePanel::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!camera || !nameText->IsActive()) return;
    const Area name = ScreenAreaOf(*nameText, *camera);
    const std::vector<Area> hud = HudAreas();
    const bool underHud = std::any_of(hud.begin(), hud.end(), [&](const Area& part) { return part.Overlaps(name); });
    const float step = kFadesPerSecond * Time::RealDelta();
    fade_->alpha = std::clamp(fade_->alpha + (underHud ? -step : step), kUnderHudAlpha, 1.0f);
}

void NpcNamePanel::SetName(std::string text) {
    nameText->SetText(std::move(text));
}

void NpcNamePanel::SetNameColor(Color color) {
    nameText->color = color;
}

void NpcNamePanel::SetNameIcon(const Sprite& icon) {
    nameText->sprites = {icon};
}

void NpcNamePanel::SetShown(bool shown) {
    nameText->SetActive(shown);
}

}  // namespace wt
