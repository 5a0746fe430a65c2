/*
 * Plays a running battle through its screens, at most one move at a time. PlayUntil polls for a
 * finishing condition and, between polls, has MakeBattleMove act on whichever panel is up; Fight
 * and FightUntil differ in the condition they pass. No move is remembered: the next one is decided
 * afresh from BattleState, its screen and the hud. Prospect and FoeElements rank the monsters to
 * send out, while ShownResult and HealthLeft read the outcome, by which LeaveBattle chooses its
 * button. StartSparring sets up a battle that Fight can then play.
 */
#include "playtest/plays/modes/battle.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/system/inspect.h"
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/tables/config_tables.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/modes/tower/fight/end_tower.h"
#include "game/modes/tower/fight/tower_battle_controller.h"
#include "game/modes/tower/monster_card_tower_pickup.h"
#include "game/modes/tower/picker/pickup_monster_in_tower_panel.h"
#include "game/monsters/battle/arena/battle_controller.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/monsters/body/monster_controller.h"
#include "game/monsters/screens/battle_screen.h"
#include "game/monsters/screens/cards/monster_card_pickup.h"
#include "game/monsters/screens/cards/monster_card_selection.h"
#include "game/monsters/screens/hud/ingame_panel.h"
#include "game/monsters/screens/hud/monster_skill_panel.h"
#include "game/monsters/screens/pickup/pickup_panel.h"
#include "game/monsters/screens/results/catch_panel.h"
#include "game/monsters/screens/results/result_panels.h"
#include "game/ui/gui_manager.h"
#include "game/ui/tutorial/tut_ui.h"

