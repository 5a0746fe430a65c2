#pragma once

#include <span>
#include <vector>

#include "engine/engine.h"
#include "engine/render/drawables/mesh_renderer.h"

namespace wt {

class MapDrawer;

/// The see-through alpha of a prop that stands in front of the player.
inline constexpr float kFadedAlpha = 0.35f;

/// Whether a piece of scenery of these bounds is tall enough to hide a person behind it from the camera.
bool CanHideThePlayer(const Bounds& piece);

/// The alpha after `seconds` more: down to `kFadedAlpha` quickly while `hides`, back to 1 more slowly, so that a
/// piece that the player only grazes settles see-through and does not flicker.
float NextFadeAlpha(float alpha, bool hides, float seconds);

/// Whether any segment from `eye` to one of `targets` passes through that piece of a mesh: first its box, then its
/// triangles. All in the mesh's own space.
bool HidesAny(const Mesh& mesh, const MeshRenderer::Fade& piece, Vec3 eye, std::span<const Vec3> targets);

/// Fades the tall props of a map that stand between the camera and the player, and brings them back once the player
/// has moved on.
class PropFader : public Component {
public:
    /// Whose combined meshes carry the pieces that fade.
    Ref<MapDrawer> drawer;

private:
    void LateUpdate() override;
    /// Points on the player's body, as the camera sees it; none when there is no player to look at.
    std::vector<Vec3> Targets(Vec3 eye) const;
};

}  // namespace wt
