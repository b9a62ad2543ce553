#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Brask::Save {

// JSON on one line with a blank after each "," and ":" ({"a": 1, "b": [1, 2]}), keys in the
// value's own order; the form of the designer tables in assets/.
std::string SpacedJson(const nlohmann::ordered_json& value);

}  // namespace Brask::Save
