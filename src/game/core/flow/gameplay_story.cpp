// What the gameplay manager knows of the story: the points that unlock features, and the first hints.

#include <fmt/core.h>

#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/world/characters/npc_controller.h"
#include "game/world/maps/main_map_controller.h"
#include "game/world/maps/world_map_controller.h"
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

/// Once the starter is fed, the doctor who hands over the map; once the map is read, the wild monster that the first
/// catch is made on. Null when the opening sends the player to nobody in the city shown.
NpcController* NextLessonCharacterIn(const MainMapController& city) {
    const OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    if (other.tutFood || other.tutUpgrade || !(other.tutMap || other.tutCatch) || GameplayManager::IsInHouse()) {
        return nullptr;
    }
    const StoryPoint catchPoint = Parse(GameplayManager::CATCH_TUT_POINT);
    const bool catchCity = DataManager::InstanceTransformDataRuntime().currentWorldID == catchPoint.world;
    for (NpcController* npc : city.npcHolder->FindAllInChildren<NpcController>(Search::All)) {
        if (!npc->character || !npc->npcDataRuntime) continue;
        const bool next = other.tutMap
                              ? npc->missionType == MissionType::Complete_fight_tut_1 && !npc->npcDataRuntime->canPass
                              : catchCity && npc->id == catchPoint.character && !npc->FIGHTED();
        if (next) return npc;
    }
    return nullptr;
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

// The arrow goes while someone has the player, such as the doctor once they meet, and comes back when they walk free
// again with the lesson still to do. A new avatar gets it back the same way.
void GameplayManager::LeadToNextLesson() {
    if (!player) return;  // Before the player is made.
    ArrowInside& arrow = *player->arrowInsidePlayer;
    const NpcController* next = canBattle && !travelling_ && !isOnDiggingProgress && IsRoaming()
                                    ? NextLessonCharacterIn(*worldMapController->mainMapController)
                                    : nullptr;
    Object* lead = next ? &next->character->Owner() : nullptr;
    if (lead == lessonLead_.Get() && arrow.target.Get() == lead) return;
    if (lead) {
        player->StartTutArrowToSomeWhere(lead);
    } else if (lessonLead_ && arrow.target == lessonLead_) {
        player->TurnOffArrowInside();
    }
    lessonLead_ = lead;
}

const NpcController* GameplayManager::NextLessonCharacter() const {
    if (!worldMapController || !worldMapController->mainMapController) return nullptr;
    return NextLessonCharacterIn(*worldMapController->mainMapController);
}

void GameplayManager::CheckTutFood() {
    const OtherDataRuntime& other = DataManager::InstanceOtherDataRuntime();
    if (!other.tutBattle && other.tutFood) SpawnFoodTutorial();
}

void GameplayManager::SpawnFoodTutorial() {
    foodTutorialPrefab.BuildObject(this).SetActive(true);
}

}  // namespace wt
