#pragma once

#include <vector>

#include "game/core/data/enemy_data_config.h"
#include "game/monsters/battle/battle_opponent.h"
#include "playtest/driver.h"

namespace wt::playtest {

enum class BattleResult { None, TrainerBeaten, Caught, Released, Defeated, TowerWon, TowerLost };

/// The result panel that is showing.
BattleResult ShownResult();

/// Plays the running battle to its result panel: it fills the line-up, follows any lesson, uses skills as they come,
/// attacks, and throws the balls that the player owns. It never spends a diamond or watches an ad.
BattleResult Fight(Driver& game);
/// One such move, if there is any to make now.
void MakeBattleMove(Driver& game);
/// The same until `target` can be tapped.
void FightUntil(Driver& game, std::string_view target);
/// From a result panel, through any gift box, back to the world.
void LeaveBattle(Driver& game);
void OpenGiftBox(Driver& game);

/// An opponent from nowhere, which notes how its battles went.
class SparringPartner : public BattleOpponent {
public:
    std::vector<bool> outcomes;
    GiftType gift = GiftType::None;

    std::string ID_NAME() const override { return "99_0_-1"; }
    std::string EventFirebaseNameID() const override { return "Sparring"; }
    int WinCount() const override { return 0; }
    GiftType UnclaimedGift() const override { return gift; }
    void AfterBattle(bool isWin) override { outcomes.push_back(isWin); }
};

using Team = std::vector<EnemyDataConfig::Monster>;

struct Sparring {
    Team team;  ///< Replaces the player's line-up, unless empty.
    Team enemies;
    bool wild = false;
    int hardMode = 0;
    int arena = 0;
    bool isPvP = false;
};

/// Starts a battle on the spot, as meeting someone would.
SparringPartner& StartSparring(const Sparring& bout);

}  // namespace wt::playtest
