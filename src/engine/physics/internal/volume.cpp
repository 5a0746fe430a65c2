/*
 * Geometry of boxes and round shapes, the latter treated as an axis with a radius around it.
 * Contacts come from the nearest points of the two cores, and both the overlap test and the hit
 * normals of rays build on them. Only box against box is left to Bullet.
 */
#include "engine/physics/internal/volume.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/internal/bullet_math.h"

namespace wt::detail {
namespace {

constexpr int kProjections = 4;

Vec3 ToLocal(const Volume& volume, Vec3 point) {
    // For a unit quaternion the conjugate is the inverse.
    return glm::conjugate(volume.rotation) * (point - volume.center);
}

/// The nearest point of the box, or of the axis.
Vec3 NearestCore(const Volume& volume, Vec3 point) {
    // A round volume has a half only along y, so the clamp puts the point on its axis; for a
    // sphere that is the centre.
    return volume.center + volume.rotation * glm::clamp(ToLocal(volume, point), -volume.half, volume.half);
}

/// For a round volume whose axis is inside a box: out through the nearest face.
Contact DeepContact(const Volume& round, const Volume& box) {
    const Vec3 center = ToLocal(box, round.center);
    const Vec3 reach = glm::abs(glm::conjugate(box.rotation) * (round.rotation * round.half)) + round.radius;
    // How far to move along each axis to get clear: with box half 1, reach 0.2 and centre at 0.7,
    // that is 0.5.
    const Vec3 depths = box.half + reach - glm::abs(center);
    // Ties go to the box's y axis first.
    const int axis = depths.y <= depths.x && depths.y <= depths.z ? 1 : depths.x <= depths.z ? 0 : 2;
    Vec3 normal(0);
    normal[axis] = center[axis] < 0 ? -1 : 1;
    return {box.rotation * normal, depths[axis]};
}

std::optional<float> RayIntoBox(const Ray& ray, float length, const Volume& box) {
    const Vec3 origin = ToLocal(box, ray.origin);
    const Vec3 direction = glm::conjugate(box.rotation) * ray.direction;
    // Stays negative if the ray starts inside the box, which then counts as no hit.
    float enter = -1;
    float leave = length;
    for (const int axis : {0, 1, 2}) {
        // A ray parallel to these two faces would divide by almost zero. It misses if it runs
        // outside them, and otherwise they set no limit.
        if (std::abs(direction[axis]) < 1e-7f) {
            if (std::abs(origin[axis]) > box.half[axis]) return std::nullopt;
            continue;
        }
        const float a = (-box.half[axis] - origin[axis]) / direction[axis];
        const float b = (box.half[axis] - origin[axis]) / direction[axis];
        // The ray is inside the box only where it is between all three pairs of faces. From x = -3
        // towards a half of 1 at the origin, it enters at 2 and leaves at 4.
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

Vec3 Volume::Reach() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Adds up how far each turned half axis extends along the world's axes. A box of half 1 turned
    // by 45 degrees about y reaches about 1.41 in x and z.
    return glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z + radius;
}

Contact RoundContact(const Volume& round, const Volume& other) {
    Vec3 mine = round.center;
    Vec3 theirs = NearestCore(other, mine);
    // Projecting back and forth draws the two points together. A sphere's core is a single point,
    // so the first projection is already exact.
    for (int i = 0; i < kProjections && round.half.y > 0; ++i) {
        mine = NearestCore(round, theirs);
        theirs = NearestCore(other, mine);
    }
    const float distance = glm::distance(mine, theirs);
    // Radii 0.2 and 0.5 with cores 0.6 apart give a depth of 0.1.
    if (distance > 1e-4f) return {(mine - theirs) / distance, round.radius + other.radius - distance};
    // Cores that touch give no direction: a box is left by its nearest face, two round volumes
    // part to the right.
    return other.isBox ? DeepContact(round, other) : Contact{kRight, round.radius + other.radius};
}

bool Overlap(const Volume& a, const Volume& b) {
    if (!a.isBox || !b.isBox) return (a.isBox ? RoundContact(b, a) : RoundContact(a, b)).depth > 0;
    btBoxShape boxA(ToBullet(a.half));
    btBoxShape boxB(ToBullet(b.half));
    boxA.setMargin(0);
    boxB.setMargin(0);
    btGjkEpaSolver2::sResults result;
    // Distance returns false when the shapes penetrate, hence the negation.
    return !btGjkEpaSolver2::Distance(&boxA, ToBullet(a.center, a.rotation), &boxB, ToBullet(b.center, b.rotation),
                                      {1, 0, 0}, result);
}

std::optional<float> RayDistance(const Ray& ray, float length, const Volume& volume) {
    if (volume.isBox) return RayIntoBox(ray, length, volume);
    // Steps on by the distance that is known to be free.
    float travelled = 0;
    for (int step = 0; step < 64 && travelled <= length; ++step) {
        const Vec3 point = ray.At(travelled);
        const float free = glm::distance(point, NearestCore(volume, point)) - volume.radius;
        // Touching at the very first step means that the ray starts inside. A ball of radius 0.5
        // whose centre is 3 ahead gives 2.5 free, then none, so the hit is at 2.5.
        if (free < 1e-4f) return step == 0 ? std::nullopt : std::optional(travelled);
        travelled += free;
    }
    return std::nullopt;
}

}  // namespace wt::detail
