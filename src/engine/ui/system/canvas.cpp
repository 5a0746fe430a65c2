/*
 * Fits root canvases to the screen, and draws the interface trees that stand in the world. A
 * canvas adds itself to `Surface` when it wakes, and a root takes its pose and size again whenever
 * it is enabled or the screen is resized. A world canvas goes its own way: it finds its pose for
 * the view, paints its subtree in its own units and queues the result under that pose.
 */
#include "engine/ui/system/canvas.h"

#include <cmath>

#include "engine/core/run/runtime.h"
#include "engine/render/render_queue.h"
#include "engine/render/screen.h"
#include "engine/ui/system/pointer_router.h"
#include "engine/ui/system/shown.h"
#include "engine/ui/system/surface.h"
#include "engine/ui/text/text.h"

namespace wt::ui {

bool Canvas::IsRoot() const {
    return !Owner().Parent() || !Owner().Parent()->FindInParents<Canvas>();
}

float Canvas::ScaleFactor() const {
    // On a 2160 x 1920 screen the default reference gives ratios of 2 and 1, and a `match` of 0.5
    // makes that the square root of 2, about 1.41.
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

float WorldCanvas::SmallestText() const {
    float smallest = 0;
    const float canvasScale = Owner().WorldScale().y;
    for (Text* text : Owner().FindAllInChildren<Text>()) {
        if (text->CharacterCount() == 0 || !text->IsEnabled()) continue;
        const float size = text->ShownFontSize() * text->Owner().WorldScale().y / canvasScale;
        if (size > 0 && (smallest == 0 || size < smallest)) smallest = size;
    }
    return smallest;
}

std::optional<Mat4> WorldCanvas::ShownPose(const View& view) const {
    const Mat4& world = Owner().WorldMatrix();
    const float distance = view.DistanceTo(world[3]);
    // `Submit` inverts the world matrix, which a zero scale makes impossible.
    if (Owner().WorldScale().x == 0) return std::nullopt;
    Mat4 pose = faceCamera ? Compose(world[3], view.rotation, Owner().WorldScale()) : world;
    if (leastTextUnits <= 0) return pose;
    const float shownText = SmallestText() * glm::length(Vec3(pose[1])) * view.PixelsPerUnit(distance) / DesignScale();
    // Text that would show 10 units high with a least of 20 doubles the whole canvas about its
    // origin.
    if (shownText > 0 && shownText < leastTextUnits)
        pose = pose * glm::scale(Mat4(1), Vec3(leastTextUnits / shownText));
    return pose;
}

void WorldCanvas::Submit(RenderQueue& queue) {
    constexpr float kReach = 3;  // World units around its origin that a tag may cover.
    if (!queue.IsVisible(Owner().Position(), kReach)) return;
    const std::optional<Mat4> pose = ShownPose(queue.view);
    if (!pose) return;
    DrawList list;
    // The inverse brings the elements back to the canvas's own units, so that `pose` alone decides
    // where they show.
    Paint(CollectElements(Owner()), list, glm::inverse(Owner().WorldMatrix()));
    queue.Add(list, *pose, {sortingOrder, alwaysOnTop});
}

}  // namespace wt::ui
