#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace platform {

// How a key-value store is opened.
struct StoreOptions {
    // Folder of the store file, created when missing. Empty: the store lives in memory only
    // and nothing is written anywhere (unit tests).
    std::filesystem::path dataDir = {};
    // Text for the name of a damaged file that is moved aside; the program passes its
    // simulated clock. Without it the name gets the first free number.
    std::function<std::string()> timestamp = {};
    // Sync the write-ahead log at every write, so a write also survives a power loss. Off, a
    // write survives a crash or kill of the process and Save() makes everything power-safe.
    bool syncEveryWrite = false;
};

}  // namespace platform
