#pragma once

#include "platform/core/DateTime.h"

namespace platform {

// The device clock. Nothing reads the machine's clock: the engine starts it at a given
// instant and it advances with simulated real time.
class Clock {
public:
    static DateTime Now();     // local, kind Local
    static DateTime UtcNow();  // kind Utc
    static DateTime Today() { return Now().Date(); }
    static TimeSpan LocalOffset();

    // Sets the current UTC instant (time keeps advancing from there).
    static void SetUtcNow(DateTime utc);
    // Sets the current local instant, keeping the time zone.
    static void SetNow(DateTime local);
    static void SetLocalOffsetMinutes(int minutes);
};

}  // namespace platform
