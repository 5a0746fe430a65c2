#pragma once

#include <deque>
#include <optional>

#include "content/models/geometry/surface.h"
#include "content/models/language/library.h"
#include "engine/anim/model/model.h"

namespace wt::content::models {

/// One solid or decal of a model, in model space.
struct Piece {
    Surface faces;
    Surface hull;  ///< A solid's faces before bands cut them: what other lines are placed on.
    Bounds bounds;
    std::vector<Vec4> spine;
    std::vector<int> joints;  ///< Shared out evenly along it.
    bool hidesInside = false;
    bool glows = false;
    bool shines = false;
    std::vector<std::pair<Bounds, int>> decalLayers;

    int JointAt(float along) const;
};

/// A model's pieces at one level of detail, in centimetres.
struct Assembly {
    std::deque<Piece> pieces;
    std::vector<Joint> joints{{"root"}};
    std::vector<NamedColor> palette;
    /// The first line that missed the surface it was meant for. It counts only at the level of detail that is kept.
    std::optional<Location> miss;
};

/// Carries out the lines of a model, cutting curves to within `tolerance`. A shape that gives its number of sides
/// gets that share of them, though no fewer than four unless it asked for fewer.
Assembly Assemble(const ModelSource& source, const Library& library, float tolerance, float sidesShare = 1);

}  // namespace wt::content::models
