#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/ui/kit/fwd.h"
#include "game/ui/preview/view.h"
#include "game/world/movement/base_controller.h"

namespace wt {

class Arrow;
class ArrowInside;
class DiggingControllerForPlayer;
class FishingRodController;
class MonsterController;
class PlayerSkillSO;
class PlayerSkinColor;
class PlayerTrail;

enum class VehicleStates { Foot, Scooter, Bicycle, Surfing, RideDragon, Christmas_RideFox, Christmas_RideOwl };

/// The player's avatar. Copies of it stand in arenas and on the preview stage.
class PlayerController : public BaseController,
                         public IBasicMovement,
                         public IVehicle,
                         public IRunning,
                         public IFishing,
                         public IDigging,
                         public IBattle,
                         public IView {
public:
    Ref<PlayerTrail> playerTrail;
    Ref<Object> rod;  ///< In the right hand; shown while fishing.
    Ref<FishingRodController> fishingRodController;
    Ref<Object> scooterController, bicycleCotroller, rideDragonController;
    Ref<Object> christmas_RidingFoxController, christmas_RidingRaindeerController;
    Ref<Object> headTrans;
    Ref<PlayerSkinColor> skinColor;
    Ref<Object> nameAndIcon;
    Ref<ui::Text> stringName;
    Ref<ui::Image> img;  ///< The flag beside the name.
    Ref<Arrow> arrow;
    Ref<ArrowInside> arrowInsidePlayer;
    Ref<DiggingControllerForPlayer> diggingControllerForPlayer;
    std::shared_ptr<const PlayerSkillSO> grapplingHook;

    /// Whom the player faces in a meeting, while they are held for it.
    Ref<Object> facing;
    bool forceUpdateInput = false;  ///< A script walks the player, and the joystick is ignored.
    bool isOnJumping = false;
    bool canUpdatePlayerPos = true;  ///< False where a restart must not put the player.
    bool onDiggingMode = false;
    bool getInput = true;  ///< In the digging pit: the player may move.

    void UpdateInput(Vec3 input) override;
    /// Only while `forceUpdateInput` is set.
    void ForceUpdateInput(Vec3 input);

    // Rides

    VehicleStates VehicleState() const { return _vehicleState; }
    void StartBasicMovement() override;
    void StartVehicleMovement(int vehicleID) override;
    /// -1 is on foot.
    void SpawnVehicle(int id);
    void StartBicycleMovement();
    void StartScooterMovement();
    void StartRideDragonMovement();
    void Start_Christmas_RidingFox_Event();
    void Start_Christmas_RidingRaindeer_Event();
    void StartSurfing();
    void EndSurfing();

    // Looks

    /// Anything but a hat leaves the head bare.
    void SpawnHat(int id);
    void SpawnRod(int id);
    void SetSkinColor(int id);
    void ShowPlayerNameWhenGoingPVP();
    void HideName();
    void StartTutArrowToSomeWhere(ObjectArg target);
    void TurnOffArrowInside();
    bool IsUsingArrow() const;

    // The hook

    /// Throws the hook, and begins a jumping course when not on one.
    void OnJumping();
    void FinishJumping();

    // Battle

    void StartBattle(Vec3 position, Quat rotation, float indexHp) override;
    void EndBattle() override;
    void ThrowBall(bool isPlayer, int id, int level) override;
    void CatchMove(Vec3 position, float seconds, Action callback);
    void CatchThrow(Ref<MonsterController> target, bool canCatch, std::function<void(bool)> callback, int skinid);

    // The road between cities

    void InitRunning(Vec3 start, Quat rotation, Action onCollideWithObstacle, Action onReachFinishLine) override;
    void StartRunning() override;
    void OnCollideWitObstacle() override;
    void OnCollideWithJumpBooster(float height) override;
    void OnCollideWithFinishLine() override;
    void CompleteRunning(Vec3 position) override;

    // Fishing and digging

    void StartFishingMode(Vec3 position, Quat rotation) override;
    void EndFishingMode() override;
    void StartFishing() override;
    void EndFishing() override;
    void UpdateFishing() override;
    void PullFishing() override;
    using IDigging::StartDiggingMode;
    void StartDiggingMode();

    // The preview stage

    void SetView(Vec3 position) override;
    void EndView() override;
    void StartViewAction() override;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

    void Dismount();
    void Ride(VehicleStates state, float vehicleSpeed);
    void PlayStepSound();
    void StepInPit();

    VehicleStates _vehicleState = VehicleStates::Foot;
    float _countdownFoodstep = 0;
    Ref<Object> hat;
    Ref<Object> sparelVehicle;
    Action _onCollideWithObstacle, _onReachFinishLine;
    float _saveCurrentBoostSpeed = 0;
    RoutineHandle boostEnd_;
};

/// The avatar in a costume, by equipment id.
const Template<PlayerController>& GetPlayerPrefab(int skinID);

}  // namespace wt
