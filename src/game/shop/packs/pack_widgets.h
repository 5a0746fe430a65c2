#pragma once

#include "game/shop/packs/pack.h"
#include "game/shop/packs/ride_preview.h"
#include "game/ui/kit/kit.h"

/// The pieces that the pack shop and the offers dress their windows with.
namespace wt::pack_look {

Sprite IconOf(const PackRow& row);

/// A pile of one picture, of `size` 0 (a single one) to 5.
kit::Widget Heap(const Sprite& icon, int size, float side);
/// The pack's star: its ride turning on the stage, its monster, or a pile of what it holds.
kit::Widget Hero(const Pack& pack, float side, UIOfferType::TypeOfUI place = UIOfferType::TypeOfUI::Offer);
/// A lit, coloured window around a picture. Give it a size. Its twinkles keep `sparkleFoot` units clear of its foot.
kit::Widget Showcase(Color color, float raysDiameter, const kit::Widget& picture, float sparkleFoot = 0);
/// The rows as slots, in centred lines.
kit::Widget Contents(const std::vector<PackRow>& rows, int perLine, float slotSide);
/// Named "Buy"; it shows the store's price.
kit::Widget BuyButton(ShopProductNames product);
/// How many lines of slots `Display` lays the pack's goods out in.
int ContentLines(const Pack& pack);
/// A popup's picture, blurb and contents.
kit::Widget Display(const Pack& pack, float height);
/// Paints the pack's star ahead, when it is a monster, as large as `Hero` shows it at `side` units on the canvas of
/// `shownUnder`. A large portrait takes longer than a frame to paint, so a popup that opens on one paints it early.
void PaintHeroAhead(const Pack& pack, float side, const Object& shownUnder);
/// How large, in units, `Display` shows that picture.
constexpr float HeroSide(float height) {
    return height * 0.95f;
}

}  // namespace wt::pack_look
