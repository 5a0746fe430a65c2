#include "game/ui/rewards/receive_item.h"

#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/util/util.h"
#include "game/monsters/effects/effect_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/rewards/fly_ups.h"
#include "game/world/player/player_controller.h"

namespace wt {

void ReceiveItemPool::OnEnable() {
    constexpr float kJumpSeconds = 0.5f;
    constexpr float kRiseSeconds = 1;
    root->SetLocalPosition(kZero);
    const auto height = static_cast<float>(Random::Range(15, 30));
    HopAndRise(*root, height, kJumpSeconds, kRiseSeconds).OnComplete([this] { Pool::Despawn(this); });
}

void ReceiveItemPool::Fill(const Sprite& icon, std::string name) {
    constexpr float kIconSide = 90;
    itemIcon->sprite = icon;
    Util::SetSize(*itemIcon, kIconSide);
    itemName->SetText(std::move(name));
}

void ReceiveItemPool::Show(int id) {
    itemID = id;
    Fill(AssetManager::GetItemAsset(id).icon, AssetManager::GetItemAsset(id).name);
}

void ReceiveItemPool::ShowEquipment(int id) {
    itemID = id;
    Fill(AssetManager::GetEquipmentAsset(id).Icon(), AssetManager::GetEquipmentAsset(id).name);
}

void ReceiveItemPool::ShowEgg(int id) {
    itemID = id;
    Fill(AssetManager::GetEggAsset(id).icon, AssetManager::GetEggAsset(id).name);
}

void ReceiveItemPool::ShowMonster(int id, int level) {
    Fill(AssetManager::GetMonsterIcon(id, level), DataManager::GetMonsterName(id, level));
}

ReceiveItemPool& ReceiveItem::Announce() {
    AudioManager::Instance()->PlaySoundSFX("receive_item");
    EffectManager::Instance()->SpawnCollectEffect(GameplayManager::Instance()->player->Owner().Position());
    return Pool::Spawn(itemPrefab, this);
}

void ReceiveItem::Receive(int id) {
    Announce().Show(id);
}

void ReceiveItem::ReciveEquipment(int id) {
    Announce().ShowEquipment(id);
}

void ReceiveItem::ReciveEgg(int id) {
    Announce().ShowEgg(id);
}

void ReceiveItem::ReceiveMonster(int id, int level) {
    Announce().ShowMonster(id, level);
}

}  // namespace wt
