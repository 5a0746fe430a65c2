// The driver's legs, and what it can tell of the world.

#include <fmt/format.h>

#include "engine/io/json/json.h"
#include "engine/render/screen.h"
#include "engine/ui/system/inspect.h"
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/world/areas/special_area.h"
#include "game/world/characters/npc_controller.h"
#include "game/world/player/player_controller.h"
#include "playtest/driver.h"
#include "playtest/path_finder.h"

namespace wt::playtest {
namespace {

// The number of manager->state is the index here, so the order must follow that of the GameState
// enum; nine names cover the values 0 to 8. The first also serves when there is no manager.
constexpr const char* kStateNames[] = {"None",    "BasicMovement", "Running",   "Fishing", "Battle",
                                       "Digging", "Vehicle",       "Customize", "Surfing"};
// Two distances steer GoTo: within kLookAhead of a waypoint it turns to the next one, and within
// kArrived of the last it stops.
constexpr float kLookAhead = 0.4f;
constexpr float kArrived = 0.12f;
constexpr int kFramesPerPlan = 150;
constexpr int kFramesHeldAtMost = 45;

// Rounds to hundredths, so 1.2345 is reported as 1.23.
Json ToJson(Vec3 position) {
    const Vec3 rounded = glm::round(position * 100.0f) / 100.0f;
    return Json::Array{rounded.x, rounded.y, rounded.z};
}

PlayerController& Player() {
    return *GameplayManager::Instance()->player;
}

Vec2 PlayerPoint() {
    const Vec3 position = Player().Owner().Position();
    return {position.x, position.z};
}

// GoTo counts the passes for which this is false, to notice that something else has taken over the
// player.
bool PlayerIsFree() {
    const auto* stick = Scenes::Find<ui::Joystick>();
    return stick && stick->IsHeld() && GameplayManager::Instance()->worldSpeed > 0 && Player()._bonusSpeed > 0 &&
           !Player().forceUpdateInput;
}

Json::Array DescribeCharacters() {
    Json::Array characters;
    for (const NpcController* npc : Scenes::FindAll<NpcController>()) {
        if (!npc->IsEnabled()) continue;
        Json& entry = characters.emplace_back();
        entry["id"] = npc->id;
        entry["kind"] = npc->Owner().name;
        entry["name"] = npc->data.name;
        entry["fought"] = npc->FIGHTED();
        // The position is that of the character's object, while the kind is the name of the
        // controller's own object.
        entry["position"] = ToJson(npc->character->Owner().Position());
    }
    return characters;
}

Json::Array DescribeAreas() {
    Json::Array areas;
    for (const SpecialArea* area : Scenes::FindAll<SpecialArea>()) {
        Json& entry = areas.emplace_back();
        entry["kind"] = area->Owner().name;
        entry["position"] = ToJson(area->Owner().Position());
    }
    return areas;
}

}  // namespace

// On failure nothing is pressed and the stored centre and reach stay as they were. PushStick
// depends on both, so a grab has to come first.
bool Driver::GrabStick() {
    auto* stick = Scenes::Find<ui::Joystick>();
    const auto point = stick ? ui::TapPointOf(stick->Owner()) : std::nullopt;
    if (!point) return false;
    stickCenter_ = Screen::ToWindow(*point);
    stickReach_ = stick->radius * stick->Owner().WorldScale().x;
    Press(stickCenter_);
    return true;
}

void Driver::PushStick(Vec2 direction) {
    // A direction of length 1 is a full push. Its y is world z, negated here, so {0, 1} moves the
    // pointer to a smaller window y.
    Move(stickCenter_ + Vec2(direction.x, -direction.y) * stickReach_);
}

void Driver::HoldStick(Vec2 direction) {
    if (!GrabStick()) throw Failure("the joystick cannot be reached");
    PushStick(direction);
}

void Driver::Stick(Vec2 direction, float seconds) {
    HoldStick(direction);
    Wait(seconds);
    Release();
}

bool Driver::GoTo(Vec2 point, float seconds) {
    if (!GrabStick()) throw Failure("the joystick cannot be reached");
    std::vector<Vec2> path;
    std::size_t next = 0;
    int heldFrames = 0;
    for (int frame = 0; heldFrames < kFramesHeldAtMost; ++frame) {
        // Plans on pass 0, 150, 300 and so on. A new path starts at the player's present cell,
        // hence the reset of next.
        if (frame % kFramesPerPlan == 0) {
            path = FindPath(Player().Owner(), point);
            next = 0;
        }
        // The limit counts passes, 60 to a second. Testing for an empty path here also keeps
        // path[next] below valid, and releasing before the throw leaves no stick held.
        if (path.empty() || frame > RoundToInt(seconds * 60)) {
            Release();
            throw Failure(fmt::format("found no way from {:.1f} {:.1f} to {} {}", PlayerPoint().x, PlayerPoint().y,
                                      point.x, point.y));
        }
        while (next + 1 < path.size() && glm::distance(path[next], PlayerPoint()) < kLookAhead) ++next;
        const Vec2 way = path[next] - PlayerPoint();
        if (glm::length(way) < kArrived) break;
        // Slows down near the target: 0.3 away gives a push of 0.3 / 0.4 = 0.75, and anything
        // nearer than 0.16 still gets 0.4.
        PushStick(Normalized(way) * std::clamp(glm::length(way) / kLookAhead, 0.4f, 1.0f));
        // One free pass resets the count, so it takes 45 held passes in a row to give up.
        heldFrames = PlayerIsFree() ? 0 : heldFrames + 1;
    }
    Release();
    Wait(0.1f);
    // Arrival breaks out before the count can reach its limit, so false means that the player was
    // held, not that the way was blocked.
    return heldFrames < kFramesHeldAtMost;
}

std::string Driver::DescribeState() const {
    const auto manager = GameplayManager::Instance();
    const TransformDataRuntime& place = DataManager::InstanceTransformDataRuntime();
    const std::vector<std::string> scenes = Scenes::Loaded();
    Json state;
    state["state"] = kStateNames[manager ? static_cast<int>(manager->state) : 0];
    state["world"] = place.currentWorldID;
    state["room"] = place.currentIndoorID;
    // Player() dereferences without a test, so both pointers are checked first; without a player
    // the position reads as kZero.
    state["position"] = ToJson(manager && manager->player ? Player().Owner().Position() : kZero);
    state["timeScale"] = Time::Scale();
    state["scenes"] = Json::Array(scenes.begin(), scenes.end());
    state["characters"] = DescribeCharacters();
    state["areas"] = DescribeAreas();
    return state.Dump();
}

}  // namespace wt::playtest
