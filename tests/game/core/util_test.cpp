/*
 * Checks the texts made from numbers and times, the scene singleton and the two kinds of time. The
 * text tests are plain tables of input and expected string and need no Runtime. The singleton and
 * clock tests create a Runtime first, put a Keeper on an object and step the frames themselves,
 * reading its counters to see which hooks and callbacks ran.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/platform/clock.h"
#include "game/core/time/time_counter.h"
#include "game/core/time/timer.h"
#include "game/core/util/game_utils.h"
#include "game/core/util/short_scale.h"

namespace wt {
namespace {

TEST(NumberTexts, ShortScale) {
    // The second number is where shortening starts: 99999 with a start of 1e5 keeps its digits,
    // 1e5 becomes 100 K. An unshortened number still ends in the space that would part it from a
    // symbol. D is the last symbol, so 2 to the power of 125 grows in front of it instead of
    // moving on to another.
    const std::tuple<double, double, const char*> cases[] = {
        {0, 1000, "0 "},         {0.5, 1000, "0.5 "},           {999, 1000, "999 "},     {1500, 1000, "1 K"},
        {-1500, 1000, "-1.5 K"}, {2.5e6, 1000, "2.5 M"},        {99999, 1e5, "99,999 "}, {1e5, 1e5, "100 K"},
        {100, 1000, "100 "},     {0x1p125, 1000, "42,535.29 D"}};
    for (const auto& [value, start, text] : cases) EXPECT_EQ(ShortScale::ParseDouble(value, 1, start, true), text);
    EXPECT_EQ(ShortScale::ParseIntSplit(1'234'567).symbol, "million");
}

TEST(NumberTexts, Times) {
    // From 1440 minutes on a day is split off and the rest stays in minutes: 1500 - 1440 = 60,
    // with no hours in between.
    EXPECT_EQ(GameUtils::FromMinToHrsMin(1500), "1 Days 60 Mins");
    EXPECT_EQ(GameUtils::FromMinToHrsMin(1439), "1439 Mins");
}

// Every countdown of one form reads alike, from the gift pack's button to the digging energy's timer.
TEST(NumberTexts, EachFormOfCountdownReadsOneWay) {
    // The names bound in the loop below follow the order of these members, so the two must change
    // together. Minutes and hours count the whole span (24 h 30 min is 1470 minutes), the clock
    // starts over after a day except at exactly 24:00:00, and timeLeft leaves out zero days and
    // hours but keeps zero minutes. Fractions of a second are cut.
    const struct {
        TimeSpan left;
        const char *clock, *minutes, *hours, *days, *daysAndHours, *timeLeft;
    } cases[] = {
        {TimeSpan(5, 3, 2), "05:03:02", "303:02", "05h:03m:02s", "0d:05h:03m", "00d 05h", "5h 3m "},
        {TimeSpan(0, 14, 5), "00:14:05", "14:05", "00h:14m:05s", "0d:00h:14m", "00d 00h", "14m "},
        {TimeSpan(24, 0, 0), "24:00:00", "1440:00", "24h:00m:00s", "1d:00h:00m", "01d 00h", "1d 0m "},
        // A first visit before the morning's reset waits for tomorrow's: more than a day.
        {TimeSpan(24, 30, 0), "00:30:00", "1470:00", "24h:30m:00s", "1d:00h:30m", "01d 00h", "1d 30m "},
        {TimeSpan(25, 10, 0), "01:10:00", "1510:00", "25h:10m:00s", "1d:01h:10m", "01d 01h", "1d 1h 10m "},
        {TimeSpan(48, 5, 59), "00:05:59", "2885:59", "48h:05m:59s", "2d:00h:05m", "02d 00h", "2d 5m "},
        {TimeSpan(0, 0, 59) + TimeSpan::FromSeconds(0.9), "00:00:59", "00:59", "00h:00m:59s", "0d:00h:00m", "00d 00h",
         "0m "},
        {TimeSpan(), "00:00:00", "00:00", "00h:00m:00s", "0d:00h:00m", "00d 00h", "0m "},
        // A time gone by has no time left.
        {TimeSpan(0, -3, 0), "00:00:00", "00:00", "00h:00m:00s", "0d:00h:00m", "00d 00h", nullptr},
    };
    for (const auto& [left, clock, minutes, hours, days, daysAndHours, timeLeft] : cases) {
        EXPECT_EQ(GameUtils::ClockText(left), clock);
        EXPECT_EQ(GameUtils::MinutesText(left), minutes);
        EXPECT_EQ(GameUtils::HoursText(left), hours);
        EXPECT_EQ(GameUtils::DaysText(left), days);
        EXPECT_EQ(GameUtils::DaysAndHoursText(left), daysAndHours);
        // A null text marks a span for which GetTimeLeft is not checked.
        if (timeLeft) {
            EXPECT_EQ(GameUtils::GetTimeLeft(left), timeLeft);
        }
    }
}

// Counts its hooks, so a test can tell a singleton that was set up from one that was turned away.
struct Keeper : SceneSingleton<Keeper> {
    void OnCreatedSingleton() override { ++created; }
    void OnEnable() override { ++enabled; }
    void Gather(float seconds) { gathered += seconds; }

    int created = 0;
    int enabled = 0;
    float gathered = 0;
};

TEST(Singletons, ADuplicateGoesWithoutRunningAHook) {
    Runtime runtime;
    const Ref<Keeper> first = Object::Create("first").Add<Keeper>();
    const Ref<Keeper> second = Object::Create("second").Add<Keeper>();
    // The duplicate can still be read until the next step destroys it, so its counters must be
    // checked before Step.
    EXPECT_EQ(second->created + second->enabled, 0);
    runtime.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_EQ(first->created, 1);
}

TEST(Clocks, TimersAndCountersFollowTheirKindOfTime) {
    Runtime runtime;
    auto& keeper = Object::Create("keeper").Add<Keeper>();
    IngameTimeCounter::Instance()->AddEventCounterCallBack(&keeper, &Keeper::Gather);
    std::string order;
    Timer::Schedule(keeper, 1.5f, [&] { order += "scaled "; });
    Timer::Schedule(
        keeper, 1.5f, [&] { order += "real "; }, true);
    Timer::Schedule(keeper, 0, [&] { order += "now "; });
    Time::SetScale(0.5f);
    // Two real seconds at half scale are one second of game time: the scaled timer of 1.5 is still
    // waiting, the real one has fired, and the keeper has gathered about 1. The tolerance allows
    // for whole frames.
    runtime.Run(2);
    EXPECT_EQ(order, "now real ");
    EXPECT_NEAR(keeper.gathered, 1, 0.06);

    Clock::SetVirtual({2030, 1, 10, 12});
    // A day is 24 full hours, not a change of date: noon to noon counts, one second less does not.
    EXPECT_TRUE(RealTimeCounter::CheckIfPassADay({2030, 1, 9, 12}));
    EXPECT_FALSE(RealTimeCounter::CheckIfPassADay({2030, 1, 9, 12, 0, 1}));
    EXPECT_TRUE(RealTimeCounter::CheckIfPassADay(DateTime::MinValue()));
}

}  // namespace
}  // namespace wt
