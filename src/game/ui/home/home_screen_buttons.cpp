// What the home screen's buttons do.

#include "engine/render/view/atmosphere.h"
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/flow/singleton_scene_manager.h"
#include "game/minigames/node_connect/node_connect_screen.h"
#include "game/minigames/race/race_scene.h"
#include "game/modes/tower/screen/tower_screen.h"
#include "game/monsters/body/monster_controller.h"
#include "game/services/ads/ads_controller.h"
#include "game/services/ads/screens/ad_offer_popup.h"
#include "game/services/analytics/analytics.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/shop/offers/random_pack_manager.h"
#include "game/shop/rebate/rebate_card_popup.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/popups/coming_soon_popup.h"
#include "game/ui/popups/setting_popup.h"
#include "game/world/camera/camera_controller.h"
#include "game/world/maps/catalogue/map_catalogue.h"
#include "game/world/maps/main_map_controller.h"
#include "game/world/maps/world_map_controller.h"
#include "game/world/player/player_controller.h"

namespace wt {

namespace {

using GameState = GameplayManager::GameState;

// amountOpenTower climbs to this value and stops: the tap that finds 9 stores 10, and later taps
// leave 10 in place.
constexpr int kTowerOpensCounted = 10;
// Shared by the music fades around travel and by the screen's fade-out after the digging scene is
// loaded, so the picture and the music come back over the same time.
constexpr float kTravelFadeSeconds = 0.75f;
constexpr float kRaceMusicFadeSeconds = 0.5f;

GuiManager& Gui() {
    return *GuiManager::Instance();
}

GameplayManager& Game() {
    return *GameplayManager::Instance();
}

AudioManager& Audio() {
    return *AudioManager::Instance();
}

OtherDataRuntime& Flags() {
    return DataManager::InstanceOtherDataRuntime();
}

// std::exchange hands back the old value while setting the flag, so the first call finds false and
// logs, and later calls find true and do nothing. The flag must be the stored field itself:
// passing a copy would log the event on every tap.
void ReportOnce(bool& reported, std::string_view event) {
    if (!std::exchange(reported, true)) Analytics::LogEvent(event);
}

void ChooseMiniGame(const char* name) {
    FirebaseManager::Instance()->Event_ClickChooseMinigame(name);
    Audio().PlaySoundBtnClick();
}

// OnClick_NextMap and OnClick_PreMap divide by this, so the catalogue must hold at least one
// world.
int WorldCount() {
    return static_cast<int>(WorldTextAssetDataSO::Get().worldTextAssetDatas.size());
}

// This switches the world's shared atmosphere, not a setting of one scene, so whoever turns the
// fog off for a minigame must see that it comes back on. The race does so in both its return and
// its complete callbacks.
void SetFog(bool on) {
    Atmosphere::World().fog.enabled = on;
}

}  // namespace

void HomeScreen::OnClick_Upgrade() {
    Audio().PlaySoundBtnUpgrade();
    Gui().ShowUpgradeScreen();
    ReportOnce(Flags().Tutorial_upgrade_monsters_click, "Tutorial_upgrade_monsters_click");
}

void HomeScreen::OnClick_ShopIAP() {
    Audio().PlaySoundBtnUpgrade();
    Gui().ShowShopScreenIAP();
}

void HomeScreen::OnClick_Achievement() {
    Audio().PlaySoundBtnClick();
    Gui().ShowAchievementScreen();
}

void HomeScreen::OnClick_Bag() {
    Audio().PlaySoundBtnClick();
    Gui().ShowBagScreen();
    ReportOnce(Flags().Tutorial_Map_view_1, "Tutorial_Map_view_1");
}

void HomeScreen::OnClick_Daily() {
    Audio().PlaySoundBtnClick();
    Gui().ShowDailyScreen();
}

void HomeScreen::OnClick_PvP() {
    Audio().PlaySoundBtnClick();
    // While the mode is locked, the tap ends here with the notice that says how to unlock it.
    // OnClick_Tower and OnClick_NoelEvent follow the same pattern, so their counting and event
    // logging happen only for unlocked entries.
    if (!Flags().pvpUnlocked) return pvpPopup->SetActive(true);
    Gui().ShowPvPScreen();
}

void HomeScreen::OnClick_Tower() {
    Audio().PlaySoundBtnClick();
    if (!Flags().towerUnlocked) return towerPopup->SetActive(true);
    Gui().ShowTowerScreen();
    Gui().towerScreen->SetUI1();
    if (Flags().amountOpenTower < kTowerOpensCounted) ++Flags().amountOpenTower;
}

void HomeScreen::OnClick_NoelEvent() {
    Audio().PlaySoundBtnClick();
    if (!Flags().noelUnlocked) return noelEventPopup->SetActive(true);
    SingletonSceneManager::Instance()->LoadAdditiveMonopolyScene();
    Analytics::LogEvent("Mono_Enter");
    Analytics::SendAttribution("af_xmas_monopoly_open");
}

void HomeScreen::OnClick_Pack() {
    Audio().PlaySoundBtnClick();
    // The pack button's object carries the RandomPackManager itself, which is why the popup is
    // reached through the button.
    packBtn->Get<RandomPackManager>().OnClick_ShowPopup();
}

void HomeScreen::OnClick_SubPack() {
    Audio().PlaySoundBtnClick();
    Gui().rebateCardPopup->SetActive(true);
}

void HomeScreen::OnClick_OfferBtn() {
    Analytics::LogEvent("AdsOffer_Apple_ClickButton");
    offerPopup->SetActive(true);
}

void HomeScreen::OnClick_ShowSettingPopup() {
    Audio().PlaySoundBtnClick();
    settingPopup->Show();
}

void HomeScreen::OnClick_CloseSettingPopup() {
    settingPopup->Dismiss();
}

void HomeScreen::OnClick_StartFishing() {
    Audio().PlaySoundBtnClick();
    // A rod ID of -1 means no rod is held; the player gets a notice and the game state stays as it
    // was.
    if (DataManager::InstanceUserData().currentRodID == -1)
        return Gui().ShowNotifyText("You don't have a fishing rod!");
    Game().ChangeState(GameState::Fishing);
}

void HomeScreen::OnClick_StartDigging() {
    SetFog(false);
    ChooseMiniGame("Digging");
    Game().ChangeState(GameState::Digging);
}

void HomeScreen::OnClick_NewDiggingGame() {
    // Once digging mode is on, another tap would overwrite the saved world position and load the
    // digging scene a second time on top of the first.
    if (Game().player->onDiggingMode) return;
    Audio().TweeningBGMusicVolumn(0, kTravelFadeSeconds);
    Audio().PlaySoundBtnClick();
    // Taken at the tap, before the fade, so it records where the player stood in the world.
    Game().SaveWorldPosition = Game().player->Owner().Position();
    // The camera change, the new screen and the scene load all sit in the fade's callback, which
    // then raises the music and uncovers the screen. The lambda captures nothing and goes through
    // the singletons, so it doesn't depend on this HomeScreen.
    Gui().DoFadeIn([] {
        Game().cameraController->SetBasicCamera(0);
        Game().isOnDiggingProgress = true;
        Audio().PlaySoundBtnClick();
        Gui().ShowNewDiggingGameScreen();
        Scenes::Load(GameplayManager::kDiggingScene, LoadMode::Additive);
        Audio().TweeningBGMusicVolumn(1, kTravelFadeSeconds);
        Gui().DoFadeOut({}, kTravelFadeSeconds);
    });
}

// Clears both digging flags before going back to the world. Clearing onDiggingMode also lets
// OnClick_NewDiggingGame past its guard again.
void HomeScreen::OnClick_BackFromDiggingGame() {
    Game().player->onDiggingMode = false;
    Game().isOnDiggingProgress = false;
    Game().ReturnToMainWorld();
}

void HomeScreen::OnClick_StartRunning() {
    ChooseMiniGame("Running");
    Game().LoadTargetRunningCityMap();
}

void HomeScreen::OnClick_StartMonsterRacing() {
    ChooseMiniGame("Monster_racing");
    // Levels count from zero: with 5 tracks, levels 0 to 4 start a race, and level 5 shows the
    // completion popup instead, before the music or the fog is touched.
    if (race::MonsterRaceScene::Level() >= race::MonsterRaceScene::TrackCount()) return completeRacePopup->Show();
    Audio().TweeningBGMusicVolumn(0, kRaceMusicFadeSeconds);
    const auto onReturn = [] { SetFog(true); };
    // Holds its own copy of the popup's reference rather than this.
    const auto onComplete = [popup = completeRacePopup] {
        SetFog(true);
        popup->Show();
    };
    // The race record is copied at the tap and put back before Init, so the race starts with the
    // record the player chose even if the current one changed during loading.
    const auto onLoadComplete = [record = Game().CurrentMonsterRaceRuntimeData] {
        // The player may have walked out of the area while the screen was being covered.
        Game().CurrentMonsterRaceRuntimeData = record;
        SetFog(false);
        race::MonsterRaceScene::Instance()->Init();
    };
    // The three callbacks go by position: leaving the race, finishing it, and the scene being
    // loaded.
    SingletonSceneManager::Instance()->LoadAdditiveMonsterRaceScene(onReturn, onComplete, onLoadComplete);
}

void HomeScreen::OnClick_Jumping() {
    Audio().PlaySoundBtnClick();
    Game().player->OnJumping();
    // The button removes itself, so one appearance gives one jump.
    jumpingBtn->SetActive(false);
}

void HomeScreen::OnClick_ShowConnectUI() {
    Audio().PlaySoundBtnClick();
    nodeConnectScreenPannel->SetActive(true);
}

void HomeScreen::OnClick_RPS() {
    Gui().ShowRPSScreen();
}

// The Bet button is wired to this handler; OnClick_RPS opens the same screen but reports nothing.
void HomeScreen::OnClick_StartRPS() {
    ReportOnce(Flags().Map1_Minigame_enter, "Map1_Minigame_enter");
    ChooseMiniGame("RPS");
    Gui().ShowRPSScreen();
}

void HomeScreen::OnClick_MonsterSort() {
    Gui().ShowSortGameScreen();
}

void HomeScreen::OnClick_StartMonsterSorting() {
    ChooseMiniGame("Monster Sorting");
    Gui().ShowSortGameScreen();
}

void HomeScreen::OnClick_StartSurfing() {
    Audio().PlaySoundBtnClick();
    Game().ChangeState(GameState::Surfing);
    // The callback is optional, and it runs after the change to the surfing state.
    if (surfingCallback) surfingCallback();
}

void HomeScreen::OnClick_GoInside() {
    const auto enter = [] {
        Audio().PlaySoundOpenDoor();
        Game().LoadTargetRoomMap();
    };
    // The door sound and the room's loading are handed to the ad call as its callback, so going
    // inside waits until ShowInter runs it.
    AdsController::Instance()->ShowInter(enter, "Enter_Home");
}

void HomeScreen::OnClick_GoOutside() {
    Audio().PlaySoundCloseDoor();
    Game().ReturnToMainWorld();
}

void HomeScreen::OnClick_ComingSoon() {
    ChooseMiniGame("Coming_soon");
    comingSoonPopup->Show();
}

// The modulo wraps the last world round to the first: with 3 worlds, going on from 2 gives 3 % 3 =
// 0.
void HomeScreen::OnClick_NextMap() {
    LoadMap((DataManager::InstanceTransformDataRuntime().currentWorldID + 1) % WorldCount());
}

// The count is added before taking the modulo because % keeps the sign of a negative number in
// C++. With 3 worlds, going back from 0 gives (0 + 3 - 1) % 3 = 2, while -1 % 3 would give -1,
// which is no world.
void HomeScreen::OnClick_PreMap() {
    LoadMap((DataManager::InstanceTransformDataRuntime().currentWorldID + WorldCount() - 1) % WorldCount());
}

// Moves the player to the start of another world's main map. The world is set up first, then the
// new ID is recorded and the progress saved, and only then are the music, camera, screen, player
// and monster brought into line. worldID must be a valid index; the two callers ensure this with
// their modulo.
void HomeScreen::LoadMap(int worldID) {
    runningBtn->SetActive(false);

    WorldMapController& maps = *Game().worldMapController;
    TransformDataRuntime& place = DataManager::InstanceTransformDataRuntime();
    maps.InitWorld(worldID, place.currentIndoorID);
    place.currentWorldID = worldID;
    maps.ShowMainMap();
    // Read only after InitWorld and ShowMainMap, so that the start position and the map's progress
    // come from the new world, not from the one being left.
    const MainMapController& city = *maps.mainMapController;
    city.GetMapDataRuntime().completeIntroMap = true;
    // Saving comes after both the new world ID and the finished intro are set, so the save holds
    // the two together.
    Game().SaveTFDataRuntime();

    Audio().PlayMainMusicBG(worldID);
    Audio().TweeningBGMusicVolumn(1, kTravelFadeSeconds);
    Game().cameraController->SetBasicCamera(0);
    Gui().ShowHomeScreen();

    Game().player->SetTransform(city.StartPos, Euler(city.StartEulerAngle));
    Game().ChangeVehicleState();
    // The monster is put straight at the player's start point; otherwise it would still be at its
    // place in the previous world.
    Game().monster->SetInstantPosition(city.StartPos);
}

}  // namespace wt
