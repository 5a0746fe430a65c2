/*
 * Turns game events into analytics reports and keeps the counters behind them. Most methods format
 * a name and parameters and send them through LogEvent, some also through SendAttribution. What
 * must survive a restart lives in firebaseCached, which is saved after a change, in two Prefs
 * counters, or, for tower floors, in the user data. The checkpoint events also drive the offers
 * and the interstitial cool-down.
 */
#include <algorithm>
#include <optional>

#include "engine/core/diagnostics/log.h"
#include "engine/core/run/time.h"
#include "engine/io/storage/prefs.h"
#include "engine/platform/clock.h"
#include "game/core/data/data_manager.h"
#include "game/services/analytics/firebase_manager.h"

namespace wt {
namespace {

using Analytics::LogEvent;
using Analytics::SendAttribution;

constexpr const char* kSessionKey = "c_session";
constexpr const char* kUnlockIndexKey = "c_minigame_unlock";
constexpr int kDetailedSessions = 5;
constexpr int kPlayTimeStepMinutes = 30;
constexpr int kInterstitialsPerRemoveAdsOffer = 3;

// The attribution service gets the same name with a prefix: "First_open" also goes out as
// "AF_First_open".
void ReportTwice(const std::string& name) {
    LogEvent(name);
    SendAttribution("AF_" + name);
}

/// True the first time for each id.
bool ReportCheckpointOnce(std::vector<std::string>& sent, const char* edge, const std::string& id) {
    // The id is added to the caller's list in memory; saving it is left to the caller, which does
    // so on true.
    if (std::ranges::count(sent, id) > 0) return false;
    sent.push_back(id);
    LogEvent(fmt::format("Checkpoint_{}_{}_{}", DataManager::GetTypeFirstMonster(), edge, id));
    return true;
}

void ReportTower(const std::string& name, const std::string& tower, int level) {
    Log::Debug("{} Tower {} Level {}", name, tower, level);
    LogEvent(name, {{"Tower", tower}, {"Level", level}});
}

/// Whether `level` is an early floor above the highest marked so far, which it then becomes.
template <class PerTower>
bool MarkTowerFloor(PerTower& highest, const std::string& tower, int level) {
    const size_t index = std::ranges::find(kTowerNames, tower) - kTowerNames.begin();
    // A tower missing from kTowerNames is compared with this temporary mark, which is lost on
    // return. Its early floors therefore count as new each time.
    int ofUnknownTower = -1;
    int& marked = index < kTowerNames.size() ? highest[index] : ofUnknownTower;
    // With a mark of 4 and a limit of at least 5, floor 5 passes and becomes the mark; a second
    // try at 5, or a return to 3, gives false.
    if (level > DataManager::Instance()->levelCheckpointTowerEnd || level <= marked) return false;
    marked = level;
    return true;
}

void ReportTowerEnd(const std::string& name, const std::string& tower, int level, bool won) {
    ReportTower(name, tower, level);
    // Wins and losses share one mark. If floor 5 is lost first and won later, the checkpoint event
    // goes out for the loss alone, while the general event is sent both times.
    if (!MarkTowerFloor(DataManager::InstanceUserData().indexFloorEnd, tower, level)) return;
    LogEvent(fmt::format("Checkpoint_End_Tower_{}", level), {{"Tower", tower}, {"Is_win", won ? "True" : "False"}});
}

std::string RaceLevelText(int level) {
    // Pads to two digits: 7 gives "07" and 12 gives "12".
    return fmt::format("{}{}", level > 9 ? "" : "0", level);
}

void ReportRace(const char* name, int level) {
    LogEvent(name, {{"LevelRace", RaceLevelText(level)}});
}

}  // namespace

bool FirebaseManager::ReportOnce(bool FirstOpenEvent::*flag, const std::string& eventName) {
    // Reads and sets the flag in one step, so a repeated call stops here before anything is sent
    // or saved.
    if (std::exchange(firebaseCached.firstOpenEvent.*flag, true)) return false;
    eventName.starts_with("AF_") ? SendAttribution(eventName) : LogEvent(eventName);
    SaveCachedCheckpoint();
    return true;
}

void FirebaseManager::SessionStartEvent() {
    const int sessions = Prefs::GetInt(kSessionKey);
    if (sessions == 0) ReportTwice("First_open");
    // The detailed event covers the first five sessions, numbered 0 to 4. The stored count then
    // stops at 5, while sessionStart below goes on rising.
    if (sessions < kDetailedSessions) {
        LogEvent("Session_Start_Detail", {{"total_session", sessions}});
        Prefs::SetInt(kSessionKey, sessions + 1);
    }
    FirebaseCached& record = firebaseCached;
    LogEvent("Session_Start", {{"session", ++record.sessionStart}});

    const DateTime now = Clock::Now();
    const auto today = std::tuple(now.Day(), now.Month(), now.Year());
    // std::tie holds references, so assigning to counted writes the date into the record. The test
    // is for a different date, not a later one: a clock set back also counts as a new day.
    if (auto counted = std::tie(record.currentD, record.currentM, record.currentY); counted != today) {
        counted = today;
        LogEvent("Days_Played", {{"DayPlay", ++record.totalDay}});
    }
    SaveCachedCheckpoint();
}

void FirebaseManager::Update() {
    std::vector<int>& marks = firebaseCached.timeCountCacheds;
    // Marks are minutes in steps of 30: an empty list waits for 30, and a list ending in 60 waits
    // for 90. They are saved, so a mark already reported is not sent again in a later run.
    const int nextMark = (marks.empty() ? 0 : marks.back()) + kPlayTimeStepMinutes;
    if (Time::RealNow() / 60 < nextMark || std::ranges::count(marks, nextMark) > 0) return;
    LogEvent("TimeSS_Count", {{"TimeCount", nextMark}});
    marks.push_back(nextMark);
    SaveCachedCheckpoint();
}

void FirebaseManager::Event_Interact(const std::string& eventName, int id) {
    LogEvent(eventName, {{"Opponent", id}, {"Day", firebaseCached.totalDay}});
}

void FirebaseManager::Event_LogCheckPoint(const std::string& id) {
    // No event is sent here; the id is just stored as the last point reached.
    firebaseCached.lastPoint = id;
    SaveCachedCheckpoint();
}

void FirebaseManager::Event_StartBattleCheckPoint(const std::string& id) {
    // A repeated start stops here, so the cool-down changes just the first time a checkpoint's
    // battle starts.
    if (!ReportCheckpointOnce(firebaseCached.start_checkpoints, "Start", id)) return;
    SaveCachedCheckpoint();
    ChangeTimeShowInter(id);
}

void FirebaseManager::Event_EndBattleCheckPoint(const std::string& id) {
    if (ReportCheckpointOnce(firebaseCached.end_checkpoints, "End", id)) SaveCachedCheckpoint();
    // Runs on repeats too: the event is sent once per id, but an offer may follow every such
    // battle.
    ShowPopupOffer(id);
}

void FirebaseManager::Event_LogSessionBattleStart(int value) {
    LogEvent("Sessions", {{"Battle_Start", value}});
}

void FirebaseManager::Event_ClickChooseMinigame(const std::string& name) {
    LogEvent("Click_Choose_MiniGame", {{"name_minigame", name}});
}

void FirebaseManager::Event_UnlockMinigame(const std::string& name) {
    // The index counts from 0, so the first unlock is reported as 0 and the second as 1.
    const int index = Prefs::GetInt(kUnlockIndexKey);
    LogEvent("Unlock_Minigame", {{"name_minigame", name}, {"unlock_index", index}});
    Prefs::SetInt(kUnlockIndexKey, index + 1);
}

void FirebaseManager::Event_BattleStart(bool isPvP) {
    FirebaseCached& record = firebaseCached;
    if (isPvP) {
        // Must come before the counter is raised below, as zero is what marks the first battle
        // against a player.
        if (record.battleStart_PvP == 0) ReportTwice("First_Join_Pvp");
        LogEvent("Battle_Start_PVP", {{"BattleStartPvP", ++record.battleStart_PvP}, {"Day", record.totalDay}});
    } else {
        LogEvent("Battle_Start", {{"BattleStart", ++record.battleStart}, {"Day", record.totalDay}});
    }
    SaveCachedCheckpoint();
}

void FirebaseManager::Event_FishingInteract() {
    // Reports the value before raising it, unlike the battle counters, which are raised first.
    LogEvent("Fishing_Interact", {{"LevelFishing", firebaseCached.levelFishing++}});
    SendAttribution("AF_Fishing_Start");
    SaveCachedCheckpoint();
}

void FirebaseManager::Event_SpendVirtualCurrency(const std::string& currency, int value, const std::string& placement) {
    LogEvent("Spend_Virtual_Currency", {{"currency", currency}, {"value", value}, {"item_name", placement}});
}

void FirebaseManager::Event_EarnVirtualCurrency(const std::string& currency, int value, const std::string& placement) {
    LogEvent("Earn_Virtual_Currency", {{"currency", currency}, {"value", value}, {"item_name", placement}});
}

void FirebaseManager::Event_FirstAdsOpen() {
    // The flag is saved before the reports go out.
    firebaseCached.firstAds = true;
    SaveCachedCheckpoint();
    ReportTwice("First_ads");
}

void FirebaseManager::Event_FirstInterAdsOpen() {
    firebaseCached.firstInterAds = true;
    // The first interstitial makes the remove-ads offer ready at once, without waiting for the
    // usual count.
    firebaseCached.readyToShowAdsRemoveOffer = true;
    ++firebaseCached.interAdsCount;
    SaveCachedCheckpoint();
}

void FirebaseManager::Event_CheckShowRemoveAdsOffer() {
    // Nothing is counted while an offer is waiting to be shown. Starting from 0, the first
    // interstitial leaves the count at 1, so after that offer two more calls reach 3 and make it
    // ready again. The count then restarts at 0, and later rounds take three calls.
    if (firebaseCached.readyToShowAdsRemoveOffer) return;
    if (++firebaseCached.interAdsCount >= kInterstitialsPerRemoveAdsOffer) {
        firebaseCached.interAdsCount = 0;
        firebaseCached.readyToShowAdsRemoveOffer = true;
    }
    SaveCachedCheckpoint();
}

void FirebaseManager::Event_ResetShowRemoveAdsOffer() {
    // ShowPopupOffer calls this once it has emitted the remove-ads offer, which lets the counting
    // resume.
    firebaseCached.readyToShowAdsRemoveOffer = false;
    SaveCachedCheckpoint();
}

void FirebaseManager::TowerTutorialFinished(int index) {
    Log::Debug("Tower_Tutorial_Finished Index {}", index);
    LogEvent("Tower_Tutorial_Finished", {{"Index", index}});
}

void FirebaseManager::TowerLevelStart(const std::string& tower, int level) {
    ReportTower("Tower_Level_Start", tower, level);
    // Starts have a mark of their own, apart from the one for ends. Replaying a floor sends the
    // general event again but not the checkpoint event.
    if (!MarkTowerFloor(DataManager::InstanceUserData().indexFloorStart, tower, level)) return;
    LogEvent(fmt::format("Checkpoint_Start_Tower_{}", level), {{"Tower", tower}});
}

void FirebaseManager::TowerLevelCompleted(const std::string& tower, int level) {
    ReportTowerEnd("Tower_Level_Completed", tower, level, true);
}

void FirebaseManager::TowerLevelFailed(const std::string& tower, int level) {
    ReportTowerEnd("Tower_Level_Failed", tower, level, false);
}

void FirebaseManager::TowerLevelRevive(const std::string& tower, int level) {
    ReportTower("Tower_Level_Revive", tower, level);
}

void FirebaseManager::UseBooster(const std::string& booster, const std::string& tower, int level) {
    // The booster is part of the event's name, so each kind is a separate event rather than a
    // parameter.
    ReportTower("UseBooster_" + booster, tower, level);
}

void FirebaseManager::UseReviveIngame(const std::string& tower, int level) {
    ReportTower("UseRevive_Ingame", tower, level);
}

void FirebaseManager::Event_MonsterRaceStart(int level) {
    ReportRace("Race_Start", level);
    // Of the race events, the start is the one that also goes to attribution, with the padded
    // level under a key equal to the event's name.
    SendAttribution("AF_Race_Start", {{"AF_Race_Start", RaceLevelText(level)}});
}

void FirebaseManager::Event_MonsterRaceWin(int level) {
    ReportRace("Race_Win", level);
}

void FirebaseManager::Event_MonsterRaceLose(int level) {
    ReportRace("Race_Lose", level);
}

void FirebaseManager::Event_MonsterRaceDie(int level) {
    ReportRace("Race_Die", level);
}

void FirebaseManager::Event_MonsterRaceRevive(int level) {
    ReportRace("Race_Revive", level);
}

void FirebaseManager::Event_MonsterRaceXClaim(int level) {
    ReportRace("Race_Xclaim", level);
}

}  // namespace wt
