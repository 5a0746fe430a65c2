#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "game/core/flow/state.h"
#include "game/core/util/singleton.h"

namespace wt {
namespace ui {
class KeepInView;
}

class BasicMovementState;
class BattleState;
class CameraController;
class CharacterView;
class CustomizeState;
class DiggingState;
class FishingState;
class FoodTutorial;
class MonsterController;
class NpcController;
class PlayerController;
class RunningState;
class SkillLightEffect;
class SpecialArea;
class SurfingState;
class VehicleState;
class WorldMapController;
struct MonsterRaceDataRuntime;

/// Runs the game's state machine, and moves the player between cities, rooms and modes.
/// Everything of the world sits under its object, so hiding that hides the world.
class GameplayManager : public SceneSingleton<GameplayManager> {
public:
    enum class GameState { None, BasicMovement, Running, Fishing, Battle, Digging, Vehicle, Customize, Surfing };

    // Story characters, as "world,id", whose defeat unlocks a feature.
    static constexpr std::string_view DAILY_TUT_POINT = "0,3";
    static constexpr std::string_view SHOP_TUT_POINT = "0,6";
    static constexpr std::string_view ACHIEVEMENT_TUT_POINT = "0,9";
    static constexpr std::string_view OFFER_TUT_POINT_1 = "0,14";
    static constexpr std::string_view OFFER_TUT_POINT_2 = "0,24";
    /// The wild monster on the path, whom the doctor sends the player to catch.
    static constexpr std::string_view CATCH_TUT_POINT = "0,2";

    static constexpr std::string_view kDiggingScene = "Minigame Digging";
    static constexpr int kPvPHallRoom = 17;

    /// Erik has just been beaten, and his gift box has yet to report it.
    static inline PerRun<bool> ErikFighted;

    Ref<CameraController> cameraController;
    Ref<CharacterView> characterView;
    Ref<WorldMapController> worldMapController;
    Ref<SkillLightEffect> skillLightEffect;
    Ref<Object> gamePlayLight;
    Template<FoodTutorial> foodTutorialPrefab;

    GameState state = GameState::None;
    BasicMovementState* basicMovementState = nullptr;
    RunningState* runningState = nullptr;
    FishingState* fishingState = nullptr;
    BattleState* battleState = nullptr;
    DiggingState* diggingState = nullptr;
    VehicleState* vehicleState = nullptr;
    CustomizeState* customizeState = nullptr;
    SurfingState* surfingState = nullptr;

    Ref<PlayerController> player;
    Ref<MonsterController> monster;  ///< The follower.
    bool canBattle = false;
    /// 0 freezes the world's characters, 1 lets them move. Written only through `HoldWorld` and `ReleaseWorld`.
    float worldSpeed = 0;
    int TargetNextWorldIndex = -1;
    int TargetRoomIndex = -1;
    MonsterRaceDataRuntime* CurrentMonsterRaceRuntimeData = nullptr;  ///< Of the race area the player stands in.
    Vec3 SaveWorldPosition{0};  ///< Where a room or the digging pit lets the player out.
    bool isOnDiggingProgress = false;
    bool isStartGame = false;  ///< The opening offer has had its turn.

    /// Makes the object of one state, which the manager then owns: `m.battleState = m.AddState<BattleState>(...)`.
    template <class State>
    State* AddState(GameState value) {
        auto* object = new State;
        states_.at(static_cast<std::size_t>(value)).reset(object);
        return object;
    }

    // States

    /// False, and nothing happens, when it is the current state. `None` ends the current one and begins nothing.
    bool ChangeState(GameState target);
    /// Back to walking, or to riding when a vehicle is equipped.
    void ChangeVehicleState();
    /// Back to surfing, walking or riding, and to the PvP or tower screen that the battle came from.
    void ReturnFromBattle();
    void EndCustomizeState();

    // World speed: a screen, popup or scripted scene holds the world still while it is up. Holds nest, so closing
    // a box inside the shop leaves the world still until the shop lets go too. Each does nothing without a manager.

