/*
 * Builds the pieces that several monster screens share, from the card shelf to the lit pedestal on
 * which the preview stands. The functions return descriptions for a layout to place, and keep
 * nothing themselves.
 */
#include "game/monsters/care/care_widgets.h"

#include "engine/ui/ui.h"
#include "game/ui/kit/kit.h"

namespace wt::care {

using namespace kit;

namespace {

// Both shelves go through here, so that the plain and the recycling one have the same padding and
// part name.
Widget Shelf(const Widget& grid) {
    return Panel(grid).Name("Shelf").Pad(14, 14, 14, 22).Grow();
}

}  // namespace

Widget CardShelf() {
    return Shelf(Widening(ScrollGrid(4, kCardSize)));
}

Widget RecyclingCardShelf() {
    return Shelf(Widening(RecyclingGrid(4, kCardSize)));
}

Widget CardPlace() {
    return Stack(Plate(theme::kSand).Fill(6).With(Icon("paw", 96).Alpha(0.35f))).Size(kCardSize.x, kCardSize.y);
}

Widget SelectionMark() {
    return Ring(theme::kOrange, 12).Name("Selected").Radius(40).Fill(-8).Pulse(0.02f).Hidden();
}

Widget Showcase(float side, float zoom) {
    constexpr float kFloor = 0.33f;  // Below the middle of the picture, as a share of its side.
    // Discs squashed into ellipses, where the stage has its floor.
    const auto step = [side](Color color, float width, float drop) {
        return Disc(color, side * width).At(Anchor::Center, 0, -side * (kFloor + drop)).Do([](Object& disc) {
            disc.SetLocalScale({1, 0.24f, 1});
        });
    };
    // Stacked from back to front: glow, shadow, rim, top, then the picture. Enlarging the picture
    // about its middle would push the feet down, so it is raised by the difference. With side 680
    // and zoom 1.4 the feet would lie 314 below the middle; raised by 90 they stay at 224, which
    // is 0.33 of the side.
    return Stack(Glow(side * 1.15f, kWhite.WithAlpha(0.75f)), step(theme::kInk.WithAlpha(0.2f), 0.8f, 0.045f),
                 step(theme::Shade(theme::kSand), 0.72f, 0.03f), step(theme::kCream, 0.72f, 0),
                 Preview(side * zoom).At(Anchor::Center, 0, side * kFloor * (zoom - 1)).Do([](Object& picture) {
                     picture.Get<ui::RawImage>().blocksHits = false;
                 }))
        .Name("Showcase")
        .Size(side);
}

Widget StatIcon(int stat, float side) {
    // `stat` indexes this list unchecked, so it must be 0 to 3. The order must stay that of
    // `StatName` and `StatsOf`, or icons and numbers no longer match.
    static constexpr const char* kIcons[] = {"stat_attack", "stat_health", "stat_speed", "stat_crit"};
    return Icon(kIcons[stat], side);
}

const char* StatName(int stat) {
    static constexpr const char* kNames[] = {"Attack", "Health", "Speed", "Crit"};
    return kNames[stat];
}

Widget Burst(const char* icon, int count, float speed, float rate) {
    return Widget("Burst").Size(40).Hidden().Do([=](Object& object) {
        auto& particles = object.Add<ui::Particles>();
        particles.sprite = icon;
        particles.burst = count;
        particles.rate = rate;
        // Speeds spread from 40% of `speed` up to all of it, and gravity scales with it too: 1100
        // gives 440 to 1100, with a gravity of 770.
        particles.speed = {speed * 0.4f, speed};
        particles.gravity = speed * 0.7f;
        particles.seconds = {0.5f, 1};
        particles.size = {30, 64};
    });
}

}  // namespace wt::care
