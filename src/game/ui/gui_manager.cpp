/*
 * Shows one set of screens at a time, and runs the toasts, the fade and the reward fly-ups that
 * lie over them. The methods that open a screen go through SetScreens, which hides what the
 * screens_ map holds and hands each wanted type to SetScreen; many of them lower the music on the
 * way, and going home raises it again. Popups are not in that map, so a switch leaves the gift
 * box, for one, as it is. The map and the fly-up pools must be filled before the first call, which
 * Build does before it activates the manager.
 */
#include "game/ui/gui_manager.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/render/view/camera.h"
#include "engine/ui/ui.h"
#include "game/core/data/achievement_handler.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/events/achievements/achievement_screen.h"
#include "game/events/gift_box/gift_box_panel.h"
#include "game/modes/pvp/screen/leaderboard_panel.h"
#include "game/modes/pvp/screen/pvp_screen.h"
#include "game/modes/tower/rules/tower_config.h"
#include "game/monsters/care/bag/bag_screen.h"
#include "game/monsters/care/upgrade/upgrade_screen.h"
#include "game/services/ads/screens/wait_ads_screen.h"
#include "game/shop/offers/user_offer_screen.h"
#include "game/shop/pack_shop/shop_screen_iap.h"
#include "game/shop/rebate/rebate_card_popup.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/overlays/internet_checking_screen.h"
#include "game/ui/rewards/fly_ups.h"
#include "game/world/player/player_controller.h"

