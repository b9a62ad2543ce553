#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "framework/kit/save/FileUtils.h"
#include "platform/storage/Json.h"

namespace Brask::Save {

// A loosely typed value for hand-built JSON: nothing, a boolean, an integer, a real, a text,
// a list, or a dictionary from text (its entries in insertion order).
struct JsonValue {
    using List = std::vector<JsonValue>;
    using Dictionary = std::vector<std::pair<std::string, JsonValue>>;
    std::variant<std::monostate, bool, int64_t, double, std::string, List, Dictionary> value;

    JsonValue() = default;
    JsonValue(bool v) : value(v) {}                      // NOLINT: implicit by design
    JsonValue(int v) : value(int64_t{v}) {}              // NOLINT
    JsonValue(int64_t v) : value(v) {}                   // NOLINT
    JsonValue(double v) : value(v) {}                    // NOLINT
    JsonValue(const char* v) : value(std::string(v)) {}  // NOLINT
    JsonValue(std::string v) : value(std::move(v)) {}    // NOLINT
    JsonValue(List v) : value(std::move(v)) {}           // NOLINT
    JsonValue(Dictionary v) : value(std::move(v)) {}     // NOLINT
};

// Records as JSON files, and JSON built by hand.
class JsonUtils {
public:
    template <class T>
    static void SaveJson(const T& data, std::string_view fileName, bool isSaveToDocument) {
        FileUtils::WriteToFile(fileName, platform::ToJson(data), isSaveToDocument);
    }

    // Overwrites the fields of data that the file holds; a missing or unreadable file leaves
    // data as it is and returns false.
    template <class T>
    static bool LoadJson(T& data, std::string_view fileName, bool isSaveToDocument) {
        auto text = FileUtils::ReadFromFile(fileName, isSaveToDocument);
        if (!text) return false;
        auto document = platform::ParseJson(*text);
        if (!document) {
            CustomDebug::LogError("[Load Json Exception]: " + std::string(fileName) + " " +
                                  document.Error());
            return false;
        }
        T copy = data;
        platform::json_detail::ReadLog log;
        platform::json_detail::Read(document.Value(), copy, log);
        if (!log.rootError.empty()) {
            CustomDebug::LogError("[Load Json Exception]: " + std::string(fileName) + " " +
                                  log.rootError);
            return false;
        }
        if (log.count) platform::json_detail::Report(fileName, log);
        data = std::move(copy);
        return true;
    }

    // Text between quote marks (escaped ones when addQuoteEscapes), not escaped itself;
    // booleans true/false; numbers in their shortest form; nothing as null.
    static std::string ConvertToJsonString(const JsonValue& data, bool addQuoteEscapes);

    static void refreshEditor() {}
};

}  // namespace Brask::Save
