#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/render/view/camera.h"
#include "engine/render/view/screen_box.h"
#include "engine/scene/scenes.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/monsters/body/monster_controller.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/world/characters/npc_controller.h"
#include "game/world/movement/base_controller.h"
#include "game/world/pickups/collectables.h"
#include "game/world/player/player_controller.h"
#include "playtest/plays/story/start_at.h"

namespace wt::playtest {
namespace {

/// Where the player walks up to someone or something in a room, from its door.
struct Meeting {
    const char* what;
    int world;
    int room;
    Vec2 to;
};

/// What a room shows of people, their pets and pick-ups, by the side walls where the columns come nearest.
constexpr Meeting kMeetings[] = {
    {"the ball by the wardrobe, with Gran across the room", 0, 0, {2.3f, 0.9f}},
    {"the ball by the kitchen, with the baker and his pet", 0, 2, {-2.4f, 1}},
    {"the baker and his pet", 0, 2, {0.9f, -0.4f}},
    {"the chest by the door, with the doctor's pet", 0, 1, {2.6f, -0.7f}},
    {"the potter and his pet, with the chest by the wall", 1, 11, {0.8f, -0.4f}},
    {"the rare ball by the window", 1, 10, {2.4f, 1}},
};

/// Everything that the interface must not hide while it stands at hand: people, the pets beside them, pick-ups.
std::vector<Object*> Met(Vec3 player) {
    std::vector<Object*> met;
    const auto near = [&](Object& thing) {
        if (thing.IsActiveInHierarchy() && glm::distance(thing.Position(), player) <= GameplayManager::kAtHandIndoors)
            met.push_back(&thing);
    };
    for (NpcController* person : Scenes::FindAll<NpcController>()) {
        if (person->character) near(person->character->Owner());
        if (person->monster) near(person->monster->Owner());
    }
    for (Collectable* pickUp : Scenes::FindAll<Collectable>()) near(pickUp->Owner());
    return met;
}

class AtHand : public testing::TestWithParam<IVec2> {};

// A room is hardly wider than the screen, so nearly all that is in it stands at hand; the camera takes it all in
// between the button columns, wherever the player stands.
TEST_P(AtHand, InARoomPeoplePetsAndPickUpsShowBetweenTheButtonColumns) {
    constexpr float kSlack = 0.01f;  // Of the screen's width.
    DriverOptions options{.profile = "all-unlocked"};
    options.game.size = GetParam();
    Driver game(options);
    game.Boot();
    for (const Meeting& meeting : kMeetings) {
        SCOPED_TRACE(meeting.what);
        StartAt(game, meeting.world, {0, 0});
        EnterRoom(game, meeting.room);
        game.GoTo(meeting.to);
        game.Wait(2);
        const float slack = kSlack * static_cast<float>(Screen::Size().x);
        const std::vector<Object*> met = Met(GameplayManager::Instance()->player->Owner().Position());
        EXPECT_GE(met.size(), 2u) << "too little at hand to tell";
        for (Object* thing : met) {
            const Area box = ScreenBoxOf(*Camera::Main(), *thing);
            EXPECT_FALSE(box.IsEmpty()) << thing->Path() << " is out of view";
            const auto [left, right] = GuiManager::Instance()->homeScreen->ClearBetweenColumns(box.min.y, box.max.y);
            EXPECT_GE(box.min.x, left - slack) << thing->Path() << " is under the left column";
            EXPECT_LE(box.max.x, right + slack) << thing->Path() << " is under the right column";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, AtHand, testing::Values(IVec2{540, 960}, IVec2{540, 1260}, IVec2{720, 960}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace wt::playtest
