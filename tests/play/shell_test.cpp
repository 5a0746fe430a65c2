/*
 * Plays the home screen and what opens over it: settings, reward popups, pointers, toasts, ads and
 * the character stage. Taps, waits and lookups go through the Driver, while the tests also reach
 * into the live managers to set up a state or read a result. The fixture boots each test to the
 * home screen on the profile that has finished the tutorial; tests that need another profile or
 * window size build their own Driver. Most expectations follow a wait, because popups, toasts and
 * payouts take game time to finish.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/drawables/drawable.h"
#include "engine/render/view/camera.h"
#include "engine/ui/system/inspect.h"
#include "engine/ui/system/shown.h"
#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/tables/table.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/body/monster_controller.h"
#include "game/services/ads/screens/ticket_controller.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/overlays/custom_notify_text.h"
#include "game/ui/preview/character_view.h"
#include "game/ui/rewards/collect_reward_popup.h"
#include "game/ui/tutorial/tut_ui.h"
#include "game/world/maps/catalogue/map_catalogue.h"
#include "game/world/player/player_controller.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {
namespace {

using Row = CollectRewardPopup::Item;

// The inner quotes belong to the target: it is found by the words on screen, where other targets
// are object names or paths.
constexpr const char* kResetReady = "\"Yes, I want to reset all game!\"";
constexpr const char* kMapHint = "\"Now go into the bag to use the map\"";
// The last three values are data0, data1 and the kind. For coins data1 is the amount, shown as
// "x5", and data0 picks nothing.
const Row kCoins{false, -1, 5, BagAssetType::Coin};

class ShellTest : public testing::Test {
protected:
    ShellTest() { BootToHome(game); }

    static GuiManager& Gui() { return *GuiManager::Instance(); }
    static GameplayManager& World() { return *GameplayManager::Instance(); }
    static UserDataRuntime& User() { return DataManager::InstanceUserData(); }

    Driver game{{.profile = "after-tutorial"}};
};

// Tables are read, and the cards and rows of the fullest screens built, while the game boots, so that no tap waits
// on parsing or building them.
TEST(OpeningScreens, ReadNoTableAndBuildNoCards) {
    struct Opening {
        std::string screen;
        std::size_t models;  ///< Shown on the stage beside the screen, built afresh for each showing.
    };
    Driver game{{.profile = "all-unlocked"}};
    BootToHome(game);
    for (const auto& [screen, models] : std::vector<Opening>{
             {"Upgrade", 1}, {"Bag", 1}, {"Daily", 0}, {"Achievement", 0}, {"PvP", 0}, {"Tower", 0}, {"Shop", 0}}) {
        // Both counters run on from boot, so what counts is how far they move while the screen
        // opens. Upgrade may build one copy, the model on its stage, and Shop none.
        const int tables = TablesRead();
        const std::size_t copies = AnyTemplate::CopiesBuilt();
        game.Tap("HomeScreen/" + screen);
        game.Wait(0.5f);
        EXPECT_EQ(TablesRead(), tables) << screen;
        EXPECT_EQ(AnyTemplate::CopiesBuilt() - copies, models) << screen;
        // The shop's screen object is named ShopScreenIAP, while the others are their button's
        // name followed by Screen, as in BagScreen.
        game.Tap(screen + (screen == "Shop" ? "ScreenIAP/Back" : "Screen/Back"));
        game.Wait(0.5f);
    }
}

TEST_F(ShellTest, SettingsStopTheWorldAndOutlastARestart) {
    using Preferences = DataManager::PlayerPrefManager;
    game.Tap("Settings");
    EXPECT_EQ(World().worldSpeed, 0);
    game.TapWhenReady("SettingPopup/VibrationOn");
    // One tap on the music slider leaves it near the middle, hence the 0.5 with a small tolerance
    // after the restart. The sound slider is not touched and must still read 1.
    game.Tap("SettingPopup/Music");
    game.Tap("SettingPopup/Close");
    EXPECT_EQ(World().worldSpeed, 1);

    // The preferences are read back after a restart, so they must come from storage and not from
    // the running game.
    game.Restart();
    BootToHome(game);
    game.Tap("Settings");
    game.Until("SettingPopup/VibrationOff");
    EXPECT_NEAR(Preferences::Music(), 0.5f, 0.02f);
    EXPECT_EQ(Preferences::SoundFX(), 1);
}

// A box or popup closed inside a screen that holds the world still too must not set it running under that screen.
TEST(WorldHold, TheWorldRunsOnlyOnceTheLastScreenOverItHasClosed) {
    struct Case {
        std::vector<std::string> enter, leave;  ///< Each step of `leave` but the last leaves something still up.
    };
    const Case cases[] = {
        {{"HomeScreen/Shop", "ShopScreenIAP/Boxes", "NormalBox/OpenFree", "GiftBoxPanel/Open"},
         {"GiftBoxPanel/Continue", "ShopScreenIAP/Back"}},
        {{"HomeScreen/Bag", "Items", "Item134", "BagItemPopupDetail/Open", "GiftBoxPanel/Open"},
         {"GiftBoxPanel/Continue", "BagItemPopupDetail/Close", "BagScreen/Back"}},
        {{"HomeScreen/Settings", "SettingPopup/Reset"}, {"ResetPopup/Cancel", "SettingPopup/Close"}},
    };
    for (const Case& nest : cases) {
        SCOPED_TRACE(nest.enter.front());
        // Each nest gets its own game, so a hold left over from one case cannot spoil the next.
        Driver game{{.profile = "all-unlocked"}};
        BootToHome(game);
        // The second case opens a box out of the bag, so one has to be there before the bag is
        // shown.
        DataManager::InstanceUserData().bag.AddItem(ItemID::Normal_Chest, 1);
        for (const std::string& step : nest.enter) game.TapWhenReady(step);
        for (const std::string& step : nest.leave) {
            game.TapWhenReady(step);
            game.Wait(1);
            // Steps are told apart by their text, so the last step of a case must differ from
            // those before it. In the first case the speed is 0 after GiftBoxPanel/Continue, with
            // the shop still up, and 1 after ShopScreenIAP/Back.
            EXPECT_EQ(GameplayManager::Instance()->worldSpeed, step == nest.leave.back() ? 1 : 0) << step;
        }
    }
}

TEST_F(ShellTest, ResetWaitsItsFullCountdownEvenWhenReopenedAndThenWipesTheSaves) {
    game.Tap("Settings");
    game.TapWhenReady("SettingPopup/Reset");
    // The first countdown is cut short here. If it ran on behind the closed popup, or kept its
    // progress, the button would be ready too early after the reopening.
    game.TapWhenReady("ResetPopup/Cancel");
    game.Gone("ResetPopup");
    game.TapWhenReady("SettingPopup/Reset");
    game.Wait(3.2f);
    EXPECT_FALSE(game.CanTap("ResetPopup/Confirm"));

    // Together with the wait above this pins the countdown: the button may become ready between
    // 3.2 and 3.8 seconds after the popup is asked for again, not sooner and not later.
    game.Until(kResetReady, 0.6f);
    game.Tap("ResetPopup/Confirm");
    // Leaves time for the wipe and the new start, after which a player without monsters, at the
    // default position, is back at choosing a character.
    game.Wait(4);
    EXPECT_EQ(User().UnlockedMonstersCount(), 0);
    EXPECT_TRUE(DataManager::InstanceTransformDataRuntime().IsDefaultPosition());
    EXPECT_EQ(World().state, GameplayManager::GameState::Customize);
}

TEST_F(ShellTest, OneBadgeUnlocksTheTowerAndTheEventWhenHomeIsNextShown) {
    game.Tap("HomeScreen/Tower");
    game.TapWhenReady("TowerLocked/Close");
    // The argument is the badge's index, not a number of badges: 0 adds the first one.
    User().bag.AddBadges(0);
    // The locks are judged as the home screen is shown, so it is hidden and shown again. With
    // every screen hidden the world must be held still.
    Gui().HideAllScreen();
    EXPECT_EQ(World().worldSpeed, 0);
    Gui().ShowHomeScreen();
    EXPECT_FALSE(game.Sees("HomeScreen/Tower/Lock") || game.Sees("HomeScreen/Event/Lock"));
    // One badge is not enough for PvP, which shows that the badge did not simply open everything.
    EXPECT_TRUE(game.Sees("HomeScreen/PvP/Lock"));
}

/// The city, and a building or spot that its map names, that a notice sends the player to; empty when it names none.
std::string WhereItSends(std::string text) {
    const auto lower = [](std::string words) {
        // std::tolower is undefined for negative values other than EOF, so each character is
        // passed as unsigned char.
        std::ranges::transform(words, words.begin(), [](unsigned char c) { return std::tolower(c); });
        return words;
    };
    text = lower(text);
    for (const CityData& city : MapCatalogue().cities) {
        // The place has to belong to the very city that the text names. A notice naming one city
        // and a place found on another city's map yields an empty string, just like a notice that
        // names neither.
        if (text.find(lower(city.mapName)) == std::string::npos) continue;
        for (const PlaceNameData& place : city.places) {
            if (text.find(lower(place.label)) != std::string::npos) return city.mapName + ", " + place.label;
        }
    }
    return {};
}

// A locked mode says where to go to open it: which city, and which place that the city's map names.
TEST_F(ShellTest, EachLockedNoticeNamesACityAndAPlaceOnItsMap) {
    for (const char* mode : {"PvP", "Tower", "Event"}) {
        SCOPED_TRACE(mode);
        game.Tap(fmt::format("HomeScreen/{}", mode));
        const std::string notice = fmt::format("{}Locked", mode);
        game.Until(notice);
        EXPECT_NE(WhereItSends(game.TextOf(notice)), "") << game.TextOf(notice);
        game.TapWhenReady(notice + "/Close");
    }
    // The first badge swaps the tower's locked notice for the tower screen itself, whose own notes
    // are checked next.
    User().bag.AddBadges(0);
    Gui().HideAllScreen();
    Gui().ShowHomeScreen();
    game.TapWhenReady("HomeScreen/Tower");
    // While the story's gate is shut, the towers behind it say who opens it, and where.
    for (const char* note : {"TowerScreen/GateNote", "TowerScreen/Opens"}) {
        game.Until(note);
        EXPECT_NE(WhereItSends(game.TextOf(note)), "") << game.TextOf(note);
    }
}

TEST_F(ShellTest, FlyUpsPayWhatTheyWereWorthAtTheStartAlsoWhenThePoolRunsOut) {
    const int before = User().coin;
    // Sent while no digging is going on, this fly-up is worth 1 coin despite the 50 it is given.
    Gui().GoldCoinCol(0, 0, 0, 50);
    // The flag decides the worth: while it is set each fly-up pays its 50. It is cleared before
    // the coins land, so a payout that looked at the flag on landing would come out too small.
    World().isOnDiggingProgress = true;
    // Three more than the pool holds, so some fly-ups find no free object and must pay all the
    // same. A pool of 10 would give 13 fly-ups and, with the single coin from before, 1 + 13 * 50
    // = 651.
    const int count = std::ssize(Gui().goldcols) + 3;
    for (int i = 0; i < count; ++i) Gui().GoldCoinCol(0, 0, 0, 50);
    World().isOnDiggingProgress = false;
    game.Wait(3);
    EXPECT_EQ(User().coin - before, 1 + count * 50);
    // The counter on the home screen must have caught up with the saved amount once the flights
    // are over.
    EXPECT_EQ(std::stoi(game.TextOf("HomeScreen/Coins/Count")), User().coin);
}

TEST_F(ShellTest, RewardRowsAreWordedByKindAndBoundedByTheSlots) {
    CollectRewardPopup& popup = *Gui().collectionPopup;
    struct Wording {
        Row row;
        std::string name, count;
    };
    // What data1 means depends on the kind. For coins and eggs it is a count, for equipment a time
    // in minutes: 1500 is one day of 1440 and 60 more. Equipment with 0 shows its bare name, and a
    // single item shows no count.
    const Wording wordings[] = {
        {kCoins, "Coin", "x5"},
        {{false, ItemID::Map, 1}, "Town Map", ""},
        {{false, EggID::EggGreen, 2, BagAssetType::Egg}, "Green Egg", "x2"},
        {{true, StarterID::Fire, 0}, DataManager::GetMonsterName(StarterID::Fire, 0) + " - Lv.1", ""},
        {{false, ItemID::Artifact, 1}, "Relic Of The Pass", ""},
        {{false, EquipmentID::Bicycle, 1500, BagAssetType::Equipment}, "Bicycle\n1 Days 60 Mins", ""},
        {{false, EquipmentID::Bicycle, 0, BagAssetType::Equipment}, "Bicycle", ""},
    };
    for (const auto& [row, name, count] : wordings) {
        // The one popup is shown again for each case without being closed, so Show must overwrite
        // both texts, also with an empty one.
        popup.Show({row});
        EXPECT_EQ(popup.items[0]->amountText->GetText(), name);
        EXPECT_EQ(popup.items[0]->countText->GetText(), count);
    }
    const auto height = [&](int rows) {
        popup.Show(std::vector<Row>(rows, kCoins));
        return popup.rectPanel->Size().y;
    };
    // The panel grows by a line of five at a time, up to the last slot.
    const float line = height(6) - height(5);
    EXPECT_GT(line, 0);
    // Rows stand five to a line, so 6 rows take two lines and 24 take five, three lines more. A
    // request for 100 rows must not grow the panel past that, as there are no slots to hold them.
    EXPECT_FLOAT_EQ(height(24) - height(6), 3 * line);
    EXPECT_FLOAT_EQ(height(100), height(24));
}

/// Whatever a reward can be, a full popup of them shows each one's picture and whole name, and how many.
TEST_F(ShellTest, EveryKindOfRewardShowsItsPictureAndItsName) {
    std::vector<Row> rows;
    // The counts are chosen for the texts they lead to: 3 shows as "x3", 1 shows nothing, and
    // 999999 is the long amount that has to be shortened.
    for (const ItemAsset& item : AssetManager::Items()) rows.push_back({false, item.id, 3});
    for (const EquipmentAsset& gear : AssetManager::Equipment()) {
        // Each piece of gear comes twice, with 0 and with a time of 240 minutes, since the time
        // makes its text longer and so more likely to overflow.
        rows.push_back({false, gear.id, 0, BagAssetType::Equipment});
        rows.push_back({false, gear.id, 240, BagAssetType::Equipment});
    }
    for (int badge = 0; badge < std::ssize(AssetManager::Badges()); ++badge)
        rows.push_back({false, badge, 1, BagAssetType::Badges});
    rows.push_back({false, EggID::EggGreen, 1, BagAssetType::Egg});
    for (const BagAssetType money :
         {BagAssetType::Coin, BagAssetType::Diamond, BagAssetType::Food, BagAssetType::WinterCoin})
        rows.push_back({false, 0, 999999, money});

    CollectRewardPopup& popup = *Gui().collectionPopup;
    const std::size_t slots = popup.items.size();
    // The list is longer than the popup, so it is shown a page at a time. With 25 slots and 60
    // rows the pages would hold 25, 25 and 10; std::min keeps the last one inside the list.
    for (std::size_t first = 0; first < rows.size(); first += slots) {
        const std::vector<Row> page(rows.begin() + first, rows.begin() + std::min(first + slots, rows.size()));
        popup.Show(page);
        game.Wait(0.5f);
        for (std::size_t i = 0; i < page.size(); ++i) {
            const Row& row = page[i];
            const CollectRewardItem& tile = *popup.items[i];
            // The name is looked up by kind and data0 together, because ids are numbered within a
            // kind: badge 0 and coin both carry data0 of 0.
            const std::string& name = AssetManager::GetRewardName(row.bagAssetType, row.data0);
            SCOPED_TRACE(name);
            EXPECT_TRUE(tile.iconImage->sprite);
            // The relic's row shows "Relic Of The Pass" where others show their count, so that is its name in the bag.
            EXPECT_THAT(tile.amountText->GetText(), testing::StartsWith(name));
            EXPECT_FALSE(tile.amountText->Overflows());
            // Equipment is left out because its data1 is a time, so 240 must not turn up as a
            // count.
            const bool counted = row.bagAssetType != BagAssetType::Equipment && row.data1 > 1;
            // The large amount is cut down to whole thousands, not rounded up: 999999 reads
            // "x999K".
            EXPECT_EQ(tile.countText->GetText(), !counted ? "" : row.data1 == 3 ? "x3" : "x999K");
        }
    }
}

TEST_F(ShellTest, TheExpiryNoticeNeitherDropsNorRepeatsARewardsCallback) {
    int calls = 0;
    // The callback is a static slot, filled once the reward popup is up. The expiry notice then
    // opens and closes over that popup: its Continue must neither run the callback nor clear it,
    // and the reward popup's own Continue runs it exactly once.
    Gui().collectionPopup->Show({kCoins});
    *CollectRewardPopup::callBack = [&] { ++calls; };
    Gui().expiredPopup->Show({kCoins});
    game.TapWhenReady("ExpiredPopup/Continue");
    game.Wait(0.5f);
    EXPECT_EQ(calls, 0);
    game.TapWhenReady("CollectRewardPopup/Continue");
    game.Wait(0.5f);
    EXPECT_EQ(calls, 1);
}

TEST_F(ShellTest, ThePointerLetsOnlyItsButtonBeTappedAndClicksItLastEvenWhenLocked) {
    const Ref<ui::Button> tower = Gui().homeScreen->towerBtn;
    // A button that is not interactable would ignore an ordinary tap, so the click at the end has
    // to come from the pointer.
    tower->interactable = false;
    bool actedFirst = false;
    // The action looks at the order of events from within: when it runs, the pointer must already
    // be gone and the tower's popup must not be open yet. A click sent before the action would
    // leave actedFirst false.
    Gui().tut->Show(tower, [&] { actedFirst = !Gui().tut->IsActive() && !Gui().homeScreen->towerPopup->IsActive(); });
    game.Wait(0.5f);
    // While the pointer is up, other buttons are covered, and the hole over its target is the
    // place that takes the tap.
    EXPECT_FALSE(game.CanTap("Settings"));
    game.Tap("TutUI/Hole");
    EXPECT_TRUE(actedFirst);
    game.Until("TowerLocked");
}

TEST_F(ShellTest, TheMapPointerComesBackAfterARestartOnceItsGiverIsPassed) {
    const auto restartWithGiverPassed = [&](bool passed) {
        // Both runs set the same flag for the map lesson, so whether the giver is passed is the
        // one thing that differs between them.
        DataManager::InstanceOtherDataRuntime().tutMap = true;
        const auto city = ReadMapLayout(WorldTextAssetDataSO::Get().MainMap(0, User().firstMonsterFollow));
        // The giver is found by the mission it hands out, through the projection on missionType,
        // so the test does not depend on its id or its place in the layout.
        const auto giver =
            std::ranges::find(city.npcDatas, MissionType::Complete_fight_tut_1, &NPCDataConfig::missionType);
        DataManager::InstanceWorldDataRuntime().GetMapDataRuntime(0).GetNPCDataRuntime(giver->id).canPass = passed;
        // The values above are set in the running game's data, and the restart has to carry them
        // over into the next start.
        game.Restart();
        BootToHome(game);
    };
    restartWithGiverPassed(false);
    EXPECT_FALSE(game.Sees(kMapHint));
    restartWithGiverPassed(true);
    EXPECT_TRUE(game.Sees(kMapHint));
    // The pointer sends the player into the bag, so the bag's button must work after the restart
    // as well.
    EXPECT_TRUE(Gui().homeScreen->bagBtn->interactable);
}

// The towers' pointer, owed from the first badge until the towers are opened, says what it points at, also when it
// comes back at a start.
TEST_F(ShellTest, TheTowersPointerNamesTheTowersAlsoAfterARestart) {
    constexpr const char* kTowerHint = "\"Towers unlocked—climb one!\"";
    DataManager::InstanceOtherDataRuntime().towerLessonDue = true;
    Gui().homeScreen->ShowTowerTut();
    game.Until(kTowerHint, 2);
    // Nothing here calls ShowTowerTut after the restart, so the pointer has to come back by itself
    // from the lesson still marked as due.
    game.Restart();
    BootToHome(game);
    game.Until(kTowerHint, 2);
    EXPECT_TRUE(Gui().tut->IsActive());
}

TEST_F(ShellTest, APoliteToastWaitsItsTurnAndAnUrgentOneDoesNot) {
    Gui().ShowNotifyTextWithOutTurnOffTheLastOne("first");
    Gui().ShowNotifyTextWithOutTurnOffTheLastOne("second");
    game.Wait(1);
    // The second toast was asked for politely and must not have replaced the first, which is still
    // up after a second.
    EXPECT_EQ(game.TextOf("Toast"), "first");
    Gui().ShowNotifyText("third");
    game.Wait(1);
    EXPECT_EQ(game.TextOf("Toast"), "third");
    game.Wait(0.5f);
    // A second and a half after the urgent toast nothing is pending any more, the polite one that
    // was still waiting included.
    EXPECT_FALSE(Gui().NotifyStatus());
}

/// The screen box around what `object` draws, as the main camera shows it.
Area ScreenBoxOf(Object& object) {
    Bounds bounds;
    for (Drawable* drawable : object.FindAllInChildren<Drawable>()) bounds.Add(drawable->WorldBounds());
    // The box starts inside out, with its minimum above its maximum, so the first corner sets
    // both.
    Area box{Vec2(1e9f), Vec2(-1e9f)};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the corner's number choose between the low and high end of each axis:
        // corner 5, binary 101, takes the highest x, the lowest y and the highest z. All eight are
        // needed because under the camera any of them can end up outermost on screen.
        const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                         corner & 4 ? bounds.max.z : bounds.min.z);
        const Vec2 shown(Camera::Main()->WorldToScreen(point));
        box = {glm::min(box.min, shown), glm::max(box.max, shown)};
    }
    return box;
}

// A passing message goes where it hides no button's label of the side columns, nor the player or the partner, in
// every shape of the window and all along its rise.
TEST(Toast, RisesBetweenTheSideButtonsAndClearOfThePlayerAndThePartner) {
    for (const IVec2& window : {IVec2{540, 960}, IVec2{540, 1260}, IVec2{720, 960}}) {
        DriverOptions options{.profile = "after-tutorial"};
        options.game.size = window;
        Driver game(options);
        BootToHome(game);
        GuiManager::Instance()->ShowNotifyText("Complete the tutorial to unlock the feature!");
        const GameplayManager& world = *GameplayManager::Instance();
        // The waits add up, so the toast is checked 0.1, 0.6 and 1.1 seconds after it was asked
        // for, while it rises.
        for (const float seconds : {0.1f, 0.5f, 0.5f}) {
            game.Wait(seconds);
            // Measures the rectangle of the text itself, not that of the toast object holding it.
            const Area toast = game.Find("Toast")->Get<CustomNotifyText>().text->Owner().Get<ui::Rect>().WorldArea();
            for (ui::Button* button : game.Find("HomeScreen")->FindAllInChildren<ui::Button>()) {
                // Hidden buttons still have a rectangle, which a toast may cross freely.
                if (!ui::IsVisible(button->Owner())) continue;
                EXPECT_FALSE(ui::Meets(toast, button->Owner().Get<ui::Rect>().WorldArea(), 1))
                    << window.x << "x" << window.y << ": over " << button->Owner().Path();
            }
            for (Object* body : {&world.player->Owner(), &world.monster->Owner()})
                EXPECT_FALSE(ui::Meets(toast, ScreenBoxOf(*body), 1))
                    << window.x << "x" << window.y << ": over " << body->Path();
        }
    }
}

TEST_F(ShellTest, AfterEveryAdOutcomeTheHomeScreenTakesTapsAgain) {
    const std::pair<const char*, int> outcomes[] = {{"pay", 1}, {"close", 0}, {"fail", 0}, {"none", 0}, {"show", 1}};
    for (const auto& [mode, expectedGrants] : outcomes) {
        SCOPED_TRACE(mode);
        int grants = 0;
        // Sets how the device's ads behave in this round; the number beside the mode is how often
        // the reward must be granted, so a double grant fails as surely as a missing one.
        game.Device("ads", mode);
        Gui().ticketController->ShowRewardNewVersion([&] { ++grants; }, "", "Level up");
        game.TapWhenReady("WatchAd");
        game.Wait(5.5f);
        // Not every outcome leaves a card to dismiss, so it is tapped if it is there and otherwise
        // passed over.
        game.TapIfReady("AdCard/Continue");
        game.Wait(0.5f);
        EXPECT_EQ(grants, expectedGrants);
        EXPECT_TRUE(game.CanTap("Settings"));
        // A world still held after the ad would leave the home screen looking normal but standing
        // still.
        EXPECT_EQ(World().worldSpeed, 1);
    }
}

TEST_F(ShellTest, EachUnlockPointerOpensItsScreenAndTheStoryGoesOnAfterTheVisit) {
    using ShowTut = void (HomeScreen::*)(Action);
    // Pointers to member functions let one loop drive all three lessons, each paired with the
    // screen that its button opens.
    const std::pair<ShowTut, std::string> pointers[] = {{&HomeScreen::ShowDailyTut, "DailyScreen"},
                                                        {&HomeScreen::ShowAchievementTut, "AchievementScreen"},
                                                        {&HomeScreen::ShowShopTut, "ShopScreenIAP"}};
    for (const auto& [show, screen] : pointers) {
        SCOPED_TRACE(screen);
        int visits = 0;
        (Gui().homeScreen.Get()->*show)([&] { ++visits; });
        game.TapWhenReady("TutUI/Hole");
        game.Until(screen);
        // Opening the screen is not yet the visit: the callback that carries the story on must
        // wait until the player is back home.
        EXPECT_EQ(visits, 0);
        const auto tapOnTowardsHome = [&] {
            // The way back differs by screen, so each round taps whichever of the three is ready.
            for (const char* target : {"TutUI/Hole", "Continue", "Back"}) game.TapIfReady(target);
            game.Wait(1);
        };
        game.Wait(1);
        // Settings can be tapped again once nothing covers the home screen. The limit of 15 rounds
        // lets a screen that never closes end in a failed expectation instead of an endless loop.
        for (int tries = 0; tries < 15 && !game.CanTap("Settings"); ++tries) tapOnTowardsHome();
        EXPECT_EQ(visits, 1);
        EXPECT_TRUE(Gui().homeScreen->joystick->IsActive());
    }
}

TEST_F(ShellTest, TheStageHoldsOneModelAtATime) {
    CharacterView& stage = *World().characterView;
    stage.StartViewCharacter(EquipmentID::Male_Skin_1);
    // The character's view is not ended first: starting the monster's view must itself clear the
    // stage, or two models would stand on it.
    stage.StartViewMonster(StarterID::Fire, 2, true);
    EXPECT_EQ(stage.root->ChildCount(), 1);
    EXPECT_EQ(stage.CurrentView()->LocalScale(), Vec3(0.65f));
    stage.EndViewMonster();
    // Ending a view that has already ended must do no harm.
    stage.EndViewMonster();
    EXPECT_EQ(stage.root->ChildCount(), 0);
}

}  // namespace
}  // namespace wt::playtest
