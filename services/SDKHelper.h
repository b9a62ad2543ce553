#pragma once

#include <string_view>

#include "platform/core/DateTime.h"

// Date stamps in the preference store: the decimal text of the 64-bit serialised form of a
// date and time. A local time is kept as its UTC instant (so a stamp reads as a negative
// number) and is read back in the time zone current at reading.
class SDKHelper {
public:
    static constexpr platform::DateTime zeroTime{};

    // The stamp under `key`, or `def` when the text is empty or absent. A text that is not a
    // 64-bit decimal number is logged and read as absent.
    static platform::DateTime GetDateTime(std::string_view key, platform::DateTime def);
    // Stores `val` under `key` (no explicit save).
    static void SetDateTime(std::string_view key, platform::DateTime val);
};
