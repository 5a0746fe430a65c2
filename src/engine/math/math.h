#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, +z forward. Angles are in degrees.
namespace wt {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline const Vec3 kZero{0, 0, 0};
inline const Vec3 kOne{1, 1, 1};
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< Unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

/// Goes on past `from` and `to` when `t` leaves 0..1.
template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// `t` is clamped to 0..1.
inline float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);

/// Where `value` lies between the bounds, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// Halves go to the even neighbour.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// `value` wrapped into 0..length.
float Repeat(float value, float length);
/// The shortest signed turn from one angle to another, -180..180.
float DeltaAngle(float from, float to);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// A critically damped approach that takes about `smoothSeconds`; `velocity` carries over between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds);

/// A tiny vector gives zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec3 ClampLength(Vec3 vector, float maxLength);
/// The vector without its height.
Vec3 Flat(Vec3 vector);
/// The unsigned angle between two directions; 0 when either is zero.
float Angle(Vec3 a, Vec3 b);

/// Euler angles, applied z, then x, then y.
Quat Euler(Vec3 degrees);
Quat Euler(float x, float y, float z);
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z onto `forward`. A zero direction gives no rotation; a vertical one is fine.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
float Angle(Quat a, Quat b);
/// Along the shorter arc; `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = kOne);

}  // namespace wt
