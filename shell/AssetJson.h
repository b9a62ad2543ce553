#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/math/Vector3.h"

// A designer data file that cannot be used; the message names the file and the entry.
class AssetLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the JSON tables under assets/ and checks their entries. The folder is the one set
// for the current engine, else the environment variable TALLYFOLD_ASSETS, else "assets" in
// the working directory. Every check throws AssetLoadError with "<file>: <where>: <what>".
class AssetJson {
public:
    static constexpr const char* kEnvironmentVariable = "TALLYFOLD_ASSETS";

    static std::filesystem::path Folder();
    // For the current engine; an empty path goes back to the default.
    static void SetFolder(std::filesystem::path folder);

    static nlohmann::json Read(std::string_view file);

    [[noreturn]] static void Fail(std::string_view file, std::string_view where,
                                  std::string_view what);

    // The member `key` of the object `node`; `where` names the object in messages.
    static const nlohmann::json& Member(const nlohmann::json& node, std::string_view key,
                                        std::string_view file, std::string_view where);
    static const nlohmann::json& Array(const nlohmann::json& node, std::string_view key,
                                       std::string_view file, std::string_view where);
    static int Int(const nlohmann::json& node, std::string_view key, std::string_view file,
                   std::string_view where);
    static float Float(const nlohmann::json& node, std::string_view key, std::string_view file,
                       std::string_view where);
    static std::string Text(const nlohmann::json& node, std::string_view key, std::string_view file,
                            std::string_view where);
    // An array of three numbers.
    static platform::Vector3 Vector(const nlohmann::json& node, std::string_view key,
                                    std::string_view file, std::string_view where);
};
