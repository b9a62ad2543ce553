/*
 * Converts dates to and from decimal text in the preference store, falling back to the caller's
 * default whenever the text cannot be used.
 */
#include "services/SDKHelper.h"

#include <cstdint>
#include <limits>
#include <string>

#include "framework/common/NumberParse.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"

using platform::DateTime;

DateTime SDKHelper::GetDateTime(std::string_view key, DateTime def) {
    const std::string text = platform::PlayerPrefs::GetString(key, "");
    if (text.empty()) return def;
    std::int64_t binary = 0;
    // The full signed range is accepted because stamps of local times are negative; a lower bound
    // of 0 would reject them and return the default.
    auto result = framework::NumberParse::Int64(text, std::numeric_limits<std::int64_t>::min(),
                                                std::numeric_limits<std::int64_t>::max(), binary);
    if (result != framework::NumberParse::Result::Ok) {
        platform::Debug::LogWarning("Date stamp \"" + std::string(key) + "\" is not a number (\"" +
                                    text + "\"); read as absent");
        return def;
    }
    return DateTime::FromBinary(binary);
}

// Writes the plain decimal form that GetDateTime parses, so every value stored here fits its
// range.
void SDKHelper::SetDateTime(std::string_view key, DateTime val) {
    platform::PlayerPrefs::SetString(key, std::to_string(val.ToBinary()));
}
