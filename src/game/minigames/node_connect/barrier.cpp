/*
 * Builds laser barriers out of map pieces and opens them once their puzzle is solved. `Build`
 * makes the parts, and the piece's `placed` signal later brings the IDs. Entering the spot in
 * front hands the puzzle screen a callback to `UnlockDoor`, which records the door as open and
 * refreshes the parts. The record of the current world decides what shows; `isUnlocked` is only a
 * copy taken by `CheckState`.
 */
#include "game/minigames/node_connect/barrier.h"

#include "engine/anim/models.h"
#include "engine/physics/collider.h"
#include "engine/render/geometry/primitives.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/minigames/node_connect/node_connect_screen.h"
#include "game/ui/home/home_screen.h"
#include "game/ui/theme.h"
#include "game/world/maps/catalogue/map_pieces.h"
#include "game/world/maps/world_map_controller.h"

namespace wt {
namespace {

constexpr float kWidth = 3;

UnlockedDoorDataRuntime& OpenDoors() {
    const int world = GameplayManager::Instance()->worldMapController->CurrentWorldIndex;
    return DataManager::InstanceSpecialAreaDataRuntime().GetUnlockedBarrierDataRuntime(world);
}

// Each of the three beams is a thin bright core inside a wider, half-transparent glow. All six
// cylinders share one mesh, so a single renderer and a single fade make them pulse together.
void BuildBeams(Object& laser) {
    Mesh beams;
    for (const float height : {0.25f, 0.55f, 0.85f}) {
        // The quarter turn about z lays the upright cylinders along x, across the way.
        const Mat4 pose = Compose({0, height, 0}, Euler(0, 0, 90));
        beams.Append(Primitives::Cylinder(0.022f, kWidth, 6), pose, Color::Hex(0xFFE4EA));
        beams.Append(Primitives::Cylinder(0.07f, kWidth, 6), pose, Color::Hex(0xFF3D6E, 0.55f));
    }
    auto& renderer = laser.Add<MeshRenderer>(Share(std::move(beams)), Material::Transparent());
    Tweens::Fade(&renderer, 0.65f, 0.35f).Ease(Ease::InOutSine).Loops(kLoopForever, LoopType::Yoyo);
}

}  // namespace

void Barrier::Build(MapLayoutDecorGameObject& piece) {
    Object& root = piece.Owner();
    auto& barrier = root.Add<Barrier>();
    Models::Spawn("props/laser_pylons", root);
    barrier.controlPanel = root.AddChild("ControlPanel", {-1.15f, 0, -0.55f});
    Models::AddTo(*barrier.controlPanel, "props/laser_console");
    barrier.laser = root.AddChild("Laser");
    BuildBeams(*barrier.laser);
    barrier.col = root.AddChild("Collider");
    // The collider is 3 + 0.4 = 3.4 wide, a little more than the beams.
    barrier.col->Add<BoxCollider>(Vec3(kWidth + 0.4f, 2, 0.4f), kUp);

    auto& area = root.AddChild<UnlockDoorAreaController>("UnlockArea", {0, 0, -1});
    area.barrier = barrier;
    area.Build();
    barrier.unlockArea = area.Owner();

    // The IDs are known only once the piece is placed, so the first check of the record has to
    // wait for this signal.
    piece.placed.Connect(barrier, [&barrier](const MapLayoutDecorGODataConfig& decor) {
        barrier.barrierID = decor.barrierID;
        barrier.levelID = decor.barrierLevel;
        // Drawn as mere scenery, with no game running, it stays locked.
        if (GameplayManager::Instance()) barrier.OnStart();
    });
}

void Barrier::CheckState() {
    isUnlocked = OpenDoors().IsDoorUnlooked(barrierID);
    // The pylons are not in this list and stay standing after the door opens.
    for (const auto& part : {laser, col, unlockArea, controlPanel}) part->SetActive(!isUnlocked);
}

void Barrier::UnlockDoor() {
    // Hides the button directly, because `CheckState` is about to switch off the area that shows
    // it.
    unlockArea->Get<UnlockDoorAreaController>().OnLeaveTriggerPoint();
    // Must come before `CheckState`, which reads this record.
    OpenDoors().UnlockDoor(barrierID);
    CheckState();
}

void UnlockDoorAreaController::Build() {
    BuildSpot({.icon = "action_puzzle", .color = theme::kAd, .label = "Laser Lock"},
              &UnlockDoorAreaController::OnInteractedTriggerPoint, &UnlockDoorAreaController::OnLeaveTriggerPoint);
}

void UnlockDoorAreaController::OnInteractedTriggerPoint() {
    // Each spot entered replaces the screen's callback and level, so a win opens the barrier
    // visited last.
    Home().nodeConnectScreenPannel->InitLevel([barrier = barrier] { barrier->UnlockDoor(); }, barrier->levelID);
    ShowButton(&HomeScreen::unlockBarrierBtn, true);
}

void UnlockDoorAreaController::OnLeaveTriggerPoint() {
    ShowButton(&HomeScreen::unlockBarrierBtn, false);
}

}  // namespace wt
