#include "engine/ui/system/canvas.h"

#include <cmath>

#include "engine/core/run/runtime.h"
#include "engine/render/render_queue.h"
#include "engine/render/screen.h"
#include "engine/ui/system/pointer_router.h"
#include "engine/ui/system/surface.h"

namespace wt::ui {

bool Canvas::IsRoot() const {
    return !Owner().Parent() || !Owner().Parent()->FindInParents<Canvas>();
}

float Canvas::ScaleFactor() const {
    const Vec2 ratio = Vec2(Screen::Size()) / reference;
    return std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
}

Vec2 Canvas::Size() const {
    return Vec2(Screen::Size()) / ScaleFactor();
}

void Canvas::Awake() {
    Runtime::Get<PointerRouter>();
    Runtime::Get<Surface>().Add(*this);
    Screen::Resized().Connect(this, &Canvas::FitScreen);
}

void Canvas::OnEnable() {
    FitScreen();
}

void Canvas::FitScreen() {
    if (!IsRoot()) return;
    Owner().SetLocalPose(Vec3(Vec2(Screen::Size()) / 2.0f, 0), kNoRotation, Vec3(ScaleFactor()));
    Owner().GetOrAdd<Rect>().SetSize(Size());
}

void WorldCanvas::Submit(RenderQueue& queue) {
    constexpr float kReach = 3;  // World units around its origin that a tag may cover.
    if (!queue.IsVisible(Owner().Position(), kReach) || Owner().WorldScale().x == 0) return;
    const Mat4& world = Owner().WorldMatrix();
    DrawList list;
    Paint(CollectElements(Owner()), list, glm::inverse(world));
    queue.Add(list, faceCamera ? queue.FacingCamera(world) : world, {sortingOrder, alwaysOnTop});
}

}  // namespace wt::ui
