#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "game/ui/kit/fwd.h"

namespace wt {

class AdOfferPopup;
class BarkUI;
class BasePopup;
class CheatPopup;
class ComingSoonPopup;
class NodeConnectScreen;
class ReceiveItem;
class RatePopup;
class RewardPopup;
class SettingPopup;
class TutBase;

/// What lies over the world while the player walks, rides or surfs. The world moves only while it is up.
class HomeScreen : public Component {
public:
    Ref<ui::Joystick> joystick;
    Ref<Object> mainPanel;
    Ref<Object> topPanel;
    Ref<Object> topBar;  ///< The counters and the settings button.
    Ref<Object> moveTut;
    Ref<Object> lessonHint;
    Ref<ui::Text> lessonHintText;

    // Shown by the special areas while the player stands in them.
    Ref<ui::Button> fishingBtn, diggingBtn, runningBtn, racingBtn, jumpingBtn, unlockBarrierBtn;
    Ref<ui::Button> rpsBtn, monsterSortBtn, goInsideBtn, goOutsideBtn, comingSoonBtn, surfingBtn;

    Ref<ui::Button> upgradeBtn, bagBtn, shopBtn, dailyBtn, achievementBtn, towerBtn, noelBtn, cheatBtn;
    Ref<Object> upgradeLockObj, bagLockObj, shopLockObj, dailyLockObj, achievementLockObj;
    Ref<Object> pvpLockObj, towerLockObj, noelLockObj;
    Ref<Object> upgradeNotify, bagNotify, shopNotify, dailyNotify, achievementNotify, subNotify;
    Ref<Object> pvpPopup, towerPopup, noelEventPopup;  ///< The notices that say what unlocks them.
    Ref<Object> packBtn, subBtn;

    Ref<Object> offerBtn;
    Ref<ui::Text> quantityTxt, timeTxt;
    Ref<AdOfferPopup> offerPopup;

    Ref<ReceiveItem> receiveItem;
    Ref<BarkUI> barkUI;
    Ref<TutBase> mapTut2;
    Ref<SettingPopup> settingPopup;
    Ref<RatePopup> ratePopup;
    Ref<ComingSoonPopup> comingSoonPopup;
    Ref<CheatPopup> cheatPopup;
    Ref<RewardPopup> rewardPopup;
    Ref<BasePopup> completeRacePopup;
    Ref<NodeConnectScreen> nodeConnectScreenPannel;

    /// Raised when the user record has worked out anew whether a monster can be upgraded.
    Signal<> OnUpgradeNotify;
    Action surfingCallback;

    kit::Widget Layout();
    /// The popups that it opens. They are built apart from it, so that they stay up across a switch of screens.
    kit::Widget Popups();

    /// The joystick as a move on the ground; x and z are in -1..1.
    Vec3 PlayerInput() const;
    void JoystickOn();
    void JoystickOff();
    void ShowMainPanel(bool show);
    /// The stretch of the screen between the button columns down its sides, in pixels from its left edge; the whole
    /// width while they are hidden. Only the buttons that reach between `bottom` and `top`, in pixels from the
    /// screen's foot, narrow it, as the door button low in a corner leaves the middle of the screen clear.
    std::pair<float, float> ClearBetweenColumns(float bottom = -1e9f, float top = 1e9f) const;
    /// The stretch of the screen between the counters along its top and the joystick at its foot, in pixels from its
    /// foot; the whole height where they are hidden.
    std::pair<float, float> ClearBetweenBars() const;
    /// What of the screen the world does not show through, in pixels: the shown buttons of the columns and the
    /// counters along the top, while the main panel shows, and the joystick's ring and a lesson's line under it.
    std::vector<Area> CoveringAreas() const;
    /// Hides the joystick and the top bar for the length of a jump.
    void ShowJumpingPanel(bool show);
    void OnCheckShopNotify();
    void CheckUpgradeNotify();
    void NotifyAchievement();
    void NotifySubpack();
    void SetListenerSurfing(Action callback);
    /// Lets the timed offer's button come and go.
    void UpdateOffer(float seconds);

    // Fly-ups of what the player was given.
    void ShowReceiveItem(int id);
    void ShowReciveEquipment(int id);
    void ShowReciveEgg(int id);
    void ShowMonster(int id, int level);

    // Tutorial pointers. `done` runs when the player leaves the screen that was pointed to.
    void CheckUpgradeFood();
    void ShowMapTut();
    /// Points at the map again once its giver is passed, while its lesson is due and no popup is up.
    void ResumeMapTut();
    void ShowDailyTut(Action done);
    void ShowAchievementTut(Action done);
    void ShowShopTut(Action done);
    /// The bike's fly-up and the pointer at the bag, where it is to be worn.
    void ShowBikeTut();
    /// Points at the towers, which the first badge opens.
    void ShowTowerTut();
    /// Points again at what a lesson that is owed and not yet done asks for, once no popup is up and no words are
    /// owed: a gift's popup left open by a quit shows again first, then the words after it, whose end comes back here.
    void ResumeDueLessons();
    /// The egg's fly-up and popup, and the lesson's pointer at the bag when it has not begun.
    void ShowEggTut(int id);
    /// Marks the egg lesson begun; false when it already was.
    bool BeginEggTut();
    void PointAtEggs();
    void OnClick_HideTutMove();
    /// A line under the joystick for a lesson out in the world, such as picking up apples; empty hides it.
    void ShowLessonHint(const std::string& text);
    /// Whether a lesson's pointer is on its way: the moment between a lesson's start and its hand counts as the lesson.
    bool IsPointerOwed() const { return pointersOwed_ > 0; }

    void OnClick_Upgrade();
    void OnClick_ShopIAP();
    void OnClick_Achievement();
    void OnClick_Bag();
    void OnClick_Daily();
    void OnClick_PvP();
    void OnClick_Tower();
    void OnClick_NoelEvent();
    void OnClick_Pack();
    void OnClick_SubPack();
    void OnClick_OfferBtn();
    void OnClick_ShowSettingPopup();
    void OnClick_CloseSettingPopup();

    void OnClick_StartFishing();
    void OnClick_StartDigging();
    void OnClick_NewDiggingGame();
    void OnClick_BackFromDiggingGame();
    void OnClick_StartRunning();
    void OnClick_StartMonsterRacing();
    void OnClick_Jumping();
    void OnClick_ShowConnectUI();
    void OnClick_RPS();
    void OnClick_StartRPS();
    void OnClick_MonsterSort();
    void OnClick_StartMonsterSorting();
    void OnClick_StartSurfing();
    void OnClick_GoInside();
    void OnClick_GoOutside();
    void OnClick_ComingSoon();
    void OnClick_NextMap();
    void OnClick_PreMap();
    /// Goes straight to the start of a world.
    void LoadMap(int worldID);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    kit::Widget TopBar();
    kit::Widget LeftMenu();
    kit::Widget RightMenu();
    kit::Widget ActionButtons();
    kit::Widget MoveHint();
    kit::Widget LessonHint();

    void RefreshLocks();
    void RefreshDots();
    void PointAtMap();
    void PointAtBike();
    /// After a moment, hides the joystick and points at `button`; the tap brings the joystick back and runs `onTap`.
    void PointAt(Ref<ui::Button> button, std::string text, float pivot, Action onTap = {});
    /// Runs `show` after the pointer's moment, owing the pointer until then.
    void SchedulePointer(Action show);

    float offerTime = 0;
    bool suggested = false;
    int pointersOwed_ = 0;
};

}  // namespace wt
