/*
 * Takes still pictures by drawing a queue into an offscreen texture, reading it back and scaling
 * it to the size asked for. Photographs go through Shoot, which finds a view that fits the
 * subject, queues the subject in it, and adds outline and background to the result. Capture takes
 * the view from a camera instead and goes straight to Develop. The textures are kept in the
 * runtime and shared by all of these.
 */
#include "engine/render/studio/studio.h"

#include <algorithm>
#include <cmath>

#include "engine/core/run/runtime.h"
#include "engine/render/drawables/drawable.h"
#include "engine/render/gl/device.h"
#include "engine/render/render_world.h"
#include "engine/scene/object.h"

namespace wt::Studio {
namespace {

// In the camera's frame: to the right, down and forward. Only the shot's yaw turns it, so a
// steeper pitch does not tilt the light.
const Vec3 kLightFromCamera{0.5f, -0.62f, 0.6f};
/// Where an orthographic camera stands, in radii of the subject.
constexpr float kOrthographicDistance = 3;
constexpr int kFramingRounds = 4;

/// Render textures by size, kept for the next picture: making one costs more than many a small picture does.
struct Films {
    static constexpr std::size_t kKept = 3;
    std::vector<TexturePtr> bySize;  // Most recently used last.

    // The reference points into the list, so it holds only until the next call. With A, B, C kept,
    // asking for A makes the order B, C, A; a new size D then pushes out B.
    const TexturePtr& For(IVec2 size) {
        const auto found = std::ranges::find_if(bySize, [&](const TexturePtr& film) { return film->Size() == size; });
        if (found != bySize.end()) {
            std::rotate(found, found + 1, bySize.end());
        } else {
            bySize.push_back(std::make_shared<RenderTexture>(size.x, size.y));
            if (bySize.size() > kKept) bySize.erase(bySize.begin());
        }
        return bySize.back();
    }
};

// The film has the view's pixel size, which supersampling makes larger than `size`; the last step
// scales the picture down to it.
Bitmap Develop(const RenderQueue& queue, IVec2 size) {
    gl::Device& device = Runtime::Get<gl::Device>();
    const TexturePtr film = Runtime::Get<Films>().For(queue.view.pixels);
    device.DropUnused();
    device.DrawViews({&queue, 1}, film, true);
    Bitmap bitmap = device.Read(film);
    for (std::uint32_t& pixel : bitmap.pixels) {
        // Empty and fully opaque pixels need no conversion. Skipping zero also ensures that the
        // alpha below, the largest of the four channels, is above zero when it divides.
        if (pixel == 0 || pixel >> 24 == 255) continue;
        // Added light has colour but no cover; straight alpha can only show it by giving it some.
        const Vec4 color = glm::unpackUnorm4x8(pixel);
        const float alpha = std::max({color.r, color.g, color.b, color.a});
        // Colour (0.4, 0.2, 0) with alpha 0 becomes (1, 0.5, 0) with alpha 0.4. Half-covered red,
        // stored as 0.5 with alpha 0.5, becomes full red with alpha 0.5.
        pixel = Color{color.r / alpha, color.g / alpha, color.b / alpha, alpha}.Packed();
    }
    return bitmap.Resized(size);
}

std::vector<Vec3> Corners(const Bounds& bounds) {
    std::vector<Vec3> corners;
    corners.reserve(8);
    // The three bits of i choose the side on x, y and z: 5 is binary 101, so high x, low y, high
    // z.
    for (int i = 0; i < 8; ++i)
        corners.push_back(bounds.Center() + bounds.Size() * (Vec3(i & 1, i >> 1 & 1, i >> 2) - 0.5f));
    return corners;
}

/// Every vertex of the queue's meshes, as posed. These frame a subject far more tightly than its box does.
std::vector<Vec3> PosedVertices(const RenderQueue& queue) {
    std::vector<Vec3> points;
    for (const MeshDraw& draw : queue.Meshes()) {
        // The parts of a mesh share one list of vertices, so the first part already brings them
        // all.
        if (draw.subMesh > 0) continue;
        for (const Mat4& pose : draw.instances.empty() ? std::vector{draw.world} : draw.instances) {
            for (const Vertex& vertex : draw.mesh->vertices) {
                const Vec4 rest(vertex.position, 1);
                points.emplace_back(pose *
                                    (vertex.joint < draw.joints.size() ? draw.joints[vertex.joint] * rest : rest));
            }
        }
    }
    return points;
}

/// A view from the shot's direction, in which the points just fit.
View Frame(std::span<const Vec3> points, const StudioShot& shot) {
    Bounds bounds;
    for (const Vec3& point : points) bounds.Add(point);
    // Half the diagonal of the box. The minimum keeps the distance above zero when all points
    // coincide.
    const float radius = std::max(glm::length(bounds.Size()) / 2, 0.01f);

    // The added 180 turns the camera to look along -z at yaw 0, and so at the side that faces +z.
    View view{.rotation = Euler(shot.pitch, 180 + shot.yaw, 0),
              .pixels = shot.size * std::max(shot.supersample, 1),
              .orthographic = shot.fieldOfView <= 0,
              .backdrop = Backdrop::Transparent};
    view.lighting = shot.lighting.value_or(Lighting{.direction = Euler(0, 180 + shot.yaw, 0) * kLightFromCamera});
    // In perspective, the distance at which a sphere of this radius just touches the edges of the
    // field of view: at 22 degrees, 1 / sin(11) or about 5.2 radii.
    const float distance =
        radius * (view.orthographic ? kOrthographicDistance : 1 / std::sin(shot.fieldOfView * kDegToRad / 2));
    view.position = bounds.Center() - view.Forward() * distance;
    // A wide field of view brings the camera within two radii, where the difference turns
    // negative; a twentieth of the distance then keeps the plane in front of the camera.
    view.nearClip = std::max(distance - 2 * radius, distance / 20);
    view.farClip = distance + 4 * radius;

    // Centring shifts the perspective a little, so it is repeated.
    const Quat toView = glm::conjugate(view.rotation);
    for (int round = 1; round <= kFramingRounds; ++round) {
        Bounds seen;
        for (const Vec3& point : points) {
            const Vec3 local = toView * (point - view.position);
            // Dividing by depth gives slopes, the unit in which a perspective view's half height
            // is measured too.
            seen.Add(view.orthographic ? local : local / local.z);
        }
        const Vec3 half = seen.Size() / 2.0f;
        // The wider need wins, with the width converted to height by the aspect. A margin of 0.06
        // leaves 0.88 of the picture for the subject; the margin must stay below 0.5.
        view.halfHeight = std::max({half.y, half.x / view.Aspect(), 1e-4f}) / (1 - 2 * shot.margin);
        // A slope times the distance is the sideways shift in world units at the subject's centre.
        view.position += view.rotation * Vec3(Vec2(seen.Center()), 0) * (view.orthographic ? 1 : distance);
    }
    return view;
}

/// `submit` adds the subject, which lies within `bounds`, to a queue.
Bitmap Shoot(const Bounds& bounds, const StudioShot& shot, const std::function<void(RenderQueue&)>& submit) {
    std::vector<Vec3> points = Corners(shot.frame.value_or(bounds));
    if (!shot.frame) {
        // Vertices are known only once the subject has been queued, and a queue needs a view, so
        // the box frames a first queue that is never drawn. `submit` therefore runs twice unless
        // the shot sets a frame.
        RenderQueue rehearsal(Frame(points, shot));
        submit(rehearsal);
        // A subject without mesh draws has no vertices here, and keeps the corners of its box.
        if (std::vector<Vec3> posed = PosedVertices(rehearsal); !posed.empty()) points = std::move(posed);
    }
    RenderQueue queue(Frame(points, shot));
    submit(queue);

    Bitmap picture = Develop(queue, shot.size);
    // Outlining comes after scaling, so its width counts in final pixels, and before the
    // background, which would fill in the silhouette.
    if (shot.outline > 0) picture = picture.Outlined(shot.outline, shot.outlineColor);
    if (shot.background.a <= 0) return picture;
    Bitmap backed(shot.size.x, shot.size.y, shot.background);
    backed.Draw(picture, {0, 0});
    return backed;
}

// An inactive child takes its whole branch with it. The object passed in is not tested itself.
void CollectDrawables(const Object& object, std::vector<Drawable*>& drawables) {
    for (const auto& component : object.Components()) {
        auto* drawable = dynamic_cast<Drawable*>(component.get());
        if (drawable && drawable->IsEnabled()) drawables.push_back(drawable);
    }
    for (const Object* child : object.Children()) {
        if (child->IsActive()) CollectDrawables(*child, drawables);
    }
}

}  // namespace

Bitmap Photograph(Object& subject, const StudioShot& shot) {
    std::vector<Drawable*> drawables;
    CollectDrawables(subject, drawables);
    Bounds bounds;
    for (Drawable* drawable : drawables) bounds.Add(drawable->WorldBounds());
    // With nothing to measure, a box two units wide around the object gives the framing something
    // to work with.
    if (bounds.IsEmpty()) bounds = {subject.Position() - 1.0f, subject.Position() + 1.0f};
    return Shoot(bounds, shot, [&](RenderQueue& queue) {
        for (Drawable* drawable : drawables) drawable->Submit(queue);
    });
}

Bounds PosedBounds(Object& subject) {
    std::vector<Drawable*> drawables;
    CollectDrawables(subject, drawables);
    Bounds bounds;
    for (Drawable* drawable : drawables) bounds.Add(drawable->WorldBounds());
    if (bounds.IsEmpty()) return bounds;
    // The view serves only to build the queue. The points come back in world space, so the shot's
    // settings do not matter.
    RenderQueue queue(Frame(Corners(bounds), {}));
    for (Drawable* drawable : drawables) drawable->Submit(queue);
    Bounds posed;
    for (const Vec3& point : PosedVertices(queue)) posed.Add(point);
    return posed;
}

Bitmap Photograph(MeshPtr mesh, const StudioShot& shot, const Material& material) {
    if (!mesh) throw std::invalid_argument("there is no mesh to photograph");
    return Shoot(mesh->CalculateBounds(), shot, [&](RenderQueue& queue) {
        for (int i = 0; i < mesh->SubMeshCount(); ++i) queue.Add({.mesh = mesh, .subMesh = i, .material = material});
    });
}

Bitmap Capture(const Camera& camera, IVec2 size, int supersample) {
    View view = camera.ToView();
    // At 256 x 256 and a supersample of 2, the view is drawn at 512 x 512. Values below 1 count as
    // 1.
    view.pixels = size * std::max(supersample, 1);
    RenderQueue queue(view);
    Runtime::Get<RenderWorld>().Fill(queue, camera.layerMask);
    return Develop(queue, size);
}

}  // namespace wt::Studio
