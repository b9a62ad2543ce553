/*
 * Times and durations are both signed 64-bit tick counts, so comparison and arithmetic are plain
 * integer operations, and the clock fields are cut out on demand by division and remainder. The
 * Add variants that take a double build a TimeSpan first and end in DateTime::Add, which keeps the
 * kind. The kind is a label that subtraction and comparison ignore, so two values must be brought
 * to the same kind before their difference or order means anything. The tick arithmetic here has
 * no overflow check.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// A span of time in 100-nanosecond ticks.
struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    // A day is 864,000,000,000 ticks, so 64 bits hold spans of about 10.6 million days either way.
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    int64_t ticks = 0;

    static TimeSpan FromTicks(int64_t t) { return {t}; }
    // Rounded to the nearest millisecond, halves away from zero.
    static TimeSpan FromSeconds(double s);
    static TimeSpan FromMilliseconds(double ms);
    // The larger units go through FromSeconds and share its rounding: 0.00001 minutes is 0.6 ms
    // and becomes 1 ms, or 10,000 ticks.
    static TimeSpan FromMinutes(double m) { return FromSeconds(m * 60.0); }
    static TimeSpan FromHours(double h) { return FromSeconds(h * 3600.0); }
    static TimeSpan FromDays(double d) { return FromSeconds(d * 86400.0); }

    // The parts truncate towards zero and carry the sign of the span: minus 90 minutes gives
    // Hours() -1 and Minutes() -30, while TotalHours() gives -1.5.
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>((ticks / TicksPerHour) % 24); }
    int Minutes() const { return static_cast<int>((ticks / TicksPerMinute) % 60); }
    int Seconds() const { return static_cast<int>((ticks / TicksPerSecond) % 60); }
    int Milliseconds() const { return static_cast<int>((ticks / TicksPerMillisecond) % 1000); }
    // The totals express the whole span in one unit. The conversion to double is exact only up to
    // 2^53 ticks, roughly 28 years, so use ticks where exactness matters.
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks) / TicksPerMillisecond; }

    friend TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
    friend TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
    friend TimeSpan operator-(TimeSpan a) { return {-a.ticks}; }
    // Defaulting this also supplies ==, both working on ticks.
    friend auto operator<=>(TimeSpan a, TimeSpan b) = default;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar instant in ticks since 0001-01-01 00:00, with its kind.
struct DateTime {
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    // Ticks at 1970-01-01 00:00, which is 719,162 days of 864,000,000,000 ticks after the zero
    // point.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, int millisecond = 0,
                              DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixMilliseconds(int64_t ms);
    // Parses "YYYY-MM-DDTHH:MM[:SS]" (a trailing "Z" is accepted); false on bad text.
    static bool TryParseIso(std::string_view text, DateTime& out);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    DayOfWeek GetDayOfWeek() const;
    // The clock fields assume ticks of zero or more; a negative count would give negative
    // remainders.
    int Hour() const { return static_cast<int>((ticks / TimeSpan::TicksPerHour) % 24); }
    int Minute() const { return static_cast<int>((ticks / TimeSpan::TicksPerMinute) % 60); }
    int Second() const { return static_cast<int>((ticks / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const {
        return static_cast<int>((ticks / TimeSpan::TicksPerMillisecond) % 1000);
    }
    // Dropping the remainder of the day gives midnight of the same day: 10:30 becomes 00:00, and
    // TimeOfDay() returns the 10:30 removed here.
    DateTime Date() const { return {ticks - ticks % TimeSpan::TicksPerDay, kind}; }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::TicksPerDay}; }
    // The kind isn't consulted, so ticks must already be UTC for a true Unix time. Division
    // truncates towards zero: half a millisecond before the epoch gives 0, not -1.
    int64_t ToUnixMilliseconds() const {
        return (ticks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    }

    DateTime Add(TimeSpan s) const { return {ticks + s.ticks, kind}; }
    DateTime AddSeconds(double s) const { return Add(TimeSpan::FromSeconds(s)); }
    DateTime AddMilliseconds(double ms) const { return Add(TimeSpan::FromMilliseconds(ms)); }
    DateTime AddMinutes(double m) const { return Add(TimeSpan::FromMinutes(m)); }
    DateTime AddHours(double h) const { return Add(TimeSpan::FromHours(h)); }
    // A day here is exactly 24 hours of ticks. Months vary in length, so AddMonths can't be
    // expressed this way.
    DateTime AddDays(double d) const { return Add(TimeSpan::FromDays(d)); }
    DateTime AddMonths(int months) const;

    // The 64-bit serialised form: local values are stored as UTC ticks and read back in
    // the time zone current at reading, so they name the same instant.
    int64_t ToBinary() const;
    static DateTime FromBinary(int64_t data);

    // A small custom formatter: yyyy, MM, M, dd, d, HH, H, hh, mm, ss, fff, tt; other
    // characters are copied, text in single quotes is literal.
    std::string ToString(std::string_view format) const;
    // "yyyy-MM-ddTHH:mm:ss"
    std::string ToIsoString() const { return ToString("yyyy-MM-ddTHH:mm:ss"); }

    friend TimeSpan operator-(DateTime a, DateTime b) { return {a.ticks - b.ticks}; }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Add(-b); }
    // Written out rather than defaulted because a default would compare the kind too, making equal
    // ticks of different kinds unequal.
    friend bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
    friend auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }
};

}  // namespace platform
