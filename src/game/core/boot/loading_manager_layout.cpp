/*
 * Builds the loading screen as one tree of kit widgets, from the backdrop through the hills and
 * starters to the bar and its captions. Into ties the runner, the bar's fill and two of the
 * captions to members of the loading manager, so that its other code can reach them afterwards.
 */
#include "engine/anim/portraits.h"
#include "engine/ui/ui.h"
#include "game/core/boot/loading_manager.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace kit;

namespace {

constexpr float kBarWidth = 800;
constexpr float kBarHeight = 40;

Widget Starter(const char* model, float side) {
    return Icon(Portraits::Get(model), side).Bob(side / 40);
}

// Takes the height of the hilltop rather than of the centre: a top of -110 with a diameter of 3600
// puts the centre at -110 - 1800 = -1910.
Widget Hill(Color color, float diameter, float x, float top) {
    return Disc(color, diameter).At(Anchor::Center, x, top - diameter / 2);
}

// With the pivot in the middle of the left edge, a change of the fill's width moves its right end
// alone.
void PivotAtLeftEnd(Object& object) {
    auto& rect = object.Get<ui::Rect>();
    rect.SetPivot({0, 0.5f});
    rect.SetAnchoredPosition({0, 0});
}

}  // namespace

Widget LoadingManager::Layout() {
    // Hangs on the right end of the fill, as its child, and so travels along as the bar fills.
    const Widget runner = Stack(Starter(kRunnerModel, 150)).Size(150).At(Anchor::Right, 60, 85).Into(monsterRunImg);
    const Widget fill = Plate(theme::kGold, kBarHeight / 2).Size(kBarWidth, kBarHeight).At(Anchor::Left);
    const Widget bar =
        Stack(Plate(theme::kInk, kBarHeight).Fill(-10), fill.With(runner).Do(PivotAtLeftEnd).Into(progressBar.image))
            .Size(kBarWidth, kBarHeight);

    return Layer(Wallpaper(theme::kInfo), Rays(1900).At(Anchor::Center, 0, 60),
                 Hill(theme::Shade(theme::kGo), 1900, -620, -20), Hill(theme::Shade(theme::kGo), 1700, 640, -60),
                 Hill(theme::kGo, 3600, 0, -110), Icon("logo").Size(940, 280).At(Anchor::Center, 0, 600).PopIn(),
                 Caption("Every path leads to a new friend", theme::kTextLarge).At(Anchor::Center, 0, 410),
                 Starter("monsters/2-0", 400).At(Anchor::Center, -330, -40),
                 Starter("monsters/16-0", 400).At(Anchor::Center, 330, -50),
                 Starter("monsters/10-0", 500).At(Anchor::Center, 0, -110), Sparkles(9), bar.At(Anchor::Bottom, 0, 260),
                 Caption("Loading...").At(Anchor::Bottom, 0, 170).Into(progressBar.text),
                 Caption("", theme::kTextSmall).Width(500).At(Anchor::Bottom, 0, 50).Into(mVersion));
}

}  // namespace wt
