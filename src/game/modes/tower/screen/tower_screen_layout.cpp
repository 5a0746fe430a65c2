/*
 * Builds the widget tree of the tower screen once and binds its parts to the screen's fields
 * through `Into`. Text and pictures that depend on the tower, floor or tickets start out empty
 * here and are filled in later through those fields. `Layout` stacks the choice of towers, the
 * floor view, the pass, the floor list and two popups in one layer, and shows the choice first.
 * Moving between them is a matter of hiding and showing, so button handlers call screen methods or
 * toggle a bound object.
 */
#include "game/modes/tower/monster_card_tower_pickup.h"
#include "game/modes/tower/rules/tower_rules.h"
#include "game/modes/tower/screen/tower_look.h"
#include "game/modes/tower/screen/tower_rewards.h"
#include "game/modes/tower/screen/tower_screen.h"
#include "game/monsters/screens/battle_widgets.h"
#include "game/ui/audio/audio_manager.h"

namespace wt {

using namespace kit;

namespace {

constexpr Vec2 kChoiceSize{496, 480};
// The height of a badge and the space between two. `Ladder` uses both for the badges and for the
// length of the rail, so the two stay aligned when either value changes.
constexpr float kRung = 80;
constexpr float kRungGap = 24;

/// `action`, after the click sound.
Action Clicking(Action action) {
    // The returned handler owns the moved action, so it can be called long after this function has
    // ended. Buttons attached without this wrapper get no click sound from the layout itself.
    return [action = std::move(action)] {
        AudioManager::Instance()->PlaySoundBtnClick();
        action();
    };
}

}  // namespace

Widget TowerScreen::ChoiceCard(TowerType towerType) {
    const TowerLook& look = LookOf(towerType);
    // Indexed by tower rather than by place in the grid, so code that refreshes a card finds it by
    // its type even if the grid order changes.
    Choice& choice = choices_[TowerIndex(towerType)];
    const Widget card =
        Card(Caption(look.name, 44), Stack(Glow(330), Icon(look.picture, 236)).Size(400, 212),
             WithSprite(Caption("", 36), "boss").Into(choice.floorText), Make<FloorRewards>(110).Into(choice.rewards))
            .Name(kTowerNames[TowerIndex(towerType)])
            .Tint(look.color)
            .Gap(2)
            .Pad(8, 8, 8, 20)
            .Fill();
    const Widget lock = Plate(theme::kInk, 28)
                            .Fill(16, 282, 16, 26)
                            .With(Row(Icon("lock", 76), Caption("", 34).Name("Opens").Into(choice.opensText))
                                      .Gap(12)
                                      .Fill()
                                      // Lifted a little, so that the days sit between the floor line and the reward
                                      // counts that the plate hides, rather than on those counts.
                                      .Pad(0, 0, 0, 12));
    // The book button is a sibling of the card button, not a child, so it has its own handler and
    // shows the floor list instead of opening the tower. Both handlers copy `towerType`, because
    // they run after this call has returned.
    return Stack(
        Stack(card.With(lock.Into(choice.lock)).OnClick(Clicking([=, this] { SetUI2(towerType); })).Into(choice.button))
            .Fill(),
        IconButton("book", theme::kCream, 92).Name("Floors").At(Anchor::TopRight, -22, -120).OnClick([=, this] {
            OnClickRewardDetail(towerType);
        }));
}

Widget TowerScreen::SelectionView() {
    const Widget page =
        Page({.title = "Towers", .color = theme::kNight, .onBack = [this] { OnClickCloseTowerScreen(); }},
             Grid(2, kChoiceSize, Each(kTowerCount, [this](int i) { return ChoiceCard(towers::TypeAt(i)); })),
             Caption("More towers open once Yara lets you into Coral Quay's upper town.", 36)
                 .Name("GateNote")
                 .Into(lock1),
             Caption("Towers take turns each day. On Sunday all are open!", 36).Into(lock2))
            .Into(selectionTitle, "Ribbon");
    // The shop button lies over the page in a layer of its own, so it takes no room from the grid
    // and the notes.
    return Layer(page, IconButton("menu_shop", theme::kCream, 112)
                           .Name("Shop")
                           .At(Anchor::TopRight, -theme::kMargin, -156)
                           .OnClick(this, &TowerScreen::OnClickShop));
}

Widget TowerScreen::TicketCounter() {
    // `ticketIcon` is a list because the ticket popup adds its picture to it too. Code that sets
    // the ticket picture has to go through the whole list.
    return Column(Row(Pill(Icon({}, 92).Into(ticketIcon), Caption("", 56).Into(ticketText)),
                      IconButton("plus", theme::kGo, 92)
                          .Name("BuyTicket")
                          .OnClick(this, &TowerScreen::OnClickShowBuyTicket)
                          .Into(obj_btnBuyTicket))
                      .Gap(12),
                  Caption("", theme::kTextSmall).Into(resetTicketTimeTxt))
        .Gap(4);
}

Widget TowerScreen::Ladder() {
    // The rail runs from the middle of the top badge to the middle of the bottom one, hence one
    // step fewer than there are rungs: five rungs would give 4 * (80 + 24) = 416. The bar is
    // anchored at the bottom, so it grows upwards as its height is set.
    const Widget rail = Plate(theme::kGlass, 12)
                            .Size(24, (kRung + kRungGap) * (towers::kLadderRungs - 1))
                            .With(Plate(theme::kGo, 8).Width(16).At(Anchor::Bottom).Into(progressBar));
    return Column(rail.At(Anchor::Center),
                  Each(towers::kLadderRungs, [this](int) { return Make<FloorBadge>(kRung).Into(rungs_); }))
        .Gap(kRungGap);
}

Widget TowerScreen::FloorView() {
    // The slot is both the card's place in the row and the index given to `OnClickCardEnemy`. It
    // is copied into the handler, which outlives this lambda.
    const auto enemyCard = [this](int slot) {
        return Make<MonsterCardTowerPickup>().Into(monsterCardEnemys).OnClick(Clicking([=, this] {
            OnClickCardEnemy(slot);
        }));
    };
    // These handlers read `type` when clicked, not when built, so one menu serves whichever tower
    // the floor view shows at the time.
    const Widget menu = Column(
        MenuButton("crown", "Pass").With(Dot().Into(objCanRewardPass)).OnClick(Clicking([this] { pass_->Show(type); })),
        MenuButton("book", "Floors").OnClick([this] { OnClickRewardDetail(type); }));
    const Widget scene =
        Stack(Rays(820, kWhite.WithAlpha(0.5f)), Icon({}, 600).Into(bgImageTowerType).At(Anchor::Center, -110, 40),
              Preview(600).At(Anchor::Center, 110, -120), Ladder().At(Anchor::Left, 24, 0),
              Title("").At(Anchor::Top, 0, 4).Into(floorCur), menu.Gap(44).At(Anchor::TopRight, -8, -16));
    const Widget enemies = Panel(Row(Icon({}, 84).Into(iconEnemy), Label("Enemy team", 46), Spacer(),
                                     Icon("stat_power", 64), Label("", 46).Into(powerEnemyTxt))
                                     .Gap(12)
                                     .Pad(16, 0)
                                     .Wide(),
                                 Row(Each(kTowerSlotCount, enemyCard)).Gap(8),
                                 Row(Label("Rewards", 46), Make<FloorRewards>(140).Into(rewards_)));
    // The page's one ribbon is bound twice: `towerName` reaches its text, to put the tower's name
    // in place of "Tower", and `floorTitle` reaches the object, to hide or show it whole.
    return Page({.title = "Tower", .onBack = Clicking([this] { SetUI1(); })}, scene.Grow(),
                enemies.Gap(18).Pad(16, 20, 16, 32).Wide(),
                Row(TicketCounter().Width(400),
                    Button("Sweep", theme::kInfo)
                        .Wide()
                        .OnClick(Clicking([this] { popupClear->SetActive(true); }))
                        .Into(btnClear)
                        .Hidden(),
                    Button("stat_attack", "Ready").Wide().OnClick(this, &TowerScreen::OnClickBattle).Into(btnReady))
                    .Height(156)
                    .Wide())
        .Into(bgTowerType, "Wallpaper")
        .Into(towerName, "Ribbon")
        .Into(floorTitle, "Ribbon");
}

Widget TowerScreen::BuyTicketPopup() {
    return Dialog(
        {.title = "Tower Ticket", .onClose = Clicking([this] { obj_popupBuyTicket->SetActive(false); })},
        Stack(Rays(420), Icon({}, 260).Into(ticketIcon).Pulse()).Size(320),
        Paragraph("", 46).Into(contentPopupBuyTicketTxt),
        Row(AdButton("Free").OnClick([this] { OnClickBuyTicketTower(true); }),
            PriceButton("", "diamond", std::to_string(towers::kTicketDiamonds)).Name("Diamonds").OnClick([this] {
                // Both offers end in the same method, and the flag tells them apart: true for the
                // advert, false for diamonds. The price on the button comes from
                // `kTicketDiamonds`, so the label follows that constant.
                OnClickBuyTicketTower(false);
            })));
}

Widget TowerScreen::SweepPopup() {
    // The two counts share `rewardClear` and differ just by position, so a change in the order of
    // the prizes must be matched where the counts are filled in.
    const auto prize = [this](const char* icon) {
        return Row(Icon(icon, 110), Label("0", 56).Width(200).Into(rewardClear));
    };
    return Dialog({.title = "Sweep", .onClose = Clicking([this] { popupClear->SetActive(false); })},
                  Paragraph("Spend a ticket to collect the last floor's food and coins again.", 46),
                  Row(prize("food"), prize("coin")),
                  Button("Sweep").Name("Confirm").OnClick(this, &TowerScreen::OnClickClear));
}

Widget TowerScreen::Layout() {
    // The popups come last, to lie above the views that open them. `Do` uses `pass_` straight
    // away, so that field must be bound by then. Its handler does no more than put out the dot on
    // the pass button after a claim; lighting the dot again is left to other code.
    return Layer(SelectionView().Name("Selection").Into(screenUI1),
                 FloorView().Name("FloorView").Into(screenUI2).Hidden(), Make<TowerPass>().Into(pass_).Hidden(),
                 Make<TowerFloorList>().Into(rewardDetail).Hidden(),
                 SweepPopup().Name("SweepPopup").Into(popupClear).Hidden(),
                 BuyTicketPopup().Name("TicketPopup").Into(obj_popupBuyTicket).Hidden())
        .Do([this](Object&) { pass_->claimed.Connect([this] { objCanRewardPass->SetActive(false); }); });
}

}  // namespace wt
