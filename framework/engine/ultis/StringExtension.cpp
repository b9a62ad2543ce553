/*
 * Uses two markers to find a piece of text, then replaces that piece throughout the string, not
 * just between the markers: "[x]-x" with "[", "]" and "y" gives "[y]-y".
 */
#include "framework/engine/ultis/StringExtension.h"

#include <stdexcept>

namespace WispEngine::Ultis {

std::string StringExtension::ReplaceStringBetween(std::string_view main, std::string_view a,
                                                  std::string_view b,
                                                  std::string_view replacement) {
    std::size_t at = main.find(a);
    // This is the first b in the whole text, so a b standing before a makes the call throw even if
    // another follows.
    std::size_t end = main.find(b);
    // Also ensures that between is not empty; the unsigned subtraction below cannot wrap and the
    // loop moves forward on each match.
    if (at == std::string_view::npos || end == std::string_view::npos || end <= at + a.size())
        throw std::invalid_argument("ReplaceStringBetween: no text between the markers");
    std::string_view between = main.substr(at + a.size(), end - at - a.size());
    std::string out;
    std::size_t start = 0;
    while (true) {
        std::size_t found = main.find(between, start);
        if (found == std::string_view::npos) break;
        out.append(main.substr(start, found - start));
        out.append(replacement);
        start = found + between.size();
    }
    out.append(main.substr(start));
    return out;
}

}  // namespace WispEngine::Ultis
