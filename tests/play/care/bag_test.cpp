/*
 * Plays through the bag as a finger would: equipment, eggs, fragments, boxes, the catalogue and
 * the city map, from a profile with everything unlocked. Tests set the user's data or tutorial
 * flags directly, walk the screens by object name, then compare the saved data with what is on
 * screen. The map tests measure world areas of the city plates, labels and marker against the
 * visible view, one group of them in windows of several shapes. The last group lets lent equipment
 * run out in the middle of surfing, fishing or a run, and checks that the activity goes on.
 */
#include <gtest/gtest.h>

#include "engine/ui/system/surface.h"
#include "engine/ui/ui.h"
#include "game/monsters/care/bag/bag_cards.h"
#include "game/monsters/care/bag/bag_map_panel.h"
#include "game/monsters/care/bag/bag_player_panel.h"
#include "game/monsters/care/bag/bag_screen.h"
#include "game/monsters/care/care_context.h"
#include "game/world/maps/catalogue/map_catalogue.h"
#include "game/world/player/looks.h"
#include "game/world/player/player_controller.h"
#include "playtest/plays/minigames/fishing.h"
#include "playtest/plays/story/start_at.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {
namespace {

using care::Flags;
using care::User;

// The driver is a member, so it is built before the constructor's body runs and is ready when that
// body boots it to the home screen.
class BagTest : public testing::Test {
protected:
    BagTest() { BootToHome(game); }

    static VehicleStates Riding() { return GameplayManager::Instance()->player->VehicleState(); }

    // Takes away whatever the bag holds of this equipment before adding it again for one hour, so
    // that no earlier copy outlasts the loan. Tests that skip 3600 seconds rely on that hour.
    static void Lend(int id) {
        User().bag.RemoveEquipment(id);
        User().bag.AddEquipment(id, true, TimeSpan::FromHours(1));
    }

    // The second after the tap lets the card or screen settle, as the next step often looks for a
    // card in the place it has moved to.
    void TapAndLand(std::string_view card) {
        game.TapWhenReady(card);
        game.Wait(1);
    }

    Driver game{{.profile = "all-unlocked"}};
};

// Compares places in the surface's list of elements, where an earlier one counts as lower. Objects
// are matched by address, and one that has no element ranks behind the whole list.
bool DrawnUnder(const Object& below, const Object& above) {
    const std::vector<ui::Element> drawn = Runtime::Get<ui::Surface>().Elements();
    const auto at = [&](const Object& object) {
        return std::ranges::find_if(drawn, [&](const ui::Element& e) { return &e.rect->Owner() == &object; });
    };
    return at(below) < at(above);
}

TEST_F(BagTest, EquipmentSwapsBetweenGridAndSlots) {
    User().bag.AddEquipment(EquipmentID::Male_Skin_2);
    Flags().tutBike = 1;
    game.TapWhenReady("Bag");
    TapAndLand("TutUI/Hole/TapArea");
    EXPECT_EQ(User().currentVehicleID, EquipmentID::Bicycle);

    TapAndLand("Shelf/Equipment2");
    TapAndLand("Shelf/Equipment4");
    // Tapping the worn outfit in its slot leaves it on, as the skin check shows. The rod further
    // down, tapped the same way, comes off and leaves -1.
    TapAndLand("OutfitSlot/Equipment4");
    EXPECT_EQ(User().currentSkinID, EquipmentID::Male_Skin_2);
    // The bike and the first outfit were displaced by the two cards tapped above, so they must be
    // back on the shelf.
    EXPECT_TRUE(game.Sees("Shelf/Equipment1") && game.Sees("Shelf/Equipment3"));
    TapAndLand("Shelf/Equipment0");
    TapAndLand("RodSlot/Equipment0");
    EXPECT_EQ(User().currentRodID, -1);

    TapAndLand("Back");
    EXPECT_EQ(Riding(), VehicleStates::Scooter);
    EXPECT_EQ(Flags().tutBike, 3);
}

/// Where a portrait differs from the same one in the lightest skin tone: how many pixels, and which tone most of
/// them are nearest to.
struct ToneChange {
    int pixels = 0;
    int tone = 0;
};

// Both pictures must have the same size, since the lightest one is read at the other's
// coordinates. With no changed pixel the result is 0 pixels and tone 0; on a tie the lower tone
// wins, because the search for the maximum keeps the first it meets.
ToneChange ChangeFromLightest(const Bitmap& lightest, const Bitmap& picture) {
    constexpr float kChanged = 0.05f;
    const auto rgb = [](Color color) { return Vec3(color.r, color.g, color.b); };
    ToneChange change;
    std::array<int, kSkinColors.size()> nearest{};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Vec3 pixel = rgb(picture.At(x, y));
            // Leaves out background, clothes and tiny differences. A shift of 0.02 in all three
            // channels is a distance of about 0.035 and is skipped; one of 0.03 is about 0.052 and
            // counts.
            if (glm::distance(pixel, rgb(lightest.At(x, y))) < kChanged) continue;
            ++change.pixels;
            // The distance from the start of the palette to the nearest colour is the tone's
            // index, and so the counter to raise.
            ++nearest[std::ranges::min_element(kSkinColors, {},
                                               [&](Color tone) { return glm::distance(pixel, rgb(tone)); }) -
                      kSkinColors.begin()];
        }
    }
    change.tone = static_cast<int>(std::ranges::max_element(nearest) - nearest.begin());
    return change;
}

