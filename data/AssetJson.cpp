/*
 * Gives typed, checked access to the members of a JSON document. The typed getters go through
 * Member, which proves that the node is an object and that the key exists, and then test the
 * value's type before converting it. Fail builds the message and throws, so a getter that returns
 * has a usable value.
 */
#include "data/AssetJson.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

// Joins the object's place and the key for a message: "rows[2]" and "speed" give "rows[2].speed".
// At the top level the place is empty and the key stands alone.
std::string Where(std::string_view where, std::string_view key) {
    std::string out(where);
    if (!out.empty()) out += '.';
    out += key;
    return out;
}

}  // namespace

nlohmann::json AssetJson::Read(std::string_view file) {
    nlohmann::json document = AssetFiles::ReadJson(file);
    if (!document.is_object()) throw AssetError(std::string(file) + ": not a JSON object");
    return document;
}

void AssetJson::Fail(std::string_view file, std::string_view where, std::string_view what) {
    std::string message(file);
    if (!where.empty()) {
        message += ": ";
        message += where;
    }
    message += ": ";
    message += what;
    throw AssetError(message);
}

// The result refers into node, so the document must outlive it. The object test comes first
// because find is only meaningful on an object.
const nlohmann::json& AssetJson::Member(const nlohmann::json& node, std::string_view key,
                                        std::string_view file, std::string_view where) {
    if (!node.is_object()) Fail(file, where, "not an object");
    auto it = node.find(key);
    if (it == node.end()) Fail(file, Where(where, key), "missing");
    return *it;
}

const nlohmann::json& AssetJson::Array(const nlohmann::json& node, std::string_view key,
                                       std::string_view file, std::string_view where) {
    const nlohmann::json& value = Member(node, key, file, where);
    if (!value.is_array()) Fail(file, Where(where, key), "not an array");
    return value;
}

int AssetJson::Int(const nlohmann::json& node, std::string_view key, std::string_view file,
                   std::string_view where) {
    const nlohmann::json& value = Member(node, key, file, where);
    // A number written as 3.0 is parsed as floating point and is refused here, even though its
    // value is whole.
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (std::in_range<int>(v)) return static_cast<int>(v);
    }
    Fail(file, Where(where, key), "not a whole number");
}

float AssetJson::Float(const nlohmann::json& node, std::string_view key, std::string_view file,
                       std::string_view where) {
    const nlohmann::json& value = Member(node, key, file, where);
    if (value.is_number()) {
        double v = value.get<double>();
        // The range is tested on the double, before narrowing, because converting a value beyond
        // float's range is undefined. A value such as 1e39 therefore ends in Fail.
        if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max())
            return static_cast<float>(v);
    }
    Fail(file, Where(where, key), "not a finite number");
}

std::string AssetJson::Text(const nlohmann::json& node, std::string_view key, std::string_view file,
                            std::string_view where) {
    const nlohmann::json& value = Member(node, key, file, where);
    if (!value.is_string()) Fail(file, Where(where, key), "not a text");
    return value.get<std::string>();
}

platform::Vector3 AssetJson::Vector(const nlohmann::json& node, std::string_view key,
                                    std::string_view file, std::string_view where) {
    const nlohmann::json& value = Member(node, key, file, where);
    float v[3] = {0, 0, 0};
    // The size must be exactly 3. Once ok turns false the loop stops, so value[i] is read only
    // from an array of the right length.
    bool ok = value.is_array() && value.size() == 3;
    for (size_t i = 0; ok && i < 3; ++i) {
        ok = value[i].is_number() && std::isfinite(value[i].get<double>());
        if (ok) v[i] = static_cast<float>(value[i].get<double>());
    }
    if (!ok) Fail(file, Where(where, key), "not an array of three finite numbers");
    return {v[0], v[1], v[2]};
}
