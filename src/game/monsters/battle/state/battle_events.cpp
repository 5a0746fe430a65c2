/*
 * Turns the moments of a battle into analytics events. Most functions take the opponent, the mode
 * and the ball count from the current BattleState, so they must be called while that battle and
 * its npc are still in place. Events that go through LogDated also carry the session and the day,
 * and the start, win, loss and escape are reported to AppMetrica as well. The ad reports and Once
 * need no battle.
 */
#include "game/monsters/battle/state/battle_events.h"

#include "game/core/data/data_manager.h"
#include "game/monsters/battle/arena/battle_controller.h"
#include "game/monsters/battle/state/battle_state.h"
#include "game/services/analytics/analytics.h"
#include "game/services/analytics/attribution.h"
#include "game/services/analytics/firebase_manager.h"

namespace wt::BattleEvents {

namespace {

const BattleOpponent& Opponent() {
    return *BattleState::Current().npc;
}

bool IsPvP() {
    return BattleState::Current().isPvP;
}

/// "Fire_Battle_Win_" and the opponent.
std::string EventName(std::string_view what) {
    return fmt::format("{}_{}_{}", DataManager::GetTypeFirstMonster(), what, Opponent().EventFirebaseNameID());
}

const FirebaseCached& Funnel() {
    return FirebaseManager::Instance()->firebaseCached;
}

// Takes the parameters by value, so the two entries are appended to its own list, after those of
// the caller.
void LogDated(const std::string& name, Json::Object parameters) {
    parameters.push_back({"Session", Funnel().sessionStart});
    parameters.push_back({"Day", Funnel().totalDay});
    Analytics::LogEvent(name, parameters);
}

void Won(Json::Object parameters) {
    LogDated(EventName("Battle_Win"), std::move(parameters));
    AppMetricaManager::Instance()->WinBattle(Opponent().EventFirebaseNameID());
}

}  // namespace

// The tutorial step and the general start event also count for PvP; everything after the check is
// about a world opponent.
void Ready() {
    Once(DataManager::InstanceOtherDataRuntime().Tutorial_battle_2_finish, "Tutorial_battle_2_finish");
    FirebaseManager::Instance()->Event_BattleStart(IsPvP());
    if (IsPvP()) return;

    const UserDataRuntime& user = DataManager::InstanceUserData();
    LogDated(EventName("StartBattle"),
             {{"Restart", Opponent().WinCount() + 1},
              {"TotalMonster", user.GetAllMonsterStr()},
              {"MonsterBattle", BattleState::Current().battleController->GetPlayerMonsterIdStr()}});
    // The unlocked levels become part of the event's name: levels 3, 0 and 1 give
    // "Interact_3_0_1", which EventName then puts between the monster type and the opponent.
    LogDated(EventName(fmt::format("Interact_{}_{}_{}", user.GetMonsterUnlockedLevel(0),
                                   user.GetMonsterUnlockedLevel(1), user.GetMonsterUnlockedLevel(2))),
             {{"InteractResult", "Ready"}});
    LogDated("Resources_At_" + Opponent().EventFirebaseNameID(), {{"Resource", user.GetResourceEventStr()}});
    AppMetricaManager::Instance()->StartBattle(Opponent().EventFirebaseNameID());
}

void RanAway() {
    Analytics::LogEvent(Opponent().ID_NAME() + "_Start", {{"BattleRunAway", 1}, {"Day", Funnel().totalDay}});
    LogDated(EventName("Interact"), {{"InteractResult", "RunAway"}});
    AppMetricaManager::Instance()->RunBattle(Opponent().EventFirebaseNameID());
}

// Uses the save key, not the analytics name: for "3_0_-1" the event is "Battle 3_0_-1 Start", and
// monster 12 at level 5 is sent as "12_5".
void Revived(int id, int level) {
    Analytics::LogEvent(fmt::format("Battle {} Start", Opponent().ID_NAME()),
                        {{"Revive", fmt::format("{}_{}", id, level)}});
}

void WonAgainstTrainer() {
    if (IsPvP()) return;
    FirebaseManager::Instance()->ReportOnce(&FirstOpenEvent::firstWinNPC, "QRV_CP08");
    Won({{"Resource", DataManager::InstanceUserData().GetResourceEventStr()}});
}

// A failed catch is still logged as a win, because the monster was beaten before the catching
// began; only CatchResult tells the two apart.
void WonAgainstMonster(bool caught) {
    if (caught) FirebaseManager::Instance()->ReportOnce(&FirstOpenEvent::firstSuccessCatchMonster, "QRV_CP15");
    Won({{"CatchResult", caught ? "Done" : "Fail"}, {"BallCount", BattleState::Current().ballCount}});
}

void Lost() {
    if (IsPvP()) return;
    Analytics::LogEvent(EventName("Battle_Lose"));
    AppMetricaManager::Instance()->LoseBattle(Opponent().EventFirebaseNameID());
}

// Elements other than these three report nothing.
void CaughtLegend(int element) {
    FirebaseManager& hub = *FirebaseManager::Instance();
    if (element == Element::Fire) hub.ReportOnce(&FirstOpenEvent::catchedFireLegend, "AF_QRV_CP16");
    if (element == Element::Grass) hub.ReportOnce(&FirstOpenEvent::catchedGrassLegend, "AF_QRV_CP17");
    if (element == Element::Water) hub.ReportOnce(&FirstOpenEvent::catchedWaterLegend, "AF_QRV_CP18");
}

void AdOffered(const std::string& placement) {
    Analytics::LogEvent("AdsReward_ShowButton", {{"Placement", placement}});
    Analytics::SendAttribution("AF_AdsReward_ShowButton", {{"Placement", placement}});
}

void AdRewarded(const std::string& eventName, const std::string& placement) {
    Analytics::LogEvent(eventName, {{"Placement", placement}});
}

void Once(bool& flag, const char* eventName) {
    // The exchange sets the flag and returns its old value in one step, so the first call logs and
    // later ones return here. The flag belongs to the caller, and this function does not save it.
    if (std::exchange(flag, true)) return;
    Analytics::LogEvent(eventName);
    Log::Debug("{}", eventName);
}

}  // namespace wt::BattleEvents