TEST_F(BagTest, TheOutfitsPortraitWearsTheSkinToneChosenAtCreation) {
    constexpr IVec2 kSize{128, 128};
    // Whole-number division: 16384 / 50 gives 327 pixels.
    constexpr int kLeastSkin = 128 * 128 / 50;  // The face and the hands, at the least.
    const auto portrait = [&](int tone) {
        // The tone is set before the bag opens, so the portrait is taken from a panel opened with
        // it. Going back afterwards leaves the home screen ready for the next call.
        User().currentColorID = tone;
        game.TapWhenReady("Bag");
        game.Wait(0.5f);
        const Bitmap picture = care::Gui().bagScreen->bagPlayerPanel->skinSlot->icon->sprite.ToBitmap(kSize);
        TapAndLand("Back");
        return picture;
    };
    const Bitmap lightest = portrait(0);
    for (const int tone : {2, 4}) {
        SCOPED_TRACE(tone);
        const ToneChange change = ChangeFromLightest(lightest, portrait(tone));
        EXPECT_GT(change.pixels, kLeastSkin);
        EXPECT_EQ(change.tone, tone);
    }
}

TEST_F(BagTest, AHatGoesOnTheHeadAndIsStillThereAfterARestart) {
    constexpr int kSunHat = 12;
    User().bag.AddEquipment(kSunHat);
    game.TapWhenReady("Bag");
    TapAndLand("Shelf/Equipment12");
    game.Restart();
    game.Boot();
    EXPECT_EQ(User().currentHatID, kSunHat);
    // One child means that the hat was put back on once, not just remembered as an id.
    EXPECT_EQ(GameplayManager::Instance()->player->headTrans->ChildCount(), 1);
}

TEST_F(BagTest, TheEggTutorialLeadsToAHatchling) {
    Flags().tutEgg = 1;
    const int owned = User().UnlockedMonstersCount();
    for (const char* step : {"Bag", "Items", "Item147", "Hatch", "Next", "Back"}) game.TapWhenReady(step);
    EXPECT_EQ(User().UnlockedMonstersCount(), owned + 1);
    EXPECT_EQ(User().bag.GetItemCount(ItemID::Egg_Fire_Epic), 0);
    EXPECT_EQ(Flags().tutEgg, 4);
    EXPECT_EQ(GameplayManager::Instance()->worldSpeed, 1);
}

