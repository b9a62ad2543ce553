#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/JsonResult.h"

// Where the designer data files (JSON under assets/) are found: the folder set for the current
// engine, else the environment variable TALLYFOLD_ASSETS, else "assets" in the working
// directory.
class DesignerAssets {
public:
    static std::filesystem::path Directory();
    // For the current engine; an empty path goes back to the default.
    static void SetDirectory(std::filesystem::path folder);
    static std::filesystem::path File(std::string_view name);
    // The bytes of a file, or a message naming it.
    static platform::JsonResult<std::string> ReadText(const std::filesystem::path& file);
};
