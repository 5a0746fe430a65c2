/*
 * Animates the board's pieces: blocks that dip when landed on, squares that pair a block with a
 * row of data, and dice that are thrown and read. Blocks and squares take their materials,
 * templates and camera from the handler's instance, so it must exist before they are used.
 */
#include "game/events/board/scene/pieces.h"

#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/view/camera.h"
#include "game/core/time/timer.h"
#include "game/events/board/scene/game_handler.h"

namespace wt::board {
namespace {

constexpr float kDip = 0.75f;
constexpr float kDipSeconds = 0.75f;
constexpr float kPuffSeconds = 2;
constexpr float kDiceJumpHeight = 8;
constexpr float kDiceFxRealSeconds = 0.5f;

}  // namespace

void MonopolyBlock::Load(BlockType blockType) {
    InitIcon(blockType);
    blockRender->subMaterials.at(0) = MonopolyGameHandler::Instance()->materialBlocks.at(static_cast<int>(blockType));
}

void MonopolyBlock::InitIcon(BlockType blockType) {
    for (int i = 0; i < std::ssize(icons); ++i) icons[i]->SetActive(i == static_cast<int>(blockType));
}

void MonopolyBlock::Jump() {
    Tweens::Kill(root);
    // A landing during the last dip restarts it from the bottom. OutBack then carries the block a
    // little above its rest before it settles at 0.
    root->SetLocalPosition({0, -kDip, 0});
    Tweens::MoveLocal(root, Tweens::Axis::Y, 0, kDipSeconds).Ease(Ease::OutBack);
    const auto& puff = MonopolyGameHandler::Instance()->smokeEffectPrefab;
    Pool::Despawn(Pool::Spawn(puff, jumpPoint->Position(), kNoRotation, this), kPuffSeconds);
}

void MonopolyBlock::RemoveCandy() {
    Destroy(NoelCandyObj);
    NoelCandyObj = nullptr;
    HasCandy = false;
}

void MonopolyBlock::Update() {
    if (HasCandy) NoelCandyObj->LookAt(MonopolyGameHandler::Instance()->_cam->Owner().Position());
}

void RewardBlock::Init(const MonopolyDataConfig& dataConfig) {
    config = dataConfig;
    type = BlockTypeOf(config.type);
    // The block is built and painted on the first call only; later laps just refresh the config
    // and type.
    if (Block) return;
    Block = MonopolyGameHandler::Instance()->blockPrefab.Instantiate(this);
    Block->Load(type);
}

int Dice::GetDiceValue() const {
    for (int k = 0; k < std::ssize(vectorValues); ++k) {
        // A face that looks straight up has a y of 1, and a side face 0. In any pose the highest
        // of six faces reaches at least 0.577, so 0 is returned only when there are no markers.
        if (vectorValues[k]->Forward().y > 0.5f) return k + 1;
    }
    return 0;
}

Tween Dice::Throw(Vec3 toDegrees, float seconds) {
    TryHideFx();
    Tweens::Kill(Owner());
    Owner().SetLocalScale(0);
    Tweens::Scale(this, 1.0f, seconds);
    // The target is the die's own position, so it rises and comes down in place.
    Tweens::Jump(this, Owner().Position(), kDiceJumpHeight, 1, seconds).Ease(Ease::InOutBounce);
    // The last throw's ten turns are wound back first, or this one would hardly spin.
    Owner().SetLocalEuler(ToEuler(Owner().LocalRotation()));
    return Tweens::RotateLocal(this, toDegrees, seconds, Tweens::Turn::Beyond360);
}

void Dice::TryShowFx() {
    if (!diceFx) return;
    diceFx->SetActive(true);
    Timer::Schedule(
        this, kDiceFxRealSeconds, [this] { TryHideFx(); }, true);
}

void Dice::TryHideFx() {
    if (diceFx) diceFx->SetActive(false);
}

}  // namespace wt::board