TEST_F(BagTest, AShakingEggIsNamedAndItsHatchlingTakesItsPlaceWithTheWayOn) {
    // The quotes make the driver look for text on the screen, while a bare name such as Next
    // stands for an object.
    const std::string egg = '"' + AssetManager::GetItemAsset(ItemID::Egg_Leaf_Normal).name + '"';
    for (const char* step : {"Bag", "Items", "Item140", "Hatch"}) game.TapWhenReady(step);
    game.Wait(1);
    EXPECT_TRUE(game.Sees(egg));
    EXPECT_TRUE(game.Sees("\"Your egg is about to hatch!\""));
    // The way on must stay away while the egg shakes; once it appears, the egg's name has to be
    // gone.
    EXPECT_FALSE(game.Sees("Next"));
    game.Until("Next");
    EXPECT_FALSE(game.Sees(egg));
}

TEST_F(BagTest, TwentyFragmentsMergeIntoAnEgg) {
    User().bag.RemoveAllItems({0, 70, 71, 72, 130, 131, 132, 133});
    for (const char* step : {"Bag", "Items", "Item180", "Merge", "CollectRewardPopup/Continue"})
        game.TapWhenReady(step);
    game.Wait(1);
    // Five fragments are too few for another merge, which is why the button is still seen below
    // but can't be tapped.
    EXPECT_EQ(User().bag.GetItemCount(ItemID::Egg_Fragment_Leaf_Normal), 5);
    EXPECT_EQ(User().bag.GetItemCount(ItemID::Egg_Leaf_Normal), 2);
    EXPECT_TRUE(game.Sees("Merge") && !game.CanTap("Merge"));
}

TEST_F(BagTest, TenBoxesOpenTogetherAndTheCharacterComesBack) {
    User().bag.AddItem(ItemID::Normal_Chest, 8);
    for (const char* step : {"Bag", "Items", "Item134", "OpenTen", "GiftBoxPanel/Open", "GiftBoxPanel/Continue"}) {
        game.TapWhenReady(step);
    }
    EXPECT_FALSE(game.Sees("Item134") || game.Sees("BagItemPopupDetail"));
    EXPECT_TRUE(care::Stage().CurrentView());
}

TEST_F(BagTest, ABoxTakenOutIsOwedAcrossAKillAndNotPutBack) {
    const int boxes = User().bag.GetItemCount(ItemID::Normal_Chest);
    for (const char* step : {"Bag", "Items", "Item134", "BagItemPopupDetail/Open"}) game.TapWhenReady(step);
    game.Until("GiftBoxPanel/Open");
    // Gives the box time to be taken out of the bag before the game is killed.
    game.Wait(0.5f);
    game.KillAndRestart();
    game.Boot();
    // Nothing is tapped between the boot and this panel: the owed box has to come up by itself.
    game.TapWhenReady("GiftBoxPanel/Open");
    game.TapWhenReady("GiftBoxPanel/Continue");
    // One box less than at the start: neither given back by the kill nor charged a second time on
    // opening.
    EXPECT_EQ(User().bag.GetItemCount(ItemID::Normal_Chest), boxes - 1);
    EXPECT_EQ(User().unopenedBoxKind, -1);
}

TEST_F(BagTest, ExpiryTakesTheRideLeavesTheSkinAndSpoilsOpenCards) {
    for (const int id : {EquipmentID::Bicycle, EquipmentID::Scooter, EquipmentID::Male_Skin_1}) Lend(id);
    // Puts the lent bike on, then opens the bag again, so that its cards are on screen when the
    // loans run out.
    for (const char* step : {"Bag", "Equipment1", "Back", "Bag"}) TapAndLand(step);
    ASSERT_EQ(Riding(), VehicleStates::Bicycle);

    game.Skip(3600);
    TapAndLand("ExpiredPopup/Continue");
    EXPECT_EQ(Riding(), VehicleStates::Foot);
    // This card was drawn before the hour passed. Tapping it now must equip nothing, so the
    // vehicle stays -1.
    TapAndLand("Shelf/Equipment2");
    EXPECT_EQ(User().currentVehicleID, -1);

    // A tutorial whose bike is gone must not lock anything.
    Flags().tutBike = 1;
    for (const char* step : {"Back", "Bag"}) TapAndLand(step);
    // The lent outfit is still worn although its hour is over, unlike the bike.
    EXPECT_TRUE(game.Sees("OutfitSlot/Equipment3"));
    EXPECT_FALSE(game.Sees("TutUI"));
}

