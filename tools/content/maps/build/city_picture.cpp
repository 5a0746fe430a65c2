/*
 * Paints the map picture of a city. PaintCity lays the ground, then the props, then the area
 * markers, and frames the result; layers are blended over what is there, so this order decides
 * what stays in view. Easel takes shapes as signed distances in world units, with the origin in
 * the middle of the picture, and turns them into pixels with soft edges. PictureSize is shared
 * with CheckPlaceLabels, so labels are tested against the area that is painted.
 */
#include "content/maps/build/pictures.h"

namespace wt::content {
namespace {

constexpr float kPixelsPerUnit = 20;
constexpr float kMargin = 1.5f;
constexpr float kLabelReach = 0.5f;  // The least room between a label's middle and the picture's edge.
constexpr Color kInk = Color::Hex(0x2B2D4A);
constexpr Color kCream = Color::Hex(0xFFF6E3);
constexpr Color kGold = Color::Hex(0xFFC83D);

/// Paints in world units.
class Easel {
public:
    explicit Easel(Vec2 size) : size_(size), picture_(size.x * kPixelsPerUnit, size.y * kPixelsPerUnit) {}

    /// Fills the cells with their corners rounded off; `grow` widens the shape.
    void Cover(const Grid& grid, std::string_view cells, Color color, float grow = 0, Vec2 shift = Vec2(0)) {
        // Works on the squares between four cell centres, and runs past the grid because the
        // picture does: its edge is at max + 2, half a cell and kMargin beyond the last centre.
        for (IVec2 at : CellRange{grid.Range().min - 3, grid.Range().max + 2}.Cells()) {
            const auto has = [&](int x, int z) { return grid.Is(at + IVec2(x, z), cells) ? 1.0f : 0.0f; };
            const Vec4 corners(has(0, 0), has(1, 0), has(0, 1), has(1, 1));
            if (corners == Vec4(0)) continue;
            const Vec2 origin = Vec2(at) + shift;
            Shade(origin, origin + 1.0f, color, [&](Vec2 point) {
                const Vec2 t = point - origin;
                // Blends the corners' ones and zeros; the edge lies where the blend falls to 0.5 -
                // grow. From a covered cell to a bare one that is halfway at grow 0, and 0.95 of
                // the way at 0.45. `grow` must stay below 0.5, or the squares skipped above would
                // be missed.
                return 0.5f - grow - Lerp(Lerp(corners.x, corners.y, t.x), Lerp(corners.z, corners.w, t.x), t.y);
            });
        }
    }

    void Fill(Zone zone, Color color, float grow = 0) {
        zone.radius += grow;
        // The extra 0.1 leaves room for the soft edge, which reaches half a pixel, 0.025 units,
        // outside.
        const Vec2 reach = zone.half + zone.radius + 0.1f;
        Shade(zone.center - reach, zone.center + reach, color, [&](Vec2 point) { return zone.DistanceTo(point); });
    }

    // The ink goes first and 0.12 units wider, so a rim of about 2.4 pixels stays in view.
    void FillOutlined(const Zone& zone, Color color) {
        Fill(zone, kInk, 0.12f);
        Fill(zone, color);
    }

    /// Rounds the picture off inside a cream and ink border.
    Bitmap Framed() {
        // Half size and radius together end 0.6 units inside the picture's edge.
        const Zone frame{Vec2(0), size_ / 2.0f - 2.6f, 2};
        const Vec2 corner = size_ / 2.0f;
        // The negated distance paints the outside of the frame. Cream covers it all, then ink
        // covers what is more than 0.3 units out, which leaves a cream band 6 pixels wide.
        Shade(-corner, corner, kCream, [&](Vec2 point) { return -frame.DistanceTo(point); });
        Shade(-corner, corner, kInk, [&](Vec2 point) { return 0.3f - frame.DistanceTo(point); });
        ForPixels(-corner, corner, [&](IVec2 pixel, Vec2 point) {
            // Fades out at 0.55 units, so the ink band is 5 pixels wide. Set replaces the pixel
            // here instead of blending, which makes the corners beyond it transparent.
            const float alpha = Coverage(frame.DistanceTo(point) - 0.55f);
            if (alpha < 1) picture_.Set(pixel.x, pixel.y, kInk.WithAlpha(alpha));
        });
        // Gives the picture away, so nothing can be painted on this easel afterwards.
        return std::move(picture_);
    }

private:
    // A ramp one pixel wide: 0.5 on the edge itself, 1 from 0.025 units inside and 0 from 0.025
    // outside.
    static float Coverage(float distance) { return Clamp01(0.5f - distance * kPixelsPerUnit); }

    template <class Visit>
    void ForPixels(Vec2 low, Vec2 high, const Visit& visit) const {
        // Low and high are rounded alike and the end is left out, so squares that share a side
        // share no pixels and soft edges are not blended twice. Clamping cuts off what lies
        // outside the picture.
        const IVec2 first = glm::max(IVec2(glm::round((low + size_ / 2.0f) * kPixelsPerUnit)), 0);
        const IVec2 end = glm::min(IVec2(glm::round((high + size_ / 2.0f) * kPixelsPerUnit)), picture_.Size());
        for (int y = first.y; y < end.y; ++y) {
            for (int x = first.x; x < end.x; ++x) {
                // Bitmap rows count downwards while world z goes up, hence the flip. The 0.5 takes
                // the middle of the pixel.
                visit(IVec2(x, picture_.height - 1 - y), (Vec2(x, y) + 0.5f) / kPixelsPerUnit - size_ / 2.0f);
            }
        }
    }

