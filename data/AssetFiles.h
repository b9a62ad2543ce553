#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/FatalError.h"
#include "platform/storage/FileRead.h"

// A designer data file that cannot be used. The message names the file and, for a bad
// entry, the entry ("bot_names.json: givenNames[3] \"Al\": ...").
class AssetError : public platform::FatalError {
public:
    using platform::FatalError::FatalError;
};

// Where the designer data files (the JSON tables under assets/) are read from: the folder the
// program set for the current engine, else the folder named by the environment variable
// TALLYFOLD_ASSETS, else "assets" in the working directory.
class AssetFiles {
public:
    static constexpr const char* kEnvironmentVariable = "TALLYFOLD_ASSETS";

    static std::filesystem::path Folder();
    // For the current engine; an empty path goes back to the default.
    static void SetFolder(std::filesystem::path folder);
    static std::filesystem::path PathOf(std::string_view name);

    // No designer file comes near this; a larger one (or one that never ends) is refused.
    static constexpr std::size_t kMaxBytes = 8 << 20;

    // The parsed file. Throws AssetError naming the file when it cannot be read or is not JSON.
    static nlohmann::json ReadJson(std::string_view name);
    // A designer file's text, read within kMaxBytes; a link, a directory or a device is
    // refused (see platform::ReadWholeFile).
    static platform::FileText ReadText(const std::filesystem::path& path);
};