TEST_F(BagTest, TheCatalogueShowsOnlyOwnedForms) {
    for (const char* step : {"Bag", "Catalogue", "Form1-0"}) TapAndLand(step);
    // A form not owned hides its name, but the panel still gives its number, which counts from
    // one: species 1 is No.2.
    EXPECT_NE(game.TextOf("Form1-0").find("???"), std::string::npos);
    EXPECT_NE(game.TextOf("BagMonsterDexPanel").find("No.2"), std::string::npos);
    TapAndLand("Form2-1");
    EXPECT_NE(game.TextOf("BagMonsterDexPanel").find(DataManager::GetMonsterDataConfig(2).names[1]), std::string::npos);
}

TEST_F(BagTest, TheWheelZoomsTheMapAroundThePlayer) {
    for (const char* step : {"Bag", "Map"}) TapAndLand(step);
    // Taken before the wheel turns, to compare with the marker's place after the zoom.
    const Vec3 marker = game.Find("Marker")->Position();
    Input::Feed::Wheel(3);
    game.Wait(0.2f);
    EXPECT_GT(game.Find("Sheet")->LocalScale().x, 1);
    EXPECT_LT(glm::distance(game.Find("Marker")->Position(), marker), 30);
}

// The map opens round the player but shows no border past the cities: at the south edge the city's title is in sight.
TEST_F(BagTest, TheMapShowsThePlayerAndTheCitysTitleFromEitherEnd) {
    for (const Vec2& place : {Vec2(0, -24.6f), Vec2(0, 20)}) {
        SCOPED_TRACE(place.y);
        StartAt(game, 0, place);
        for (const char* step : {"Bag", "Map"}) TapAndLand(step);
        EXPECT_TRUE(game.Sees("Marker"));
        EXPECT_TRUE(game.Sees("\"Clover Vale\""));
        // Closes the map and then the bag, as the next place starts again from the world.
        game.Tap("BagMapPanel/Back");
        game.Tap("BagScreen/Back");
        game.Wait(1);
    }
}

// Each city's map names the places that people and locked buttons send the player to, where they are: a player who
// stands before one finds its name beside the marker, and no name is hidden under the marker.
TEST_F(BagTest, TheMapNamesTheGymTheShopTheHallAndEachRoadOutWhereTheyAre) {
    struct Place {
        int world;
        Vec2 before;  // Just south of the door, or a few steps short of the road's end.
        const char* name;
    };
    const Place places[] = {
        {0, {-5, 9.4f}, "Shop"},
        {0, {14, 23.2f}, "Gym"},
        {0, {2, 28}, "Road to Coral Quay"},
        {1, {-9, -12}, "Shop"},
        {1, {-9, 17}, "Gym"},
        {1, {1, 17}, "PvP hall"},
        {1, {-12, -27.6f}, "Road to Clover Vale"},
        {1, {-4, 28}, "Road to Frostpine"},
        {2, {15, -5.4f}, "Shop"},
        {2, {10, 23}, "Gym"},
        {2, {10, -27.6f}, "Road to Coral Quay"},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        StartAt(game, place.world, place.before);
        for (const char* step : {"Bag", "Map"}) TapAndLand(step);
        Object* label = game.Find(fmt::format("\"{}\"", place.name));
        // Stops here if the name is missing, since the lines below dereference it.
        ASSERT_TRUE(label);
        const Area marker = game.Find("Marker/Icon")->Get<ui::Rect>().WorldArea();
        const Area named = label->Get<ui::Rect>().WorldArea();
        EXPECT_FALSE(named.Overlaps(marker));
        // The label has to come later in the drawing than the glow, even where the two overlap.
        EXPECT_TRUE(DrawnUnder(*game.Find("MarkerGlow/Glow"), *label)) << "the marker's glow washes the name out";
        // Within about two houses' width of the player, on a city that fills the view.
        const Area view = game.Find("BagMapPanel")->FindDeep("View")->Get<ui::Rect>().WorldArea();
        // A quarter of the view's width: a view 540 wide allows 135 between the name and the
        // marker.
        const float near = 0.25f * (view.max.x - view.min.x);
        EXPECT_LT(glm::distance(label->Get<ui::Rect>().WorldCenter(), Vec2(game.Find("Marker")->Position())), near);
        TapAndLand("BagMapPanel/Back");
        TapAndLand("BagScreen/Back");
    }
}

