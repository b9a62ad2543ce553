#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "framework/common/ObjectText.h"
#include "platform/core/Log.h"
#include "platform/storage/Json.h"

namespace Brask {

namespace detail {

std::string IndentedJson(const std::string& compact);

}  // namespace detail

// The log facade of the kit. Every operation does nothing at all while `isLog` is off (it is
// off at start and nothing in the program turns it on).
class CustomDebug {
public:
    inline static bool isLog = false;

    template <class M>
    static void Log(const M& message) {
        if (!isLog) return;
        platform::Debug::Log("_Log: " + framework::ObjectText(message));
    }
    template <class Tile, class M>
    static void Log(const Tile& tile, const M& message) {
        if (!isLog) return;
        platform::Debug::Log("_Log_" + framework::ObjectText(tile) + ": " +
                             framework::ObjectText(message));
    }
    template <class M>
    static void LogWarring(const M& message) {
        if (!isLog) return;
        platform::Debug::LogWarning("_LogWarring: " + framework::ObjectText(message));
    }
    template <class M>
    static void LogError(const M& message) {
        if (!isLog) return;
        platform::Debug::LogError("_LogError: " + framework::ObjectText(message));
    }
    // The JSON text of a saved record (see platform/storage/Json.h), indented.
    template <class M>
    static void LogSerializeObject(const M& message) {
        if (!isLog) return;
        platform::Debug::Log(detail::IndentedJson(platform::ToJson(message)));
    }
    // One line per element, each its JSON text without indentation.
    template <class M>
    static void LogSerializeObjects(const std::vector<M>& messages) {
        if (!isLog) return;
        for (const M& m : messages) platform::Debug::Log(platform::ToJson(m));
    }
    static void LogException(const std::exception& exception);
    // There is no editor to pause: only the line is written.
    static void PauseEditor();
};

}  // namespace Brask
