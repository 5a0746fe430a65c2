#pragma once

#include "content/models/assembly.h"
#include "content/models/language/call.h"

namespace wt::content::models {

/// Where a line stands.
struct Placement {
    Mat4 frame{1};
    std::optional<float> along;  ///< How far along the host it sits, when it sits on it.
    bool missed = false;
};

/// The frame of a line inside `outer`, by its fields. `host` is the solid that it is nested in, if any.
Placement Place(Call& call, const Mat4& outer, const Piece* host, bool isDecal);

/// How many copies `n=`, a ring or a list of choices asks for; nothing when the line does not repeat.
std::optional<int> CountCopies(const Node& node, const Scope& scope);
/// The turn of one copy in a ring.
Mat4 RingTurn(const Node& node, const Scope& scope, int index);

}  // namespace wt::content::models
