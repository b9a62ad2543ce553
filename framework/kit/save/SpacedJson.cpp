/*
 * Writes a JSON value as one line of text by recursion: objects and arrays place their own
 * brackets and separators and call back for each child, while other values end the descent.
 */
#include "framework/kit/save/SpacedJson.h"

namespace Brask::Save {

std::string SpacedJson(const nlohmann::ordered_json& value) {
    if (value.is_object()) {
        std::string out = "{";
        bool first = true;
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (!first) out += ", ";
            first = false;
            // Dumping the key as a JSON string adds its quotes and escapes any quote or backslash
            // inside it.
            out += nlohmann::ordered_json(it.key()).dump() + ": " + SpacedJson(it.value());
        }
        return out + "}";
    }
    if (value.is_array()) {
        std::string out = "[";
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i) out += ", ";
            out += SpacedJson(value[i]);
        }
        return out + "]";
    }
    return value.dump();
}

}  // namespace Brask::Save
