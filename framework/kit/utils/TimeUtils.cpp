/*
 * Delayed tasks run as coroutines on the caller's component, with one routine for game time and
 * one for real time. Clock readings take the ticks since the Unix epoch and divide them by the
 * ticks of the wanted unit. Duration texts split a number of seconds into parts, and the formats
 * differ in padding and in which parts they drop.
 */
#include "framework/kit/utils/TimeUtils.h"

#include <utility>

#include "framework/common/NumberFormat.h"
#include "platform/core/Clock.h"

namespace Brask::Utils {

using platform::DateTime;
using platform::TimeSpan;

void TimeUtils::Schedule(platform::Behaviour& _behaviour, float delay, Task task,
                         bool unscaleTime) {
    // Only a record of the latest component: the routine starts on the parameter, so a later call
    // for another component does not disturb earlier tasks.
    behaviour = &_behaviour;
    _behaviour.StartCoroutine(unscaleTime ? DoTaskUnscale(std::move(task), delay)
                                          : DoTask(std::move(task), delay));
}

void TimeUtils::Schedule(platform::Behaviour* _behaviour, float delay, Task task,
                         bool unscaleTime) {
    // The pointer is dereferenced unchecked, so it must not be null.
    Schedule(*_behaviour, delay, std::move(task), unscaleTime);
}

platform::Routine TimeUtils::DoTask(Task task, float delay) {
    co_await platform::WaitForSeconds{delay};
    task();
}

platform::Routine TimeUtils::DoTaskUnscale(Task task, float delay) {
    co_await platform::WaitForSecondsRealtime{delay};
    task();
}

namespace {
// Ticks from 1970-01-01 00:00 of an instant read as a calendar value.
double EpochTicks(DateTime t) {
    // The double result makes the callers' divisions keep the fraction: one and a half seconds
    // past the epoch reads as 1.5.
    return static_cast<double>(t.ticks - DateTime::UnixEpochTicks);
}
}  // namespace

double TimeUtils::SystemTimeInMilliseconds() {
    return EpochTicks(platform::Clock::UtcNow()) / TimeSpan::TicksPerMillisecond;
}
double TimeUtils::GetCurrentTime() {
    return EpochTicks(platform::Clock::Now()) / TimeSpan::TicksPerSecond;
}
double TimeUtils::GetCurrentTimeInDays() {
    return EpochTicks(platform::Clock::Now()) / TimeSpan::TicksPerDay;
}
double TimeUtils::GetCurrentTimeInMills() {
    return EpochTicks(platform::Clock::Now()) / TimeSpan::TicksPerMillisecond;
}
int TimeUtils::GetSecondElalsed(DateTime prevDate) {
    // A part of the span, not its total: 125 seconds after prevDate gives 5.
    return (platform::Clock::Now() - prevDate).Seconds();
}

std::string TimeUtils::SecondsToHours(float value) {
    TimeSpan t = TimeSpan::FromSeconds(value);
    std::string hms = std::to_string(t.Hours()) + "h " + std::to_string(t.Minutes()) + "m " +
                      std::to_string(t.Seconds()) + "s";
    if (t.Days() != 0) return std::to_string(t.Days()) + "d " + hms;
    return hms;
}

std::string TimeUtils::SecondsToMinutes(float value) {
    TimeSpan t = TimeSpan::FromSeconds(value);
    // Both tests look at parts of the span, not totals: 120 seconds gives "02:", and 3605 seconds
    // has a minutes part of 0 and gives "05".
    if (t.Minutes() == 0) return framework::NumberFormat::Padded(t.Seconds(), 2);
    if (t.Seconds() != 0)
        return framework::NumberFormat::Padded(t.Minutes(), 2) + ":" +
               framework::NumberFormat::Padded(t.Seconds(), 2);
    return framework::NumberFormat::Padded(t.Minutes(), 2) + ":";
}

std::string TimeUtils::FormatSeconds(float elapsed) {
    // Hundredths, truncated toward zero (saturating outside the int range).
    float hundredths = elapsed * 100.0f;
    int c = 0;
    // Converting a float outside the int range is undefined, so both ends are clamped before the
    // cast. NaN fails every comparison, including the one with itself, and leaves c at 0.
    if (hundredths >= 2147483647.0f)
        c = 2147483647;
    else if (hundredths <= -2147483648.0f)
        c = -2147483647 - 1;
    else if (hundredths == hundredths)
        c = static_cast<int>(hundredths);
    // With c = 8345, 8345 / 6000 is 1 minute, the remainder 2345 / 100 is 23 seconds, and 8345 %
    // 100 is 45 hundredths: "01:23.45".
    return framework::NumberFormat::Padded(c / 6000, 2) + ":" +
           framework::NumberFormat::Padded((c % 6000) / 100, 2) + "." +
           framework::NumberFormat::Padded(c % 100, 2);
}

std::string TimeUtils::ConvertIntToTimeHH_MM_SS(int duration) {
    std::string text;
    const int units[] = {3600, 60, 1};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) text += ":";
        // Each pass takes out its unit and leaves the rest for the next: 3725 gives 1 and leaves
        // 125, then 2 and leaves 5. Hours have no upper limit, so 360000 gives "100:00:00".
        int q = duration / units[i];
        if (q > 9)
            text += std::to_string(q);
        else if (q <= 0)
            text += "00";
        else
            text += "0" + std::to_string(q);
        duration -= q * units[i];
    }
    return text;
}

}  // namespace Brask::Utils
