// Every room of the three cities: at its door, and beside each person and pick-up in it, where the home screen's
// button columns come nearest to hiding them.

#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/world/characters/people/npc_people.h"
#include "game/world/movement/base_controller.h"
#include "game/world/pickups/collectables.h"
#include "playtest/plays/story/start_at.h"
#include "playtest/plays/story/story.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {

namespace {

constexpr float kSettleSeconds = 1.2f;
/// From what the player comes to see: near enough to stand at hand, outside a talker's reach.
constexpr float kPickUpStandOff = 0.9f;
constexpr float kPersonStandOff = 1.6f;

struct City {
    int world;
    Vec2 street;  ///< Free ground to start from.
    std::vector<int> rooms;
};

const City kCities[] = {
    {0, {0, 0}, {0, 1, 2, 3, 4, 5, 7}},
    {1, {0, 0}, {8, 9, 10, 11, 12, 17}},
    {2, {0, 0}, {6, 13, 14, 15, 16}},
};

/// Points (x, z) to stand at beside each pick-up and south of each talker in the room, named for the look.
std::vector<std::pair<std::string, Vec2>> Visits() {
    std::vector<std::pair<std::string, Vec2>> visits;
    for (Collectable* pickUp : Scenes::FindAll<Collectable>()) {
        const Vec3 at = pickUp->Owner().Position();
        // Pick-ups lie towards the side walls, behind the furniture along them.
        const Vec2 towardsTheMiddle{at.x > 0 ? -kPickUpStandOff : kPickUpStandOff, -kPickUpStandOff / 3};
        visits.emplace_back(fmt::format("pickup{}", pickUp->id), Vec2(at.x, at.z) + towardsTheMiddle);
    }
    // A trainer challenges whoever comes near, so only talkers are walked up to.
    for (NpcStatic* person : Scenes::FindAll<NpcStatic>()) {
        if (!person->character) continue;
        const Vec3 at = person->character->Owner().Position();
        visits.emplace_back(fmt::format("person{}", person->id), Vec2(at.x, at.z - kPersonStandOff));
    }
    return visits;
}

/// Taps through what a pick-up on the way opens, until the player can walk again.
void ClaimFinds(Driver& game) {
    constexpr const char* kWaysOn[] = {"Stack/Claim",   "GiftBoxPanel/Open", "GiftBoxPanel/Continue",
                                       "TapToContinue", "Continue",          "Close"};
    constexpr int kMostGlances = 40;
    for (int glance = 0; !game.CanTap("Joystick"); ++glance) {
        if (glance == kMostGlances) throw Failure("the player cannot walk on in the room");
        std::ranges::any_of(kWaysOn, [&](const char* way) { return game.TapIfReady(way); });
        game.Wait(0.5f);
    }
}

void VisitRoom(Driver& game, const Look& look, const City& city, int room) {
    StartAt(game, city.world, city.street);
    EnterRoom(game, room);
    const std::string name = fmt::format("room{}", room);
    look(name + "-door");
    for (const auto& [thing, spot] : Visits()) {
        game.GoTo(spot);
        game.Wait(kSettleSeconds);
        // A pick-up on the way opens its popup, whose plain Claim comes a moment later.
        if (game.Sees("RewardPopup")) game.Until("RewardPopup/Claim");
        game.Wait(kSettleSeconds);
        look(fmt::format("{}-{}", name, thing));
        // One who talks to the player as they come is heard out, and a find on the way is claimed, before the next
        // walk.
        if (Speaking()) HearOut(game);
        ClaimFinds(game);
    }
}

}  // namespace

void TourRooms(Driver& game, const Look& look) {
    game.Boot();
    for (const City& city : kCities) {
        for (const int room : city.rooms) VisitRoom(game, look, city, room);
    }
}

}  // namespace wt::playtest
