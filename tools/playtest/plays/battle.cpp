/*
 * Plays battles through their screens, by looking at which panel is up and answering it with a
 * tap. PlayUntil is the loop behind Fight and FightUntil: it waits briefly for the wanted
 * condition, then lets MakeBattleMove act on whatever shows. No plan is kept between moves; each
 * is chosen afresh from the panels and the game's data. StartSparring sets up a battle directly,
 * Fight brings it to a result, and LeaveBattle goes from that result back to the world.
 */
#include "playtest/plays/battle.h"

#include <algorithm>

#include "engine/ui/system/inspect.h"
#include "engine/ui/ui.h"
#include "game/core/data/data_manager.h"
#include "game/core/flow/gameplay_manager.h"
#include "game/modes/tower/fight/end_tower.h"
#include "game/modes/tower/fight/tower_battle_controller.h"
#include "game/modes/tower/monster_card_tower_pickup.h"
#include "game/modes/tower/picker/pickup_monster_in_tower_panel.h"
#include "game/monsters/battle/battle_state.h"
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

constexpr float kThinkSeconds = 0.3f;
// With 0.3 seconds of thinking per move, this allows about 900 seconds.
constexpr int kMostMoves = 3000;

bool IsUp(ObjectArg object) {
    return object->IsActiveInHierarchy();
}

// True means that a tap was sent, which lets callers stop after one tap or go on to their next
// choice.
bool TapIfPossible(Driver& game, ObjectArg target) {
    if (!IsUp(target) || !ui::TapPointOf(*target)) return false;
    game.Tap(*target);
    return true;
}

// One tap per call, so filling two slots takes two moves and the third taps ready. Locked slots do
// not count as room, and if the first card is itself fillable the line-up goes as it is.
void PickLineUp(Driver& game, const PickupPanel& panel) {
    const bool hasRoom = std::ranges::any_of(
        panel.playerCards, [](const auto& slot) { return slot->CanFill() && slot->IsCardUnlocked(); });
    const Ref<MonsterCardPickup>& best = panel.monsterCards.front();
    hasRoom && !best->CanFill() ? TapIfPossible(game, best) : TapIfPossible(game, panel.readyBtn);
}

void PickLineUp(Driver& game, const PickupMonsterInTowerPanel& panel) {
    for (const auto& card : panel.monsterCards) {
        // A negative index means that no card is wanted any more, so the loop falls through to the
        // ready button. A card that takes no tap is passed over for the next.
        if (panel.GetIndexCardToPickup() >= 0 && !card->IsSelected() && TapIfPossible(game, card)) return;
    }
    TapIfPossible(game, panel.readyBtn);
}

void GiveOrders(Driver& game, const IngamePanel& hud) {
    if (IsUp(hud.cardPanel)) {
        // Cards that offer a revival are left alone, even if no other can be picked; then this
        // move taps nothing.
        const auto fresh = std::ranges::find_if(hud.selections,
                                                [](const auto& card) { return card->CanPick() && !card->CanRevive(); });
        if (fresh != hud.selections.end()) TapIfPossible(game, *fresh);
    } else if (hud.TakesOrders()) {
        // The first skill has precedence, and an attack follows only if neither skill could be
        // tapped.
        for (const auto& skill : {hud.skill1Panel, hud.skill2Panel}) {
            if (skill->CanUse() && TapIfPossible(game, skill)) return;
        }
        TapIfPossible(game, IsUp(hud.attackBtn) ? hud.attackBtn : hud.attackTutBtn);
    }
}

void ThrowOrRelease(Driver& game, const CatchPanel& panel) {
    const BattleState& battle = BattleState::Current();
    // The order must match the ball levels from BallLevel::Normal and the items from
    // ItemID::Ball_0, since i indexes all three.
    const CatchPanel::Ball* balls[] = {&panel.normalBall, &panel.speciaBall, &panel.epicBall};
    for (int i = 0; i < std::ssize(balls); ++i) {
        const int ball = BallLevel::Normal + i;
        const bool owned = DataManager::InstanceUserData().bag.GetItemCount(ItemID::Ball_0 + i) > 0;
        // Takes the lowest ball that is owned, within the battle's limit and has some chance.
        // Owning only balls with a rate of 0 is like owning none.
        if (!owned || !battle.IsWithinLimit(ball) || battle.ShowCatchRate(ball) == 0) continue;
        // A throw takes two moves: the catch button while panel1 is up, then the ball's own button
        // once it is not.
        TapIfPossible(game, IsUp(panel.panel1) ? panel.catchBtn : balls[i]->button);
        return;
    }
    game.TapIfReady(IsUp(panel.panel1) ? "CatchPanel/Release" : "CatchPanel/Back");
}

