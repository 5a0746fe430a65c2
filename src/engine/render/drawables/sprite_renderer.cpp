/*
 * Submits a flat sprite as a draw list laid out in pixels. The facing picks a pose, the scale is
 * read back from that pose, and a sprite that has no area or is out of view is dropped. The matrix
 * handed to the queue then shrinks the pixel layout back to world units.
 */
#include "engine/render/drawables/sprite_renderer.h"

#include <algorithm>

#include "engine/render/render_queue.h"
#include "engine/scene/object.h"

namespace wt {
namespace {

Mat4 Pose(const Object& owner, Facing facing, const RenderQueue& queue) {
    switch (facing) {
        case Facing::Camera: return queue.FacingCamera(owner.WorldMatrix());
        case Facing::Upright:
            return Compose(owner.Position(), LookRotation(Flat(queue.view.Forward())), owner.WorldScale());
        case Facing::Up: return owner.WorldMatrix() * Compose(kZero, Euler(90, 0, 0));
        case Facing::Owner: break;
    }
    return owner.WorldMatrix();
}

}  // namespace

SpriteRenderer::SpriteRenderer(Sprite picture, Vec2 worldSize, Facing turned)
    : sprite(std::move(picture)), size(worldSize), facing(turned) {}

void SpriteRenderer::Submit(RenderQueue& queue) {
    const Mat4 pose = Pose(Owner(), facing, queue);
    const Vec2 scale(glm::length(pose[0]), glm::length(pose[1]));
    if (!sprite || scale.x * scale.y <= 0 || !queue.IsVisible(pose[3], glm::length(size * scale))) return;

    // Laid out in pixels, so that the sprite is painted as sharp as it is seen.
    const Vec2 pixelsPerUnit = scale * queue.view.PixelsPerUnit(std::max(queue.view.DistanceTo(pose[3]), 1.0f));
    // For a size of 2 units, a scale of 1.5 and 100 pixels per unit, pixelsPerUnit is 150 and the
    // quad 300 pixels wide. The matrix below divides by 150, and the scale in the pose brings the
    // 2 units to 3.
    const Vec2 pixels = size * pixelsPerUnit;
    DrawList list;
    list.additive = additive;
    list.AddSliced(Quad::FromCorners(-pivot * pixels, (1.0f - pivot) * pixels), size, sprite, color, borderScale);
    queue.Add(list, pose * Compose(kZero, kNoRotation, Vec3(1.0f / pixelsPerUnit, 1)), {sortingOrder, alwaysOnTop});
}

}  // namespace wt
