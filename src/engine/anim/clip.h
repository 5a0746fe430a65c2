#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace wt {

/// How far something has left its rest pose.
struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    float alpha = 1;
};

Pose Mix(const Pose& from, const Pose& to, float t);

/// Moves and turns (degrees) of several tracks add up; scales and alphas multiply.
enum class Channel : std::uint8_t {
    X,
    Y,
    Z,
    Pitch,
    Yaw,
    Roll,
    ScaleX,
    ScaleY,
    ScaleZ,
    Scale,
    Squash,  ///< Scales the height and keeps the volume.
    Alpha,
};

/// How a track arrives at a key.
enum class KeyEase : std::uint8_t { Smooth, Linear, In, Out, Step };

struct ClipKey {
    float seconds = 0;
    float value = 0;
    KeyEase ease = KeyEase::Smooth;
};

struct Track {
    std::string target;  ///< A joint, or a descendant object; "root" is the whole model, or the animator's owner.
    Channel channel = Channel::X;
    std::vector<ClipKey> keys;  ///< In order of time. The first and last values hold outside them.

    float ValueAt(float seconds) const;
};

struct ClipEvent {
    float seconds = 0;
    std::string name;
    int value = 0;
};

struct Clip {
    std::string name;
    float seconds = 1;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;  ///< In order of time.

    /// The pose of `target` at `progress`, 0..1 of the clip's length.
    Pose Sample(std::string_view target, float progress) const;
};

}  // namespace wt
