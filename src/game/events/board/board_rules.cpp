/*
 * Loads the event's tables on first use, checks them, and turns their rows into the numbers that
 * the board pays out. The comma lists go through `ParseValues`, and `SquareValues` builds a
 * square's cards from them. The candy functions work on the player's record that the caller hands
 * in: the threshold and the reward are read from its counters, and `PassCandyMilestones` alone
 * moves those on.
 */
#include "game/events/board/board_rules.h"

#include <algorithm>
#include <charconv>

#include "engine/engine.h"
#include "game/core/data/data_manager.h"
#include "game/core/data/tables/table.h"
#include "game/core/util/short_scale.h"
#include "game/services/analytics/analytics.h"

namespace wt::board {
namespace {

enum CandyRow { kThresholds, kDiceRewards, kCoinRewards, kCandyRowCount };

// Blanks around the number and one leading plus are dropped first, since `from_chars` accepts
// neither. A piece of blanks alone shrinks to nothing and throws, as do "12a", which leaves a
// rest, and a number too large for an int.
int ParseValue(std::string_view piece) {
    piece.remove_prefix(std::min(piece.find_first_not_of(" \t"), piece.size()));
    piece = piece.substr(0, piece.find_last_not_of(" \t") + 1);
    if (piece.starts_with('+')) piece.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(piece.begin(), piece.end(), value);
    if (error != std::errc() || end != piece.end()) throw std::runtime_error(fmt::format("'{}' is no integer", piece));
    return value;
}

int CardCount(BlockType type) {
    if (type == BlockType::Start || type == BlockType::Blank) return 0;
    return type == BlockType::DangerZone || type == BlockType::Special_2 ? 3 : 1;
}

BoardTables LoadTables() {
    BoardTables tables{LoadTable<MonopolyDataConfig>("board_squares"), LoadTable<MonopolyRoundConfig>("board_rounds"),
                       LoadTable<MonopolyCandyRewardConfig>("board_candy"),
                       LoadTable<MonopolyAchievementData>("board_milestones"),
                       LoadTable<MonopolyShopConfig>("board_shop")};
    tables.Validate();
    return tables;
}

}  // namespace

void BoardTables::Validate() const {
    // Run only for its exceptions: a text that is no number, or a list with fewer entries than the
    // square has cards, fails here at loading and not in the middle of a game.
    for (const auto& square : monopolyDataConfigs) SquareValues(square, 0, 1);
    for (const auto& slot : monopolyShopConfigs) {
        for (const auto& list : {slot.Type, slot.Value, slot.Price}) ParseValues(list);
    }
    // The size is tested first because the second test indexes the rows. A threshold step of at
    // least 1 is what lets the loop in `PassCandyMilestones` end.
    if (monopolyCandyRewardConfigs.size() < kCandyRowCount || monopolyCandyRewardConfigs[kThresholds].stepValue < 1) {
        throw std::runtime_error("the candy table needs three rows, and thresholds that rise");
    }
}

const BoardTables& Tables() {
    static const BoardTables tables = LoadTables();
    return tables;
}

XmasEventDataRuntime& Progress() {
    return DataManager::InstanceUserData().xmasEventData;
}

std::vector<int> ParseValues(std::string_view text) {
    std::vector<int> values;
    for (;;) {
        const auto comma = text.find(',');
        values.push_back(ParseValue(text.substr(0, comma)));
        if (comma == std::string_view::npos) return values;
        text.remove_prefix(comma + 1);
    }
}

// Codes 2 to 6 sit one above their enum values, so 4 becomes 3, `DangerZone`. Every other code is
// a normal square.
BlockType BlockTypeOf(int tableCode) {
    return tableCode >= 2 && tableCode <= 6 ? static_cast<BlockType>(tableCode - 1) : BlockType::Normal;
}

std::vector<int> SquareValues(const MonopolyDataConfig& row, int laps, int multiplier) {
    const BlockType type = BlockTypeOf(row.type);
    const auto starts = ParseValues(row.value_Start);
    const auto caps = ParseValues(row.value_Max);
    const int growth = laps * ParseValues(row.value_Per_Round).front();
    std::vector<int> values;
    for (int k = 0; k < CardCount(type); ++k) {
        // A danger zone compares sizes without their sign, then negates. Start -10, cap -20 and
        // growth 15 give -min(20, 25) = -20. The multiplier comes after the cap, so at 3 this card
        // costs 60.
        const int value = type == BlockType::DangerZone
                              ? -std::min(std::abs(caps.at(k)), std::abs(starts.at(k)) + growth)
                              : std::min(caps.at(k), starts.at(k) + growth);
        values.push_back(value * multiplier);
    }
    return values;
}

int NextCandyThreshold(const XmasEventDataRuntime& record, const CandyRows& rows) {
    return rows[kThresholds].At(record.candyRwd_MilestoneCoefficient);
}

Reward NextCandyReward(const XmasEventDataRuntime& record, const CandyRows& rows) {
    if (record.candyRwd_IsDiceRwd) return {RwdType::dice, rows[kDiceRewards].At(record.candyRwd_DiceCoefficient)};
    return {RwdType::coin, rows[kCoinRewards].At(record.candyRwd_WinterCoinCoefficient)};
}

std::vector<Reward> PassCandyMilestones(XmasEventDataRuntime& record, const CandyRows& rows) {
    std::vector<Reward> owed;
    // Candies are not spent; the threshold climbs instead. With start 10 and step 5, 17 candies
    // pass 10 and 15 and stop at 20, so two rewards are owed.
    while (record.monopolyItem >= NextCandyThreshold(record, rows)) {
        owed.push_back(NextCandyReward(record, rows));
        // Dice and coins take turns, each with its own counter. The reward must be read before
        // this line, and the flag flipped after it, or the wrong counter would move.
        ++(record.candyRwd_IsDiceRwd ? record.candyRwd_DiceCoefficient : record.candyRwd_WinterCoinCoefficient);
        record.candyRwd_IsDiceRwd = !record.candyRwd_IsDiceRwd;
        ++record.candyRwd_MilestoneCoefficient;
    }
    return owed;
}

void ShuffleArray(std::vector<int>& values) {
    // The partner comes from below `i`, never `i` itself, which is why no value stays put. A list
    // of one or none is left as it is.
    for (int i = static_cast<int>(values.size()) - 1; i > 0; --i) std::swap(values[i], values[Random::Range(0, i)]);
}

std::string ShortText(int value, int from) {
    std::string text = ShortScale::ParseDouble(value, 3, from, true);
    if (text.ends_with(' ')) text.pop_back();
    return text;
}

void Report(const std::string& event) {
    Analytics::LogEvent(event);
    Log::Debug("{}", event);
}

}  // namespace wt::board