void PlayUntil(Driver& game, const std::function<bool()>& done, std::string_view what) {
    for (int move = 0; move < kMostMoves; ++move) {
        // The condition is tested before every move, so nothing is tapped if it holds from the
        // start.
        if (game.TryUntil(done, kThinkSeconds)) return;
        // Outside the Battle state no move can bring the condition about, so it fails at once
        // instead of using up the remaining moves.
        if (GameplayManager::Instance()->state != GameplayManager::GameState::Battle) break;
        MakeBattleMove(game);
    }
    throw Failure(fmt::format("the battle did not come to {}", what));
}

}  // namespace

BattleResult ShownResult() {
    const BattleScreen& screen = BattleState::Screen();
    if (IsUp(screen.endTower)) {
        // Any state other than Win counts as lost, so this is meaningful only while the endTower
        // panel is up.
        const bool won = TowerBattleController::Current().stateGame == TowerBattleController::StateGame::Win;
        return won ? BattleResult::TowerWon : BattleResult::TowerLost;
    }
    if (IsUp(screen.trainerWinPanel)) return BattleResult::TrainerBeaten;
    if (IsUp(screen.defeatedPanel)) return BattleResult::Defeated;
    if (!IsUp(screen.monsterWinPanel)) return BattleResult::None;
    return IsUp(screen.monsterWinPanel->catchedObj) ? BattleResult::Caught : BattleResult::Released;
}

// Sends one tap at most, and the order of the tests is the order of precedence. The ad card and
// the tutorial's focus come before the panels, and the revive popup before the in-game panel, so
// that it is declined before any further orders.
void MakeBattleMove(Driver& game) {
    const BattleScreen& screen = BattleState::Screen();
    if (game.TapIfReady("AdCard/Continue") || TapIfPossible(game, GuiManager::Instance()->tut->focus)) return;
    if (IsUp(screen.pickupPanel)) return PickLineUp(game, *screen.pickupPanel);
    if (IsUp(screen.pickupMonsterInTowerPanel)) return PickLineUp(game, *screen.pickupMonsterInTowerPanel);
    if (game.TapIfReady("RevivePopup/Give up")) return;
    if (IsUp(screen.ingamePanel)) return GiveOrders(game, *screen.ingamePanel);
    if (IsUp(screen.catchPanel)) ThrowOrRelease(game, *screen.catchPanel);
}

BattleResult Fight(Driver& game) {
    game.Until([] { return GameplayManager::Instance()->state == GameplayManager::GameState::Battle; }, "a battle");
    PlayUntil(
        game, [] { return ShownResult() != BattleResult::None; }, "a result");
    game.Wait(1);
    // Reads the panels again after the second's wait, so the answer is what shows then and not
    // what ended the loop.
    return ShownResult();
}

void FightUntil(Driver& game, std::string_view target) {
    PlayUntil(
        game, [&] { return game.CanTap(target); }, target);
}

void LeaveBattle(Driver& game) {
    const BattleResult result = ShownResult();
    // None, TrainerBeaten and Released all share the last button.
    game.TapWhenReady(result == BattleResult::Caught      ? "MonsterWinPanel/Keep"
                      : result == BattleResult::Defeated  ? "DefeatedPanel/Home"
                      : result == BattleResult::TowerWon  ? "EndTower/Claim"
                      : result == BattleResult::TowerLost ? "EndTower/Back"
                                                          : "BattleScreen/Continue");
    // The gift box counts as having left, even if the battle screen is still there, because it
    // needs its own taps below.
    const auto hasLeft = [&] { return !game.Sees("BattleScreen") || game.Sees("GiftBoxPanel"); };
    // Waits for whichever comes first, as the ad card may or may not appear. Without one, the
    // second wait is met at once.
    game.Until([&] { return hasLeft() || game.Sees("AdCard"); }, "the world");
    if (game.Sees("AdCard")) game.TapWhenReady("AdCard/Continue");
    game.Until(hasLeft, "the world");
    if (game.Sees("GiftBoxPanel")) OpenGiftBox(game);
}

void OpenGiftBox(Driver& game) {
    game.TapWhenReady("GiftBoxPanel/Open");
    game.TapWhenReady("GiftBoxPanel/Continue");
}

// The bout needs at least one enemy, because the first gives a wild opponent its name. The partner
// lives on an object created here, and the caller gets a reference for reading its outcomes.
SparringPartner& StartSparring(const Sparring& bout) {
    UserDataRuntime& user = DataManager::InstanceUserData();
    if (!bout.team.empty()) {
        user.monsterLineup.clear();
        // Unlocks two slots for the replacement line-up. With an empty team, both the line-up and
        // the slots stay as they are.
        user.monsterSlotUnlockedIds = {0, 1};
    }
    // Each monster is added to the user's collection first, and its uniqueID then ties the line-up
    // entry to it.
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
    // Comes last, once the opponent and the battle's data are loaded.
    GameplayManager::Instance()->ChangeState(GameplayManager::GameState::Battle);
    return partner;
}

}  // namespace wt::playtest