// The city pictures are large, so the map holds them only while it is shown.
TEST_F(BagTest, TheMapHoldsItsCityPicturesOnlyWhileItIsShown) {
    for (const char* step : {"Bag", "Map"}) TapAndLand(step);
    const BagMapPanel& map = game.Find("BagMapPanel")->Get<BagMapPanel>();
    const auto held = [&] {
        return std::ranges::count_if(map.mapInfos, [](const auto& city) { return city.mapRoot->texture != nullptr; });
    };
    // The second round shows that pictures dropped on closing are loaded again. The bag stays open
    // under the map, so only Map needs a tap then.
    for (int open = 0; open < 2; ++open) {
        if (open > 0) TapAndLand("Map");
        EXPECT_EQ(held(), std::ssize(MapCatalogue().cities));
        TapAndLand("BagMapPanel/Back");
        EXPECT_EQ(held(), 0);
    }
}

// The map opens on the whole of the player's city, title and all, in the middle of a window of any shape; no
// neighbour peeks in above or below it, nor anything under the way back. Each city, as their plates differ in shape.
class MapWindow : public testing::TestWithParam<std::tuple<IVec2, int>> {};

TEST_P(MapWindow, OpensOnTheWholeOfThePlayersCityAndNoOther) {
    const auto [size, world] = GetParam();
    // Indexed by the city's number, so a city added to the test values needs a spot here too.
    const Vec2 spots[] = {{0, -24.6f}, {1, 17.4f}, {10, 23.4f}};
    Driver game{{.game = {.size = size}, .profile = "all-unlocked"}};
    BootToHome(game);
    StartAt(game, world, spots[world]);
    for (const char* step : {"Bag", "Map"}) {
        game.TapWhenReady(step);
        game.Wait(1);
    }
    // Throws with the name of what is missing, where a plain lookup would dereference null.
    const auto area = [&](std::string_view name) {
        Object* found = game.Find(name);
        if (!found) throw std::runtime_error(std::string(name) + " is missing");
        return found->Get<ui::Rect>().WorldArea();
    };
    const std::string city = fmt::format("City{}", world);
    const Area view = game.Find("BagMapPanel")->FindDeep("View")->Get<ui::Rect>().WorldArea();
    for (const std::string& part : {city, city + "/Ribbon", std::string("Marker/Icon")}) {
        SCOPED_TRACE(part);
        const Area shown = area(part);
        EXPECT_GE(shown.min.x, view.min.x);
        EXPECT_GE(shown.min.y, view.min.y);
        EXPECT_LE(shown.max.x, view.max.x);
        EXPECT_LE(shown.max.y, view.max.y);
    }
    // In the middle of the view, rather than pinned to its foot under a band of sky on a tall window.
    const float above = view.max.y - area(city + "/Ribbon").max.y;
    // The upper gap is measured from the top of the title ribbon and this one from the foot of the
    // city's plate, so the two together are centred as one block.
    const float below = area(city).min.y - view.min.y;
    // The gaps may differ by 2% of the view's height, which is 18 in a view 900 tall.
    EXPECT_NEAR(above, below, 0.02f * (view.max.y - view.min.y));
    for (const int other : {world - 1, world + 1}) {
        Object* neighbour = game.Find("BagMapPanel")->FindDeep(fmt::format("City{}", other));
        // The first city has no neighbour before it and the last none after it.
        if (!neighbour) continue;
        EXPECT_FALSE(neighbour->Get<ui::Rect>().WorldArea().Overlaps(view)) << "City" << other;
    }
    EXPECT_FALSE(area("BagMapPanel/Back").Overlaps(view));
}

