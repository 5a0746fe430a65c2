/*
 * Turns calendar fields, Unix time, packed numbers and text into one tick count since 0001-01-01,
 * and back. Fields and parsed text go through TicksOf, which refuses dates that do not exist,
 * while arithmetic goes through FromTicks, which clamps to the supported years. Zone conversions
 * ask the C library for the offset at an instant, and the packed form of a local time relies on
 * them.
 */
#include "engine/platform/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace wt {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kUnixEpochDays = 719'162;
constexpr std::int64_t kUnixEpochTicks = kUnixEpochDays * TimeSpan::kTicksPerDay;
/// The last tick of the year 9999.
constexpr std::int64_t kMaxTicks = 3'652'059 * TimeSpan::kTicksPerDay - 1;

// The largest tick count, about 3.16e18, is below 2^62, so these two bits never collide with the
// ticks.
constexpr std::uint64_t kUtcBit = 1ULL << 62;
constexpr std::uint64_t kLocalBit = 1ULL << 63;

chrono::year_month_day CalendarDate(std::int64_t ticks) {
    // Ticks are never negative, so the division drops the time of day. A count of 719,162 whole
    // days gives day 0 of the Unix calendar, 1970-01-01.
    return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kUnixEpochDays));
}

std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59)) {
        return std::nullopt;
    }
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // The range checks let 30 February through; the calendar refuses it here.
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = chrono::sys_days(date).time_since_epoch().count() + kUnixEpochDays;
    return days * TimeSpan::kTicksPerDay + TimeSpan(hour, minute, second).Ticks();
}

/// How far the device's zone is ahead of UTC at an instant, in ticks.
std::int64_t ZoneOffset(std::int64_t utcTicks) {
    const std::time_t seconds = (utcTicks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_gmtoff * TimeSpan::kTicksPerSecond;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
    const std::optional<std::int64_t> ticks = TicksOf(year, month, day, hour, minute, second);
    if (!ticks) throw std::out_of_range("no such date or time");
    ticks_ = *ticks;
}

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    DateTime time;
    // Sums past either end stick there instead of wrapping, so adding a span and taking it off
    // again need not give the first time back.
    time.ticks_ = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
    time.kind_ = kind;
    return time;
}

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch) {
    return FromTicks(kUnixEpochTicks, DateTimeKind::Utc) + sinceEpoch;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(ticks_).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks_).day()));
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    // An unspecified time is read as UTC here; FromBinary relies on that.
    return FromTicks(ticks_ + ZoneOffset(ticks_), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The offset depends on the instant being sought, so a first guess picks the right side of a clock change.
    const std::int64_t guess = ticks_ - ZoneOffset(ticks_);
    // Say the zone goes from +1 to +2 hours at 01:00 UTC. Local 01:30 read as UTC falls after the
    // change, so the guess is 23:30 the day before. The offset there is +1, which gives the right
    // answer, 00:30.
    return FromTicks(ticks_ - ZoneOffset(guess), DateTimeKind::Utc);
}

std::int64_t DateTime::ToBinary() const {
    if (kind_ == DateTimeKind::Unspecified) return ticks_;
    return static_cast<std::int64_t>(ToUniversalTime().ticks_ | (kind_ == DateTimeKind::Utc ? kUtcBit : kLocalBit));
}

DateTime DateTime::FromBinary(std::int64_t packed) {
    // Masking comes first, as the local bit is also the sign bit and would make the ticks
    // negative.
    const auto ticks = static_cast<std::int64_t>(packed & ~(kUtcBit | kLocalBit));
    if (packed & kLocalBit) return FromTicks(ticks).ToLocalTime();
    return FromTicks(ticks, packed & kUtcBit ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::string DateTime::ToBinaryText() const {
    return std::to_string(ToBinary());
}

DateTime DateTime::FromBinaryText(std::string_view text) {
    std::int64_t packed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
    // The whole text must be one number, and its ticks must lie within the calendar, or FromTicks
    // would clamp damaged text to the year 9999 instead of giving the minimum date.
    const bool valid = error == std::errc() && end == text.data() + text.size() &&
                       (packed & ~(kUtcBit | kLocalBit)) <= static_cast<std::uint64_t>(kMaxTicks);
    return valid ? FromBinary(packed) : MinValue();
}

std::string DateTime::ToString() const {
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", Month(), Day(), Year(), Hour(), Minute(), Second());
}

std::string DateTime::ToIsoString() const {
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    const std::string line(text);
    // sscanf stores the length only once every field before it has matched, so -1 marks a text
    // that broke off early.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, length = -1;
    if (line.find('T') != std::string::npos) {
        std::sscanf(line.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour, &minute, &second, &length);
    } else {
        std::sscanf(line.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &month, &day, &year, &hour, &minute, &second, &length);
    }
    const std::optional<std::int64_t> ticks = TicksOf(year, month, day, hour, minute, second);
    // A length short of the whole line means that something follows the seconds.
    if (length != std::ssize(line) || !ticks) return std::nullopt;
    return FromTicks(*ticks);
}

}  // namespace wt
