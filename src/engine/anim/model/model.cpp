/*
 * Finds joints by name and makes recoloured copies of a mesh, leaving the shared model untouched.
 */
#include "engine/anim/model/model.h"

#include <algorithm>

namespace wt {
namespace {

/// The same shade of `to` that `packed` is of `from`.
std::uint32_t Reshaded(std::uint32_t packed, Color from, Color to) {
    constexpr float kFloor = 0.02f;  // Keeps a channel that is dark in `from` from blowing up.
    const Vec3 shade = Vec3(packed & 255, packed >> 8 & 255, packed >> 16 & 255) / 255.0f;
    // Scales each channel by how the vertex compares with the original colour. A channel of 0.3
    // under an original of 0.6, taken to 0.4, gives 0.4 * 0.32 / 0.62, about 0.21.
    const Vec3 rgb = to.Rgb() * (shade + kFloor) / (from.Rgb() + kFloor);
    return Color{rgb.x, rgb.y, rgb.z}.Packed();
}

}  // namespace

int Model::FindJoint(std::string_view jointName) const {
    const auto match = std::ranges::find(joints, jointName, &Joint::name);
    return match == joints.end() ? -1 : static_cast<int>(match - joints.begin());
}

MeshPtr Model::Recolored(const std::vector<NamedColor>& colors) const {
    Mesh copy = *mesh;
    for (const NamedColor& wanted : colors) {
        const auto original = std::ranges::find(palette, wanted.name, &NamedColor::name);
        if (original == palette.end()) continue;
        for (std::size_t index = 0; index < copy.vertices.size(); ++index) {
            if (paletteIndices[index] != original - palette.begin()) continue;
            // Reads the shade from the original mesh, not the copy, so a name listed twice takes
            // its last colour instead of mixing both.
            copy.vertices[index].color = Reshaded(mesh->vertices[index].color, original->color, wanted.color);
        }
    }
    return Share(std::move(copy));
}

}  // namespace wt
