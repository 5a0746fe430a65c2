#pragma once

#include <string>

/// What a battle tells the analytics. Each reads the rest from the running battle.
namespace wt::BattleEvents {

void Ready();
void RanAway();
void Revived(int id, int level);
void WonAgainstTrainer();
void WonAgainstMonster(bool caught);
void Lost();
void CaughtLegend(int element);
/// A button that offers an ad has come into view.
void AdOffered(const std::string& placement);
/// An ad has paid.
void AdRewarded(const std::string& eventName, const std::string& placement);
/// Reports a step of the opening story the first time that it is taken, and sets its flag.
void Once(bool& flag, const char* eventName);

}  // namespace wt::BattleEvents