namespace wt {

namespace {

using Type = GuiManager::GUIScreenType;

constexpr float kQuietMusic = 0.35f;
constexpr float kMusicFadeSeconds = 1;
constexpr float kFadeInSeconds = 0.75f;
constexpr float kAdToastSeconds = 1;

/// Starts the pool's first resting fly-up over a world position. False when all are busy.
template <class T>
bool Launch(const std::vector<Ref<T>>& pool, Vec3 worldPosition, int value, bool aloft = false) {
    // Being active is what marks a fly-up as busy, so one that has ended must go inactive before
    // it can be used again.
    const auto resting = std::ranges::find_if(pool, [](const Ref<T>& flyUp) { return !flyUp->IsActive(); });
    const Camera* camera = Camera::Main();
    // Without a main camera the result is false too, so LaunchOrPay still pays a reward that has
    // no place on the screen to start from.
    if (resting == pool.end() || !camera) return false;
    (*resting)->Owner().SetPosition(Vec3(Vec2(camera->WorldToScreen(worldPosition)), 0));
    (*resting)->rewardVal = value;
    // Set before activation, like the place and the value, because a reused fly-up still carries
    // those of its last flight. A pool type without the CurrencyFlyUp base skips the flag at
    // compile time.
    if constexpr (std::is_base_of_v<CurrencyFlyUp, T>) (*resting)->aloft = aloft;
    (*resting)->SetActive(true);
    return true;
}

// When no fly-up can start, the first one in the pool grants the amount without being moved or
// shown, so a ninth coin during eight flights is still paid. The pool must not be empty, as
// front() needs an element.
template <class T>
void LaunchOrPay(const std::vector<Ref<T>>& pool, Vec3 worldPosition, int value, bool aloft) {
    if (!Launch(pool, worldPosition, value, aloft)) pool.front()->Grant(CurrencyFlyUp::AmountFor(value, aloft), aloft);
}

}  // namespace

void GuiManager::Awake() {
    instance_ = this;
    const Vec2 screen = Screen::Size();
    // The match grows with the height of the screen and stops at 0.5: 1080 x 1920 gives 0.25 *
    // 1.78 = 0.44, and anything from twice as high as wide gives 0.5. It is worked out once, on
    // waking.
    Owner().Get<ui::Canvas>().match = std::min(0.25f * screen.y / screen.x, 0.5f);
    TowerConfig::LoadTables();
}

// Paired with OnDisable, so the shop's timer event is registered just while the manager is
// enabled.
void GuiManager::OnEnable() {
    if (shopScreenIAP) shopScreenIAP->AddTimerEvent();
}

void GuiManager::OnDisable() {
    if (shopScreenIAP) shopScreenIAP->RemoveTimerEvent();
}

// Follows the screen pointers without checking them, so it may run only after Build has filled
// them.
void GuiManager::BuildScreensAhead() {
    upgradeScreen->BuildAhead();
    bagScreen->BuildAhead();
    achievementScreen->BuildRows();
    pvPScreen->leaderBoardPanel->BuildAhead();
    rebateCardPopup->PaintPortraitAhead();
}

// A wanted screen that is already up is switched off and on again. The ad wait screen lies outside
// the map and is hidden by hand. An empty list shows no managed screen, yet the offers' container
// still comes up while isFirstTime is true.
void GuiManager::SetScreens(const std::vector<GUIScreenType>& types) {
    for (const auto& [type, screen] : screens_) screen->SetActive(false);
    waitAdsScreen->SetActive(false);
    if (isFirstTime && userOfferScreen) userOfferScreen->SetActive(true);
    for (GUIScreenType type : types) SetScreen(type);
}

// Adds a screen without hiding others; a type with no entry in the map is passed over. The new
// digging game also brings up home under it, and with it home's release of the world. The
// ball-sort game has no entry: it is built from its prefab the first time and the same object is
// shown from then on.
void GuiManager::SetScreen(GUIScreenType type) {
    if (const auto found = screens_.find(type); found != screens_.end()) found->second->SetActive(true);
    if (type == Type::NewDiggingScreen) SetScreen(Type::HomeScreen);
    if (type == Type::SortGameScreen) {
        if (!sortGameController_) sortGameController_ = sortGamePrefab.BuildObject();
        sortGameController_->SetActive(true);
    }
}

void GuiManager::HideAllScreen() {
    SetScreens({});
}

// Fades the music to 0.35 over a second. ShowHomeScreen brings it back to 1, while the battle and
// running screens leave the volume as they find it.
void GuiManager::ShowOverQuietMusic(GUIScreenType type) {
    AudioManager::Instance()->TweeningBGMusicVolumn(kQuietMusic, kMusicFadeSeconds);
    SetScreens({type});
}

// The early return spares home a needless off and on, which would run its OnDisable and OnEnable.
// It also applies while the new digging screen is up, since home is then active beneath it.
void GuiManager::ShowHomeScreen() {
    if (homeScreen->IsActive()) return;
    AudioManager::Instance()->TweeningBGMusicVolumn(1, kMusicFadeSeconds);
    SetScreens({Type::HomeScreen});
}

void GuiManager::ShowBattleScreen() {
    SetScreens({Type::BattleScreen});
}

void GuiManager::ShowUpgradeScreen() {
    ShowOverQuietMusic(Type::UpgradeScreen);
}

void GuiManager::ShowFishingScreen() {
    ShowOverQuietMusic(Type::FishingScreen);
}

void GuiManager::ShowDiggingScreen() {
    ShowOverQuietMusic(Type::DiggingScreen);
}

void GuiManager::ShowBagScreen() {
    ShowOverQuietMusic(Type::BagScreen);
    // Home reads this flag in RefreshDots when it is next enabled, so the dot on the bag button is
    // gone on the way back.
    DataManager::InstanceOtherDataRuntime().notifyBag = false;
}

void GuiManager::ShowFastTravelScreen() {
    ShowOverQuietMusic(Type::FastTravelScreen);
}

void GuiManager::ShowCustomizeScreen() {
    ShowOverQuietMusic(Type::CustomizeScreen);
}

void GuiManager::ShowRunningScreen() {
    SetScreens({Type::RunningScreen});
}

void GuiManager::ShowShopScreen() {
    AudioManager::Instance()->PlaySoundBtnClick();
    ShowOverQuietMusic(Type::ShopScreen);
}

void GuiManager::ShowMonsterDexScreen() {
    AudioManager::Instance()->PlaySoundBtnClick();
    ShowOverQuietMusic(Type::MonsterDexScreen);
    DataManager::InstanceOtherDataRuntime().notifyMonsterDex = false;
}

void GuiManager::ShowShopScreenIAP() {
    AudioManager::Instance()->PlaySoundBtnClick();
    ShowOverQuietMusic(Type::ShopScreenIAP);
}

void GuiManager::ShowDailyScreen() {
    ShowOverQuietMusic(Type::DailyScreen);
}

void GuiManager::ShowRPSScreen() {
    ShowOverQuietMusic(Type::RPSScreen);
}

void GuiManager::ShowSortGameScreen() {
    ShowOverQuietMusic(Type::SortGameScreen);
}

void GuiManager::ShowAchievementScreen() {
    ShowOverQuietMusic(Type::AchievementScreen);
}

void GuiManager::ShowPvPScreen() {
    ShowOverQuietMusic(Type::PvPScreen);
}

void GuiManager::ShowNewDiggingGameScreen() {
    ShowOverQuietMusic(Type::NewDiggingScreen);
}

void GuiManager::ShowTowerScreen() {
    ShowOverQuietMusic(Type::TowerScreen);
}

// The dressing runs even when home was already up, as the early return in ShowHomeScreen ends just
// that call.
void GuiManager::BaseOnClickBack() {
    ShowHomeScreen();
    const Ref<GameplayManager> game = GameplayManager::Instance();
    const UserDataRuntime& user = DataManager::InstanceUserData();
    game->player->SpawnHat(user.currentHatID);
    game->player->SpawnVehicle(user.currentVehicleID);
    game->player->SpawnRod(user.currentRodID);
    AudioManager::Instance()->PlaySoundBtnClose();
    game->ChangeCharacter();
}

// The achievement is reported after the check for an open box, so a refused call counts nothing.
// The type is the index into kOpened: type 1 with a count of 3 reports OpenBoxRare with 3, while
// type 3 opens a box and reports nothing.
void GuiManager::ShowOpenBoxScreen(int giftType, bool showAd, bool inBattle, int count) {
    if (giftBoxScreen->IsActive()) return;
    giftBoxScreen->SetActive(true);
    giftBoxScreen->Show(giftType, showAd, inBattle, count);
    constexpr std::array kOpened = {AchievementType::OpenBoxCommon, AchievementType::OpenBoxRare,
                                    AchievementType::OpenBoxLegend};
    if (giftType >= 0 && giftType < std::ssize(kOpened)) {
        AchievementHandler::OnPerformAchievementQuest(kOpened[giftType], count);
    }
}

void GuiManager::ShowUnopenedBox() {
    const UserDataRuntime& user = DataManager::InstanceUserData();
    const int kind = user.unopenedBoxKind;
    // A kind outside 0 to 2 or a count below 1 means that no box is waiting, so a kind of -1 shows
    // nothing whatever the count.
    if (kind < 0 || kind > 2 || user.unopenedBoxCount <= 0 || giftBoxScreen->IsActive()) return;
    // Its opening was counted towards the achievements when it was first shown.
    giftBoxScreen->SetActive(true);
    giftBoxScreen->Show(kind, false, false, user.unopenedBoxCount);
}

// If a box may be waiting as well, ShowUnopenedBox has to run first, because this looks at whether
// the gift box is already up. In that case neither the popup nor the lessons start here.
void GuiManager::ShowLeftOverReward() {
    // Under an opening box it could not be closed; it waits for a start without one.
    if (giftBoxScreen->IsActive()) return;
    // The pointers that come after that popup, the map's and the lessons that its gift brings, wait for it to close.
    const bool shown = collectionPopup->ShowLeftOver([] {
        Instance()->homeScreen->ResumeMapTut();
        Instance()->homeScreen->ResumeDueLessons();
    });
    // With no popup to wait for, the lessons can go on at once.
    if (!shown) homeScreen->ResumeDueLessons();
}

void GuiManager::ShowInternetCheckingScreen() {
    internetCheckingScreen->SetActive(true);
}

// Going off and on again restarts a toast that is still up, and the text changes while it is
// hidden.
void GuiManager::ShowNotifyText(std::string message) {
    toast_->SetActive(false);
    textNotify->SetText(std::move(message));
    toast_->SetActive(true);
}

void GuiManager::ShowNotifyTextWithOutTurnOffTheLastOne(std::string message) {
    if (!NotifyStatus()) ShowNotifyText(std::move(message));
}

bool GuiManager::NotifyStatus() const {
    return toast_->IsActive();
}

void GuiManager::ShowAdsNotAvailable() {
    adsCheckingToast->SetActive(false);
    // A tween left from an earlier call would hide the toast too soon: asked for again after 0.6
    // s, it would vanish 0.4 s later.
    Tweens::Kill(adsCheckingToast);
    adsCheckingToast->SetActive(true);
    // The tiny growth from 0.99 to 1 serves as the one-second timer whose end hides the toast.
    adsCheckingToast->SetLocalScale(0.99f);
    // On real time: ads are also offered while a game is paused, where the toast would otherwise stay for good.
    Tweens::Scale(adsCheckingToast, 1.0f, kAdToastSeconds).Unscaled().OnComplete([toast = adsCheckingToast] {
        toast->SetActive(false);
    });
}

// The image has to be active before it can show the fade, and it stays active afterwards;
// DoFadeOut is what takes it away again.
void GuiManager::DoFadeIn(Action onComplete) {
    fadeImage->SetActive(true);
    Tweens::Kill(fadeImage);
    Tweens::Fade(fadeImage, 1, kFadeInSeconds).OnComplete(std::move(onComplete));
}

void GuiManager::DoFadeOut(Action onComplete, float seconds) {
    Tweens::Kill(fadeImage);
    Tweens::Fade(fadeImage, 0, seconds).OnComplete([fade = fadeImage, onComplete = std::move(onComplete)] {
        // Hidden before the callback runs, so a callback that starts another fade in does not have
        // its image switched off behind it.
        fade->SetActive(false);
        if (onComplete) onComplete();
    });
}

void GuiManager::FoodCoinCol(float x, float y, float z, int val, bool aloft) {
    LaunchOrPay(coincols, {x, y, z}, val, aloft);
}

void GuiManager::GoldCoinCol(float x, float y, float z, int val, bool aloft) {
    LaunchOrPay(goldcols, {x, y, z}, val, aloft);
}

void GuiManager::DiamondCOin(float x, float y, float z, int val, bool aloft) {
    LaunchOrPay(diamondcols, {x, y, z}, val, aloft);
}

// Uses Launch alone, as a text pays nothing: when no fly-up is free, the text is simply dropped.
void GuiManager::TextCoinCol(float x, float y, float z, int val) {
    Launch(textCols, {x, y, z}, val);
}

}  // namespace wt
