// What the gameplay manager knows of the story: the points that unlock features, and the first hints.

#include <fmt/core.h>

#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/world/player/arrows.h"
#include "game/world/player/player_controller.h"

namespace wt {
namespace {

struct StoryPoint {
    int world;
    int character;
};

StoryPoint Parse(std::string_view point) {
    const std::size_t comma = point.find(',');
    return {std::stoi(std::string(point.substr(0, comma))), std::stoi(std::string(point.substr(comma + 1)))};
}

}  // namespace

bool GameplayManager::CheckTut(std::string_view point) {
    const auto [world, character] = Parse(point);
    return DataManager::InstanceWorldDataRuntime().GetMapDataRuntime(world).GetNPCDataRuntime(character).fighted;
}

bool GameplayManager::IsDailyTutPoint() {
    return CheckTut(DAILY_TUT_POINT);
}

bool GameplayManager::IsShopTutPoint() {
    return CheckTut(SHOP_TUT_POINT);
}

bool GameplayManager::IsAchievementTutPoint() {
    return CheckTut(ACHIEVEMENT_TUT_POINT);
}

bool GameplayManager::IsOfferTutPoint() {
    return CheckTut(OFFER_TUT_POINT_1) || CheckTut(OFFER_TUT_POINT_2);
}

std::string GameplayManager::ConvertToNpcID(std::string_view point) {
    const auto [world, character] = Parse(point);
    return fmt::format("{}_{}_-1", character, world);
}

void GameplayManager::ShowFirstTut() {
    if (player->arrow->SetTargetForFirstTut()) player->arrow->SetActive(true);
}

void GameplayManager::TryHideFirstTut() {
    player->arrow->SetActive(false);
}

void GameplayManager::CheckTutFood() {
    const OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    if (!other.tutBattle && other.tutFood) SpawnFoodTutorial();
}

void GameplayManager::SpawnFoodTutorial() {
    foodTutorialPrefab.BuildObject(this).SetActive(true);
}

}  // namespace wt
