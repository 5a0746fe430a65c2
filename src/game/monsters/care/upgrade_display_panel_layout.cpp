/*
 * Builds the widget tree that both celebrations share and stores its parts in the panel's fields,
 * through which the shows later switch them and fill in their texts. Places are measured from the
 * centre with y upwards: title at the top, stage in the middle, one information panel below it and
 * the Next button at the bottom. The texts that depend on the monster or the egg start empty.
 */
#include "engine/render/pictures/shapes.h"
#include "engine/ui/ui.h"
#include "game/monsters/care/care_widgets.h"
#include "game/monsters/care/upgrade_display_panel.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace kit;
using namespace care;

namespace {

constexpr float kTitleY = 740;
constexpr float kTitleHeight = 250;
// The lower edge of the title box less a gap of 20: 740 - 125 - 20 = 595. It follows the title if
// that is moved or resized.
constexpr float kUnderTheTitle = kTitleY - kTitleHeight / 2 - 20;
constexpr float kStageY = 180;

/// Confetti that falls across the whole width from under the title, so that it never hides its words. It lies on the
/// stage, behind the monster.
Widget Shower() {
    // The shower is a child of the stage, whose centre lies at 180, so the height of 595 becomes
    // 595 - 180 = 415 here.
    return Widget("Shower")
        .Size(theme::kWidth, 20)
        .At(Anchor::Center, 0, kUnderTheTitle - kStageY)
        .Do([](Object& object) {
            auto& paper = object.Add<ui::Particles>();
            paper.sprite = Shapes::Square();
            paper.colors = {theme::kGold, theme::kPink, theme::kInfo, theme::kGo, theme::kOrange, kWhite};
            // The burst fills the air at once and the rate keeps it filled: 16 a second, living 2
            // to 3 seconds, leave about 40 pieces falling.
            paper.burst = 50;
            paper.rate = 16;
            paper.direction = {240, 300};
            paper.speed = {200, 800};
            paper.gravity = 160;
            paper.seconds = {2, 3};
            paper.size = {18, 34};
        });
}

}  // namespace

// The handler is the one difference between the tree of an evolution and that of a hatching. The
// tree has to be built before either show starts, because the shows use the stored parts without
// testing them.
Widget UpgradeDisplayPanel::Layout(void (UpgradeDisplayPanel::*onNext)()) {
    // The index ties icon, name and label together: the label of row i must become statTxts[i],
    // the place where the panel writes stat i.
    const auto stat = [this](int i) {
        return Row(StatIcon(i, 64), Note(StatName(i)), Label("", 46).Align(Anchor::Right).Wide().Into(statTxts))
            .Gap(14)
            .Wide();
    };
    // The glow, the sparks and the stars come out from behind the monster, so that none of them hides its face.
    const Widget stage = Stack(Rays(1500).Into(evoP2),
                               Stack(Glow(1300, theme::Pale(theme::kGold, 0.7f)).Pulse(0.25f),
                                     Burst("sparkle", 0, 900, 50).Hidden(false))
                                   .At(Anchor::Center, 0, -140)
                                   .Alpha(0.8f)
                                   .Into(evoP1),
                               Burst("sparkle", 24, 900).Into(evoStart), Burst("star", 60, 1700).Into(explosion),
                               Shower().Into(rainbowShower), Showcase(960, kMonsterZoom))
                             .Size(960)
                             .At(Anchor::Center, 0, kStageY);
    // Takes the same place and width as the stats panel. The two do not overlap because Hatch
    // hides this one before Celebrate shows the other.
    const Widget egg = Panel(Row(Icon({}, 150).Into(eggIcon), Column(Label("", theme::kTextLarge).Into(eggNameTxt),
                                                                     Note("Something stirs inside..."))
                                                                  .Gap(8)
                                                                  .Align(Anchor::Left)
                                                                  .Wide())
                                 .Gap(30)
                                 .Wide())
                           .Name("Egg")
                           .Width(860)
                           .At(Anchor::Center, 0, -510)
                           .PopIn()
                           .Into(eggPanel);
    // The holder can be hidden apart from the stats beside it, for a hatchling at stage 0.
    const Widget skill = Well(Icon({}, 150).Into(skillImg), Label("New skill", 36)).Gap(10).Into(skillHolder);
    // Later children lie over earlier ones, so the wallpaper comes first and the stage stays
    // behind the texts. The caption is stored twice, as a text to write and as an object to
    // switch.
    return Layer(Wallpaper(theme::kNight), stage,
                 Caption("", 64)
                     .Size(960, kTitleHeight)
                     .At(Anchor::Center, 0, kTitleY)
                     .PopIn()
                     .Into(titleText)
                     .Into(title),
                 Panel(Row(Column(Each(4, stat)).Gap(8).Wide(), skill).Gap(36).Wide())
                     .Width(860)
                     .At(Anchor::Center, 0, -510)
                     .PopIn(0.15f)
                     .Into(statsPanel),
                 egg,
                 Button("Next").Width(440).At(Anchor::Center, 0, -820).PopIn(0.3f).OnClick(this, onNext).Into(nextBtn))
        .Hidden();
}

}  // namespace wt
