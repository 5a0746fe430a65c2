#pragma once

#include <functional>
#include <vector>

#include "engine/engine.h"
#include "game/world/maps/layout/placement_configs.h"

namespace wt {

class FoodTutorial;
class IngameTimeCounter;

/// An apple. It flies to a player who comes near, and gives one food.
class Food : public Component {
public:
    using TakeBack = std::function<void(Food&)>;

    static const Template<Food>& Prefab();

    float speed = 8;  ///< Of its flight, in units a second: faster than any mount.

    /// `takeBack` runs when it has been collected, or has timed out.
    void Init(float despawnSeconds, bool timesOut, TakeBack takeBack);
    /// Lets its time run, until it is next switched off.
    void StartDespawn();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void CountDown(float seconds);
    Routine IEFlyTo(Ref<Object> player);
    void Collect();
    void Vanish();

    bool complete = false;
    float _despawnTimeLeft = 0;
    bool _isDespawn = false;
    Ref<FoodTutorial> tutorial;
    TakeBack _deSpawnFoodAction;
    Ref<IngameTimeCounter> clock_;
};

/// Scatters a handful of apples around itself now and then, while its map is shown.
class FoodSpawner : public Component {
public:
    static const Template<FoodSpawner>& Prefab();

    void Init(const FoodSpawnerDataConfig& row);
    void ClearAllFoods();
    void DespawnFood(Food& apple);

private:
    void OnEnable() override;
    void OnDisable() override;
    void CountDown(float seconds);
    void DrawDelay();
    void Drop();

    FoodSpawnerDataConfig settings_;
    float _spawnTimeLeft = 0;
    std::vector<Ref<Food>> _listFood;
    Ref<IngameTimeCounter> clock_;
};

/// A newcomer's first apples, with an arrow that leads from one to the next.
class FoodTutorial : public Component {
public:
    static const Template<FoodTutorial>& Prefab();

    Ref<Object> tutRoot;  ///< Stays at the player.
    Ref<Object> tutArrow;
    std::vector<Ref<Food>> placed;  ///< Every apple of the lesson, in the order of their places.
    std::vector<Ref<Food>> foods;   ///< Those still to pick up.

    /// The last one ends the tutorial, and starts the next.
    void RemoveFood(Food& apple);
    /// Null when none is left.
    Food* GetClosestFoot(Vec3 position) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void ShowHint() const;
    void Finish();
};

}  // namespace wt
