#include "game/world/maps/catalogue/ground/ground_tiles.h"

#include "engine/core/run/runtime.h"
#include "engine/render/geometry/primitives.h"
#include "game/world/maps/catalogue/ground/flat_shapes.h"
#include "game/world/maps/catalogue/ground/ground_details.h"
#include "game/world/maps/catalogue/map_pieces.h"
#include "game/world/maps/layout/map_keys.h"

namespace wt {
namespace {

constexpr float kGroundSpan = 14;
constexpr float kPavingSpan = 3;
/// Each edge of a tile's surface is this many straight stretches: at play height a wandering edge or the quarter circle
/// of a corner looks no smoother for more, and there are hundreds of them in view.
constexpr int kOutlineSteps = 3;
/// Fills reach this far into their neighbours, so that no crack shows between them.
constexpr float kFillReach = 0.51f;

/// A strip that runs along a surface's outline, given as (distance outwards, height) of its two borders.
struct Band {
    Vec2 from, to;
    Color fromColor, toColor;
    /// How far each border moves where the outline bulges. Where it does not, a rugged band has a dark crease.
    Vec2 fromBulge{0}, toBulge{0};
};

struct Surface {
    std::string key;
    Color color;
    float grow;    ///< How far it reaches past its cells; below 0 it stops short.
    float wobble;  ///< How far its straight edges wander.
    std::vector<Band> bands;
    bool paved = false;
    bool meetsWater = false;
};

struct OutlinePoint {
    Vec2 at, outwards;
    float bulge = 0;  ///< 0..1, and 0 where tiles meet.

