#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace tallyfold {

enum class AdsMode { Fill, NoFill, None };

// The command line of the program.
struct ProgramOptions {
    std::filesystem::path dataDir;  // empty: the default place
    std::optional<uint64_t> seed;
    std::optional<platform::DateTime> clock;  // local time, offset 0
    int screenWidth = 1080;
    int screenHeight = 1920;
    AdsMode ads = AdsMode::Fill;
    bool offline = false;          // the device starts without network
    std::filesystem::path script;  // empty: standard input
    bool verbose = false;          // the log on standard error too
    bool help = false;
    bool version = false;
};

// Parses the arguments (without the program name). Options take their value as the next
// argument or after '='; a later occurrence replaces an earlier one. On failure returns
// false with a message for the user.
bool ParseOptions(const std::vector<std::string>& args, ProgramOptions& out, std::string& error);

std::string UsageText();
const char* ProgramVersion();

}  // namespace tallyfold
