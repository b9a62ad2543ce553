#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "data/AssetFiles.h"
#include "platform/math/Vector3.h"

// Reads a JSON table under assets/ (see AssetFiles) and checks its entries. Every failure
// throws AssetError with "<file>: <where>: <what>".
class AssetJson {
public:
    // The file's document, which must be an object.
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
