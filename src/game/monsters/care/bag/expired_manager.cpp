#include "game/monsters/care/bag/expired_manager.h"

#include "game/core/time/time_counter.h"
#include "game/monsters/care/care_context.h"
#include "game/ui/rewards/collect_reward_popup.h"
#include "game/world/player/player_controller.h"

namespace wt {

using namespace care;

namespace {

/// In these the player is not on the vehicle, and being put on foot would break what is going on.
bool IsOffVehicle(const GameplayManager& world) {
    using enum GameplayManager::GameState;
    return world.state == Surfing || world.state == Fishing || world.state == Running;
}

/// A skin stays on: its slot cannot be empty.
void TakeOff(int id) {
    UserDataRuntime& user = User();
    GameplayManager& world = *GameplayManager::Instance();
    if (id == user.currentHatID) {
        user.currentHatID = -1;
        world.player->SpawnHat(-1);
    } else if (id == user.currentRodID) {
        user.currentRodID = -1;
        // A cast that is under way needs the rod; the end of the fishing puts it away.
        if (world.state != GameplayManager::GameState::Fishing) world.player->SpawnRod(-1);
    } else if (id == user.currentVehicleID) {
        user.currentVehicleID = -1;
        if (!IsOffVehicle(world)) world.player->SpawnVehicle(-1);
    }
}

}  // namespace

void ExpiredManager::OnEnable() {
    RealTimeCounter::Instance()->RemoveEventCounterCallBack(this, &ExpiredManager::CheckExpiredItem);
    RealTimeCounter::Instance()->AddEventCounterCallBack(this, &ExpiredManager::CheckExpiredItem);
}

void ExpiredManager::CheckExpiredItem(DateTime now) {
    if (!IsActiveAndEnabled() || !GameplayManager::Instance()->player) return;
    std::vector<CollectRewardPopup::Item> lost;
    for (const UserEquipmentDataRuntime* entry : User().bag.ExipredEquipmentDatas()) {
        if (entry->GetExpiredDate() > now) continue;
        lost.push_back({false, entry->id, 0, BagAssetType::Equipment});
        TakeOff(entry->id);
        User().bag.RemoveEquipment(entry->id);
    }
    if (!lost.empty()) Gui().expiredPopup->Show(lost);
}

}  // namespace wt
