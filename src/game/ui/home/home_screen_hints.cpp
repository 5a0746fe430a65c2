// The pointers with which the story introduces the home screen's buttons.

#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/time/timer.h"
#include "game/events/achievements/achievement_screen.h"
#include "game/events/daily/daily_screen.h"
#include "game/shop/pack_shop/shop_screen_iap.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/rewards/collect_reward_popup.h"
#include "game/ui/tutorial/tut_ui.h"
#include "game/world/maps/catalogue/map_catalogue.h"

namespace wt {

namespace {

constexpr float kPointerDelaySeconds = 0.5f;
constexpr float kAtRightEdge = 0.85f;
constexpr float kAtLeftEdge = 0.15f;
/// The bike lesson's step while the bike is still to be worn.
constexpr int kBikeToWear = 1;

void Unlock(ui::Button& button, Object& lock) {
    button.interactable = true;
    lock.SetActive(false);
}

bool IsMapTutPending() {
    const OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    return !other.tutUpgrade && other.tutMap;
}

bool HasPassedMapGiver() {
    const int starter = DataManager::InstanceUserData().firstMonsterFollow;
    const MapLayoutDataConfig city = ReadMapLayout(WorldTextAssetDataSO::Get().MainMap(0, starter));
    MapDataRuntime& progress = DataManager::InstanceWorldDataRuntime().GetMapDataRuntime(0);
    return std::ranges::any_of(city.npcDatas, [&](const NPCDataConfig& npc) {
        return npc.missionType == MissionType::Complete_fight_tut_1 && progress.GetNPCDataRuntime(npc.id).canPass;
    });
}

}  // namespace

void HomeScreen::SchedulePointer(Action show) {
    ++pointersOwed_;
    Timer::Schedule(this, kPointerDelaySeconds, [this, show = std::move(show)] {
        --pointersOwed_;
        show();
    });
}

void HomeScreen::PointAt(Ref<ui::Button> button, std::string text, float pivot, Action onTap) {
    SchedulePointer([this, button = std::move(button), text = std::move(text), pivot, onTap = std::move(onTap)] {
        JoystickOff();
        const auto tapped = [this, onTap] {
            JoystickOn();
            if (onTap) onTap();
        };
        GuiManager::Instance()->tut->Show(button, tapped, text, pivot);
    });
}

void HomeScreen::CheckUpgradeFood() {
    const OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    if (other.tutFood || !other.tutUpgrade) return;
    // The pointer's tap opens it, so it looks open from here on.
    Unlock(*upgradeBtn, *upgradeLockObj);
    JoystickOff();
    GuiManager::Instance()->tut->Show(
        upgradeBtn, [this] { JoystickOn(); }, "Now proceed to upgrade your monsters", kAtRightEdge);
}

void HomeScreen::ShowMapTut() {
    if (!IsMapTutPending()) return;
    ShowReceiveItem(ItemID::Map);
    PointAtMap();
}

// The map is handed over only once, and its pointer is the only way into the bag, so it must outlast a restart.
void HomeScreen::ResumeMapTut() {
    if (!IsMapTutPending() || !HasPassedMapGiver()) return;
    // The map's popup, which the last run left open, shows again first, and its close comes back here.
    if (!DataManager::InstanceUserData().receivedOnScreen.empty()) return;
    PointAtMap();
}

void HomeScreen::PointAtMap() {
    Unlock(*bagBtn, *bagLockObj);
    PointAt(bagBtn, "Now go into the bag to use the map", kAtRightEdge);
}

void HomeScreen::ShowDailyTut(Action done) {
    Unlock(*dailyBtn, *dailyLockObj);
    PointAt(dailyBtn, "Daily Reward unlocked!", kAtLeftEdge,
            [done = std::move(done)] { GuiManager::Instance()->dailyScreen->ShowTut(done); });
}

void HomeScreen::ShowAchievementTut(Action done) {
    Unlock(*achievementBtn, *achievementLockObj);
    // Owed until the tap that opens the screen.
    PointAt(achievementBtn, "Achievement unlocked—check it out!", kAtLeftEdge, [done = std::move(done)] {
        DataManager::InstanceOtherDataRuntime().achievementLessonDue = false;
        GuiManager::Instance()->achievementScreen->ShowTut(done);
    });
}

void HomeScreen::ShowShopTut(Action done) {
    Unlock(*shopBtn, *shopLockObj);
    PointAt(shopBtn, "Shop unlocked—check it out!", kAtLeftEdge,
            [done = std::move(done)] { GuiManager::Instance()->shopScreenIAP->ShowTut(done); });
}

// From here the lesson's own step, which the bag moves on once the bike is worn, keeps it owed.
void HomeScreen::ShowBikeTut() {
    OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    other.tutBike = kBikeToWear;
    other.bikeLessonDue = false;
    ShowReciveEquipment(EquipmentID::Bicycle);
    PointAtBike();
}

void HomeScreen::PointAtBike() {
    SchedulePointer(
        [this] { GuiManager::Instance()->tut->Show(bagBtn, {}, "Now go into the bag to use the bike", kAtRightEdge); });
}

// Owed until the tap that opens the towers, whose screen goes on with the lesson until it is done.
void HomeScreen::ShowTowerTut() {
    towerLockObj->SetActive(false);
    GuiManager::Instance()->tut->Show(
        towerBtn, [] { DataManager::InstanceOtherDataRuntime().towerLessonDue = false; }, "Towers unlocked—climb one!",
        kAtRightEdge);
}

void HomeScreen::ResumeDueLessons() {
    const OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    if (!DataManager::InstanceUserData().receivedOnScreen.empty() || !other.lastWordsOwedBy.empty()) return;
    // One pointer at a time: each is the story's newest step, and the later ones are owed only after it.
    if (other.bikeLessonDue) {
        ShowBikeTut();
    } else if (other.tutBike == kBikeToWear && DataManager::InstanceUserData().bag.GetEquipment(EquipmentID::Bicycle)) {
        PointAtBike();
    } else if (other.towerLessonDue) {
        ShowTowerTut();
    } else if (other.achievementLessonDue) {
        ShowAchievementTut({});
    }
}

void HomeScreen::ShowEggTut(int id) {
    ShowReceiveItem(id);
    GuiManager::Instance()->collectionPopup->Show({{false, id, 1, BagAssetType::Item}});
    if (BeginEggTut()) PointAtEggs();
}

bool HomeScreen::BeginEggTut() {
    int& step = DataManager::InstanceOtherDataRuntime().tutEgg;
    if (step != 0) return false;
    step = 1;
    return true;
}

void HomeScreen::PointAtEggs() {
    SchedulePointer(
        [this] { GuiManager::Instance()->tut->Show(bagBtn, {}, "Open the bag to see your egg", kAtRightEdge); });
}

void HomeScreen::ShowLessonHint(const std::string& text) {
    lessonHint->SetActive(!text.empty());
    lessonHintText->SetText(text);
}

void HomeScreen::OnClick_HideTutMove() {
    if (!moveTut->IsActive()) return;
    DataManager::InstanceOtherDataRuntime().tutMove = false;
    moveTut->SetActive(false);
}

}  // namespace wt
