/*
 * Lays out the screens that end a battle: catching, the caught or released monster, a trainer's
 * defeat and the player's own. Each layout is a layer with a banner at the top and a sheet of
 * controls at the bottom, put together from the small helpers below. Into() stores a widget in a
 * field of the panel, and this is how the panel's code later fills texts, swaps icons and shows or
 * hides parts. Many texts and icons are therefore left empty here, and alternative halves of a
 * screen are built together.
 */
#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/monsters/screens/results/catch_panel.h"
#include "game/monsters/screens/results/result_panels.h"
#include "game/monsters/screens/results/result_parts.h"
#include "game/shop/pack_shop/box_panels.h"
#include "game/ui/kit/kit.h"
#include "game/ui/overlays/title_panel.h"

namespace wt {

using namespace kit;

namespace {

// Leaves one margin free on either side of the screen.
constexpr float kSheetWidth = theme::kWidth - 2 * theme::kMargin;

/// A panel along the bottom, which leaves the arena in view.
Widget Sheet(Children children) {
    return Panel(children).Width(kSheetWidth).Pad(28, 32, 28, 40).At(Anchor::Bottom, 0, theme::kMargin).PopIn();
}

// The offset is negative because y grows upward here, so the banner hangs 130 units below the top
// edge.
Widget Banner(const char* title, Color color, TitlePanel::Mood mood = TitlePanel::Mood::Cheerful) {
    return Make<TitlePanel>(title, color, TitlePanel::kBannerScale, TitlePanel::kQuickEntranceSeconds, mood)
        .At(Anchor::Top, 0, -130);
}

// `row` must be a field of the panel, since it is filled here and used later to set the amount.
// `giftBox` decides whether a tap opens the trainer's box or claims the row.
Widget RewardRow(const char* icon, Ref<EndgameRewardPanel>& row, bool giftBox = false) {
    return Make<EndgameRewardPanel>(icon, giftBox).Into(row);
}

// Shared by the two winning panels. "x3" is plain text, so it has to be changed together with the
// factor that the panels pay by.
Widget ClaimButtons(Action onContinue, Action onTriple) {
    return Row(AdButton("Claim x3").Width(450).OnClick(std::move(onTriple)),
               Button("Continue").Width(450).OnClick(std::move(onContinue)));
}

// The value starts empty and is written when a caught monster is shown. Wide lets the four stats
// share the row evenly.
Widget Stat(Sprite icon, std::string name, Ref<ui::Text>& value) {
    return Well(Icon(std::move(icon), 76), Label("", 48).Wide().Height(58).Into(value), Note(std::move(name)))
        .Gap(2)
        .Pad(8, 16)
        .Wide();
}

// Describes one ball in the shop of the catch panel, with its parts stored in `ball` for later
// updates. The name and the icon come from the item's asset, while rate, limit and count are
// filled in by the panel.
Widget BallCard(CatchPanel::Ball& ball, int itemId, Color color) {
    const ItemAsset& item = AssetManager::GetItemAsset(itemId);
    // The count chip goes into two fields, one to change its text and one to show or hide the
    // whole chip. The ad icon sits at nearly the same spot, so the two would overlap if both were
    // shown. The grey plate covers the full card to mark it as empty.
    return Card(Label(item.name, 36).Wide().Height(48), Icon(item.icon, 150),
                Label("", theme::kTextBadge).Wide().Height(54).Into(ball.rateTxt),
                Note("").FontSize(theme::kTextBadge).Into(ball.limitTxt))
        .Tint(theme::Pale(color, 0.78f))
        .Width(308)
        .Pad(10, 20, 10, 30)
        .Gap(6)
        .With(Chip("0", theme::kNight).At(Anchor::Center, 84, -12).Into(ball.countTxt).Into(ball.countObj))
        .With(Icon("ad", 76).At(Anchor::Center, 84, -4).Into(ball.adsObj))
        .With(Plate(theme::kMuted.WithAlpha(0.35f)).Fill().Into(ball.empty));
}

}  // namespace

// Holds two steps in one layer: the question whether to catch, then the choice of a ball. Neither
// is hidden here, so the panel's own code has to pick the one in view. Each ball card is a button
// as a whole, and its reference is kept beside the card's other parts.
Widget CatchPanel::Layout() {
    return Layer(
        Sheet({Label("It is worn out. Catch it?", theme::kTextLarge),
               Row(Button("Release", theme::kOrange).Width(380).OnClick(this, &CatchPanel::OnClick_Release),
                   Button("ball_teal", "Catch").Width(520).OnClick(this, &CatchPanel::OnClick_Catch).Into(catchBtn))})
            .WaitsUnderTaps()  // It comes up where Attack stood.
            .Into(panel1),
        Sheet({Row(BackButton().OnClick(this, &CatchPanel::OnClick_BackPanel1),
                   Label("Choose a ball", theme::kTextLarge).Wide(),
                   MenuButton("ball_gold", "More", theme::kPink, 132)
                       .Name("OfferBall")
                       .OnClick(this, &CatchPanel::OnClick_OfferBall))
                   .Wide(),
               Row(BallCard(normalBall, ItemID::Ball_0, theme::kTeal)
                       .Name("NormalBall")
                       .OnClick(this, &CatchPanel::OnClick_NormalBall)
                       .Into(normalBall.button),
                   BallCard(speciaBall, ItemID::Ball_1, theme::kAd)
                       .Name("SpecialBall")
                       .OnClick(this, &CatchPanel::OnClick_SpecialBall)
                       .Into(speciaBall.button),
                   BallCard(epicBall, ItemID::Ball_2, theme::kGold)
                       .Name("EpicBall")
                       .OnClick(this, &CatchPanel::OnClick_EpicBall)
                       .Into(epicBall.button))
                   .Gap(14)})
            .Into(panel2));
}

// The wallpaper covers the arena, as the monster is shown on the preview stage instead. Name,
// level, icon and stats are blank until ShowCaught writes them.
Widget MonsterWinPanel::CaughtLayout() {
    return Layer(
        Wallpaper(theme::kTeal), Stack(Rays(1300), Preview(900), Sparkles(10)).Size(900).At(Anchor::Center, 0, 200),
        Banner("Caught!", theme::kOrange),
        Sheet({Row(Icon({}, 84).Into(typeIcon), Label("", 64).Into(nameTxt), Chip("", theme::kInfo).Into(levelTxt)),
               Row(Stat("stat_attack", "Attack", atkTxt), Stat("stat_health", "Health", healthTxt),
                   Stat("stat_speed", "Speed", speedTxt), Stat("stat_crit", "Crit", critTxt))
                   .Gap(14)
                   .Wide(),
               Button("book", "Add to collection")
                   .Name("Keep")
                   .Width(720)
                   .OnClick(this, &MonsterWinPanel::OnClick_AddToZephdex)}));
}

// Both outcomes are built at once, and Show activates one of them. The farewell half has no
// wallpaper, so the arena stays in view behind its sheet.
Widget MonsterWinPanel::Layout() {
    return Layer(CaughtLayout().Into(catchedObj),
                 Layer(Banner("Farewell!", theme::kTeal),
                       Sheet({Label("You let it go home.", theme::kTextLarge),
                              Row(RewardRow("food", foodRwd), RewardRow("coin", coinRwd)),
                              ClaimButtons([this] { OnClick_Continue(); }, [this] { OnClick_ClaimX3(); })}))
                     .Into(catchFailedObj));
}

// The badge preview starts hidden and appears when Init is told of a badge. Both kinds of gift box
// have a row of their own, of which Enable shows one at most, and the "More" button comes and goes
// with them. The second sheet, for buying boxes, starts hidden and takes the place of the whole
// first layer.
Widget TrainerWinPanel::Layout() {
    return Layer(
        Layer(Banner("Victory!", theme::kOrange), Preview(500).At(Anchor::Center, 0, 260).Into(badgeImg).Hidden(),
              Sheet({Label("Rewards", theme::kTextLarge),
                     Row(RewardRow("food", foodRwd), RewardRow("coin", coinRwd), RewardRow("ball_teal", ballRwd),
                         RewardRow("box_normal", giftBoxRwd, true).Name("GiftBox"),
                         RewardRow("box_rare", giftBoxRareRwd, true).Name("RareGiftBox"),
                         MenuButton("box_normal", "More", theme::kPink, 168)
                             .Name("MoreBoxes")
                             .OnClick(this, &TrainerWinPanel::OnClick_GetGiftBox)
                             .Into(moreBoxes)),
                     Make<RankPointCounter>().Into(rankPoints),
                     ClaimButtons([this] { OnClick_Continue(); }, [this] { OnClick_Claimx3(); })}))
            .Into(rewardScreen),
        GiftBoxLayout().Into(giftBoxPanel).Hidden());
}

Widget TrainerWinPanel::GiftBoxLayout() {
    constexpr int kPrice = GiftItemPanel::kRareBoxDiamonds;
    // The second price is for ten boxes and charges just the paid ones among them: at 100 a box
    // with nine paid, it would come to 900.
    return Sheet({Row(BackButton().Name("CloseGiftBox").OnClick(this, &TrainerWinPanel::OnClick_CloseGiftBox),
                      Label("More boxes", theme::kTextLarge).Wide())
                      .Wide(),
                  Make<GiftItemPanel>(ItemID::Epic_Chest, kPrice, kPrice * GiftItemPanel::kPaidBoxesInTen)});
}

Widget DefeatedPanel::Layout() {
    // The monster stands in the middle of the room between the banner and the sheet, which a tall screen makes taller.
    constexpr float kBannerRoom = 330;
    // Both heights are fixed numbers and are not measured from the banner or the sheet. If the
    // sheet gets taller, this one has to grow too, or the monster will stand behind it.
    constexpr float kSheetRoom = 320;
    // The texts are empty until Enable fills them. The point counter is part of every defeat
    // sheet, and Enable shows it for PvP alone.
    return Layer(Wallpaper(theme::kNight),
                 Stack(Glow(1200, theme::kMuted), Preview(900)).Fill(0, kBannerRoom, 0, kSheetRoom),
                 Banner("Defeated", theme::kDanger, TitlePanel::Mood::Sober),
                 Sheet({Label("", theme::kTextLarge).Name("Cheer").Into(cheerTxt), Paragraph("", 46).Into(adviceTxt),
                        Make<RankPointCounter>().Into(pvpRankPoint),
                        Button("Home").Width(520).OnClick(this, &DefeatedPanel::OnClick_Home)}));
}

}  // namespace wt