INSTANTIATE_TEST_SUITE_P(Shapes, MapWindow,
                         testing::Combine(testing::Values(IVec2(540, 960), IVec2(720, 960), IVec2(540, 1260)),
                                          testing::Values(0, 1, 2)),
                         [](const auto& info) {
                             // Gives names such as 540x960City0, since GoogleTest accepts only
                             // letters, digits and underscores there and wants each name to be
                             // different.
                             const IVec2 size = std::get<0>(info.param);
                             return fmt::format("{}x{}City{}", size.x, size.y, std::get<1>(info.param));
                         });

// However far it is dragged or zoomed out, the map shows no border past its cities: past the first and the last, at
// most the sky that lets a view show either city in its middle.
TEST_F(BagTest, TheMapStaysWithinItsCities) {
    for (const char* step : {"Bag", "Map"}) TapAndLand(step);
    Input::Feed::Wheel(-20);
    game.Wait(0.2f);
    // With no part named, the area is that of the object itself.
    const auto area = [&](const std::string& name, std::string_view part = "") {
        Object* object = game.Find("BagMapPanel")->FindDeep(name);
        return (part.empty() ? object : object->Find(part))->Get<ui::Rect>().WorldArea();
    };
    const int last = std::ssize(MapCatalogue().cities) - 1;
    for (const Vec2& way : {Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0)}) {
        SCOPED_TRACE(testing::Message() << way.x << ", " << way.y);
        // Each drag covers 400 units through the middle of the screen, for example from (270, 280)
        // to (270, 680). Twelve in a row are meant to reach the limit, and the second after them
        // lets the sheet come to rest.
        for (int i = 0; i < 12; ++i) game.Drag(Vec2(270, 480) - way * 200.0f, Vec2(270, 480) + way * 200.0f, 0.1f);
        game.Wait(1);
        const Area view = area("View");
        // Starts from the opposite edges, so that any city reaching into the view widens the span.
        // Together the cities must then cover the view's full width, give or take 1.
        float left = view.max.x, right = view.min.x;
        for (int world = 0; world <= last; ++world) {
            left = std::min(left, area(fmt::format("City{}", world)).min.x);
            right = std::max(right, area(fmt::format("City{}", world)).max.x);
        }
        EXPECT_LE(left, view.min.x + 1);
        EXPECT_GE(right, view.max.x - 1);
        // Up to half a view of sky is allowed past either end. In a view from 0 to 900, the foot
        // of the first city may rise to 450 and no higher.
        const float half = (view.max.y - view.min.y) / 2;
        EXPECT_LE(area("City0").min.y, view.min.y + half);
        EXPECT_GE(area(fmt::format("City{}", last), "Ribbon").max.y, view.max.y - half);
    }
}

