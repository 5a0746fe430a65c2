/*
 * Scalar, vector and rotation helpers on top of glm. Angles come in and go out in degrees and are
 * radians only around the trigonometric calls. Normalized returns an exact zero for tiny input,
 * and AngleAxis and LookRotation compare with that zero before they build a rotation. MoveTowards
 * and RotateTowards return the target itself once it is within reach, so repeated steps end
 * exactly on it.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

constexpr float kTinyLength = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
    const float length = glm::length(vector);
    return length > kTinyLength ? vector / length : Vector(0);
}

// The exact solution of a critically damped spring over the step, so long frames do not make it
// unstable. From 0 to 1 at rest, with both times 1: omega is 2, decay 0.135, offset -1 and push
// -2, which gives 1 - 3 * 0.135, about 0.59.
template <class T>
T Damp(T from, T to, T& velocity, float smoothSeconds, float deltaSeconds) {
    const float omega = 2 / std::max(smoothSeconds, 1e-4f);
    const float decay = std::exp(-omega * deltaSeconds);
    const T offset = from - to;
    const T push = (velocity + offset * omega) * deltaSeconds;
    velocity = (velocity - push * omega) * decay;
    return to + (offset + push) * decay;
}

float PositiveDegrees(float radians) {
    const float degrees = Repeat(radians * kRadToDeg, 360);
    // Rounding noise just below zero wraps to almost 360; -0.0001 would read as 359.9999, and
    // becomes 0 here.
    return degrees > 359.9995f ? 0 : degrees;
}

}  // namespace

Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

int RoundToInt(float value) {
    return static_cast<int>(std::nearbyint(value));
}

int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

int CeilToInt(float value) {
    return static_cast<int>(std::ceil(value));
}

// Repeat(-30, 360) takes away -1 lengths and gives 330. The clamp catches rounding at the edges; a
// tiny negative value can still give `length` itself.
float Repeat(float value, float length) {
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

// From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, hence -20. A half turn
// gives 180 either way.
float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0f, to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    // The test for 0 matters when `maxStep` is negative: it prevents a division by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds) {
    return Damp(from, to, velocity, smoothSeconds, deltaSeconds);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds) {
    return Damp(from, to, velocity, smoothSeconds, deltaSeconds);
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    return glm::length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

float Angle(Vec3 a, Vec3 b) {
    // Unlike an arc cosine, this stays precise near 0 and 180 and needs no unit vectors. Adding
    // 0.0f turns a dot product of -0 into +0, without which a zero vector could give 180.
    return std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b) + 0.0f) * kRadToDeg;
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Quat Euler(float x, float y, float z) {
    return Euler({x, y, z});
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    // The third column is where +z ends up. Looking up by 30 degrees gives -30, reported as 330.
    const float pitch = PositiveDegrees(std::atan2(-axes[2].y, level));
    // Looking straight up or down, yaw and roll are the same turn: call it all yaw.
    if (level < 1e-4f) return {pitch, PositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    // The heights of the turned x and y axes share the cosine of the pitch as a factor, which
    // cancels out and leaves the roll.
    return {pitch, PositiveDegrees(std::atan2(axes[2].x, axes[2].z)),
            PositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == kZero) x = Normalized(glm::cross(std::abs(z.y) > 0.5f ? -kForward * z.y : kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, 0..180.
    return 2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and 30 allowed, `t` is a third.
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation scales along the object's own axes, before the turn.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace wt
