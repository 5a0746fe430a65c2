/*
 * Lays out the upgrade screen and its parts: the monster cards, the portrait with stats and
 * skills, the trough with the bar and its buttons, and the release dialog. Widgets are bound to
 * component fields as they are described, and taps lead to the components' own methods. The cards
 * sit in a recycling grid, which asks the screen to fill a card for a slot. Popups and the tap
 * blocker hang on the screen itself, above the panels that use them.
 */
#include "engine/ui/audit/bubble.h"
#include "engine/ui/ui.h"
#include "game/monsters/body/stage_marks.h"
#include "game/monsters/care/care_widgets.h"
#include "game/monsters/care/skill_popup.h"
#include "game/monsters/care/upgrade/fragmentation_panel.h"
#include "game/monsters/care/upgrade/upgrade_monster_panel.h"
#include "game/monsters/care/upgrade/upgrade_screen.h"
#include "game/monsters/care/upgrade_display_panel.h"
#include "game/ui/kit/kit.h"

namespace wt {

using namespace kit;
using namespace care;

namespace {

// Shared by the upgrade panel and the notice that stands in for it when there are no monsters, so
// the shelf below keeps its place whichever is shown.
constexpr float kPanelHeight = 1090;
/// Round the monster on its stand, in the middle of the showcase: what a lesson's hint keeps off.
constexpr Vec2 kSubjectSize{420, 380};

/// Stays in colour while it is locked.
void NeverGrey(Object& button) {
    button.Get<ui::Button>().greyWhenOff = false;
}

Widget CardStat(const Widget& icon, Ref<ui::Text>& value) {
    return Row(icon, Caption("", theme::kTextBadge).Into(value)).Gap(6).Height(48);
}

/// A verb over an amount that ends in an inline sprite.
Widget CostButton(const char* verb, Color color, const char* amount) {
    // The amount is named "Cost" so that a caller can bind it with a second `Into`. The button is
    // named after its verb unless the caller renames it.
    return ButtonOf(color, Column(Caption(verb, 36), Caption(amount, 44).Name("Cost")).Gap(0))
        .Name(verb)
        .Height(144)
        .Wide();
}

}  // namespace

// Apart from the hollow, everything hangs on `card`. Switching that one object off leaves an empty
// place in the grid, with no need to hide the parts one by one.
Widget UpgradeMonsterCard::Layout() {
    const Widget stats =
        Column(CardStat(StatIcon(0, 34).Into(iconStatAttack), atkStatTxt), CardStat(StatIcon(1, 34), healthStatTxt))
            .Gap(0);
    return CardPlace()
        .With(Icon({})
                  .Fill(-4)
                  .Do([](Object& frame) { frame.Get<ui::Image>().keepAspect = false; })
                  .Into(card)
                  .With(Icon({}, 150).At(Anchor::Top, 0, -10).Into(icon))
                  .With(Plate(theme::kInk.WithAlpha(0.85f), 18)
                            .Name("Stats")
                            .Size(180, 96)
                            .At(Anchor::Bottom, 0, 14)
                            .With(stats))
                  .With(SelectionMark().Fill().Into(selected))
                  .With(LevelTag(levelTxt).At(Anchor::TopLeft, 4, -2))
                  .With(StageMarks(levelIcon, 60).At(Anchor::TopRight, -2, 0))
                  // On the card's edge, over its stats and under its stage marks, rather than on the stats' corner.
                  .With(Dot().At(Anchor::Right, 10, 28).Into(upgradeNotify)))
        .OnClick(this, &UpgradeMonsterCard::OnClick)
        .Do(NeverGrey)
        .Into(button);
}

// The upper half of the panel. The burst and the showcase share the offset of -100 to the left and
// have to move together, or the stars no longer start behind the monster. The burst is listed
// first, which puts it at the back.
Widget UpgradeMonsterPanel::Portrait() {
    // Rows are built in the order of `StatsOf`, and their texts enter the lists in that order, so
    // index 2 is speed in `statTxts` and in `statAddTxts`. The gain lies over the row's corner and
    // starts hidden, so showing it does not shift the row.
    const auto stat = [this](int i) {
        return Row(StatIcon(i, 64), Column(Note(StatName(i)).Align(Anchor::Left).Wide(),
                                           Label("", 44).Align(Anchor::Left).Wide().Into(statTxts))
                                        .Gap(0)
                                        .Wide())
            .Gap(12)
            .Wide()
            .With(
                Label("", 38).Tint(theme::Shade(theme::kGo)).At(Anchor::BottomRight, 4, 0).Into(statAddTxts).Hidden());
    };
    // The lock is a grey icon of the button's own size laid over it, with the padlock as its
    // child. Hiding the lock uncovers the skill and takes the padlock with it.
    const auto skill = [this](int i) {
        const Widget lock =
            Icon({}, theme::kTap).Tint(theme::kMuted).Do([](Object& icon) { icon.Get<ui::Image>().greyscale = true; });
        return Make<SkillButtonUI>()
            .Name("Skill" + std::to_string(i + 1))
            .Into(skillButtonUI)
            .With(lock.Into(lockSkillImg).With(Icon("lock", 56).At(Anchor::BottomRight, 6, -6)));
    };
    // The check mark is a child of the follow button and is bound on its own, so it can be
    // switched without touching the button.
    const Widget actions = Column(MenuButton("paw", "Follow", theme::kInfo, 132)
                                      .With(Icon("check", 64).At(Anchor::TopRight, 18, 18).PopIn().Into(followToggle))
                                      .OnClick(this, &UpgradeMonsterPanel::OnClick_Follow),
                                  MenuButton("action_exit", "Release", theme::kCream, 132)
                                      .OnClick(this, &UpgradeMonsterPanel::OnClick_Fragmentation)
                                      .Into(fragmentationButton))
                               .Gap(44);
    // The stars of a level-up fly out from behind the monster, so that they never hide its face.
    return Stack(Burst("star", 36, 1100).At(Anchor::Center, -100, -80).Into(levelUpEffect),
                 Showcase(680, kMonsterZoom)
                     .At(Anchor::Bottom, -100, -14)
                     .With(Widget("Subject")
                               .Size(kSubjectSize.x, kSubjectSize.y)
                               .At(Anchor::Center, 0, 40)
                               .Add<ui::KeepClear>()),
                 Row(Icon({}, 84).Into(genIcon), Title("").Into(nameTxt), StageMarks(levelIcons, 76))
                     .Gap(16)
                     .At(Anchor::Top),
                 actions.At(Anchor::TopLeft, 0, -120),
                 Panel(Each(4, stat))
                     .Gap(6)
                     .Pad(22, 22, 22, 32)
                     .Width(300)
                     .At(Anchor::TopRight, 0, -110)
                     .PopIn()
                     .Into(statAnimator),
                 Row(Each(2, skill)).Gap(18).At(Anchor::BottomRight, -10, 14))
        .Grow();
}

// The lower half of the panel: the level and the bar, a hidden note, and the row of buttons.
Widget UpgradeMonsterPanel::Trough() {
    const Widget level =
        Stack(Disc(theme::kInk, 136), Disc(theme::kInfo, 124), Caption("Lv.", 30).At(Anchor::Top, 0, -12),
              Caption("", 54).Size(116, 68).At(Anchor::Bottom, 0, 22).Into(levelTxt))
            .Name("Level")
            .Size(136);
    // `FeedPoint` has no size and marks the spot at which thrown tokens land; `Throw` steers by
    // its position and `Land` shows its effect there. The font size is set through `progressBar`,
    // so that field has to be bound before the step that uses it.
    const Widget bar = Bar()
                           .Height(68)
                           .Width(kBarWidth)
                           .Into(progressBar)
                           .Do([this](Object&) { progressBar->label->SetFontSize(theme::kTextBody); })
                           .With(Widget("FeedPoint").Size(0).Into(feedPos));
    // On the buttons with a price, the first `Into` binds the button and the second the "Cost"
    // text inside it. Feed and Evolve also have a handler for refused taps, where the panel can
    // say why nothing happened. "Feed all" and "Level up" are given names without a space, in
    // place of the ones taken from their captions.
    return Panel(Row(level, Column(bar, Label("", 36).Into(evoTxt)).Gap(10)),
                 Note("").Name("TroughNote").Wide().Into(troughNote).Hidden(),
                 Row(CostButton("Feed", theme::kGo, "x1<sprite=0>")
                         .OnClick(this, &UpgradeMonsterPanel::OnClick_Feedx1)
                         .OnRefused(this, &UpgradeMonsterPanel::OnRefused_Feed)
                         .Into(feedx1Btn)
                         .Into(feedx1Txt, "Cost"),
                     CostButton("Feed all", theme::kOrange, "")
                         .Name("FeedAll")
                         .OnClick(this, &UpgradeMonsterPanel::OnClick_Feedx10)
                         .WaitsUnderTaps()
                         .Into(feedx10Btn)
                         .Into(feedx10Txt, "Cost"),
                     AdButton("Level up")
                         .Name("LevelUp")
                         .Height(144)
                         .Wide()
                         .OnClick(this, &UpgradeMonsterPanel::OnClick_LevelUp)
                         .WaitsUnderTaps()
                         .Into(levelUpBtn),
                     CostButton("Evolve", theme::kPink, "")
                         .With(Sparkles())
                         .PopIn()
                         .OnClick(this, &UpgradeMonsterPanel::OnClick_Evolute)
                         .OnRefused(this, &UpgradeMonsterPanel::OnRefused_Evolve)
                         .WaitsUnderTaps()
                         .Into(evoBtn)
                         .Into(evoCostText, "Cost"))
                     .Height(144)
                     .Wide())
        .Gap(14)
        .Pad(36, 24, 36, 36)
        .Wide();
}

Widget UpgradeMonsterPanel::Layout() {
    // The trough takes the height it needs and the portrait grows into the rest of the fixed
    // total, so a change in the trough's height is taken from the portrait.
    return Column(Portrait(), Trough()).Gap(8).Height(kPanelHeight).Wide();
}

// Starts hidden. The offer is worked out when the dialog is enabled, so its slot has to be set
// before it is shown; the zeros in the gift slots stand until then.
Widget FragmentationPanel::Layout() {
    // The amount is taken by reference, so that the text is bound to the panel's field and not to
    // a copy. Diamonds, food and coins must be paired here with the same fields that `OnEnable`
    // fills.
    const auto gift = [](const char* icon, Ref<ui::Text>& amount) { return Slot(icon, "0", 190).Into(amount); };
    return Dialog({.title = "Release", .color = theme::kDanger, .onClose = [this] { OnClick_Cancel(); }},
                  Stack(Rays(480), Icon({}, 340).Into(portrait).Bob()).Size(340), Paragraph("").Into(question),
                  Well(Row(gift("diamond", diamondCanGet), gift("food", appleCanGet), gift("coin", goldCanGet))).Wide(),
                  Row(Button("Release", theme::kDanger).Name("Confirm").Wide().OnClick([this] { OnClick_Craft(1); }),
                      AdButton("Gifts x2").Name("Double").Wide().OnClick(this, &FragmentationPanel::OnCLick_Craftx2))
                      .Wide())
        .Hidden();
}

// Panel and empty notice are both built, with the notice hidden. The blocker is added last so that
// it covers the popups as well as the page; a release switches it on while the card shrinks.
Widget UpgradeScreen::Layout() {
    return Page(
               {.color = theme::kTeal, .onBack = [this] { OnClick_Back(); }},
               Make<UpgradeMonsterPanel>().Into(monsterPanel),
               Column(Icon("paw", 260), Title("No monsters yet")).Height(kPanelHeight).Wide().Into(emptyPanel).Hidden(),
               RecyclingCardShelf().Into(content, "Content").Into(scrollRect).Into(monsterGrid).Do([this](Object&) {
                   // The grid builds cards from this template for the rows in view and uses them
                   // again as the player scrolls.
                   monsterGrid->item = TemplateOf<UpgradeMonsterCard>();
                   // A card may have shown another monster a moment ago, so `BindCard` has to set
                   // everything that differs between slots, including marks that should be off.
                   monsterGrid->bind = [this](Object& card, int slot) {
                       BindCard(card.Get<UpgradeMonsterCard>(), slot);
                   };
                   monsterGrid->onShape = [this] { FitEmptyPlaces(); };
               }))
        .With(Make<SkillPopup>().Do([this](Object& popup) { monsterPanel->skillPopup = popup.Get<SkillPopup>(); }))
        .With(Make<FragmentationPanel>().Into(fragmentationPanel))
        .With(Make<UpgradeDisplayPanel>(&UpgradeDisplayPanel::OnClick_Next).Into(displayPanel))
        .With(Widget("Blocker").Fill().Blocks().Into(dontClick).Hidden());
}

}  // namespace wt