namespace wt::playtest {

namespace {

// How long PlayUntil watches for its condition before each move. Over 3000 moves that comes to
// about 900 seconds of watching before a battle counts as stuck.
constexpr float kThinkSeconds = 0.3f;
constexpr int kMostMoves = 3000;

bool IsUp(ObjectArg object) {
    return object->IsActiveInHierarchy();
}

// Returns false without a tap when the target is hidden or has no tap point, so that a caller can
// turn to its next choice or leave it to a later move.
bool TapIfPossible(Driver& game, ObjectArg target) {
    if (!IsUp(target) || !ui::TapPointOf(*target)) return false;
    game.Tap(*target);
    return true;
}

// Makes one tap per call: the first card of the list while an unlocked slot can still be filled,
// otherwise Ready. A line-up of several therefore takes several moves, and an empty list leads
// straight to Ready.
void PickLineUp(Driver& game, const PickupPanel& panel) {
    const bool hasRoom = std::ranges::any_of(
        panel.playerCards, [](const auto& slot) { return slot->CanFill() && slot->IsCardUnlocked(); });
    if (!hasRoom || !panel.MonsterAt(0)) return (void)TapIfPossible(game, panel.readyBtn);
    game.Tap(game.DragIntoReach(*panel.cardList, 0));
}

void PickLineUp(Driver& game, const PickupMonsterInTowerPanel& panel) {
    if (!panel.canvasGroup->interactable) return;
    const std::vector<int>& shown = panel.monsterCards;
    // Placed cards stay in the list, so they have to be skipped: with cards 7, 8 and 9 and only 7
    // placed, this finds 8 and taps index 1. Ready follows once every card is placed or the panel
    // gives a negative slot index.
    const auto next = std::ranges::find_if(shown, [&](int uniqueId) { return !panel.IsPlaced(uniqueId); });
    if (next == shown.end() || panel.GetIndexCardToPickup() < 0) return (void)TapIfPossible(game, panel.readyBtn);
    game.Tap(game.DragIntoReach(*panel.cardRoot, static_cast<int>(next - shown.begin())));
}

/// The fresh one that fares best against the opponent on the field.
void SendBest(Driver& game, const IngamePanel& hud) {
    const std::vector<int> foes = FoeElements(true);
    const MonsterCardSelection* best = nullptr;
    float bestProspect = 0;
    for (const auto& card : hud.selections) {
        const float prospect = Prospect(card->id, card->level, foes);
        // The check on best comes before the comparison, so the first eligible card is taken even
        // at a prospect of 0. On a tie the earlier card stays.
        if (!card->CanPick() || card->CanRevive() || (best && prospect <= bestProspect)) continue;
        best = &*card;
        bestProspect = prospect;
    }
    if (best) TapIfPossible(game, best->Owner());
}

void GiveOrders(Driver& game, const IngamePanel& hud) {
    if (IsUp(hud.cardPanel)) {
        SendBest(game, hud);
    } else if (hud.TakesOrders()) {
        for (const auto& skill : {hud.skill1Panel, hud.skill2Panel}) {
            // A skill that is usable but cannot be tapped does not end the move: the next skill,
            // and then the attack, is tried instead.
            if (skill->CanUse() && TapIfPossible(game, skill)) return;
        }
        TapIfPossible(game, IsUp(hud.attackBtn) ? hud.attackBtn : hud.attackTutBtn);
    }
}

void ThrowOrRelease(Driver& game, const CatchPanel& panel, const std::function<bool(int)>& worthABall) {
    const BattleState& battle = BattleState::Current();
    // The order matters: index i is also added to BallLevel::Normal and ItemID::Ball_0 below, so
    // the three sequences must stay in step.
    const CatchPanel::Ball* balls[] = {&panel.normalBall, &panel.speciaBall, &panel.epicBall};
    // The species asked about is that of the last monster in the enemy line-up. If it is not
    // wanted, the loop is skipped and the panel is left by the tap at the end.
    const bool wanted = !worthABall || worthABall(battle.enemyDatas.monsters.back().monster_id);
    for (int i = 0; wanted && i < std::ssize(balls); ++i) {
        const int ball = BallLevel::Normal + i;
        const bool owned = DataManager::InstanceUserData().bag.GetItemCount(ItemID::Ball_0 + i) > 0;
        // Takes the first ball that can work: with no normal ball but two of the next kind, i = 0
        // is passed over and i = 1 is used.
        if (!owned || !battle.IsWithinLimit(ball) || battle.ShowCatchRate(ball) == 0) continue;
        // A throw takes two moves: while panel1 is up the tap goes to catchBtn, and once it is
        // gone a later move picks the ball again and taps that ball's own button.
        TapIfPossible(game, IsUp(panel.panel1) ? panel.catchBtn : balls[i]->button);
        return;
    }
    game.TapIfReady(IsUp(panel.panel1) ? "CatchPanel/Release" : "CatchPanel/Back");
}

void PlayUntil(Driver& game, const std::function<bool()>& done, std::string_view what,
               const std::function<bool(int)>& worthABall = {}) {
    for (int move = 0; move < kMostMoves; ++move) {
        // The condition is tested before the game state, so a battle that meets it while leaving
        // the Battle state still succeeds. Leaving without meeting it fails at once instead of
        // using up the remaining moves.
        if (game.TryUntil(done, kThinkSeconds)) return;
        if (GameplayManager::Instance()->state != GameplayManager::GameState::Battle) break;
        MakeBattleMove(game, worthABall);
    }
    throw Failure(fmt::format("the battle did not come to {}", what));
}

}  // namespace

float Prospect(int id, int level, std::span<const int> foeElements) {
    const int element = ConfigTables::GetMonsterType(id);
    float dealt = 0;
    float taken = 0;
    for (const int foe : foeElements) {
        dealt += ConfigTables::GetCouterValue(element, foe);
        taken += ConfigTables::GetCouterValue(foe, element);
    }
    // Both sums run over the same foes, so their ratio equals that of the means. Factors dealt of
    // 2 and 1 against taken of 0.5 and 0.25 give 3 / 0.75 = 4, whose root doubles the power.
    // Without foes, 1 avoids dividing 0 by 0.
    const float matchUp = foeElements.empty() ? 1 : std::sqrt(dealt / taken);
    return ConfigTables::CalculateMonsterPower(id, level) * matchUp;
}

std::vector<int> FoeElements(bool onFieldOnly) {
    const BattleState& battle = BattleState::Current();
    const Ref<MonsterController>& onField = battle.battleController->currentMonsterEnemy;
    // A fallen or absent opponent falls through to the whole line-up, so a choice made between two
    // opponents still weighs everyone listed.
    if (onFieldOnly && onField && onField->stillAlive) return {onField->type};
    std::vector<int> elements;
    for (const auto& foe : battle.enemyDatas.monsters) {
        if (foe.monster_id >= 0) elements.push_back(ConfigTables::GetMonsterType(foe.monster_id));
    }
    return elements;
}

BattleResult ShownResult() {
    const BattleScreen& screen = BattleState::Screen();
    if (IsUp(screen.endTower)) {
        const bool won = TowerBattleController::Current().stateGame == TowerBattleController::StateGame::Win;
        return won ? BattleResult::TowerWon : BattleResult::TowerLost;
    }
    if (IsUp(screen.trainerWinPanel)) return BattleResult::TrainerBeaten;
    if (IsUp(screen.defeatedPanel)) return BattleResult::Defeated;
    if (!IsUp(screen.monsterWinPanel)) return BattleResult::None;
    // The same panel serves a catch and a release; only catchedObj tells them apart.
    return IsUp(screen.monsterWinPanel->catchedObj) ? BattleResult::Caught : BattleResult::Released;
}

float HealthLeft(BattleResult result) {
    const BattleState& battle = BattleState::Current();
    if (battle.IsTower()) return 0;
    const BattleController& field = *battle.battleController;
    // A missing monster counts as no health left, one on the field by its fraction.
    const auto share = [](const Ref<MonsterController>& monster) {
        return monster ? monster->chealth / monster->healthStat : 0.0f;
    };
    if (result == BattleResult::Defeated) {
        const auto waiting = static_cast<float>(field.enemyIds2.size());
        // Each waiting monster counts as whole: with three enemies, one waiting and the one on the
        // field at half health, this is (1 + 0.5) / 3 = 0.5.
        return (waiting + share(field.currentMonsterEnemy)) / static_cast<float>(field.enemyIds.size());
    }
    const auto& cards = BattleState::Screen().ingamePanel->selections;
    const auto lineUp = std::ranges::count_if(cards, [](const auto& card) { return card->id >= 0; });
    const auto waiting = static_cast<float>(field.playerIds.size());
    return lineUp == 0 ? 0 : (waiting + share(field.currentMonsterPlayer)) / static_cast<float>(lineUp);
}

// The order of the checks is the priority: an ad card or a lesson's focus is dealt with before the
// panels, and the revive popup before the hud's orders. When nothing fits, the call does nothing
// and the next move looks again.
void MakeBattleMove(Driver& game, const std::function<bool(int)>& worthABall) {
    const BattleScreen& screen = BattleState::Screen();
    if (game.TapIfReady("AdCard/Continue") || TapIfPossible(game, GuiManager::Instance()->tut->focus)) return;
    if (IsUp(screen.pickupPanel)) return PickLineUp(game, *screen.pickupPanel);
    if (IsUp(screen.pickupMonsterInTowerPanel)) return PickLineUp(game, *screen.pickupMonsterInTowerPanel);
    if (game.TapIfReady("RevivePopup/Give up")) return;
    if (IsUp(screen.ingamePanel)) return GiveOrders(game, *screen.ingamePanel);
    if (IsUp(screen.catchPanel)) ThrowOrRelease(game, *screen.catchPanel, worthABall);
}

BattleResult Fight(Driver& game, const std::function<bool(int)>& worthABall) {
    game.Until([] { return GameplayManager::Instance()->state == GameplayManager::GameState::Battle; }, "a battle");
    PlayUntil(
        game, [] { return ShownResult() != BattleResult::None; }, "a result", worthABall);
    game.Wait(1);
    // Read again after the pause, so the caller gets what the panel shows then, not what first
    // ended the loop.
    return ShownResult();
}

void FightUntil(Driver& game, std::string_view target) {
    PlayUntil(
        game, [&] { return game.Offers(target); }, target);
}

void LeaveBattle(Driver& game) {
    const BattleResult result = ShownResult();
    // The result is read before the tap, while its panel is still up. A beaten trainer and a
    // released monster share the last button.
    game.TapWhenReady(result == BattleResult::Caught      ? "MonsterWinPanel/Keep"
                      : result == BattleResult::Defeated  ? "DefeatedPanel/Home"
                      : result == BattleResult::TowerWon  ? "EndTower/Claim"
                      : result == BattleResult::TowerLost ? "EndTower/Back"
                                                          : "BattleScreen/Continue");
    const auto hasLeft = [&] { return !game.Sees("BattleScreen") || game.Sees("GiftBoxPanel"); };
    // An ad card may come up before the world does, so this wait ends on either; after the card is
    // tapped away, the wait for the world starts over.
    game.Until([&] { return hasLeft() || game.Sees("AdCard"); }, "the world");
    if (game.Sees("AdCard")) game.TapWhenReady("AdCard/Continue");
    game.Until(hasLeft, "the world");
    if (game.Sees("GiftBoxPanel")) OpenGiftBox(game);
}

void OpenGiftBox(Driver& game) {
    game.TapWhenReady("GiftBoxPanel/Open");
    game.TapWhenReady("GiftBoxPanel/Continue");
}

// Needs at least one enemy, since the first one gives a wild battle its name. A given team is
// added to the player's monsters first, as the line-up refers to them by unique id. The opponent
// and its data are loaded before the state changes to Battle. The returned partner collects the
// outcomes.
SparringPartner& StartSparring(const Sparring& bout) {
    UserDataRuntime& user = DataManager::InstanceUserData();
    if (!bout.team.empty()) {
        user.monsterLineup.clear();
        user.monsterSlotUnlockedIds = {0, 1};
    }
    for (const auto& [id, level] : bout.team) user.AddMonsterLineup({id, level, user.AddMonster(id, level)->uniqueID});

    using Mode = BattleMode;
    const auto& [leadId, leadLevel] = bout.enemies.front();
    const EnemyDataConfig data{.asset_id = 5,
                               .name = bout.wild ? DataManager::GetMonsterName(leadId, leadLevel) : "Ryan",
                               .monsters = bout.enemies,
                               .arena_id = bout.arena,
                               .hard_mode = bout.hardMode};
    auto& partner = Object::Create("SparringPartner").Add<SparringPartner>();
    BattleState::Current().isPvP = bout.isPvP;
    BattleState::Current().PreLoadData(partner, bout.wild ? Mode::Monster : Mode::Trainer, data, true);
    GameplayManager::Instance()->ChangeState(GameplayManager::GameState::Battle);
    return partner;
}

}  // namespace wt::playtest
