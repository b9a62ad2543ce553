#pragma once

#include <functional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Routine.h"

namespace WispEngine::Ultis {

class TimeExtension {
public:
    // Where the time service lives: scheme and host, without a trailing slash. Per engine;
    // the program keeps the default.
    struct Settings {
        std::string timeServiceEndpoint = "https://time.tallyfold.invalid";
    };
    static Settings& settings();

    static constexpr const char* kTimePath = "/TimeAPI/GetCurrentTime";
    static constexpr double kTimeoutSeconds = 5;

    // 1 January 1970 UTC plus the seconds, in the device's local time.
    static platform::DateTime UnixTimeStampToDateTime(double unixTimeStamp);

    // Frame-stepped: asks the time service for the current time and calls pResult once with
    // (body, "") on success or ("", error text) on a failure, an error status or a timeout.
    // Stopping the routine cancels the request.
    static platform::Routine GetNetTime(std::function<void(std::string, std::string)> pResult);
};

}  // namespace WispEngine::Ultis
