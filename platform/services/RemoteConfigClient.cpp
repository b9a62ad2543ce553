/*
 * Names the fetch enumerations and reads the text of a remote value as an integer, a real or a
 * boolean. Each reading converts the stored text anew and gives 0 or false, not an error, when the
 * text does not fit.
 */
#include "platform/services/RemoteConfigClient.h"

#include <cctype>
#include <charconv>
#include <string>

namespace platform {

const char* ToString(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    return "Pending";
}

const char* ToString(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::Invalid:
            return "Invalid";
        case FetchFailureReason::Throttled:
            return "Throttled";
        case FetchFailureReason::Error:
            return "Error";
    }
    return "Invalid";
}

namespace {

std::string_view Trim(std::string_view s) {
    // std::isspace is undefined for negative values, which a plain char can hold.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::int64_t ConfigValue::LongValue() const {
    std::string_view s = Trim(text_);
    // from_chars takes a minus but no plus. "+5" becomes 5, while "+-5" keeps its plus and reads
    // as 0.
    if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be used up: "12abc" and "3.7" give 0, as does a number too large for 64
    // bits.
    if (ec != std::errc{} || end != s.data() + s.size() || s.empty()) return 0;
    return value;
}

double ConfigValue::DoubleValue() const {
    std::string_view s = Trim(text_);
    if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
    double value = 0;
    // Exponents are accepted too, so "1e3" reads as 1000.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc{} || end != s.data() + s.size() || s.empty()) return 0;
    return value;
}

bool ConfigValue::BooleanValue() const {
    std::string s;
    // Blanks are not trimmed here, unlike for numbers: " true" is false.
    for (char c : text_) s += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s == "1" || s == "true" || s == "t" || s == "yes" || s == "y" || s == "on";
}

}  // namespace platform