    Vec3 Offset(Vec2 by) const { return {at.x + outwards.x * by.x, by.y, at.y + outwards.y * by.x}; }
};

/// The outline from the tile's west side on, and the corners that close the covered part, the fan's hub first.
struct Shape {
    std::vector<OutlinePoint> outline;
    std::vector<Vec2> before, after;
};

template <class PointAt>
std::vector<OutlinePoint> Sample(const PointAt& pointAt, int variant = 0) {
    constexpr float kBulges[][kOutlineSteps + 1] = {{0, 0.9f, 0.8f, 0}, {0, 1, 0.3f, 0}, {0, 0.6f, 1, 0}};
    std::vector<OutlinePoint> points;
    for (int step = 0; step <= kOutlineSteps; ++step) {
        points.emplace_back(pointAt(static_cast<float>(step) / kOutlineSteps)).bulge = kBulges[variant][step];
    }
    return points;
}

Vec2 QuarterCircle(float t) {
    return {std::sin(t * kPi / 2), std::cos(t * kPi / 2)};
}

Shape Corner(const Surface& surface) {
    const auto pointAt = [&](float t) {
        return OutlinePoint{Vec2(-0.5f) + QuarterCircle(t) * (0.5f + surface.grow), QuarterCircle(t)};
    };
    return {Sample(pointAt), {Vec2(-kFillReach)}, {}};
}

Shape Notch(const Surface& surface) {
    const auto pointAt = [&](float t) {
        return OutlinePoint{Vec2(0.5f) - QuarterCircle(1 - t) * (0.5f - surface.grow), QuarterCircle(1 - t)};
    };
    return {Sample(pointAt), {Vec2(-kFillReach), {-kFillReach, kFillReach}}, {{kFillReach, -kFillReach}}};
}

Shape Edge(const Surface& surface, int variant) {
    constexpr float kWander[][kOutlineSteps + 1] = {{0, 0.8f, 0.7f, 0}, {0, -0.75f, -0.8f, 0}, {0, 0.45f, -0.45f, 0}};
    const auto pointAt = [&](float t) {
        const float wander = kWander[variant][RoundToInt(t * kOutlineSteps)] * surface.wobble;
        return OutlinePoint{{t - 0.5f, surface.grow + wander}, {0, 1}};
    };
    return {Sample(pointAt, variant), {{0, -kFillReach}, Vec2(-kFillReach)}, {{kFillReach, -kFillReach}}};
}

void Sweep(Mesh& mesh, const std::vector<OutlinePoint>& outline, const Band& band, std::uint8_t innerGlow = 0) {
    const Vec2 slope = glm::normalize(band.to - band.from);
    for (const OutlinePoint& point : outline) {
        const Vec3 normal(point.outwards.x * -slope.y, slope.x, point.outwards.y * -slope.y);
        const float shade = band.fromBulge == Vec2(0) ? 1 : Lerp(0.82f, 1.06f, point.bulge);
        const auto add = [&](Vec2 border, Vec2 bulge, Color color, std::uint8_t glow) {
            return mesh.AddVertex({.position = point.Offset(border + bulge * point.bulge),
                                   .normal = normal,
                                   .color = color.Scaled(shade).Packed(),
                                   .glow = glow});
        };
        const std::uint32_t inner = add(band.from, band.fromBulge, band.fromColor, innerGlow);
        add(band.to, band.toBulge, band.toColor, 0);
        if (&point != outline.data()) mesh.AddQuad(inner - 2, inner - 1, inner + 1, inner);
    }
}

Mesh TileMesh(const Surface& surface, const Shape& shape) {
    std::vector<Vec3> fill;
    for (Vec2 corner : shape.before) fill.emplace_back(corner.x, 0, corner.y);
    for (const OutlinePoint& point : shape.outline) fill.push_back(point.Offset(Vec2(0)));
    for (Vec2 corner : shape.after) fill.emplace_back(corner.x, 0, corner.y);

    Mesh mesh;
    AddFan(mesh, fill, surface.color);
    for (const Band& band : surface.bands) Sweep(mesh, shape.outline, band);
    if (surface.meetsWater) {
        // The banks lie a hair under 0, and the foam must stay just over the water.
        constexpr float kFoamLevel = kWaterLevel + 0.026f;
        mesh.EndSubMesh();
        Sweep(mesh, shape.outline, {{0.09f, kFoamLevel}, {0.47f, kFoamLevel}, kWhite, kWhite}, 255);
        mesh.EndSubMesh();
    }
    return mesh;
}

Band Flat(float from, float to, Color color) {
    return {{from, 0}, {to, 0}, color, color};
}

Surface Land(const ThemeData& theme) {
    const Band lip{{0, 0}, {0.05f, -0.04f}, theme.ground, Lerp(theme.ground, theme.wild, 0.7f)};
    const Band bank{{0.04f, -0.04f}, {0.1f, kWaterLevel}, theme.bank, theme.bank.Scaled(0.85f)};
    return {.key = "ground",
            .color = theme.ground,
            .grow = 0.02f,
            .wobble = 0.04f,
            .bands = {lip, bank},
            .meetsWater = true};
}

/// Scalloped turf over two courses of boulders.
Surface Cliff(const ThemeData& theme) {
    const Color turf = Lerp(theme.ground, theme.woods, 0.35f);
    const Color rock = theme.cliff;
    const Vec2 upper(0.08f, 0), ledge(0.1f, 0.09f), lower(0.15f, 0.07f);
    const std::vector<Band> bands = {
        {{0, 0}, {0.07f, -0.07f}, turf, Lerp(turf, theme.wild, 0.8f), {}, {0.1f, -0.07f}},
        {{0.02f, -0.05f}, {0.06f, -0.46f}, rock.Scaled(0.9f), rock.Scaled(1.05f), upper, ledge},
        {{0.06f, -0.46f}, {0.11f, -0.51f}, rock.Scaled(1.12f), rock.Scaled(1.08f), ledge, lower},
        {{0.11f, -0.51f}, {0.15f, -kCliffHeight - 0.03f}, rock.Scaled(1.05f), rock.Scaled(0.88f), lower, {0.15f, 0}},
    };
    return {"cliff", turf, -0.26f, 0.04f, bands};
}

std::vector<Surface> SurfacesOf(const ThemeData& theme) {
    return {
        Land(theme),
        Cliff(theme),
        {"woods", theme.woods, -0.16f, 0.05f, {{{0, 0}, {0.14f, 0}, theme.woods, theme.ground}}},
        {"patch", theme.patch, -0.12f, 0.05f, {Flat(0, 0.07f, Lerp(theme.patch, kWhite, 0.45f))}},
        {"wild", theme.wild, -0.1f, 0.06f, {Flat(0, 0.06f, Lerp(theme.wild, theme.ground, 0.5f))}},
        {"path", theme.path, -0.06f, 0.035f, {Flat(0, 0.05f, Lerp(theme.path, theme.bank, 0.35f))}},
        {"paving", theme.paving, -0.17f, 0, {}, true},
    };
}

/// The two textures that lie over all ground.
struct GroundTextures {
    TexturePtr mottle = Texture::Load(map_files::kGroundTexture, {.repeat = true});
    TexturePtr paving = Texture::Load(map_files::kPavingTexture, {.repeat = true, .mipmaps = true});
};

MapMaterialsPtr GroundMaterials(bool paved, Color color = kWhite, std::optional<Color> water = {}) {
    const auto& textures = Runtime::Get<GroundTextures>();
    MapMaterials materials{{{.color = color, .texture = paved ? textures.paving : textures.mottle, .rim = 0}},
                           paved ? kPavingSpan : kGroundSpan};
    if (water) materials.bySubMesh.push_back(Material::Water(*water));
    return std::make_shared<MapMaterials>(std::move(materials));
}

Template<MapLayoutTileGameObject> TileTemplate(const std::string& key, std::function<Mesh()> makeMesh,
                                               MapMaterialsPtr materials,
                                               TileCombineMode mode = TileCombineMode::Default) {
    return {key, [makeMesh = std::move(makeMesh), materials = std::move(materials), mode](Object& root) {
                auto& tile = root.Add<MapLayoutTileGameObject>();
                tile.tileCombineMode = mode;
                tile.AddPart(Share(makeMesh()), materials);
            }};
}

Mesh UnitSquare(Color color) {
    Mesh square = Primitives::Plane();
    square.Paint(color);
    // A tile that is drawn alone takes one even shade of the texture, which cannot be laid across it.
    for (Vertex& corner : square.vertices) corner.uv = Vec2(0);
    return square;
}

}  // namespace

PieceDictionary<MapLayoutTileGameObject> GroundTiles(const ThemeData& theme) {
    const MapMaterialsPtr plain = GroundMaterials(false);
    const MapMaterialsPtr paved = GroundMaterials(true);
    const MapMaterialsPtr shore = GroundMaterials(false, kWhite, theme.water);

    PieceDictionary<MapLayoutTileGameObject> tiles;
    for (const Surface& surface : SurfacesOf(theme)) {
        tiles[surface.key] = TileTemplate(
            surface.key, [] { return UnitSquare(kWhite); }, GroundMaterials(surface.paved, surface.color),
            TileCombineMode::Greedy);
        const auto addShape = [&](std::string_view ending, Shape shape) {
            const std::string key = surface.key + std::string(ending);
            tiles[key] = TileTemplate(
                key, [=, shape = std::move(shape)] { return TileMesh(surface, shape); },
                surface.meetsWater ? shore
                : surface.paved    ? paved
                                   : plain);
        };
        addShape(map_keys::kCorner, Corner(surface));
        addShape(map_keys::kNotch, Notch(surface));
        for (int i = 0; i < std::ssize(map_keys::kEdges); ++i) addShape(map_keys::kEdges[i], Edge(surface, i));
    }
    tiles["horizon"] = TileTemplate(
        "horizon", [theme] { return UnitSquare(theme.horizon); }, plain);
    for (auto& [key, makeMesh] : GroundDetails(theme)) tiles[key] = TileTemplate(key, makeMesh, plain);
    return tiles;
}

}  // namespace wt
