#pragma once

#include <string>
#include <string_view>

namespace WispEngine::Ultis {

struct StringExtension {
    // The text between the first a and the first b (searched from the start) replaced by
    // replacement wherever it occurs in main. std::invalid_argument unless a and b occur, a
    // before b, with at least one character between them.
    static std::string ReplaceStringBetween(std::string_view main, std::string_view a,
                                            std::string_view b, std::string_view replacement);
};

}  // namespace WispEngine::Ultis
