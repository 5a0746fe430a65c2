#pragma once

#include <map>
#include <vector>

#include "engine/engine.h"
#include "engine/render/geometry/mesh.h"

namespace wt {

class DiggingGameplayManager;
class MeshRenderer;

namespace dig {

class Block;

/// Each layer is a stratum with a colour of its own.
Color EarthColor(int layer);
/// The ruin's floor under the last layer has worn flagstones of three close tones.
inline constexpr int kFlagstoneTones = 3;
Color FlagstoneColor(int tone);
const Template<>& DustEffect();

/// Draws the blocks that can be seen, the open layer and the one under it, as one mesh.
class PitView : public Component {
public:
    Ref<DiggingGameplayManager> pit;
    /// The ground on the camera's side. It sinks with the digging, so that it never hides the player.
    Ref<Object> terrace;

private:
    static constexpr int kBlockLooks = 3;

    /// All that a block's shape and shade follow from.
    struct Look {
        Vec3 position{0};
        int x = 0, y = 0, layer = 0;
        float height = 0;
        int darkLayer = 0;

        bool operator==(const Look&) const = default;
    };
    /// A block as it stands in the pit's mesh.
    struct Piece {
        Look look;
        Mesh mesh;
    };

    void Awake() override;
    void LateUpdate() override;
    void Rebuild();
    /// The block's piece from the last rebuild, or an empty one if the block has changed since.
    Piece TakePiece(const Block& block);
    static Look LookOf(const Block& block);
    static Piece ShapeBlock(const Block& block, const MeshPtr (&looks)[kBlockLooks]);

    std::map<const Block*, Piece> pieces_;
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