    /// `distance` is below 0 inside the shape.
    template <class Distance>
    void Shade(Vec2 low, Vec2 high, Color color, const Distance& distance) {
        ForPixels(low, high, [&](IVec2 pixel, Vec2 point) {
            const float amount = Coverage(distance(point)) * color.a;
            if (amount > 0)
                picture_.Set(pixel.x, pixel.y, Lerp(picture_.At(pixel.x, pixel.y), color.WithAlpha(1), amount));
        });
    }

    Vec2 size_;
    Bitmap picture_;
};

Color Darker(Color color) {
    return Lerp(color, kInk, 0.22f);
}

void PaintGround(Easel& easel, const Grid& grid, const ThemeData& theme) {
    constexpr std::string_view kLand = ".,*_:+Thfo^A";
    easel.Cover(grid, kWetCells, theme.water, 0.45f);
    easel.Cover(grid, "s", Lerp(theme.water, kWhite, 0.3f));
    // Pale and 0.2 wider than the land painted next, so a light rim is left along the shore.
    easel.Cover(grid, kLand, Lerp(theme.water, kWhite, 0.75f), 0.2f);
    easel.Cover(grid, kLand, theme.ground);
    easel.Cover(grid, "Thfo^A", Darker(theme.woods));
    easel.Cover(grid, "_", theme.patch);
    easel.Cover(grid, ",", theme.wild);
    easel.Cover(grid, ":+", Lerp(theme.path, theme.bank, 0.25f));
    easel.Cover(grid, "+", theme.paving, -0.15f);
    easel.Cover(grid, "=", theme.deck, 0.1f);
    // 'A' is painted in both rounds and so ends on top of '^'. The woods are smaller than the
    // cliff and moved up by 0.35, which leaves the cliff in view along the lower side.
    for (std::string_view level : {"^A", "A"}) {
        easel.Cover(grid, level, theme.cliff);
        easel.Cover(grid, level, theme.woods, -0.12f, {0, 0.35f});
    }
}

void PaintProp(Easel& easel, Vec2 at, const PropKind& kind) {
    // The colour must be set; PaintCity tests it before calling.
    const Color color = *kind.mapColor;
    if (kind.body == Body::Building) {
        const Vec2 half = kind.footprint / 2.0f - 0.25f;
        easel.FillOutlined({at - Vec2(0, half.y * 0.4f), half * Vec2(0.88f, 0.6f), 0.2f}, kCream);
        easel.Fill({at - Vec2(0, half.y * 0.85f), {0.1f, 0.15f}, 0.15f}, Darker(color));
        easel.FillOutlined({at + Vec2(0, half.y * 0.55f), half * Vec2(1, 0.55f), 0.35f}, color);
        easel.Fill({at + Vec2(0, half.y * 1.05f), {half.x * 0.85f, 0}, 0.1f}, Lerp(color, kWhite, 0.4f));
        return;
    }
    // A width of 2 gives a radius of 0.84, so the disc stays a little inside it.
    const float radius = std::max(kind.data.shadow.x, kind.footprint.x) * 0.42f;
    // Lower and slightly wider than the disc painted next, so it shows as shade along the bottom.
    easel.Fill({at - Vec2(0, 0.08f), Vec2(0), radius}, Darker(color), 0.05f);
    easel.Fill({at, Vec2(0), radius}, color);
    easel.Fill({at + Vec2(-0.25f, 0.3f) * radius, Vec2(0), radius * 0.4f}, Lerp(color, kWhite, 0.22f));
}

}  // namespace

// Takes the grid to reach as far below 0 as above. With max 10 that is 21 cells and 3 of margin:
// 24 units, or 480 pixels.
Vec2 PictureSize(const Place& city) {
    return Vec2(city.grid.Range().max * 2 + 1) + 2 * kMargin;
}

void CheckPlaceLabels(const Place& city) {
    const Vec2 reach = PictureSize(city) / 2.0f - kLabelReach;
    for (auto named = city.named.begin(); named != city.named.end(); ++named) {
        const std::string& label = named->data.label;
        if (label.empty()) named->where.Fail("a place's label cannot be empty");
        if (glm::any(glm::greaterThan(glm::abs(named->At()), reach)))
            named->where.Fail("'{}' would stand off the map", label);
        // Looks only at the places before this one, so the second of two equal labels is blamed.
        if (std::any_of(city.named.begin(), named, [&](const NamedPlace& other) { return other.data.label == label; }))
            named->where.Fail("'{}' is on this city's map twice", label);
    }
}

Bitmap PaintCity(const Place& city, const MapKit& kit, const MapLayoutDataConfig& layout) {
    Easel easel(PictureSize(city));
    PaintGround(easel, city.grid, city.theme->data);

    std::vector<MapLayoutDecorGODataConfig> decor = layout.mapDecorGODatas;
    // Highest z first, so props further down the picture overlap those behind them. Equal ones
    // keep the layout's order.
    std::ranges::stable_sort(decor, std::greater(), [](const auto& piece) { return piece.localPosition.z; });
    for (const auto& piece : decor) {
        // Decor with no entry in the kit, or with no map colour, is left off the picture.
        const auto kind = kit.props.find(piece.key);
        if (kind != kit.props.end() && kind->second.mapColor)
            PaintProp(easel, FromAbove(piece.localPosition), kind->second);
    }
    for (const PlacedArea& area : city.areas) {
        if (area.Is(SpecialAreaType::MoveIndoor)) continue;
        easel.FillOutlined({area.At(), Vec2(0), 0.5f}, kGold);
        easel.Fill({area.At(), Vec2(0), 0.2f}, kCream);
    }
    return easel.Framed();
}

}  // namespace wt::content
