/*
 * Gives battle tests a game already booted to the home screen and short ways to the running
 * battle. Stage, Mine and Foe follow pointers from the current BattleState, so they may be used
 * only once a battle has set them.
 */
#pragma once

#include <gtest/gtest.h>

#include "game/core/data/data_manager.h"
#include "game/monsters/battle/arena/battle_controller.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/body/monster_controller.h"
#include "playtest/plays/modes/battle.h"
#include "playtest/screens/tours.h"

namespace wt::playtest {

class BattleTest : public testing::Test {
protected:
    BattleTest() {
        BootToHome(game);
        game.Device("ads", "pay");
    }

    static UserDataRuntime& User() { return DataManager::InstanceUserData(); }
    static BattleState& Battle() { return BattleState::Current(); }
    static BattleController& Stage() { return *Battle().battleController; }
    // Looked up anew at each call, so it follows a change of monster; a kept reference would not.
    static MonsterController& Mine() { return *Stage().currentMonsterPlayer; }
    static MonsterController& Foe() { return *Stage().currentMonsterEnemy; }

    /// Until the player may attack, and the buttons have come to rest.
    void AwaitTurn() {
        FightUntil(game, "AttackPanel/Attack");
        game.Wait(0.4f);
    }

    // Built before the constructor body, which already needs it to boot.
    Driver game{{.profile = "all-unlocked"}};
};

}  // namespace wt::playtest
