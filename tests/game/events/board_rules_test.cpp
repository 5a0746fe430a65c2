/*
 * Covers the arithmetic of the event board and the ownership rules of the trading board. The first
 * half feeds small configs to free functions and compares whole results; candy progress lives in a
 * record that is passed in again on each call. The second half drives a CellInfo as the interface
 * does, by setting its mode and then showing a card or answering an offer, so what a call does
 * depends on the state left by those before it.
 */
#include "game/events/board/board_rules.h"

#include <gtest/gtest.h>

#include "game/events/board/extras/trading_board.h"

namespace wt::board {
namespace {

using Values = std::vector<int>;

TEST(BoardRules, SquaresGrowByTheLapUpToTheirCap) {
    const MonopolyDataConfig gifts{0, "100, 200,300", "50,0,0", "400,400,400", 6};
    // The first growth value serves all three squares: after 3 laps each gains 150, giving 250,
    // 350 and 450, the last capped at 400.
    EXPECT_EQ(SquareValues(gifts, 3, 1), (Values{250, 350, 400}));
    const MonopolyDataConfig storm{0, "-100,200,-300", "10", "-150,-250,350", 4};
    // With code 4 the signs in the table do not matter and each result is a loss. The factor comes
    // after the cap: 100 + 10 = 110 is under 150, then doubles to 220.
    EXPECT_EQ(SquareValues(storm, 1, 2), (Values{-220, -420, -620}));
    EXPECT_EQ(SquareValues(storm, 9, 1), (Values{-150, -250, -350}));
    for (const int code : {0, 1, 7}) EXPECT_EQ(SquareValues({0, "+120", "1", "500", code}, 0, 5), Values{600});
    for (const int code : {2, 3}) EXPECT_EQ(SquareValues({0, "9", "9", "9", code}, 0, 1), Values{});
}

TEST(BoardRules, UnplayableTablesAreRefused) {
    for (const char* text : {"", "1,,2", "1x", "1.5"}) EXPECT_ANY_THROW(ParseValues(text)) << text;
    // Two values with three caps cannot be paired, so the call throws instead of guessing.
    EXPECT_ANY_THROW(SquareValues({0, "1,2", "1", "1,2,3", 6}, 0, 1));
    BoardTables tables = Tables();
    tables.monopolyCandyRewardConfigs[0].stepValue = 0;
    EXPECT_ANY_THROW(tables.Validate());
}

TEST(BoardRules, CandyMilestonesAlternateAndPayOnce) {
    const CandyRows rows{{10, 10}, {5, 5}, {100, 50}};
    XmasEventDataRuntime record;
    // Sets the total of candies, not an increase, before the milestones are checked; the record
    // remembers what was paid.
    const auto reach = [&](int candies) { return record.monopolyItem = candies, PassCandyMilestones(record, rows); };
    EXPECT_TRUE(reach(9).empty());
    EXPECT_EQ(reach(10), (std::vector<Reward>{{RwdType::dice, 5}}));
    // The rows read as first value and step: milestones at 10, 20, 30 and 40, dice 5 then 10,
    // coins 100 then 150. A jump to 35 passes two at once and pays both in order.
    EXPECT_EQ(reach(35), (std::vector<Reward>{{RwdType::coin, 100}, {RwdType::dice, 10}}));
    EXPECT_TRUE(reach(35).empty());
    EXPECT_EQ(NextCandyReward(record, rows), (Reward{RwdType::coin, 150}));
}

TEST(BoardRules, NoCardKeepsItsPlace) {
    Runtime runtime;
    for (int deal = 0; deal < 20; ++deal) {
        Values values{10, 20, 30};
        ShuffleArray(values);
        // Of the six orders of three cards just these two move each card. An ordinary shuffle
        // would pass one deal in three, so twenty in a row rule out luck.
        EXPECT_TRUE(values == (Values{20, 30, 10}) || values == (Values{30, 10, 20}));
    }
}

TEST(TradingBoard, BuildingNeedsTheWholeGroupAndRaisesTheRent) {
    Runtime runtime;
    auto& cells = Object::Create("Board").Add<CellInfo>();
    // The mode must be set first, since it decides what showing the card does.
    const auto press = [&](CellInfo::Mode mode, const char* cell) { cells.mode = mode, cells.ShowCard(cell); };
    const auto& rents = cells.properties.at("Brown").rent;
    cells.NewOwner("Brown", 0);
    press(CellInfo::Mode::Buy, "Brown");
    EXPECT_EQ(cells.Rent("Brown"), rents[0]);
    cells.NewOwner("Brown2", 0);
    EXPECT_EQ(cells.Rent("Brown"), 2 * rents[0]);
    for (int i = 0; i < 6; ++i) press(CellInfo::Mode::Buy, "Brown");
    press(CellInfo::Mode::Buy, "Brown2");
    press(CellInfo::Mode::Mortgage, "Brown");
    EXPECT_EQ(cells.Rent("Brown"), rents[CellInfo::kHotel]);
    // One house on Brown2 and one hotel on Brown: 25 + 100. The sixth press on Brown added
    // nothing, and the mortgage press left the built-up cell as it was.
    EXPECT_EQ(cells.Repairs(25, 100), 125);

    cells.NewOwner("Station2", 0);
    cells.EndgameForPlayer(0);
    EXPECT_EQ(cells.CountUnownedCells(), 27);
    EXPECT_TRUE(cells.CellMortgaged("Station2"));
}

TEST(TradingBoard, CellsChangeHandsOnlyWhenAnOfferIsAccepted) {
    Runtime runtime;
    auto& cells = Object::Create("Board").Add<CellInfo>();
    cells.NewOwner("Brown", 0);
    cells.NewOwner("Station", 2);
    cells.NewOwner("Station2", 1);
    cells.mode = CellInfo::Mode::Trading;
    cells.Owner().Add<Panel>().Show("trade2");
    cells.tradedCells = {"Brown", "Station", "Station2"};
    // Without an offer made first, accepting moves no cell.
    cells.AcceptOffer();
    EXPECT_EQ(cells.CountStations(0), 0);

    cells.MakeOffer();
    cells.AcceptOffer();
    EXPECT_EQ(cells.properties.at("Brown").owner, 2);
    // Station came from player 2, the other side of the trade. Station2 was listed too but belongs
    // to player 1, who has no part in it, so it stays put.
    EXPECT_EQ(cells.CountStations(0), 1);
    EXPECT_EQ(cells.CountStations(1), 1);
    EXPECT_EQ(cells.GetTradingPlayer(), CellInfo::kNobody);
}

}  // namespace
}  // namespace wt::board
