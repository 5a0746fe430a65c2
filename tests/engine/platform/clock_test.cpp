/*
 * Tests dates, their packed and text forms, and the virtual clock. Local times depend on the time
 * zone of the process, so the fixture sets a fixed zone before each test and puts the outer one
 * back afterwards. The last test also needs a Runtime, whose frames move the clock on.
 */
#include "engine/platform/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/run/runtime.h"

namespace wt {
namespace {

/// Runs in a zone one hour east of UTC, with summer time.
class ClockTest : public testing::Test {
    void SetUp() override {
        if (const char* zone = std::getenv("TZ")) outerZone_ = zone;
        // The sign in this notation is reversed: -1 means one hour ahead of UTC. The C library
        // takes the new value over when tzset is called.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }

    void TearDown() override {
        // A variable that was not set is removed again, not left behind as an empty one.
        outerZone_ ? setenv("TZ", outerZone_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    std::optional<std::string> outerZone_;
};

TEST_F(ClockTest, DatesCountTicksFromYearOne) {
    // A tick is 100 ns, so a day has 864,000,000,000; times the 730,119 days checked below, that
    // gives this number.
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000);
    EXPECT_EQ(DateTime(2000, 1, 1).DayOfWeek(), 6);
    EXPECT_EQ(DateTime(2028, 2, 28, 23, 0, 0).AddHours(25).ToIsoString(), "2028-03-01T00:00:00");
    EXPECT_EQ((DateTime(2000, 1, 1) - DateTime::MinValue()).Days(), 730119);
    // Going below the earliest date stops there and does not wrap.
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
}

TEST_F(ClockTest, ThePackedFormKeepsTheKindAndStoresLocalTimesAsUtc) {
    const DateTime summer(2030, 7, 1, 12, 0, 0, DateTimeKind::Local);
    // Noon in summer is two hours ahead, so 10:00 UTC is stored; the top bit marks the time as
    // local.
    EXPECT_EQ(summer.ToBinary(), INT64_MIN + DateTime(2030, 7, 1, 10).Ticks());
    for (const DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        // Half an hour before the clocks go forward, where the winter offset must still apply in
        // both directions.
        const DateTime beforeClockChange(2030, 3, 31, 1, 30, 0, kind);
        const DateTime read = DateTime::FromBinaryText(beforeClockChange.ToBinaryText());
        EXPECT_EQ(read, beforeClockChange);
        EXPECT_EQ(read.Kind(), kind);
    }
    for (const char* damaged : {"", "soon", "12x", "-1", "99999999999999999999"}) {
        EXPECT_EQ(DateTime::FromBinaryText(damaged), DateTime::MinValue()) << damaged;
    }
}

TEST_F(ClockTest, BothTextFormsParseAndNothingElse) {
    const DateTime time(2030, 1, 31, 18, 5, 9);
    EXPECT_EQ(time.ToString(), "01/31/2030 18:05:09");
    EXPECT_EQ(DateTime::Parse(time.ToString()), time);
    EXPECT_EQ(DateTime::Parse(time.ToIsoString()), time);
    for (const char* text : {"", "02/30/2030 00:00:00", "2030-01-31", "2030-01-31T24:00:00", "2030-01-31T18:05:09Z"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST_F(ClockTest, AVirtualClockFollowsFramesAndSkips) {
    Runtime runtime;
    // Time run before the clock is set must not count towards it.
    runtime.Run(1);
    Clock::SetVirtual({2030, 1, 10, 23, 59, 0});
    EXPECT_EQ(Clock::UtcNow(), DateTime(2030, 1, 10, 22, 59, 0));
    runtime.Run(2.5f);
    EXPECT_EQ(Clock::Now().WholeSeconds(), DateTime(2030, 1, 10, 23, 59, 2));
    Clock::Skip(TimeSpan::FromMinutes(1));
    // From 23:59:02 one more minute passes midnight.
    EXPECT_EQ(Clock::Today(), DateTime(2030, 1, 11));
}

}  // namespace
}  // namespace wt
