/*
 * Builds the home screen's widget tree and binds its parts to HomeScreen's members, through which
 * the tap handlers and the story's pointers later show, hide or unlock them. Layout puts together
 * the joystick, the hints and the main panel, which holds the menus, the top bar and the action
 * buttons. Popups returns the dialogs separately, and it needs packBtn to be bound already, so it
 * has to come after the left menu exists. Buttons only forward taps to the OnClick methods; the
 * rules about what is unlocked live there, not in the layout.
 */
#include "engine/ui/ui.h"
#include "game/minigames/node_connect/node_connect_screen.h"
#include "game/minigames/race/race_area.h"
#include "game/services/ads/screens/ad_offer_popup.h"
#include "game/services/rating/rate_popup.h"
#include "game/shop/offers/random_pack_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/kit/kit.h"
#include "game/ui/popups/cheat_popup.h"
#include "game/ui/popups/coming_soon_popup.h"
#include "game/ui/popups/setting_popup.h"
#include "game/ui/rewards/receive_item.h"
#include "game/ui/tutorial/tut_base.h"
#include "game/world/pickups/reward_popup.h"
#include "game/world/speech/bark_ui.h"
#include "game/world/speech/hud_fade.h"

namespace wt {

using namespace kit;

namespace {

// Offsets from a top anchor are negative going down, so both side menus begin 200 units below the
// top edge, leaving room for the top bar.
constexpr float kMenuTop = -200;
constexpr float kMenuGap = 40;
// Used for both the joystick and the move hint, so moving the stick takes its hint along.
constexpr float kStickY = 190;
// Also the size of the box that holds the hand in MoveHint, which keeps the hand over the stick it
// explains.
constexpr float kStickSide = 300;
// Must stay well below kStickY: at 56 against 190, the lesson's text sits beneath the stick.
constexpr float kHintUnderStickY = 56;

/// Says what unlocks a mode. It hides itself, so it needs no component.
Widget LockedNotice(Ref<Object>& notice, Sprite icon, const char* title, const char* text, Color color) {
    // The reference is captured, not its value, because notice is filled only by the Into at the
    // end of the chain; a copy taken here would stay empty. The lambda lives on after this
    // function returns, so callers must pass a member of the screen, never a local.
    const Action close = [&notice] {
        AudioManager::Instance()->PlaySoundBtnClose();
        notice->SetActive(false);
    };
    // The dialog's own close and the "Got it" button share one action, so both play the sound and
    // hide the notice.
    return Dialog({.title = title, .color = color, .onClose = close},
                  Stack(Glow(440, theme::Pale(color)), Icon(std::move(icon), 250).With(Lock())).Size(280),
                  Paragraph(text, 44), Button("Got it").OnClick(close))
        .Hidden()
        .Into(notice);
}

}  // namespace

Widget HomeScreen::Layout() {
    // The nesting decides what disappears together. Hiding mainPanel takes the menus, the top bar
    // and the action buttons away, while hiding topPanel leaves the action buttons. The joystick
    // and both hints lie outside mainPanel and are unaffected by either.
    return Layer(Joystick(kStickSide, kStickY).Into(joystick), MoveHint(), LessonHint(),
                 Layer(Layer(LeftMenu(), RightMenu(), TopBar()).Name("TopPanel").Into(topPanel), ActionButtons())
                     .Name("MainPanel")
                     .Into(mainPanel),
                 Make<BarkUI>().Into(barkUI), Make<ReceiveItem>().Into(receiveItem), Make<TutBase>().Into(mapTut2));
}

Widget HomeScreen::TopBar() {
    // The spacer takes up the free width, which pushes the settings button to the right end while
    // the currencies stay on the left.
    return Row(CurrencyBar(), Spacer(),
               IconButton("settings", theme::kCream)
                   .Name("Settings")
                   .OnClick(this, &HomeScreen::OnClick_ShowSettingPopup))
        .Gap(0)
        .Pad(theme::kMargin, 0)
        .Height(theme::kTap)
        .Wide()
        .At(Anchor::Top, 0, -theme::kMargin)
        .Name("TopBar")
        .Into(topBar);
}

Widget HomeScreen::LeftMenu() {
    // Locks and notification dots are bound apart from their buttons, so each can be switched
    // without rebuilding the button. The offer button's caption is its countdown, bound to
    // timeTxt, with the quantity on a chip; it starts hidden. The debug button goes through this
    // and reads cheatPopup at the tap, because that popup is bound only in Popups.
    return Column(MenuButton("menu_shop", "Shop")
                      .With(Lock().Into(shopLockObj))
                      .With(Dot().Hidden().Into(shopNotify))
                      .OnClick(this, &HomeScreen::OnClick_ShopIAP)
                      .Into(shopBtn),
                  MenuButton("menu_daily", "Daily")
                      .With(Lock().Into(dailyLockObj))
                      .With(Dot().Into(dailyNotify))
                      .OnClick(this, &HomeScreen::OnClick_Daily)
                      .Into(dailyBtn),
                  MenuButton("menu_achievement", "Trophies")
                      .Name("Achievement")
                      .With(Lock().Into(achievementLockObj))
                      .With(Dot().Into(achievementNotify))
                      .OnClick(this, &HomeScreen::OnClick_Achievement)
                      .Into(achievementBtn),
                  Make<RandomPackManager>().Name("Packs").OnClick(this, &HomeScreen::OnClick_Pack).Into(packBtn),
                  MenuButton("menu_rebate", "Rebate", theme::kPink)
                      .With(Dot().Into(subNotify))
                      .OnClick(this, &HomeScreen::OnClick_SubPack)
                      .Into(subBtn),
                  MenuButton("food", "00:00", theme::kAd)
                      .Name("Offer")
                      .Into(timeTxt)
                      .With(Chip("x200").At(Anchor::TopRight, 30, 16).Into(quantityTxt))
                      .OnClick(this, &HomeScreen::OnClick_OfferBtn)
                      .Hidden()
                      .Into(offerBtn),
                  MenuButton("debug", "Debug").OnClick([this] { cheatPopup->OnButtonClick_Show(); }).Into(cheatBtn),
                  MenuButton("back", "Previous").OnClick(this, &HomeScreen::OnClick_PreMap).Hidden())
        .Gap(kMenuGap)
        .At(Anchor::TopLeft, theme::kMargin, kMenuTop)
        .Add<GivesWayToPopups>();
}

Widget HomeScreen::RightMenu() {
    // Tower, PvP and Event answer a tap even while locked, since their handlers then open the
    // matching notice. The handlers of Upgrade and Bag make no such check; for those two, the
    // hints' Unlock makes the button interactable and hides the lock in one go.
    return Column(MenuButton("menu_upgrade", "Upgrade")
                      .With(Lock().Into(upgradeLockObj))
                      .With(Dot().Into(upgradeNotify))
                      .OnClick(this, &HomeScreen::OnClick_Upgrade)
                      .Into(upgradeBtn),
                  MenuButton("menu_bag", "Bag")
                      .With(Lock().Into(bagLockObj))
                      .With(Dot().Into(bagNotify))
                      .OnClick(this, &HomeScreen::OnClick_Bag)
                      .Into(bagBtn),
                  MenuButton("menu_tower", "Tower")
                      .With(Lock().Into(towerLockObj))
                      .OnClick(this, &HomeScreen::OnClick_Tower)
                      .Into(towerBtn),
                  MenuButton("menu_pvp", "PvP").With(Lock().Into(pvpLockObj)).OnClick(this, &HomeScreen::OnClick_PvP),
                  MenuButton("menu_event", "Event")
                      .With(Lock().Into(noelLockObj))
                      .OnClick(this, &HomeScreen::OnClick_NoelEvent)
                      .Into(noelBtn),
                  MenuButton("next", "Next").OnClick(this, &HomeScreen::OnClick_NextMap).Hidden())
        .Gap(kMenuGap)
        .At(Anchor::TopRight, -theme::kMargin, kMenuTop)
        .Add<GivesWayToPopups>();
}

Widget HomeScreen::ActionButtons() {
    // Makes one round button that starts hidden and pops in when shown. The button parameter is a
    // reference to the member, so that Into fills the member itself; a Ref passed by value would
    // leave it empty.
    const auto action = [this](Ref<ui::Button>& button, const char* icon, const char* text, Color color,
                               void (HomeScreen::*handler)()) {
        // The radius is half of this, 110 for a side of 220, which turns the square into a circle.
        constexpr float kSide = 220;
        return MenuButton(icon, text, color, kSide)
            .Radius(kSide / 2)
            .OnClick(this, handler)
            .PopIn()
            .Hidden()
            .Into(button);
    };
    // Dig goes to OnClick_NewDiggingGame, not OnClick_StartDigging, while Bet and Sort use the
    // Start variants, which report the choice before opening their screens. Each button is bound
    // to a member, since it starts hidden and can only be brought up through it.
    return Column(action(fishingBtn, "action_fishing", "Fish", theme::kGold, &HomeScreen::OnClick_StartFishing),
                  action(diggingBtn, "action_digging", "Dig", theme::kTeal, &HomeScreen::OnClick_NewDiggingGame),
                  action(runningBtn, "action_running", "Travel", theme::kInfo, &HomeScreen::OnClick_StartRunning),
                  action(racingBtn, "action_race", "Race", theme::kOrange, &HomeScreen::OnClick_StartMonsterRacing),
                  action(jumpingBtn, "action_jump", "Jump", theme::kAd, &HomeScreen::OnClick_Jumping),
                  action(unlockBarrierBtn, "action_puzzle", "Unlock", theme::kAd, &HomeScreen::OnClick_ShowConnectUI),
                  action(rpsBtn, "action_betting", "Bet", theme::kInfo, &HomeScreen::OnClick_StartRPS),
                  action(monsterSortBtn, "action_sort", "Sort", theme::kPink, &HomeScreen::OnClick_StartMonsterSorting),
                  action(goInsideBtn, "action_enter", "Enter", theme::kGold, &HomeScreen::OnClick_GoInside),
                  action(goOutsideBtn, "action_exit", "Exit", theme::kInfo, &HomeScreen::OnClick_GoOutside),
                  action(comingSoonBtn, "action_coming_soon", "Read", theme::kInfo, &HomeScreen::OnClick_ComingSoon),
                  action(surfingBtn, "action_surf", "Surf", theme::kTeal, &HomeScreen::OnClick_StartSurfing))
        .Name("Actions")
        .Gap(40)
        .At(Anchor::BottomRight, -64, 240);
}

// It lets the drag through to the joystick, which is what the player is asked to try.
Widget HomeScreen::MoveHint() {
    // Only the pill has a tap handler: it clears the tutMove flag and hides the whole hint. The
    // hand below it bobs to suggest the drag.
    return Column(Pill(Caption("Drag to move", theme::kTextLarge))
                      .Pad(44, 24)
                      .Pulse()
                      .OnClick(this, &HomeScreen::OnClick_HideTutMove)
                      .Add<HudBar>(),
                  Stack(Icon("hand", 170).At(Anchor::Center, 24, -60).Bob(50)).Size(kStickSide))
        .Name("MoveHint")
        .At(Anchor::Bottom, 0, kStickY)
        .Into(moveTut);
}

// Under the joystick, clear of the player and the partner, and no hindrance to a finger on the ground around it. The
// names of the world keep out from under it, as someone walking behind the player comes to stand at the screen's foot.
Widget HomeScreen::LessonHint() {
    // Starts hidden with an empty caption. ShowLessonHint sets the text and the visibility
    // together, so an empty string puts the hint away.
    return Pill(Caption("", theme::kTextLarge).Into(lessonHintText))
        .Pad(44, 24)
        .Name("LessonHint")
        .At(Anchor::Bottom, 0, kHintUnderStickY)
        .Do([](Object& object) {
            // Every box in the hint is changed, inactive ones included, because a single box that
            // still blocks hits would be enough to catch the finger.
            for (ui::Box* box : object.FindAllInChildren<ui::Box>(Search::All)) box->blocksHits = false;
        })
        .Add<HudBar>()
        .Hidden()
        .Into(lessonHint);
}

Widget HomeScreen::Popups() {
    // The three notices are bound to the members that the locked PvP, Tower and Event handlers
    // activate. The pack popups come from the component on packBtn, which is dereferenced here and
    // therefore must not be null.
    return std::vector<Widget>{
        LockedNotice(pvpPopup, "menu_pvp", "PvP",
                     "Visit the PvP Hall beside the gym in Coral Quay and talk to its host to unlock ranked battles.",
                     theme::kDanger)
            .Name("PvPLocked"),
        LockedNotice(towerPopup, "menu_tower", "Tower", "Win the badge of the gym in Clover Vale to unlock the towers.",
                     theme::kAd)
            .Name("TowerLocked"),
        LockedNotice(noelEventPopup, "menu_event", "Winter Event",
                     "Win the badge of the gym in Clover Vale to join the winter event.", theme::kInfo)
            .Name("EventLocked"),
        Make<NodeConnectScreen>().Into(nodeConnectScreenPannel),
        Make<CompleteRacePopup>().Into(completeRacePopup),
        packBtn->Get<RandomPackManager>().Popups(),
        Make<AdOfferPopup>().Into(offerPopup),
        Make<RewardPopup>().Into(rewardPopup),
        Make<SettingPopup>().Into(settingPopup),
        Make<RatePopup>().Into(ratePopup),
        Make<ComingSoonPopup>().Into(comingSoonPopup),
        Make<CheatPopup>().Into(cheatPopup),
    };
}

}  // namespace wt