    /// Holding twice is holding once.
    static void HoldWorld(const void* holder);
    /// The world runs again once nobody holds it; letting go of nothing is harmless.
    static void ReleaseWorld(const void* holder);
    /// Lets every holder go: for the modes whose characters run under a hidden home screen.
    static void RunWorld();

    // The player and the follower

    void InitGame();
    void SpawnCharacter();
    /// Replaces the avatar by one in the current skin.
    void ChangeCharacter();
    /// Replaces the follower by the chosen one.
    void ChangeMonster();
    /// How near the player a person or a pick-up stands when it is what the player is about to meet or take.
    static constexpr float kAtHand = 4.0f;
    /// The same in a room, which is hardly wider than the screen: all that is in it, from its door to the far end of a
    /// gym, is as good as met.
    static constexpr float kAtHandIndoors = 14.0f;
    /// Marks a person or a pick-up that the interface may not hide while it stands within `kAtHand` of the player,
    /// or `kAtHandIndoors` in a room.
    static void KeepAtHandInView(Object& thing);
    /// Those marks, on or off, whose things still exist.
    static std::vector<ui::KeepInView*> AtHandMarks();
    void BuyRideEquipmentImmediately(int vehicleID);
    /// Notes the player's position in the transform record.
    void SaveTFDataRuntime();
    /// Stops noting it every frame, for good: the records are about to describe some other place.
    void StopTrackingPosition() { tracksPosition_ = false; }

    // Travel

    static bool IsInHouse();
    /// Takes the road to `TargetNextWorldIndex`.
    void LoadTargetRunningCityMap();
    /// Enters `TargetRoomIndex`.
    void LoadTargetRoomMap();
    /// Leaves a room or the digging pit.
    void ReturnToMainWorld();
    /// Replaces the digging pit by a fresh one.
    void ReloadAdditiveScene();
    /// From the start of a travel fade until the player stands in the new place.
    bool IsTravelling() const { return travelling_; }
    /// Walking, riding or surfing in the world: in none of the modes that take the screen.
    bool IsRoaming() const;
    /// Whether the player has steered since the game started. Until then, those who would challenge them wait.
    bool HasStepped() const { return stepped_; }
    /// Whether the opening offer is due, and waits for a calm moment on the home screen.
    bool OpeningOfferWaits() const { return offerWaits_; }
    void SetupLightGameplay(bool on);

    // Story

    /// Whether the character at "world,id" has been beaten.
    static bool CheckTut(std::string_view point);
    static bool IsDailyTutPoint();
    static bool IsShopTutPoint();
    static bool IsAchievementTutPoint();
    static bool IsOfferTutPoint();
    /// "0,14" gives that character's key, "14_0_-1".
    static std::string ConvertToNpcID(std::string_view point);
    void ShowFirstTut();
    void TryHideFirstTut();
    void CheckTutFood();
    void SpawnFoodTutorial();
    /// Points the player's tutorial arrow at whoever the opening sends them to next, while they walk free.
    void LeadToNextLesson();
    /// Whom the opening sends the player to next in the city shown; null for nobody.
    const NpcController* NextLessonCharacter() const;
    void CheckRanking();

private:
    void Start() override;
    void Update() override;

    void CheckStartState(int vehicleID);
    void InitDaily();
    void ChangeCurrentState();
    void CheckNetwork();
    Routine IEOpeningOffer();
    void TrackPosition();
    void NoteFirstStep();

    void PlaceAtStart();
    void Travel(void (GameplayManager::*arrive)());
    void ArriveByRoad();
    void ArriveInRoom();
    void ArriveOutdoors();
    void SetPvPHallShown(bool shown);
    Routine IEReloadDiggingScene();
    Routine IEBeginStateAtEndOfFrame();

    void SetWorldSpeed();

    std::array<std::unique_ptr<IState>, 9> states_;
    std::vector<const void*> worldHolders_;
    IState* cState = nullptr;
    bool travelling_ = false;
    bool tracksPosition_ = true;
    bool stepped_ = false;
    bool offerWaits_ = false;
    Ref<Object> lessonLead_;  // Whom the tutorial arrow leads the player to for the opening's lessons.
};

}  // namespace wt
