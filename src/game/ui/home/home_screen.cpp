/*
 * Keeps the buttons, locks, dots and lesson pointers over the world in step with the player's
 * records. Each time the screen is enabled it releases its hold on the world and works everything
 * out afresh; while it is up, signals refresh single dots, and disabling it holds the world again.
 * Awake makes the connections that last beyond one showing. Apart from that, it measures which
 * parts of the display its controls cover, turns the joystick into movement, and runs the timed
 * offer from the seconds its caller passes in.
 */
#include "game/ui/home/home_screen.h"

#include "engine/render/screen.h"
#include "engine/ui/ui.h"
#include "game/core/data/achievement_handler.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/util/game_utils.h"
#include "game/services/analytics/analytics.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/shop/pack_shop/shop_screen_iap.h"
#include "game/shop/rebate/rebate_card_popup.h"
#include "game/ui/gui_manager.h"
#include "game/ui/rewards/receive_item.h"
#include "game/ui/tutorial/tut_base.h"

namespace wt {

namespace {

// Button and lock are set from one value so that they cannot disagree; the refusal handler in
// Awake relies on the lock to explain a dead button.
void SetUnlocked(ui::Button& button, Object& lock, bool unlocked) {
    button.interactable = unlocked;
    lock.SetActive(!unlocked);
}

/// The shown buttons of a column that reach between those heights, each in screen pixels.
std::vector<Area> ShownButtons(const Object& column, float bottom, float top) {
    std::vector<Area> areas;
    for (Object* button : column.Children()) {
        if (!button->IsActiveInHierarchy()) continue;
        const Area area = button->Get<ui::Rect>().WorldArea();
        // Touching an edge is enough. Between 300 and 500, a button from 450 to 600 counts, and
        // one from 520 to 640 does not.
        if (area.max.y >= bottom && area.min.y <= top) areas.push_back(area);
    }
    return areas;
}

}  // namespace

// Starts from the full width and lets each button narrow it. On a screen 1080 wide, left buttons
// ending at 150 and 180 and right ones starting at 900 and 930 give 180 to 900.
std::pair<float, float> HomeScreen::ClearBetweenColumns(float bottom, float top) const {
    std::pair<float, float> clear(0, static_cast<float>(Screen::Size().x));
    if (!mainPanel->IsActiveInHierarchy()) return clear;
    // The columns are found as the parents of known buttons, so moving the shop, upgrade or
    // fishing button to another parent changes what is measured here and in CoveringAreas.
    for (const Area& button : ShownButtons(*shopBtn->Owner().Parent(), bottom, top))
        clear.first = std::max(clear.first, button.max.x);
    for (const Object* column : {upgradeBtn->Owner().Parent(), fishingBtn->Owner().Parent()}) {
        for (const Area& button : ShownButtons(*column, bottom, top))
            clear.second = std::min(clear.second, button.min.x);
    }
    return clear;
}

// With a screen 1920 high, a top bar whose lower edge is at 1750 and a joystick base reaching up
// to 420, the result is 420 to 1750. A hidden main panel gives the full height without a look at
// the joystick.
std::pair<float, float> HomeScreen::ClearBetweenBars() const {
    std::pair<float, float> clear(0, static_cast<float>(Screen::Size().y));
    if (!mainPanel->IsActiveInHierarchy()) return clear;
    if (topBar->IsActiveInHierarchy()) clear.second = topBar->Get<ui::Rect>().WorldArea().min.y;
    // The stick's touch pad spreads over the screen; its base is what shows.
    if (joystick->base && joystick->base->IsActiveInHierarchy())
        clear.first = joystick->base->Get<ui::Rect>().WorldArea().max.y;
    return clear;
}

// The areas may overlap, since a button's parts are listed one by one; adding up their sizes would
// count some pixels twice.
std::vector<Area> HomeScreen::CoveringAreas() const {
    std::vector<Area> areas;
    if (mainPanel->IsActiveInHierarchy()) {
        // With the badges and locks that stand out of a button's corner.
        for (const Object* column :
             {shopBtn->Owner().Parent(), upgradeBtn->Owner().Parent(), fishingBtn->Owner().Parent()}) {
            for (const Object* button : column->Children()) {
                if (!button->IsActiveInHierarchy()) continue;
                for (ui::Rect* part : button->FindAllInChildren<ui::Rect>()) areas.push_back(part->WorldArea());
            }
        }
        if (topBar->IsActiveInHierarchy()) areas.push_back(topBar->Get<ui::Rect>().WorldArea());
    }
    // Tested apart from the main panel, so the joystick's base and the lesson line still count
    // when that panel is hidden.
    for (const Ref<Object>& part : {joystick->base, lessonHint}) {
        if (part && part->IsActiveInHierarchy()) areas.push_back(part->Get<ui::Rect>().WorldArea());
    }
    return areas;
}

void HomeScreen::Awake() {
    moveTut->SetActive(DataManager::InstanceOtherDataRuntime().tutMove);
    joystick->onPress.Connect(this, &HomeScreen::OnClick_HideTutMove);
    OnUpgradeNotify.Connect(this, &HomeScreen::CheckUpgradeNotify);
    // Passed on through the screen's own signal, so whatever else is connected to OnUpgradeNotify
    // hears of it too. This link stays while the screen is hidden, unlike the two made in
    // OnEnable.
    DataManager::upgradeNoticeChanged->Connect(this, [this] { OnUpgradeNotify.Emit(); });
    // The offer starts off, so this first wait has to pass before its button appears.
    offerTime = FirebaseManager::Instance()->timeCapingOffer;
    // A locked menu button says why it does nothing, as the currency bar's add button does.
    for (const auto& [button, lock] :
         {std::pair(upgradeBtn, upgradeLockObj), std::pair(bagBtn, bagLockObj), std::pair(shopBtn, shopLockObj),
          std::pair(dailyBtn, dailyLockObj), std::pair(achievementBtn, achievementLockObj)}) {
        // The lock is captured by copy because the list of pairs is gone once the loop ends, long
        // before a tap.
        button->onRefused.Connect(this, [lock] {
            // A button can refuse a tap for some other reason than its lock; then no notice
            // appears.
            if (lock->IsActive())
                GuiManager::Instance()->ShowNotifyTextWithOutTurnOffTheLastOne(GuiManager::kLockedNotice);
        });
    }
}

void HomeScreen::OnEnable() {
    GameplayManager::ReleaseWorld(this);
    // Hidden before the lessons are resumed below, so that a pointer left from the last showing
    // does not linger.
    mapTut2->SetActive(false);
    cheatBtn->SetActive(false);
    RefreshLocks();
    CheckUpgradeFood();
    ResumeMapTut();
    ResumeDueLessons();
    RefreshDots();
    // These two are connected just while the screen is up. Changes made meanwhile are not lost, as
    // RefreshDots reads the records on each enable.
    AchievementHandler::OnCompleteAchievement->Connect(this, &HomeScreen::NotifyAchievement);
    SubpackExtension::OnUpdateStatus->Connect(this, &HomeScreen::NotifySubpack);
}

// Undoes OnEnable: each Connect there needs its Disconnect here, and the world is held under the
// same key, this, that released it.
void HomeScreen::OnDisable() {
    GameplayManager::HoldWorld(this);
    AchievementHandler::OnCompleteAchievement->Disconnect(this, &HomeScreen::NotifyAchievement);
    SubpackExtension::OnUpdateStatus->Disconnect(this, &HomeScreen::NotifySubpack);
    pointersOwed_ = 0;  // Going off drops the pointers on their way.
}

// The flags run in opposite senses: tutUpgrade and tutMap are true while the button is still
// locked, whereas the TutPoint checks are true once it may open.
void HomeScreen::RefreshLocks() {
    OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    SetUnlocked(*upgradeBtn, *upgradeLockObj, !other.tutUpgrade);
    SetUnlocked(*bagBtn, *bagLockObj, !other.tutMap);
    SetUnlocked(*dailyBtn, *dailyLockObj, GameplayManager::IsDailyTutPoint());
    SetUnlocked(*achievementBtn, *achievementLockObj, GameplayManager::IsAchievementTutPoint());
    SetUnlocked(*shopBtn, *shopLockObj, GameplayManager::IsShopTutPoint());
    packBtn->SetActive(GameplayManager::IsOfferTutPoint());
    subBtn->SetActive(GameplayManager::IsOfferTutPoint());

    // Has to come before the locks below, which read these flags. One badge is enough, and nothing
    // here sets them back to false.
    if (DataManager::InstanceUserData().bag.BadgesCount() > 0) other.noelUnlocked = other.towerUnlocked = true;
    pvpLockObj->SetActive(!other.pvpUnlocked);
    noelLockObj->SetActive(!other.noelUnlocked);
    towerLockObj->SetActive(!other.towerUnlocked);
}

// A dot also needs its button to be unlocked, so a pending notice stays hidden behind a lock and
// shows once the lock is gone.
void HomeScreen::RefreshDots() {
    const OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    bagNotify->SetActive(other.notifyBag && !other.tutMap);
    dailyNotify->SetActive(other.notifyDaily && GameplayManager::IsDailyTutPoint());
    NotifyAchievement();
    NotifySubpack();
    // Asked first, so that CheckUpgradeNotify shows the state of the monsters as they are now.
    DataManager::InstanceUserData().CheckUpgradeMonster();
    CheckUpgradeNotify();
}

void HomeScreen::CheckUpgradeNotify() {
    const OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    upgradeNotify->SetActive(other.notifyUpgrade && !other.tutUpgrade);
}

void HomeScreen::NotifyAchievement() {
    achievementNotify->SetActive(DataManager::InstanceOtherDataRuntime().notifyAchievement &&
                                 GameplayManager::IsAchievementTutPoint());
}

void HomeScreen::NotifySubpack() {
    subNotify->SetActive(!DataManager::InstanceUserData().subpackClaimed);
}

// Needs the manager to be awake, as it asks the pack shop through it. RefreshDots does not call
// this, so the shop's dot has to be refreshed separately.
void HomeScreen::OnCheckShopNotify() {
    shopNotify->SetActive(GuiManager::Instance()->shopScreenIAP->HasDot() && GameplayManager::IsShopTutPoint());
}

// The stick's up and down become z: a direction of (0.6, 0.8) gives (0.6, 0, 0.8).
Vec3 HomeScreen::PlayerInput() const {
    const Vec2 direction = joystick->Direction();
    return {direction.x, 0, direction.y};
}

void HomeScreen::JoystickOn() {
    joystick->SetActive(true);
}

void HomeScreen::JoystickOff() {
    joystick->SetActive(false);
}

void HomeScreen::ShowMainPanel(bool show) {
    mainPanel->SetActive(show);
}

// The end of a jump switches the joystick on whatever its state before, which undoes an earlier
// JoystickOff.
void HomeScreen::ShowJumpingPanel(bool show) {
    joystick->SetActive(!show);
    topPanel->SetActive(!show);
}

// Holds one callback; a later call replaces the earlier one.
void HomeScreen::SetListenerSurfing(Action callback) {
    surfingCallback = std::move(callback);
}

// Turns the offer on or off at most once per call and then starts a full new period, so time
// beyond the end is dropped: 5 seconds passed with 1 left still give the whole next period. The
// event is logged inside the turn, once per appearance rather than on each update.
void HomeScreen::UpdateOffer(float seconds) {
    const Ref<FirebaseManager> hub = FirebaseManager::Instance();
    offerTime -= seconds;
    if (offerTime <= 0) {
        suggested = !suggested;
        offerTime = suggested ? hub->timeShowOffer : hub->timeCapingOffer;
        offerBtn->SetActive(suggested);
        if (suggested) Analytics::LogEvent("AdsOffer_Apple_ShowButton");
    }
    if (!suggested) return;
    quantityTxt->SetText(fmt::format("x{}", hub->rewardQuantity));
    // The cast cuts off the fraction, so 59.9 seconds left read as 59.
    timeTxt->SetText(GameUtils::MinutesText(TimeSpan::FromSeconds(static_cast<int>(offerTime))));
}

// This and the three methods below share one ReceiveItem, so two gifts in quick succession go to
// the same object.
void HomeScreen::ShowReceiveItem(int id) {
    receiveItem->SetActive(true);
    receiveItem->Receive(id);
}

void HomeScreen::ShowReciveEquipment(int id) {
    receiveItem->SetActive(true);
    receiveItem->ReciveEquipment(id);
}

void HomeScreen::ShowReciveEgg(int id) {
    receiveItem->SetActive(true);
    receiveItem->ReciveEgg(id);
}

void HomeScreen::ShowMonster(int id, int level) {
    receiveItem->SetActive(true);
    receiveItem->ReceiveMonster(id, level);
}

}  // namespace wt
