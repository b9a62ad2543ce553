#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

// Code-point view of UTF-8 text: lengths count characters and cuts never split one. A byte
// that does not start a valid sequence counts as one character.
struct Utf8 {
    // Bytes of the character that starts at byte `i`.
    static std::size_t CharSize(std::string_view text, std::size_t i);
    static std::size_t Length(std::string_view text);
    // The first `count` characters (the whole text when it is shorter).
    static std::string_view Prefix(std::string_view text, std::size_t count);
    static std::vector<std::string_view> Chars(std::string_view text);
};

}  // namespace framework
