// Texts, icons and decorations.

#include "engine/ui/ui.h"
#include "game/ui/kit/kit.h"
#include "game/ui/kit/parts.h"
#include "game/ui/preview/character_view.h"

namespace wt::kit {

namespace {

// Passed as the corner radius by Disc and Ring whatever their size, so neither has to work out
// half its diameter.
constexpr float kFullyRound = 10000;

// The plate must already have a Box when this step runs, as Get reads it. On a plain box that is
// not hollow, a later Tint recolours the face and leaves this ink outline alone.
Widget Outlined(const Widget& plate, float width) {
    return plate.Do([=](Object& object) {
        auto& box = object.Get<ui::Box>();
        box.outlineWidth = width;
        box.outlineColor = theme::kInk;
    });
}

// One picture serves both ends. The sign in `outwards` pushes the tail away from the banner: Left
// gives x = -76, Right gives x = 76, and both sit 24 lower.
Widget RibbonTail(Color color, Anchor side) {
    const float outwards = side == Anchor::Left ? -1 : 1;
    return Icon("ribbon_tail")
        .Name("Tail")
        .Size(118, 92)
        .Tint(theme::Shade(color))
        .At(side, outwards * 76, -24)
        .Do([=](Object& object) {
            // Left scales by 1 and shows the art as drawn; right scales by -1 and mirrors it.
            object.SetLocalScale({-outwards, 1, 1});
        });
}

}  // namespace

// The step only reads its captured text, so one description can be built many times with the same
// words.
Widget Label(std::string text, float size) {
    return Widget("Label").Do([text = std::move(text), size](Object& object) {
        auto& label = object.Add<ui::Text>();
        label.color = theme::kInk;
        label.minFontSize = theme::kTextLeast;
        label.SetFontSize(size);
        label.SetText(text);
    });
}

Widget Paragraph(std::string text, float size) {
    return Label(std::move(text), size).Wide();
}

Widget Note(std::string text) {
    return Label(std::move(text), theme::kTextSmall).Tint(theme::kInkSoft);
}

// These settings run after Label's step and so replace its ink colour with white. The outline
// width is chosen here from `size`; a later FontSize changes the letters but not that choice.
Widget Caption(std::string text, float size) {
    return Label(std::move(text), size).Do([size](Object& object) {
        auto& label = object.Get<ui::Text>();
        label.color = kWhite;
        label.outlineColor = theme::kInk;
        label.outlineWidth = size < theme::kTextLarge ? 0.14f : 0.115f;
        label.shadowDrop = 0.06f;
    });
}

Widget Title(std::string text) {
    return Caption(std::move(text), theme::kTextTitle).Name("Title");
}

// FontSize(60) replaces the title's size, while the outline stays the one picked for kTextTitle.
// Both tails are built before the banner, so they come first among the siblings.
Widget Ribbon(std::string text, Color color) {
    constexpr float kHeight = 116;
    const Widget banner = Skinned(Row(Title(std::move(text)).FontSize(60).Tall()), color, 10).Pad(72, 6, 72, 16);
    return Stack(RibbonTail(color, Anchor::Left), RibbonTail(color, Anchor::Right), banner.Radius(26).Grow())
        .Name("Ribbon")
        .Height(kHeight);
}

// Tint finds the pill's own graphic before it would look for a text inside, so `color` goes to the
// plate and not to the caption.
Widget Chip(std::string text, Color color, float size) {
    return Outlined(Pill(Caption(std::move(text), size)), 5).Name("Chip").Tint(color).Pad(20, 7);
}

// The size is only a start: steps run in order, so a later Size or Fill, as in RibbonTail and
// Slot, replaces it. With blocksHits off, the picture takes no taps from what it decorates.
Widget Icon(Sprite sprite, float side) {
    return Widget("Icon").Size(side).Do([sprite = std::move(sprite)](Object& object) {
        auto& image = object.Add<ui::Image>();
        image.sprite = sprite;
        image.blocksHits = false;
    });
}

// Everything follows the letter size: at 40 the icon is 60 wide and the gap is 10.
Widget Amount(Sprite icon, std::string text, float size) {
    return Row(Icon(std::move(icon), size * 1.5f), Caption(std::move(text), size)).Name("Amount").Gap(size / 4);
}

Widget Disc(Color color, float diameter) {
    return Plate(color, kFullyRound).Name("Disc").Size(diameter);
}

// Grow together with At stretches the ring over its whole parent, outside any row or column.
// Because the box is hollow, a later Tint recolours the outline too.
Widget Ring(Color color, float thickness) {
    return Plate(color, kFullyRound).Name("Ring").Grow().At(Anchor::Center).Do([=](Object& object) {
        auto& box = object.Get<ui::Box>();
        box.hollow = true;
        box.outlineWidth = thickness;
        box.outlineColor = color;
    });
}

Widget Divider() {
    return Plate(theme::kInk.WithAlpha(0.1f)).Name("Divider").Height(5).Wide();
}

Widget Slot(Sprite icon, std::string amount, float side) {
    const float inset = side * 0.1f;
    // The amount sits on a dark badge in the picture's corner, as on a store's tile, so that no letter lies on the art.
    // It hangs over the frame's foot: in a small slot a badge inside it would hide the lower half of the picture.
    constexpr float kBadgeHang = 8;
    // Must be read before `amount` is moved into the chip below.
    const bool counted = !amount.empty();
    // For a side of 100 the inset is 10 on three sides and 16 at the foot, which leaves 80 x 74
    // for the picture.
    const Widget content = Stack(Icon(std::move(icon)).Fill(inset, inset, inset, inset + 6),
                                 Chip(std::move(amount), theme::kNight).At(Anchor::BottomRight, 6, -kBadgeHang));
    // The chip is built even without an amount and merely switched off, so ItemSlot holds a badge
    // and a text that can be filled later. FindDeep relies on the name that Chip gives itself.
    return Skinned(content, theme::kPaper, 8).Name("Slot").Size(side).Do([counted](Object& object) {
        auto& slot = object.Add<ItemSlot>();
        slot.skin = object.Get<Skin>();
        slot.icon = object.FindInChildren<ui::Image>();
        slot.amount = object.FindInChildren<ui::Text>();
        slot.badge = object.FindDeep("Chip");
        slot.badge->SetActive(counted);
    });
}

namespace {

// Get looks for an Image on the object itself, so the widget passed in has to be an Icon or
// something built on one.
Widget Decoration(Widget widget) {
    return widget.Do([](Object& object) { object.Get<ui::Image>().decoration = true; });
}

}  // namespace

Widget Rays(float diameter, Color color) {
    return Decoration(Icon("rays", diameter).Name("Rays").Tint(color).At(Anchor::Center).Spin());
}

Widget Glow(float diameter, Color color) {
    return Decoration(Icon("glow", diameter).Name("Glow").Tint(color).At(Anchor::Center));
}

Widget Sparkles(int count) {
    // Steps of the golden angle spread any number of them evenly, and leave the middle free.
    constexpr float kGoldenTurn = 0.381966f;
    // For i = 0 the angle is a tenth of a turn, 36 degrees, and the radius 0.38, so the spot is
    // about (0.81, 0.72) of the parent. The radius reaches at most 0.5, which keeps each centre
    // within the parent.
    const auto sparkle = [](int i) {
        const float angle = (i * kGoldenTurn + 0.1f) * 2 * kPi;
        const Vec2 spot = Vec2(0.5f) + Vec2(std::cos(angle), std::sin(angle)) * (0.38f + 0.06f * (i % 3));
        return Decoration(Icon("sparkle", 44.0f + 14 * (i % 3)))
            .Tint(i % 2 ? theme::kOrange : theme::kGold)
            .Add<Twinkling>(i * 0.29f)
            .Do([spot](Object& object) { object.Get<ui::Rect>().SetAnchor(spot); });
    };
    return Widget("Sparkles").Fill().With(Each(count, sparkle));
}

Widget Lock() {
    return Icon("lock", 72).Name("Lock").At(Anchor::TopRight, 18, 20);
}

// The offset pushes the dot out past the corner, and the small pale disc lies up and left of its
// middle as a highlight.
Widget Dot() {
    return Outlined(Disc(theme::kDanger, 48), 5)
        .Name("Dot")
        .With(Disc(kWhite.WithAlpha(0.8f), 11).At(Anchor::Center, -6, 7))
        .At(Anchor::TopRight, 12, 12)
        .Pulse(0.16f);
}

// The texture is asked for when the widget is built, not when it is described.
Widget Preview(float side) {
    return Widget("Preview").Size(side).Do([](Object& object) {
        auto& image = object.Add<ui::RawImage>();
        image.texture = CharacterView::Picture();
        image.blocksHits = false;
    });
}

}  // namespace wt::kit
