#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"

namespace wt {

struct BlendPoint {
    float value = 0;
    int clip = 0;  ///< Index into the rig's clips.
};

/// Plays one clip, or mixes the two whose points lie around the value of a float parameter.
struct AnimatorState {
    std::string name;
    std::vector<BlendPoint> points;  ///< In rising order; at least one.
    std::string blendParameter;
};

struct Transition {
    enum class When : std::uint8_t { Finished, Trigger, True, False };

    std::string from;  ///< Empty: any state.
    std::string to;
    When when = When::Finished;
    std::string parameter;
    float fadeSeconds = 0.12f;
};

/// A set of clips and the state machine that plays them. It starts in its first state.
struct Rig {
    std::vector<Clip> clips;
    std::vector<AnimatorState> states;
    std::vector<Transition> transitions;  ///< The first that applies is taken.

    /// Adds a clip and a state of the same name.
    Rig& Add(Clip clip);
    const AnimatorState* FindState(std::string_view name) const;
};

using RigPtr = std::shared_ptr<const Rig>;

namespace Rigs {

/// A compiled rig of the content, such as "person". A missing one is a logged error and gives null.
RigPtr Get(std::string_view name);

}  // namespace Rigs

}  // namespace wt
