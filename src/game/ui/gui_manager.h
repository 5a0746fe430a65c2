#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/ui/kit/fwd.h"

namespace wt {

class AchievementScreen;
class BagScreen;
class BattleScreen;
class CoinCollection;
class CollectionPanel;
class CollectRewardPopup;
class CustomizeScreen;
class DailyScreen;
class DiamondCollection;
class DiggingScreen;
class FishingScreen;
class FoodCollection;
class GiftBoxPanel;
class HomeScreen;
class InternetCheckingScreen;
class IntroPanel;
class MonsterDexScreen;
class PvPScreen;
class RebateCardPopup;
class RPSScreen;
class RunningScreen;
class ShopScreen;
class ShopScreenIAP;
class TextCollection;
class TicketController;
class TowerScreen;
class TutUI;
class UpgradeScreen;
class UserOfferScreen;
class WaitAdsScreen;

/// Switches between the screens of the gameplay scene, and holds the popups and overlays that they share.
/// There is no history: showing a screen hides the others, and going back means going home.
class GuiManager : public Component {
public:
    enum class GUIScreenType {
        HomeScreen,
        BattleScreen,
        UpgradeScreen,
        FishingScreen,
        DiggingScreen,
        BagScreen,
        FastTravelScreen,
        CustomizeScreen,
        RunningScreen,
        ShopScreen,
        MonsterDexScreen,
        ShopScreenIAP,
        DailyScreen,
        RPSScreen,
        SortGameScreen,
        AchievementScreen,
        PvPScreen,
        NewDiggingScreen,
        TowerScreen,
    };

    /// Empty until the manager has woken.
    static Ref<GuiManager> Instance() { return instance_; }

    /// Builds the manager, its canvas and every screen under a scene's root. The lists of what to build are in
    /// gui_manager_layout.cpp.
    static GuiManager& Build(Object& sceneRoot);

    Ref<HomeScreen> homeScreen;
    Ref<BattleScreen> battleScreen;
    Ref<UpgradeScreen> upgradeScreen;
    Ref<FishingScreen> fishingScreen;
    Ref<DiggingScreen> diggingScreen;
    Ref<BagScreen> bagScreen;
    Ref<CustomizeScreen> customizeScreen;
    Ref<RunningScreen> runningScreen;
    Ref<AchievementScreen> achievementScreen;
    Ref<ShopScreen> shopScreen;
    Ref<MonsterDexScreen> monsterDexScreen;
    Ref<ShopScreenIAP> shopScreenIAP;
    Ref<DailyScreen> dailyScreen;
    Ref<PvPScreen> pvPScreen;
    Ref<TowerScreen> towerScreen;
    Ref<RPSScreen> rpsScreen;
    Ref<Object> newDiggingScreen;
    Template<> sortGamePrefab;  ///< Has a canvas of its own, and hides itself.

    Ref<GiftBoxPanel> giftBoxScreen;
    Ref<CollectionPanel> collectionPanel;
    Ref<CollectRewardPopup> collectionPopup;
    Ref<CollectRewardPopup> expiredPopup;
    Ref<WaitAdsScreen> waitAdsScreen;
    Ref<UserOfferScreen> userOfferScreen;
    Ref<InternetCheckingScreen> internetCheckingScreen;
    Ref<TicketController> ticketController;
    Ref<IntroPanel> introPanel;
    Ref<RebateCardPopup> rebateCardPopup;
    Ref<TutUI> tut;
    Ref<Object> adsCheckingToast;
    Ref<ui::Text> textNotify;
    Ref<ui::Box> fadeImage;

    std::vector<Ref<FoodCollection>> coincols;
    std::vector<Ref<CoinCollection>> goldcols;
    std::vector<Ref<DiamondCollection>> diamondcols;
    std::vector<Ref<TextCollection>> textCols;

    /// The parent of every screen, at least 1080 x 1920 units. What is put last in it is drawn above them all.
    Ref<Object> frame;
    /// Like `frame`, but still shown while the race or the board game has hidden the manager.
    Ref<Object> overlayFrame;

    /// While true, every switch shows the container of the offers.
    bool isFirstTime = true;

    /// Builds the cards and rows of the home screen's fullest screens, so that opening one for the first time builds
    /// nothing. As the game comes up, behind the boot screen.
    void BuildScreensAhead();
    /// Hides the managed screens, then shows these.
    void SetScreens(const std::vector<GUIScreenType>& types);
    void SetScreen(GUIScreenType type);
    void HideAllScreen();

    /// Does nothing when it is already up.
    void ShowHomeScreen();
    void ShowBattleScreen();
    void ShowUpgradeScreen();
    void ShowFishingScreen();
    void ShowDiggingScreen();
    void ShowBagScreen();
    void ShowFastTravelScreen();
    void ShowCustomizeScreen();
    void ShowRunningScreen();
    void ShowShopScreen();
    void ShowMonsterDexScreen();
    void ShowShopScreenIAP();
    void ShowDailyScreen();
    void ShowRPSScreen();
    void ShowSortGameScreen();
    void ShowAchievementScreen();
    void ShowPvPScreen();
    void ShowNewDiggingGameScreen();
    void ShowTowerScreen();

    /// Goes home, and dresses the player in whatever was chosen meanwhile.
    void BaseOnClickBack();
    /// Does nothing while a box is being opened.
    void ShowOpenBoxScreen(int giftType, bool showAd, bool inBattle, int count);
    /// Shows again a box that the last run paid for but never opened.
    void ShowUnopenedBox();
    /// Shows again the "You received" popup that was up when the last run ended, unless a box is being opened, and
    /// then the lessons that the last run still owed.
    void ShowLeftOverReward();
    void ShowInternetCheckingScreen();

    /// Replaces a toast that is up.
    void ShowNotifyText(std::string message);
    /// Drops the message when a toast is up.
    void ShowNotifyTextWithOutTurnOffTheLastOne(std::string message);
    /// What a control that a lesson has still to open says when it is tapped.
    static constexpr const char* kLockedNotice = "Complete the tutorial to unlock the feature!";
    bool NotifyStatus() const;
    void ShowAdsNotAvailable();

    /// Fades to black in 0.75 s, and blocks taps until a fade out has ended.
    void DoFadeIn(Action onComplete);
    void DoFadeOut(Action onComplete, float seconds);

    // Fly-ups from a world position. The first three pay when they end: `val` in the digging game, else 1; one that
    // was paid `aloft` only lets the purse count it in.
    void FoodCoinCol(float x, float y, float z, int val, bool aloft = false);
    void GoldCoinCol(float x, float y, float z, int val, bool aloft = false);
    void DiamondCOin(float x, float y, float z, int val, bool aloft = false);
    void TextCoinCol(float x, float y, float z, int val);

    /// The screens that the switches show, by type.
    const std::map<GUIScreenType, Ref<Object>>& ManagedScreens() const { return screens_; }
    /// The ball-sort screen; empty until it has been shown.
    const Ref<Object>& SortGameController() const { return sortGameController_; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    kit::Widget Screens();
    kit::Widget Popups();
    kit::Widget Overlays();
    /// Starts `screen` hidden, and has the switches show it as `type`.
    kit::Widget Managed(GUIScreenType type, const kit::Widget& screen);
    void ShowOverQuietMusic(GUIScreenType type);

    static inline Ref<GuiManager> instance_;

    std::map<GUIScreenType, Ref<Object>> screens_;
    Ref<Object> sortGameController_;
    Ref<Object> toast_;
};

}  // namespace wt
