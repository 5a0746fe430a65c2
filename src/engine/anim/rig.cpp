/*
 * Builds rigs clip by clip, and loads compiled ones by name, keeping each decoded rig so that
 * later requests share it.
 */
#include "engine/anim/rig.h"

#include <algorithm>
#include <map>

#include "engine/anim/codec.h"
#include "engine/core/diagnostics/log.h"
#include "engine/core/run/runtime.h"
#include "engine/io/storage/content.h"

namespace wt {

Rig& Rig::Add(Clip clip) {
    // Must precede the push and the move: with two clips present, the new one's index is 2.
    states.push_back({clip.name, {{0, static_cast<int>(clips.size())}}});
    clips.push_back(std::move(clip));
    return *this;
}

const AnimatorState* Rig::FindState(std::string_view name) const {
    const auto match = std::ranges::find(states, name, &AnimatorState::name);
    return match == states.end() ? nullptr : &*match;
}

RigPtr Rigs::Get(std::string_view name) {
    static const PerRun<std::map<std::string, RigPtr, std::less<>>> decoded;
    auto& loaded = *decoded;
    if (const auto known = loaded.find(name); known != loaded.end()) return known->second;
    RigPtr rig;
    Log::Guarded("reading a rig", [&] {
        rig = std::make_shared<const Rig>(DecodeRig(Content::Read(RigFileName(name))));
        // Skipped when decoding throws, so a failed name is tried and logged again at the next
        // request.
        loaded.emplace(name, rig);
    });
    return rig;
}

}  // namespace wt
