/*
 * Builds a prop as one or two parts of a map piece: its model and, if wanted, a flat quad that
 * fakes its shadow. One painted texture holds both shadow shapes, and the quad's texture
 * coordinates choose between them. The two material sets live in one shared object, so props reuse
 * the same pointers.
 */
#include "game/world/maps/catalogue/prop_pieces.h"

#include "engine/anim/models.h"
#include "engine/core/run/runtime.h"
#include "engine/render/drawables/blob_shadow.h"
#include "engine/render/geometry/primitives.h"

namespace wt {
namespace {

constexpr int kShadowTexels = 32;
constexpr Color kShadowColor = Color::Hex(0x24405A, 0.3f);
/// Above floors and rugs.
constexpr float kShadowHeight = 0.012f;

/// A soft disc on the left, a soft square on the right.
Bitmap PaintShadows() {
    Bitmap picture(2 * kShadowTexels, kShadowTexels);
    for (int y = 0; y < kShadowTexels; ++y) {
        for (int x = 0; x < kShadowTexels; ++x) {
            // Folds the texel centre to about 0 in the middle and 1 at the edge. The outermost
            // texels reach 0.969, past the end of both fades, so they are clear and the two shapes
            // don't bleed into each other.
            const Vec2 offset = glm::abs((Vec2(x, y) + 0.5f) * (2.0f / kShadowTexels) - 1.0f);
            const float fromSquare = glm::length(glm::max(offset - 0.68f, 0.0f));
            picture.Set(x, y, kWhite.WithAlpha(1 - glm::smoothstep(0.62f, 0.96f, glm::length(offset))));
            picture.Set(kShadowTexels + x, y, kWhite.WithAlpha(1 - glm::smoothstep(0.06f, 0.28f, fromSquare)));
        }
    }
    return picture;
}

struct SharedMaterials {
    MapMaterialsPtr prop = std::make_shared<MapMaterials>(MapMaterials{{Material::Toon()}});
    MapMaterialsPtr shadow;

    SharedMaterials() {
        Material blob = Material::Transparent(kShadowColor);
        blob.texture = Texture::FromBitmap(PaintShadows());
        // Ground shadows go under whatever fades, however the pieces sort.
        shadow = std::make_shared<MapMaterials>(MapMaterials{.bySubMesh = {blob}, .sortingOrder = kShadowSortingOrder});
    }
};

MeshPtr ShadowMesh(const PropData& prop) {
    Mesh quad = Primitives::Plane(prop.shadow);
    for (Vertex& corner : quad.vertices) {
        corner.position.y = kShadowHeight;
        // Squeezes 0 to 1 into 0 to 0.5 for the round shape, or 0.5 to 1 for the square one.
        corner.uv.x = (corner.uv.x + (prop.roundShadow ? 0 : 1)) / 2;
    }
    return Share(std::move(quad));
}

}  // namespace

MapMaterialsPtr PropMaterials() {
    return Runtime::Get<SharedMaterials>().prop;
}

void AddProp(MapPiece& piece, const PropData& prop, Vec3 position, float yaw) {
    const auto add = [&](MeshPtr mesh, MapMaterialsPtr materials) {
        piece.AddPart(std::move(mesh), std::move(materials)).SetLocalPose(position, Euler(0, yaw, 0), kOne);
    };
    add(Models::GetMesh("props/" + prop.key), PropMaterials());
    // A shadow of zero width means none.
    if (prop.shadow.x > 0) add(ShadowMesh(prop), Runtime::Get<SharedMaterials>().shadow);
}

Template<MapLayoutDecorGameObject> PropTemplate(const PropData& prop) {
    // Captures a copy, so the builder doesn't depend on the caller's reference staying alive.
    return {prop.key, [prop](Object& root) { AddProp(root.Add<MapLayoutDecorGameObject>(), prop); }};
}

}  // namespace wt
