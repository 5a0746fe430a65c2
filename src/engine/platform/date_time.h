#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wt {

/// A signed length of time, in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}

    static constexpr TimeSpan FromTicks(std::int64_t ticks) {
        TimeSpan span;
        span.ticks_ = ticks;
        return span;
    }
    static constexpr TimeSpan FromSeconds(double seconds) { return Rounded(seconds * kTicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double minutes) { return Rounded(minutes * kTicksPerMinute); }
    static constexpr TimeSpan FromHours(double hours) { return Rounded(hours * kTicksPerHour); }
    static constexpr TimeSpan FromDays(double days) { return Rounded(days * kTicksPerDay); }

    constexpr std::int64_t Ticks() const { return ticks_; }

    /// The parts of the span as a clock shows them; all negative for a negative span.
    constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

    constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
    constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(ticks_ + other.ticks_); }
    constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(ticks_ - other.ticks_); }
    constexpr TimeSpan operator-() const { return FromTicks(-ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr bool operator==(TimeSpan other) const { return ticks_ == other.ticks_; }
    constexpr std::strong_ordering operator<=>(TimeSpan other) const { return ticks_ <=> other.ticks_; }

private:
    static constexpr TimeSpan Rounded(double ticks) {
        return FromTicks(static_cast<std::int64_t>(ticks + (ticks < 0 ? -0.5 : 0.5)));
    }

    std::int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

/// A calendar date and time of day: ticks of 100 ns since 0001-01-01, as a clock of its kind shows them.
/// Comparing and subtracting look at the ticks alone. Arithmetic stops at the years 1 and 9999.
class DateTime {
public:
    /// The minimum date.
    constexpr DateTime() = default;
    /// Throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    /// A UTC time.
    static DateTime FromUnixTime(TimeSpan sinceEpoch);

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// 0 is Sunday.
    int DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7); }
    TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::kTicksPerDay); }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    /// This time with the fraction of a second dropped.
    DateTime WholeSeconds() const { return FromTicks(ticks_ - ticks_ % TimeSpan::kTicksPerSecond, kind_); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// Converts with the device's zone; a time of unspecified kind is taken to be of the other kind.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    /// The ticks with the kind in the top two bits. A local time is packed as its UTC instant, and is negative.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t packed);
    /// The packed value in decimal, as the saves keep it. Empty or damaged text reads as the minimum date.
    std::string ToBinaryText() const;
    static DateTime FromBinaryText(std::string_view text);

    /// The plain form, "01/31/2030 18:05:09".
    std::string ToString() const;
    /// "2030-01-31T18:05:09".
    std::string ToIsoString() const;
    /// Reads either of those two forms; nothing for any other text.
    static std::optional<DateTime> Parse(std::string_view text);

    DateTime operator+(TimeSpan span) const { return FromTicks(ticks_ + span.Ticks(), kind_); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks_ - other.ticks_); }
    bool operator==(DateTime other) const { return ticks_ == other.ticks_; }
    std::strong_ordering operator<=>(DateTime other) const { return ticks_ <=> other.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace wt
