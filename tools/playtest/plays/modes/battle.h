#pragma once

#include <functional>
#include <span>
#include <vector>

#include "game/core/data/enemy_data_config.h"
#include "game/monsters/battle/state/battle_opponent.h"
#include "playtest/driver.h"

namespace wt::playtest {

enum class BattleResult { None, TrainerBeaten, Caught, Released, Defeated, TowerWon, TowerLost };

/// How well one of ours is expected to fare against foes of these elements: its power, scaled by the mean factor
/// on the damage that it deals and by the inverse of that on the damage that it takes. Only for comparing ours.
float Prospect(int id, int level, std::span<const int> foeElements);
/// The elements of the running battle's opponents: the one on the field, or else the whole line-up.
std::vector<int> FoeElements(bool onFieldOnly);

/// The result panel that is showing.
BattleResult ShownResult();

/// When a turn battle has just ended: the share of its line-up's health that the winning side has left.
float HealthLeft(BattleResult result);

/// Plays the running battle to its result panel: it fills the line-up, follows any lesson, uses skills as they come,
/// attacks, and throws the balls that the player owns. It never spends a diamond or watches an ad.
/// `worthABall` tells by a species whether a beaten wild one is worth the balls; without it every one is.
BattleResult Fight(Driver& game, const std::function<bool(int)>& worthABall = {});
/// One such move, if there is any to make now.
void MakeBattleMove(Driver& game, const std::function<bool(int)>& worthABall = {});
/// The same until `target` is offered (see `Driver::Offers`).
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
