/*
 * Draws the blocks still in the pit as one merged mesh and lowers the terrace as the dig goes
 * down. A change to the blocks only marks the view stale; the next LateUpdate rebuilds the mesh
 * once, reusing each unchanged block's shaped piece from the previous build. The colour tables
 * here also serve the pit's walls and floor. A dig's debris is separate: a pooled object whose
 * clods are scattered, fall and shrink, then go back to the pool.
 */
#include "game/minigames/digging/pit/pit_view.h"

#include <glm/gtc/matrix_transform.hpp>

#include <set>

#include "engine/anim/models.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/pictures/shapes.h"
#include "game/minigames/digging/pit/digging_gameplay_manager.h"
#include "game/monsters/effects/particle_kit.h"

namespace wt::dig {
namespace {

constexpr float kShadePerDig = 0.12f;
constexpr float kTerraceSpeed = 0.5f;  // Units a second.
constexpr int kClods = 8;
constexpr float kClodSeconds = 1.75f;
constexpr float kGravity = 9.81f;

Color Shaded(Color color, float light) {
    return {color.r * light, color.g * light, color.b * light, 1};
}

}  // namespace

// Layers outside the table take its nearest end, so -1 gives the first colour and 12 the last.
Color EarthColor(int layer) {
    constexpr Color kStrata[kLayers] = {
        Color::Hex(0xEBB86E), Color::Hex(0xDE955A), Color::Hex(0xCF7355), Color::Hex(0xD9A98A), Color::Hex(0xA3C46E),
        Color::Hex(0x62C2B2), Color::Hex(0x6F9DEB), Color::Hex(0x9B84DC), Color::Hex(0xC080BC), Color::Hex(0xE0808A)};
    return kStrata[std::clamp(layer, 0, kLayers - 1)];
}

Color FlagstoneColor(int tone) {
    constexpr Color kStones[kFlagstoneTones] = {Color::Hex(0xD9C7A7), Color::Hex(0xCDB893), Color::Hex(0xE6D7BA)};
    return kStones[std::clamp(tone, 0, kFlagstoneTones - 1)];
}

const Template<>& DustEffect() {
    static const Template<> dust = fx::Effect("DigDust", [] {
        return fx::Layers{fx::Raised(fx::Puffs({Color::Hex(0xFFF0D2), Color::Hex(0xEBD5AE)}, 6, 1.2f, 0.35f), 0.3f)};
    });
    return dust;
}

// Needs pit to be set already; several changes within a frame cost one rebuild.
void PitView::Awake() {
    pit->blocksChanged.Connect([this] { stale_ = true; });
}

void PitView::LateUpdate() {
    if (std::exchange(stale_, false)) Rebuild();
    // With no blocks left the terrace heads for the bottom layer, and GetHighestLayer is not
    // asked.
    const int open = pit->currentBlockOn.empty() ? kLayers - 1 : pit->GetHighestLayer();
    const float sunk = terrace->LocalPosition().y - kTerraceSpeed * Time::Delta();
    // The first call puts the terrace straight at its depth; later ones sink it by at most 0.5
    // units a second, so one layer takes two seconds. If the open layer moves back up, max lifts
    // it there at once.
    terrace->SetLocalPosition(kUp * (std::exchange(placed_, true) ? std::max<float>(sunk, -open) : -open));
}

void PitView::Rebuild() {
    MeshPtr looks[kBlockLooks];
    for (int i = 0; i < kBlockLooks; ++i) looks[i] = Models::GetMesh(fmt::format("props/earth_block_{}", i));

    // A dig changes one block, so the others are copied as they were last time. A block of the layer under the open
    // one shows only through a hole: under a block of the open layer, and among its own, it is wholly hidden.
    std::map<const Block*, Piece> kept;
    std::vector<const Mesh*> shown;
    std::set<std::pair<int, int>> covered;
    std::size_t vertexCount = 0, indexCount = 0;
    for (const auto& block : pit->currentBlockOn) {
        // Stopping here, and filling covered in time, both rely on blocks being listed by layer
        // from the top down.
        if (block->layer > pit->GetHighestLayer() + 1) break;
        if (block->layer == pit->GetHighestLayer()) covered.emplace(block->x, block->y);
        if (block->layer > pit->GetHighestLayer() && covered.contains({block->x, block->y})) continue;
        // Map nodes stay put as others are added, so the mesh pointers in shown hold until the
        // merge.
        Piece& piece = kept[block.Get()] = TakePiece(*block);
        if (piece.mesh.vertices.empty()) piece = ShapeBlock(*block, looks);
        shown.push_back(&piece.mesh);
        vertexCount += piece.mesh.vertices.size();
        indexCount += piece.mesh.indices.size();
    }
    Mesh mesh;
    mesh.vertices.reserve(vertexCount);
    mesh.indices.reserve(indexCount);
    for (const Mesh* piece : shown) mesh.AppendAsIs(*piece);
    pieces_ = std::move(kept);
    Owner().Get<MeshRenderer>().mesh = mesh.indices.empty() ? nullptr : Share(std::move(mesh));
}

// Moves the piece out of the cache, so ask once per block in a rebuild. An empty piece means that
// the block is new or its look has changed.
PitView::Piece PitView::TakePiece(const Block& block) {
    const auto found = pieces_.find(&block);
    if (found == pieces_.end() || found->second.look != LookOf(block)) return {};
    return std::move(found->second);
}

PitView::Look PitView::LookOf(const Block& block) {
    return {block.Owner().LocalPosition(), block.x, block.y, block.layer, block.height, block.darkLayer};
}

PitView::Piece PitView::ShapeBlock(const Block& block, const MeshPtr (&looks)[kBlockLooks]) {
    // Varies model and quarter turn by cell, the same at every rebuild: x 2, y 3 gives 35, a turn
    // of 270 degrees.
    const int tile = block.x * 7 + block.y * 5 + block.x * block.y;
    Mat4 pose = glm::translate(Mat4(1), block.Owner().LocalPosition());
    pose = glm::scale(glm::rotate(pose, glm::radians(90.0f * tile), kUp), {1, block.height, 1});
    // Odd cells are lighter, as on a chequerboard: cell (2, 3) with darkLayer 2 gets 1 - 0.24 =
    // 0.76.
    const float light = ((block.x + block.y) % 2 ? 1 : 0.94f) - kShadePerDig * block.darkLayer;
    Piece piece{.look = LookOf(block)};
    piece.mesh.Append(*looks[tile % kBlockLooks], pose, Shaded(EarthColor(block.layer), light));
    return piece;
}

const Template<CubeRoot>& CubeRoot::Prefab() {
    static const Template<CubeRoot> prefab("Debris", [](Object& root) {
        root.Add<MeshRenderer>(Models::GetMesh("props/clod"));
        root.Add<CubeRoot>();
    });
    return prefab;
}

// Resets age and pieces because a pooled object may come back with its old ones, and poses at once
// so that those are not drawn.
void CubeRoot::Scatter(Color earth) {
    RandomStream random(Random::Stream().Next());
    Owner().Get<MeshRenderer>().tint = earth;
    age_ = 0;
    scatterPieces.clear();
    for (int i = 0; i < kClods; ++i) {
        const Vec3 way = Normalized(Vec3(random.Range(-1.0f, 1.0f), 1, random.Range(-1.0f, 1.0f)));
        // The upward part of way is at least 0.58, so each clod starts upward at 3.15 to 4 units a
        // second.
        scatterPieces.push_back({Flat(way) * 0.3f, way * 2.0f + kUp * 2.0f});
    }
    Pose();
}

void CubeRoot::Update() {
    age_ += Time::Delta();
    // Leaves before Pose, whose scale would otherwise reach zero or turn negative.
    if (age_ >= kClodSeconds) return Pool::Despawn(this);
    for (Piece& piece : scatterPieces) {
        piece.velocity.y -= kGravity * Time::Delta();
        piece.position += piece.velocity * Time::Delta();
    }
    Pose();
}

void CubeRoot::Pose() {
    std::vector<Mat4>& poses = Owner().Get<MeshRenderer>().instances;
    poses.clear();
    for (const Piece& piece : scatterPieces) {
        // The large upward term keeps the spin axis nearly upright and never zero, with a slight
        // lean of its own for each clod.
        const Mat4 pose = glm::rotate(glm::translate(Mat4(1), piece.position), age_ * 8, piece.position + kUp * 99.0f);
        poses.push_back(glm::scale(pose, Vec3(1 - age_ / kClodSeconds)));
    }
}

}  // namespace wt::dig