TEST_F(BagTest, TwoFingersZoomTheMapAndOneScrollsItAgain) {
    for (const char* step : {"Bag", "Map"}) TapAndLand(step);
    // One finger rests at x 100 while the other moves in eleven steps. Going from 200 to 500
    // widens the gap from 100 to 400. The second finger lifts first, and the returned value is the
    // sheet's scale afterwards.
    const auto pinch = [&](float from, float to) {
        game.Press({100, 480});
        for (int i = 0; i <= 10; ++i) {
            Input::Feed::SecondTouch(Vec2(Lerp(from, to, i / 10.0f), 480));
            game.Wait(0.02f);
        }
        Input::Feed::SecondTouch(std::nullopt);
        game.Release();
        game.Wait(0.2f);
        return game.Find("Sheet")->LocalScale().x;
    };
    const float spread = pinch(200, 500);
    EXPECT_GT(spread, 1);
    // Only compared with the scale after spreading, so the map need not come back to exactly where
    // it began.
    EXPECT_LT(pinch(500, 200), spread);

    const float markerY = game.Find("Marker")->Position().y;
    // A single finger after the pinch must scroll again, which fails if the second touch is still
    // held.
    game.Press({270, 300});
    for (const float y : {350.0f, 400.0f, 450.0f}) game.Move({270, y});
    game.Release();
    EXPECT_NE(game.Find("Marker")->Position().y, markerY);
}

class Expiry : public BagTest {
protected:
    static PlayerController& Player() { return *GameplayManager::Instance()->player; }

    // The loan comes first, so the bike is in the bag by the time it is made the current vehicle
    // and the player is placed.
    void StartOnALentBike(int world, Vec2 place) {
        Lend(EquipmentID::Bicycle);
        User().currentVehicleID = EquipmentID::Bicycle;
        StartAt(game, world, place);
    }

    void LetTheBikeExpire() {
        // Remembered before the hour passes: closing the popup must leave the game in the state it
        // was in, whichever activity the test had started.
        const auto state = GameplayManager::Instance()->state;
        game.Skip(3600);
        game.TapWhenReady("ExpiredPopup/Continue");
        EXPECT_EQ(User().currentVehicleID, -1);
        EXPECT_EQ(GameplayManager::Instance()->state, state);
    }
};

TEST_F(Expiry, LeavesASurferOnTheBoard) {
    StartOnALentBike(1, {14.5f, -19.2f});
    game.TapWhenReady("Surf");
    game.Wait(1.2f);
    // Compares with whatever state surfing gave, so the test holds for any board.
    const VehicleStates surfing = Riding();
    LetTheBikeExpire();
    EXPECT_EQ(Riding(), surfing);
    EXPECT_NE(Player().Owner().Find("SurfBoard"), nullptr);
}

TEST_F(Expiry, LetsAnAnglerLandTheFishAndWalkAway) {
    // Rod and bike are both lent for an hour, so the one skip ends both while the line is out.
    Lend(EquipmentID::FishingRod);
    User().currentRodID = EquipmentID::FishingRod;
    StartOnALentBike(1, {4, -30.6f});
    game.TapWhenReady("Actions/Fish");
    LetTheBikeExpire();
    EXPECT_EQ(User().currentRodID, -1);
    // The rod is already gone from the user's data here, yet the catch under way must still be
    // playable to its end.
    ReelIn(game);
    game.TapWhenReady("Let go");
    EXPECT_EQ(Riding(), VehicleStates::Foot);
}

TEST_F(Expiry, KeepsTheSpeedOfARun) {
    Flags().maxWorldID = -1;
    StartOnALentBike(0, {2, 30.4f});
    game.TapWhenReady("Travel");
    game.Until([] { return GameplayManager::Instance()->state == GameplayManager::GameState::Running; }, "the run");
    // Lets the run get going before the speed is measured.
    game.Wait(1.5f);
    const auto speed = [] { return Player()._vehicleSpeed * Player()._bonusSpeed; };
    const float before = speed();
    LetTheBikeExpire();
    // An exact comparison: losing the bike may not change the product of the two factors at all.
    EXPECT_EQ(speed(), before);
}

}  // namespace
}  // namespace wt::playtest
