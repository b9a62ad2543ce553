/*
 * Turns decimal text into a sign and a digit string; no arithmetic is done, so no length
 * overflows. Parse trims the ends, takes at most one sign, checks the digits and then normalises,
 * which lets the defaulted equality compare by value.
 */
#include "framework/engine/ultis/BigInteger.h"

#include <stdexcept>

#include "framework/common/NumberParse.h"

namespace WispEngine::Ultis {

BigInteger BigInteger::Parse(std::string_view text) {
    std::string_view s = text;
    while (!s.empty() && framework::NumberParse::IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && framework::NumberParse::IsWhite(s.back())) s.remove_suffix(1);
    BigInteger out;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        out.negative_ = s.front() == '-';
        s.remove_prefix(1);
    }
    // Tested after the sign is taken, so a lone "+" or "-" is refused as well as blank text.
    if (s.empty()) throw std::invalid_argument("not an integer: '" + std::string(text) + "'");
    for (char c : s)
        if (c < '0' || c > '9')
            throw std::invalid_argument("not an integer: '" + std::string(text) + "'");
    std::size_t first = s.find_first_not_of('0');
    out.digits_ = first == std::string_view::npos ? "0" : std::string(s.substr(first));
    // Zero has a single form: "-000" has no digit but 0, becomes "0" and loses its sign, so it
    // equals a parsed "0".
    if (out.digits_ == "0") out.negative_ = false;
    return out;
}

}  // namespace WispEngine::Ultis
