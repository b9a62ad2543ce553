#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Routine.h"

namespace Brask::Utils {

// One-shot delayed callbacks run on a component, device-clock readings and duration texts.
class TimeUtils {
public:
    using Task = std::function<void()>;

    inline static float secPerYear = 0;
    // The component of the latest Schedule call.
    inline static platform::Ref<platform::Behaviour> behaviour;

    // Starts on _behaviour a routine that waits delay seconds (real time when unscaleTime,
    // else game time) and then calls task once. It ends with the component or its object's
    // activity; each call is independent. Returns at once.
    static void Schedule(platform::Behaviour& _behaviour, float delay, Task task,
                         bool unscaleTime = false);
    static void Schedule(platform::Behaviour* _behaviour, float delay, Task task,
                         bool unscaleTime = false);
    static platform::Routine DoTask(Task task, float delay);
    static platform::Routine DoTaskUnscale(Task task, float delay);

    // Milliseconds from 1970-01-01 00:00 UTC to now (UTC).
    static double SystemTimeInMilliseconds();
    // From 1970-01-01 00:00 to the local time read as a plain calendar value (the time-zone
    // offset included).
    static double GetCurrentTime();
    static double GetCurrentTimeInDays();
    static double GetCurrentTimeInMills();
    // The seconds component (-59..59) of the span from prevDate to the local now.
    static int GetSecondElalsed(platform::DateTime prevDate);

    static void SetSecPerYear(float value) { secPerYear = value; }
    static float YearsToSec(float years) { return secPerYear * years; }
    static float SecToYears(float value) { return value / secPerYear; }
    static float SecToMos(float value) { return value / secPerYear * 12.0f; }
    static float HoursToSeconds(float value) { return value * 3600.0f; }

    // "1d 1h 1m 1s" with days, else "1h 2m 5s".
    static std::string SecondsToHours(float value);
    // "07", "02:05", or "02:" when the seconds part is 0; hours and days are not shown.
    static std::string SecondsToMinutes(float value);
    // "01:23.45" (minutes, seconds, hundredths).
    static std::string FormatSeconds(float elapsed);
    // "01:02:05"; a negative duration gives "00:00:00".
    static std::string ConvertIntToTimeHH_MM_SS(int duration);
};

}  // namespace Brask::Utils
