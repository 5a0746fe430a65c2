/*
 * Merges many small map meshes into a few and keeps the objects that show them from one build to
 * the next. MeshGroups sorts parts by materials, chunk, bucket and layer; DrawMeshDefault then
 * gives each group a renderer from combined_ and bakes the members' poses into one mesh.
 * ClearCombined should run before a rebuild, since DrawMeshDefault leaves renderers beyond the
 * last group as they were. Groups hold bare pointers to the source meshes, which must therefore
 * outlive the draw.
 */
#include "game/world/maps/drawers/map_drawer.h"

#include "game/world/camera/prop_fader.h"

namespace wt {
namespace {

/// One sub-mesh for each material. Each piece adds its run of triangles to the renderer's pieces, which are drawn only
/// in view, and each tall piece also to its fades when `tallPiecesFade`.
Mesh CombineMesh(const MeshGroups::Group& group, MeshRenderer& renderer, bool tallPiecesFade) {
    std::size_t vertices = 0;
    std::size_t indices = 0;
    for (const auto& member : group.members) {
        vertices += member.mesh->vertices.size();
        indices += member.mesh->indices.size();
    }
    Mesh mesh;
    mesh.vertices.reserve(vertices);
    mesh.indices.reserve(indices);

    // The first member's count stands for the whole group, so members must agree on it. The group
    // is never empty here, because AddPart gives each group a member as soon as it begins it.
    const int subMeshes = group.members.front().mesh->SubMeshCount();
    for (int subMesh = 0; subMesh < subMeshes; ++subMesh) {
        for (const auto& [source, pose] : group.members) {
            const auto firstIndex = static_cast<std::uint32_t>(mesh.indices.size());
            const std::size_t firstVertex = mesh.vertices.size();
            subMeshes == 1 ? mesh.Append(*source, pose) : mesh.AppendSubMesh(*source, subMesh, pose);
            const SubMesh run{firstIndex, static_cast<std::uint32_t>(mesh.indices.size()) - firstIndex};
            if (run.indexCount == 0) continue;
            Bounds bounds;
            // Only vertices appended in this pass count, so the bounds fit this one piece and not
            // the whole mesh.
            for (std::size_t i = firstVertex; i < mesh.vertices.size(); ++i) bounds.Add(mesh.vertices[i].position);
            renderer.pieces.push_back({subMesh, run, bounds});
            if (tallPiecesFade && CanHideThePlayer(bounds)) renderer.fades.push_back({{subMesh, run, bounds}});
        }
        mesh.EndSubMesh();
    }
    return mesh;
}

}  // namespace

void Demolish(ObjectArg object) {
    if (!object.Get()) return;
    object->SetActive(false);
    object->SetParent(nullptr);
    object->Destroy();
}

void DemolishChildren(Object& parent) {
    // Walks a copy of the list, because Demolish takes each child away from its parent during the
    // loop.
    for (Object* child : std::vector(parent.Children())) Demolish(child);
}

void MeshGroups::AddPart(const MapPart& part, const Mat4& pose, int chunk, int layer) {
    const Mesh& mesh = *part.renderer->mesh;
    Bucket& bucket = buckets_[{part.materials.get(), chunk}];
    bucket.verts += static_cast<int>(mesh.vertices.size());
    bucket.tris += mesh.TriangleCount();
    // The part that reaches a limit goes into the next bucket itself: with a limit of 100
    // vertices, parts of 60 and 50 make 110, so the second one opens bucket 1. The counts run
    // across layers, as the bucket's key has no layer.
    if (bucket.verts >= MapConstants::MAX_VERT_CHUNK || bucket.tris >= MapConstants::MAX_TRIS_CHUNK) {
        bucket = {bucket.index + 1};
    }

    // The size is the index that a new group will take; a known key keeps its old index.
    const auto [entry, isNew] =
        groupIndices_.try_emplace({part.materials.get(), chunk, bucket.index, layer}, groups_.size());
    if (isNew) groups_.push_back({part.materials, {}});
    groups_[entry->second].members.push_back({&mesh, pose * part.renderer->Owner().WorldMatrix()});
}

void MapDrawer::DrawMeshDefault(const MeshGroups& groups, std::string_view objectName, bool tallPiecesFade) {
    std::size_t used = 0;
    for (const MeshGroups::Group& group : groups.All()) {
        if (used == combined_.size()) {
            combined_.emplace_back(Owner().AddChild<MeshRenderer>(fmt::format("{} {}", objectName, used)));
        }
        MeshRenderer& renderer = *combined_[used++];
        // A kept object may have been a greedy mesh, which stood at its layer's offset.
        renderer.Owner().SetLocalPose(kZero, kNoRotation, kOne);
        renderer.SetActive(true);
        // CombineMesh only appends to both lists, so a reused renderer must drop its old entries
        // first.
        renderer.pieces.clear();
        renderer.fades.clear();
        group.materials->Show(CombineMesh(group, renderer, tallPiecesFade), kZero, renderer);
    }
}

void MapDrawer::ClearCombined() {
    for (const Ref<MeshRenderer>& renderer : combined_) {
        renderer->mesh = nullptr;
        renderer->pieces.clear();
        renderer->fades.clear();
        renderer->SetActive(false);
    }
}

void MapDrawer::DestroyAll(std::vector<Ref<Object>>& instances) {
    for (const Ref<Object>& instance : std::exchange(instances, {})) Demolish(instance);
}

}  // namespace wt
