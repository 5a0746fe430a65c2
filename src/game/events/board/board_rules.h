#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/data/records/rewards/xmas_event_data.h"

/// The winter board event: its tables, and the rules that need no scene.
namespace wt::board {

enum class BlockType { Normal, Start, Blank, DangerZone, Special_1, Special_2 };
enum class RwdType { coin, item, dice };

/// How long a counter takes to reach a changed amount.
inline constexpr float kCountSeconds = 0.5f;

/// A square. The three texts are comma lists with an entry for each card.
struct MonopolyDataConfig {
    int ID = 0;
    std::string value_Start, value_Per_Round, value_Max;
    int type = 0;

    void Fields(auto& field) {
        field("ID", ID);
        field("value_Start", value_Start);
        field("value_Per_Round", value_Per_Round);
        field("value_Max", value_Max);
        field("type", type);
    }
};

struct MonopolyRoundConfig {
    int roundID = 0;
    int count = 0;

    void Fields(auto& field) {
        field("roundID", roundID);
        field("count", count);
    }
};

struct MonopolyCandyRewardConfig {
    int startValue = 0;
    int stepValue = 0;

    int At(int step) const { return startValue + stepValue * step; }

    void Fields(auto& field) {
        field("startValue", startValue);
        field("stepValue", stepValue);
    }
};

/// A reward for a number of rolls.
struct MonopolyAchievementData {
    int Turn = 0;
    int Item = 0;
    int Value = 0;

    void Fields(auto& field) {
        field("Turn", Turn);
        field("Item", Item);
        field("Value", Value);
    }
};

/// A shop slot: comma lists of the kinds that it may offer, and of its amounts and prices by tier.
struct MonopolyShopConfig {
    int ID = 0;
    std::string Type, Value, Price;

    void Fields(auto& field) {
        field("ID", ID);
        field("Type", Type);
        field("Value", Value);
        field("Price", Price);
    }
};

struct BoardTables {
    std::vector<MonopolyDataConfig> monopolyDataConfigs;
    std::vector<MonopolyRoundConfig> monopolyRoundConfigs;
    std::vector<MonopolyCandyRewardConfig> monopolyCandyRewardConfigs;
    std::vector<MonopolyAchievementData> monopolyAchievementDatas;
    std::vector<MonopolyShopConfig> monopolyShopConfigs;

    /// Throws on rows that the event could not be played with.
    void Validate() const;
};

/// The shipped tables, validated.
const BoardTables& Tables();
/// The player's progress.
XmasEventDataRuntime& Progress();

/// "5, 10,15". Throws on a piece that is not an integer.
std::vector<int> ParseValues(std::string_view text);
BlockType BlockTypeOf(int tableCode);
/// What a square pays after that many laps: one value for each card, negative in a danger zone.
std::vector<int> SquareValues(const MonopolyDataConfig& row, int laps, int multiplier);

struct Reward {
    RwdType type = RwdType::coin;
    int value = 0;

    bool operator==(const Reward&) const = default;
};

using CandyRows = std::vector<MonopolyCandyRewardConfig>;
int NextCandyThreshold(const XmasEventDataRuntime& record, const CandyRows& rows);
Reward NextCandyReward(const XmasEventDataRuntime& record, const CandyRows& rows);
/// Counts every milestone that the candies have reached as paid, and returns what is owed for them.
std::vector<Reward> PassCandyMilestones(XmasEventDataRuntime& record, const CandyRows& rows);

/// Deals the values so that none keeps its place.
void ShuffleArray(std::vector<int>& values);

/// Whole below `from`, and "120 K" from there on.
std::string ShortText(int value, int from = 100'000);
/// To the analytics service and the debug log.
void Report(const std::string& event);

}  // namespace wt::board
