/*
 * Holds the log facade's non-template parts, including the JSON indenter its record logging uses.
 */
#include "framework/kit/CustomDebug.h"

#include <nlohmann/json.hpp>

namespace Brask {

namespace detail {

std::string IndentedJson(const std::string& compact) {
    try {
        return nlohmann::ordered_json::parse(compact).dump(2);
    } catch (const std::exception&) {
        // Text that does not parse is returned unchanged, so a log call still prints it.
        return compact;
    }
}

}  // namespace detail

void CustomDebug::LogException(const std::exception& exception) {
    if (!isLog) return;
    platform::Debug::LogException(exception.what());
}

void CustomDebug::PauseEditor() {
    if (!isLog) return;
    platform::Debug::Log("_Log: Pause Editor");
}

}  // namespace Brask
