#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/rig.h"
#include "engine/math/color.h"
#include "engine/render/geometry/bounds.h"
#include "engine/render/geometry/mesh.h"

namespace wt {

struct Joint {
    std::string name;
    int parent = -1;  ///< An earlier joint; -1 for the first, "root".
    Vec3 pivot{0};    ///< In model space. At rest every joint has the model's axes.
};

struct NamedColor {
    std::string name;
    Color color;
};

/// A compiled model. It faces +z and stands on its origin.
struct Model {
    static constexpr std::uint8_t kUnnamedColor = 255;

    std::string name;
    MeshPtr mesh;
    Bounds bounds;
    std::vector<Joint> joints;
    std::vector<NamedColor> palette;
    std::vector<std::uint8_t> paletteIndices;  ///< By vertex: the named colour that it is a shade of.
    std::string rigName;                       ///< Empty for a model that does not move.
    float motionScale = 1;                     ///< Multiplies the moves of its clips, so that small bodies hop less.
    /// The same shape with fewer triangles, on the same joints and palette, for where it looks small. Null for a
    /// model that has none.
    std::shared_ptr<const Model> distant;

    /// -1 when there is none.
    int FindJoint(std::string_view jointName) const;
    /// The mesh with named colours replaced, shading kept. A name that the palette lacks is passed over.
    MeshPtr Recolored(const std::vector<NamedColor>& colors) const;
};

using ModelPtr = std::shared_ptr<const Model>;

}  // namespace wt
