/*
 * Dates are a count of ticks from 1 January of year 1 plus a kind. FromParts turns calendar parts
 * into ticks and Split does the reverse; the date getters, AddMonths and ToString each run Split
 * again, as nothing is cached. ToBinary and FromBinary pack ticks and kind into one integer and
 * ask Clock for the offset of local times. Only TryParseIso checks ranges, so other callers must
 * pass valid parts.
 */
#include "platform/core/DateTime.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Clock.h"

namespace platform {
namespace {

// Days before each month, so neighbours differ by a month's length: entry 2 minus entry 1 is 59 -
// 31 = 28 for February.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
// The top two bits hold the kind and the lower 62 the ticks; with both bits clear the kind is
// Unspecified.
constexpr uint64_t kLocalMask = 0x8000000000000000ULL;
constexpr uint64_t kUtcMask = 0x4000000000000000ULL;
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;
constexpr int64_t kTicksCeiling = 0x4000000000000000LL;

// Days before 1 January of the year, leap days included: year 5 gives 4 * 365 + 1 = 1461.
int64_t DaysFromYear(int year) {
    int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

// Year, month (1-12) and day (1-31) of a tick count.
void Split(int64_t ticks, int& year, int& month, int& day, int& dayOfYear) {
    int64_t n = ticks / TimeSpan::TicksPerDay;
    int64_t y400 = n / 146097;
    n -= y400 * 146097;
    int64_t y100 = n / 36524;
    // The last day of a 400-year cycle would count as a fifth century: 146096 / 36524 is 4.
    // Capping it at 3, and y1 likewise below, makes that day 31 December of year 400 and not a day
    // of year 401.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = n / 365;
    if (y1 == 4) y1 = 3;
    year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    n -= y1 * 365;
    dayOfYear = static_cast<int>(n) + 1;
    const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    // No month has more than 31 days, so n / 32 never guesses too late a month and the loop only
    // steps forward. For n = 59 in a common year the guess is 2, the loop moves to 3, and the day
    // is 1 March.
    int m = static_cast<int>(n >> 5) + 1;
    while (n >= days[m]) ++m;
    month = m;
    day = static_cast<int>(n - days[m - 1]) + 1;
}

int64_t RoundAwayFromZero(double v) {
    return static_cast<int64_t>(v >= 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5));
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double s) {
    // The result is rounded to whole milliseconds: 1.2346 s becomes 1235 ms.
    return {RoundAwayFromZero(s * 1000.0) * TicksPerMillisecond};
}

TimeSpan TimeSpan::FromMilliseconds(double ms) {
    return {RoundAwayFromZero(ms) * TicksPerMillisecond};
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return days[month] - days[month - 1];
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond, DateTimeKind kind) {
    const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    int64_t n = DaysFromYear(year) + days[month - 1] + day - 1;
    int64_t t = n * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                millisecond * TimeSpan::TicksPerMillisecond;
    return {t, kind};
}

DateTime DateTime::FromUnixMilliseconds(int64_t ms) {
    return {UnixEpochTicks + ms * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc};
}

bool DateTime::TryParseIso(std::string_view text, DateTime& out) {
    // The Z is only dropped; it doesn't change the kind of the result.
    if (!text.empty() && (text.back() == 'Z' || text.back() == 'z')) text.remove_suffix(1);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    std::string buf(text);
    int consumed = 0;
    // %n isn't counted in the return value, so 5 means that all fields were read and consumed is
    // set.
    int n = std::sscanf(buf.c_str(), "%4d-%2d-%2dT%2d:%2d%n", &y, &mo, &d, &h, &mi, &consumed);
    if (n != 5) return false;
    if (static_cast<size_t>(consumed) < buf.size()) {
        int more = 0;
        if (std::sscanf(buf.c_str() + consumed, ":%2d%n", &s, &more) != 1) return false;
        // Anything after the seconds, such as a fraction, makes the parse fail.
        if (static_cast<size_t>(consumed + more) != buf.size()) return false;
    }
    // The month is checked before DaysInMonth uses it as an index. The lower bounds are needed
    // because %2d also reads a sign, as in "-5".
    if (y < 1 || y > 9999 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 ||
        mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
        return false;
    out = FromParts(y, mo, d, h, mi, s);
    return true;
}

int DateTime::Year() const {
    int y, m, d, doy;
    Split(ticks, y, m, d, doy);
    return y;
}
int DateTime::Month() const {
    int y, m, d, doy;
    Split(ticks, y, m, d, doy);
    return m;
}
int DateTime::Day() const {
    int y, m, d, doy;
    Split(ticks, y, m, d, doy);
    return d;
}
int DateTime::DayOfYear() const {
    int y, m, d, doy;
    Split(ticks, y, m, d, doy);
    return doy;
}
DayOfWeek DateTime::GetDayOfWeek() const {
    // Day 0 was a Monday and gives 1; six days later 7 % 7 gives 0 for Sunday.
    return static_cast<DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddMonths(int months) const {
    int y, m, d, doy;
    Split(ticks, y, m, d, doy);
    int i = m - 1 + months;
    if (i >= 0) {
        m = i % 12 + 1;
        y += i / 12;
    } else {
        // Division truncates toward zero, so negative indexes need their own formula: January
        // minus one month has i = -1, giving month 12 and year - 1.
        m = 12 + (i + 1) % 12;
        y += (i - 11) / 12;
    }
    int dim = DaysInMonth(y, m);
    // 31 January plus one month becomes the last day of February, so subtracting the month again
    // doesn't restore the 31st.
    if (d > dim) d = dim;
    DateTime r = FromParts(y, m, d, 0, 0, 0, 0, kind);
    // The time of day is carried over as ticks, which keeps the part below a millisecond.
    r.ticks += ticks % TimeSpan::TicksPerDay;
    return r;
}

int64_t DateTime::ToBinary() const {
    if (kind == DateTimeKind::Local) {
        int64_t t = ticks - Clock::LocalOffset().ticks;
        // A local time near the start of year 1 can be negative in UTC. It wraps to the top of the
        // 62-bit range: midnight at +2 h is stored as the ceiling minus 2 h, and FromBinary takes
        // values in that last day as negative.
        if (t < 0) t += kTicksCeiling;
        return static_cast<int64_t>(static_cast<uint64_t>(t) | kLocalMask);
    }
    if (kind == DateTimeKind::Utc)
        return static_cast<int64_t>(static_cast<uint64_t>(ticks) | kUtcMask);
    return ticks;
}

DateTime DateTime::FromBinary(int64_t data) {
    uint64_t u = static_cast<uint64_t>(data);
    if (u & kLocalMask) {
        int64_t t = static_cast<int64_t>(u & kTicksMask);
        if (t > kTicksCeiling - TimeSpan::TicksPerDay) t -= kTicksCeiling;
        // The offset in force at reading applies, so the instant is kept but the local hour may
        // differ from the one written.
        return {t + Clock::LocalOffset().ticks, DateTimeKind::Local};
    }
    auto kind = (u & kUtcMask) ? DateTimeKind::Utc : DateTimeKind::Unspecified;
    return {static_cast<int64_t>(u & kTicksMask), kind};
}

std::string DateTime::ToString(std::string_view f) const {
    int y, mo, d, doy;
    Split(ticks, y, mo, d, doy);
    std::string out;
    char buf[16];
    auto count = [&](size_t i) {
        // Counts the run of equal characters at i, which sets the width of a field.
        size_t n = 1;
        while (i + n < f.size() && f[i + n] == f[i]) ++n;
        return n;
    };
    for (size_t i = 0; i < f.size();) {
        char c = f[i];
        size_t n = count(i);
        auto num = [&](int v, int width) {
            std::snprintf(buf, sizeof buf, "%0*d", width, v);
            out += buf;
        };
        switch (c) {
            case 'y':
                num(n >= 4 ? y : y % 100, n >= 4 ? 4 : static_cast<int>(n));
                break;
            case 'M':
                num(mo, n >= 2 ? 2 : 1);
                break;
            case 'd':
                num(d, n >= 2 ? 2 : 1);
                break;
            case 'H':
                num(Hour(), n >= 2 ? 2 : 1);
                break;
            case 'h':
                num(Hour() % 12 == 0 ? 12 : Hour() % 12, n >= 2 ? 2 : 1);
                break;
            case 'm':
                num(Minute(), n >= 2 ? 2 : 1);
                break;
            case 's':
                num(Second(), n >= 2 ? 2 : 1);
                break;
            case 'f': {
                int frac = static_cast<int>(ticks % TimeSpan::TicksPerSecond);
                std::snprintf(buf, sizeof buf, "%07d", frac);
                // Digits are cut, not rounded: a fraction of 1299999 ticks under "fff" gives 129.
                out.append(buf, std::min<size_t>(n, 7));
                break;
            }
            case 't':
                out += Hour() < 12 ? (n >= 2 ? "AM" : "A") : (n >= 2 ? "PM" : "P");
                break;
            case '\'': {
                size_t end = f.find('\'', i + 1);
                // Without a closing quote, the rest of the format is literal text.
                if (end == std::string_view::npos) end = f.size();
                out += f.substr(i + 1, end - i - 1);
                i = end + 1;
                // Skips the shared step below, since i is already past the closing quote.
                continue;
            }
            default:
                out.append(n, c);
                break;
        }
        i += n;
    }
    return out;
}

}  // namespace platform
