/*
 * Turns keyed tracks into poses. Clip::Sample asks each track of its target for a value at one
 * moment and folds it into a rest pose, so several tracks can share a channel. Nothing is kept
 * between calls: the result rests on the clip and the arguments alone.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

float Eased(KeyEase ease, float t) {
    switch (ease) {
        case KeyEase::Smooth: return 0.5f - 0.5f * std::cos(t * kPi);
        case KeyEase::In: return t * t;
        case KeyEase::Out: return t * (2 - t);
        // Holds the earlier key's value until the next key's time, when ValueAt moves on to that
        // key.
        case KeyEase::Step: return 0;
        case KeyEase::Linear: break;
    }
    return t;
}

// Width times height times width stays 1: a height of 0.25 gives a width of 2. The floor bounds
// the width alone, at about 4.5, and keeps a height of 0 from dividing by zero.
Vec3 Squashed(float height) {
    constexpr float kFlattest = 0.05f;
    const float width = 1 / std::sqrt(std::max(height, kFlattest));
    return {width, height, width};
}

int AxisOf(Channel channel, Channel first) {
    return static_cast<int>(channel) - static_cast<int>(first);
}

}  // namespace

Pose Mix(const Pose& from, const Pose& to, float t) {
    return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t), Lerp(from.scale, to.scale, t),
            Lerp(from.alpha, to.alpha, t)};
}

float Track::ValueAt(float seconds) const {
    if (keys.empty()) return channel < Channel::ScaleX ? 0 : 1;
    // The first key strictly later than the moment, so of keys that share a time the last wins,
    // and the span interpolated below is never empty.
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &ClipKey::seconds);
    if (next == keys.begin()) return next->value;
    const ClipKey& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, InverseLerp(last.seconds, next->seconds, seconds)));
}

Pose Clip::Sample(std::string_view target, float progress) const {
    Pose pose;
    Vec3 degrees{0};
    for (const Track& track : tracks) {
        if (track.target != target) continue;
        const float value = track.ValueAt(progress * seconds);
        if (track.channel <= Channel::Z) {
            pose.position[AxisOf(track.channel, Channel::X)] += value;
        } else if (track.channel <= Channel::Roll) {
            degrees[AxisOf(track.channel, Channel::Pitch)] += value;
        } else if (track.channel <= Channel::ScaleZ) {
            pose.scale[AxisOf(track.channel, Channel::ScaleX)] *= value;
        } else if (track.channel == Channel::Alpha) {
            pose.alpha *= value;
        } else {
            pose.scale *= track.channel == Channel::Squash ? Squashed(value) : Vec3(value);
        }
    }
    if (degrees != kZero) pose.rotation = Euler(degrees);
    return pose;
}

}  // namespace wt
