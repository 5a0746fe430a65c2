#include "game/world/camera/prop_fader.h"

#include <algorithm>

#include "engine/render/view/camera.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/world/maps/drawers/map_drawer.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

/// Units: taller than a person, so that fences, bushes and rocks never fade.
constexpr float kHidingHeight = 1.3f;
constexpr float kFadeOutSeconds = 0.2f;
constexpr float kFadeInSeconds = 0.45f;

/// Heights on the player's body, in units above the feet, and how far to either side the middle one looks.
constexpr float kBodyHeights[] = {0.2f, 0.5f, 0.85f};
constexpr float kBodyMiddle = 0.5f;
constexpr float kBodyHalfWidth = 0.18f;

}  // namespace

bool CanHideThePlayer(const Bounds& piece) {
    return piece.Size().y >= kHidingHeight;
}

float NextFadeAlpha(float alpha, bool hides, float seconds) {
    const float span = 1 - kFadedAlpha;
    if (hides) return std::max(kFadedAlpha, alpha - span * seconds / kFadeOutSeconds);
    return std::min(1.0f, alpha + span * seconds / kFadeInSeconds);
}

bool HidesAny(const Mesh& mesh, const MeshRenderer::Fade& piece, Vec3 eye, std::span<const Vec3> targets) {
    return std::ranges::any_of(targets, [&](Vec3 target) {
        return piece.bounds.IsCrossedBy(eye, target) && mesh.IsCrossedBy(eye, target, piece.run);
    });
}

void PropFader::LateUpdate() {
    if (!drawer) return;
    const Camera* camera = Camera::Main();
    const std::vector<Vec3> targets = camera ? Targets(camera->Owner().Position()) : std::vector<Vec3>{};
    // The combined meshes stand at the drawer's origin, so one change of space serves them all.
    const Mat4 toMesh = glm::inverse(drawer->Owner().WorldMatrix());
    const Vec3 eye = camera ? Vec3(toMesh * Vec4(camera->Owner().Position(), 1)) : kZero;
    std::vector<Vec3> meshTargets;
    Bounds sight;  // Around every segment: most pieces lie far from it, and are passed over at once.
    sight.Add(eye);
    for (const Vec3& target : targets) sight.Add(meshTargets.emplace_back(toMesh * Vec4(target, 1)));
    const float seconds = Time::RealDelta();

    for (const Ref<MeshRenderer>& renderer : drawer->Combined()) {
        MeshRenderer& combined = *renderer;
        if (combined.fades.empty() || !combined.mesh || !combined.IsActiveAndEnabled()) continue;
        for (MeshRenderer::Fade& piece : combined.fades) {
            const bool hides = !meshTargets.empty() && piece.bounds.Overlaps(sight) &&
                               HidesAny(*combined.mesh, piece, eye, meshTargets);
            if (hides || piece.alpha < 1) piece.alpha = NextFadeAlpha(piece.alpha, hides, seconds);
        }
    }
}

std::vector<Vec3> PropFader::Targets(Vec3 eye) const {
    if (!GameplayManager::CheckIfExist()) return {};
    const Ref<PlayerController>& player = GameplayManager::Instance()->player;
    if (!player || !player->IsActive()) return {};
    const Vec3 feet = player->Owner().Position();
    const Vec3 side = Normalized(glm::cross(kUp, feet - eye)) * kBodyHalfWidth;
    std::vector<Vec3> points;
    for (const float height : kBodyHeights) points.push_back(feet + kUp * height);
    points.push_back(feet + kUp * kBodyMiddle + side);
    points.push_back(feet + kUp * kBodyMiddle - side);
    return points;
}

}  // namespace wt
