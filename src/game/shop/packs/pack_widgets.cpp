/*
 * Turns a pack's rows into widgets: each row gives an icon and an amount for the slots, and the
 * rows together decide the large picture above them. That picture follows the first monster or
 * equipment row, and failing that the product and the number of rows. `Display` stacks the picture
 * in its lit window, the blurb and the slots, while `PaintHeroAhead` repeats the same choice of
 * row so that it paints what the picture will need. Nothing is kept between calls but the constant
 * table of pile layouts.
 */
#include "game/shop/packs/pack_widgets.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/events/reward.h"
#include "game/services/store/store.h"

namespace wt::pack_look {

using namespace kit;

namespace {

/// A picture in a pile, in fractions of the pile's side.
struct Piece {
    float x, y, side, degrees;
};

/// Three pictures side by side, the middle one in front.
Widget Trio(Sprite left, Sprite middle, Sprite right, float side) {
    return Stack(Icon(std::move(left), side * 0.5f).Turn(14).At(Anchor::Center, -side * 0.27f, side * 0.1f),
                 Icon(std::move(right), side * 0.5f).Turn(-14).At(Anchor::Center, side * 0.27f, side * 0.1f),
                 Icon(std::move(middle), side * 0.62f).At(Anchor::Center, 0, -side * 0.12f))
        .Size(side);
}

// For a monster `data1` is a level counted from zero, so 4 reads "Lv.5"; for goods other than
// equipment it is a plain count.
std::string AmountOf(const PackRow& row) {
    if (row.isMonster) return fmt::format("Lv.{}", row.data1 + 1);
    // A ride comes one at a time; its picture says what it is.
    return row.bagAssetType == BagAssetType::Equipment ? "x1" : fmt::format("x{}", row.data1);
}

}  // namespace

Sprite IconOf(const PackRow& row) {
    if (row.isMonster) return AssetManager::GetMonsterIcon(row.data0, row.data1);
    return Reward{row.bagAssetType, row.data0, row.data1}.Icon();
}

// `size` indexes the table unchecked, so it must lie in 0..kPackSizes - 1. Sizes 0 to 5 hold 1, 2,
// 3, 4, 6 and 9 pictures, and later entries lie in front of earlier ones.
Widget Heap(const Sprite& icon, int size, float side) {
    // clang-format off
    static const std::vector<Piece> piles[kPackSizes] = {
        {{0, 0, .62f, -6}},
        {{-.16f, .06f, .54f, 14}, {.14f, -.06f, .6f, -10}},
        {{0, .17f, .52f, 0}, {-.2f, -.13f, .54f, 12}, {.2f, -.13f, .54f, -12}},
        {{0, .22f, .48f, 0}, {-.28f, -.04f, .48f, 18}, {.28f, -.04f, .48f, -18}, {0, -.17f, .56f, 0}},
        {{0, .28f, .44f, 0}, {-.18f, .04f, .46f, 10}, {.18f, .04f, .46f, -10}, {-.34f, -.22f, .44f, 18},
         {.34f, -.22f, .44f, -18}, {0, -.23f, .5f, 0}},
        {{-.14f, .3f, .4f, 12}, {.14f, .3f, .4f, -12}, {-.32f, .06f, .42f, 20}, {.32f, .06f, .42f, -20},
         {0, .08f, .46f, 0}, {-.42f, -.22f, .4f, 24}, {.42f, -.22f, .4f, -24}, {-.16f, -.24f, .48f, 8},
         {.16f, -.24f, .48f, -8}},
    };
    // clang-format on
    std::vector<Widget> pieces;
    for (const Piece& piece : piles[size]) {
        pieces.push_back(
            Icon(icon, piece.side * side).Turn(piece.degrees).At(Anchor::Center, piece.x * side, piece.y * side));
    }
    return Stack(Widget(pieces)).Size(side);
}

void PaintHeroAhead(const Pack& pack, float side, const Object& shownUnder) {
    // This test must stay in step with the loop in `Hero`. When the first such row is a ride, the
    // live preview is shown instead and there is no portrait to paint.
    const auto star = std::ranges::find_if(
        pack.rows, [](const PackRow& row) { return row.isMonster || row.bagAssetType == BagAssetType::Equipment; });
    const auto* canvas = shownUnder.FindInParents<ui::Canvas>();
    if (star == pack.rows.end() || !star->isMonster || !canvas) return;
    // Units become pixels here: 450 units at a scale factor of 1.5 are painted 675 pixels wide.
    IconOf(*star).PaintNow(Vec2(side * canvas->ScaleFactor()));
}

Widget Hero(const Pack& pack, float side, UIOfferType::TypeOfUI place) {
    for (const PackRow& row : pack.rows) {
        if (row.isMonster) return Icon(IconOf(row), side).Bob(8);
        if (row.bagAssetType == BagAssetType::Equipment) {
            // Relies on the ride ids following the order of `ViewType`, so RideDragon + 1 gives 1,
            // the fox.
            const auto ride = static_cast<ShopView::ViewType>(row.data0 - EquipmentID::RideDragon);
            return Make<UIOfferType>(ride, place).Size(side);
        }
    }
    if (pack.product == ShopProductNames::remove_ads || pack.product == ShopProductNames::Remove_ads_special) {
        return Icon("no_ads", side * 0.8f).Pulse();
    }
    // From here on the pack must have at least one row, since the first is read unchecked.
    if (pack.rows.size() < 3) return Heap(IconOf(pack.rows[0]), kPackSizes - 1, side * 0.85f).Bob(8);
    if (pack.product == ShopProductNames::Ticket_pack2) return Heap(IconOf(pack.rows[0]), 3, side * 0.9f).Bob(8);
    // The third row takes the middle place, in front of the first two.
    return Trio(IconOf(pack.rows[0]), IconOf(pack.rows[2]), IconOf(pack.rows[1]), side * 0.95f).Bob(8);
}

Widget Showcase(Color color, float raysDiameter, const Widget& picture, float sparkleFoot) {
    const Widget backdrop = Plate(theme::Pale(color, 0.45f)).Fill().Do([color](Object& object) {
        object.Get<ui::Box>().bottomColor = color;
    });
    // The rays are clipped because they may be larger than the window: `Display` makes them 1.5
    // times its height.
    return Stack(backdrop, Layer(Rays(raysDiameter, kWhite.WithAlpha(0.7f))).Clip(), Glow(raysDiameter * 0.6f), picture,
                 Sparkles(5).Fill(0, 0, 0, sparkleFoot));
}

Widget Contents(const std::vector<PackRow>& rows, int perLine, float slotSide) {
    constexpr float kSlotGap = 14;
    std::vector<Widget> lines;
    // `perLine` must be above zero, or `first` would not advance. Five rows at three per line give
    // a line of three and a line of two.
    for (size_t first = 0; first < rows.size(); first += perLine) {
        std::vector<Widget> slots;
        for (size_t i = first; i < std::min(rows.size(), first + perLine); ++i) {
            slots.push_back(Slot(IconOf(rows[i]), AmountOf(rows[i]), slotSide));
        }
        lines.push_back(Row(Widget(slots)).Gap(kSlotGap));
    }
    return Column(Widget(lines)).Gap(kSlotGap);
}

Widget BuyButton(ShopProductNames product) {
    return Button(Store::PriceText(product)).Name("Buy");
}

namespace {

/// Four goods go two by two, so that no line holds one alone.
int PerLine(const Pack& pack) {
    return pack.rows.size() == 4 ? 2 : 3;
}

}  // namespace

int ContentLines(const Pack& pack) {
    const int perLine = PerLine(pack);
    // Rounds up: 5 rows at 3 per line give (5 + 2) / 3 = 2 lines, and an empty pack gives 0.
    return (static_cast<int>(pack.rows.size()) + perLine - 1) / perLine;
}

Widget Display(const Pack& pack, float height) {
    return std::vector<Widget>{
        Showcase(pack.color, height * 1.5f, Hero(pack, HeroSide(height))).Wide().Height(height),
        Paragraph(pack.blurb),
        Contents(pack.rows, PerLine(pack), 170),
    };
}

}  // namespace wt::pack_look
