#pragma once

#include <string>
#include <vector>

#include "game/monsters/battle/state/battle_mode.h"
#include "game/world/characters/walking/patrol_path.h"

namespace wt {

class BaseController;
class PlayerController;
class SphereCollider;

/// A holder of lines.
class SpeechContent : public Component {
public:
    std::vector<std::string> contents;

    const std::string& GetContents() const { return contents.at(0); }
};

/// A simpler patroller for hand-built scenes; no map uses it. It only switches to the battle state, so the scene must
/// have loaded the battle's data. Its object must hear its trigger's contacts.
class EnemyPath : public Component {
public:
    EnemyDataConfig data;
    BattleMode battleType = BattleMode::Trainer;
    Ref<BaseController> character;
    Ref<SphereCollider> trigger;
    float beginRadius = 0.525f;
    float endRadius = 0.525f;
    Ref<PatrolPath> patrolPath;

    /// A person owns up or gloats; a beaten monster stays away for its path's time.
    void AfterBattle(bool isWin);

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// Heads for `destination` until `arrived`, and says which.
    bool WalkTo(Vec3 destination, bool arrived);
    void ShowSign(bool shown);
    Routine IEStartBattle(float signSeconds, std::string line);

    Ref<PlayerController> engaged_;
    float waitLeft_ = 0;
};

}  // namespace wt
