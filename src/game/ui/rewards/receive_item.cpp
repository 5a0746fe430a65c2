/*
 * Announces a received thing with a sound, an effect at the player and a pill from the pool, which
 * shows its picture and name. The pill is filled first, then measured, then flown through the
 * space that the home screen's buttons and the people at hand leave free. It goes back to the pool
 * when its tween ends. Nothing here adds the thing to what the player owns.
 */
#include "game/ui/rewards/receive_item.h"

#include "engine/render/screen.h"
#include "engine/render/view/camera.h"
#include "engine/ui/audit/keep_in_view.h"
#include "engine/ui/audit/scene_checks.h"
#include "engine/ui/ui.h"
#include "game/core/data/asset_manager.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/core/util/util.h"
#include "game/monsters/effects/effect_manager.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/gui_manager.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/rewards/fly_ups.h"
#include "game/world/player/player_controller.h"

namespace wt {

namespace {

/// Where the middle of a pill of that size, in screen pixels, may fly from `start`: between the button columns, and
/// under whoever stands at hand above the player, whose face and name it would hide.
Area FlightRoom(Vec2 start, Vec2 size) {
    const Vec2 half = size / 2.0f;
    // The columns are asked about at the height of the pill's lower edge.
    const auto [left, right] = GuiManager::Instance()->homeScreen->ClearBetweenColumns(start.y - half.y);
    float top = static_cast<float>(Screen::Size().y);
    // Without a main camera the top of the screen is the ceiling.
    if (const Camera* camera = Camera::Main()) {
        for (ui::KeepInView* mark : GameplayManager::AtHandMarks()) {
            const std::optional<Area> box = ui::audit::HeldBox(*camera, *mark);
            // A box counts if it reaches above the pill's top edge and overlaps the gap between
            // the columns; the lowest of these sets the ceiling.
            if (box && !box->IsEmpty() && box->max.y > start.y + half.y && box->max.x > left && box->min.x < right)
                top = std::min(top, box->min.y);
        }
    }
    // Shrunk by half the pill, since the room is for its middle: a gap from 200 to 1000 leaves a
    // pill 300 wide the range 350 to 850. The top may come out below `start.y`, in which case
    // `HopAndRise` keeps the start height.
    return {{left + half.x, start.y}, {right - half.x, top - half.y}};
}

}  // namespace

void ReceiveItemPool::OnEnable() {
    // A reused pill would otherwise start where its last flight ended.
    root->SetLocalPosition(kZero);
}

void ReceiveItemPool::Fly() {
    constexpr float kJumpSeconds = 0.5f;
    constexpr float kRiseSeconds = 1;
    const auto height = static_cast<float>(Random::Range(15, 30));
    Object& parent = *root->Parent();
    // Takes the size at full growth, not the half size it starts from: 300 units under a parent
    // scale of 1.3 make 300 * 0.8 * 1.3 = 312 pixels.
    const Vec2 size = root->Get<ui::Rect>().Size() * GrownScale() * Vec2(parent.WorldScale());
    const Area room = FlightRoom(Vec2(root->Position()), size);
    // `HopAndRise` works in local positions, so the room is turned from screen pixels into the
    // parent's units.
    const Area local{Vec2(parent.ToLocal(Vec3(room.min, 0))), Vec2(parent.ToLocal(Vec3(room.max, 0)))};
    HopAndRise(*root, height, kJumpSeconds, kRiseSeconds, local).OnComplete([this] { Pool::Despawn(this); });
}

void ReceiveItemPool::Fill(const Sprite& icon, std::string name) {
    constexpr float kIconSide = 90;
    itemIcon->sprite = icon;
    Util::SetSize(*itemIcon, kIconSide);
    itemName->SetText(std::move(name));
    // Last, because `Fly` measures the pill, whose width depends on the name.
    Fly();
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

// Needs a running game with a player. The pill comes back without its words, and the caller must
// fill it at once: filling starts the flight, and the flight's end returns it to the pool.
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
