/*
 * Puts meshes and shared material sets onto renderers, with the first sub-mesh's material as the
 * main one, so a set must not be empty.
 */
#include "game/world/maps/catalogue/map_pieces.h"

namespace wt {

void MapMaterials::Show(Mesh mesh, Vec3 meshOrigin, MeshRenderer& renderer) const {
    if (groundSpan > 0) {
        for (Vertex& vertex : mesh.vertices) {
            const Vec3 position = meshOrigin + vertex.position;
            // Adding the origin lets separate meshes read one continuous texture: at a span of 4,
            // world x 6 and z -2 give (1.5, 0.5).
            vertex.uv = Vec2(position.x, -position.z) / groundSpan;
        }
    }
    renderer.mesh = Share(std::move(mesh));
    renderer.material = bySubMesh.front();
    renderer.subMaterials = bySubMesh;
    renderer.sortingOrder = sortingOrder;
}

Object& MapPiece::AddPart(MeshPtr mesh, MapMaterialsPtr materials) {
    auto& renderer = Owner().AddChild("Part").Add<MeshRenderer>(std::move(mesh), materials->bySubMesh.front());
    renderer.subMaterials = materials->bySubMesh;
    renderer.sortingOrder = materials->sortingOrder;
    parts.push_back({renderer, std::move(materials)});
    return renderer.Owner();
}

void MapLayoutDecorGameObject::Init(const MapLayoutDecorGODataConfig& decor) {
    TakePose(decor);
    placed.Emit(decor);
}

}  // namespace wt
