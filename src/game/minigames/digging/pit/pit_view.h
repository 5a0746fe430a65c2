#pragma once

#include <vector>

#include "engine/engine.h"

namespace wt {

class DiggingGameplayManager;
class MeshRenderer;

namespace dig {

/// Each layer is a stratum with a colour of its own.
Color EarthColor(int layer);
const Template<>& DustEffect();

/// Draws the blocks that can be seen, the open layer and the one under it, as one mesh.
class PitView : public Component {
public:
    Ref<DiggingGameplayManager> pit;
    /// The ground on the camera's side. It sinks with the digging, so that it never hides the player.
    Ref<Object> terrace;

private:
    void Awake() override;
    void LateUpdate() override;
    void Rebuild();

    bool stale_ = true;
    bool placed_ = false;
};

/// The clods that one dig throws up.
class CubeRoot : public Component {
public:
    static const Template<CubeRoot>& Prefab();

    /// Throws them, and returns to the pool when they have dwindled away.
    void Scatter(Color earth);

private:
    struct Piece {
        Vec3 position;
        Vec3 velocity;
    };

    void Update() override;
    void Pose();

    std::vector<Piece> scatterPieces;
    float age_ = 0;
};

}  // namespace dig
}  // namespace wt
