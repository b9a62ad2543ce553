/*
 * Converts between full and abbreviated number texts, writes seconds as hours and strips rich-text
 * tags. ToKMBTA first expands its input with clearDot, so it also accepts text that is already
 * abbreviated, then picks a suffix by digit count. The work is done on strings and a big integer,
 * since values may be far beyond the built-in types.
 */
#include "framework/engine/ultis/objExtend.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "framework/common/NumberFormat.h"
#include "framework/engine/ultis/BigInteger.h"
#include "platform/core/DateTime.h"

namespace WispEngine::Ultis {

namespace {

std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
    // An empty search text matches at every position, so the loop below would never end.
    if (from.empty()) return s;
    std::size_t at = 0;
    while ((at = s.find(from, at)) != std::string::npos) {
        s.replace(at, from.size(), to);
        at += to.size();
    }
    return s;
}

}  // namespace

std::string objExtend::clearDot(std::string_view v) {
    std::string s;
    for (char c : v)
        if (c != ' ') s += c;
    std::size_t point = s.rfind('.');
    // Counts the characters after the last dot, suffix included; the suffix steps below take their
    // own letters off again. For '1.5K' d starts at 2 and drops to 1, the text becomes '1.5000',
    // one zero is trimmed and removing the dot leaves '1500'.
    int d = point == std::string::npos ? 0 : static_cast<int>(s.size() - point - 1);
    bool suffix = false;
    const std::pair<char, int> units[] = {{'K', 3}, {'M', 6}, {'B', 9}, {'T', 12}};
    for (auto [letter, zeros] : units) {
        if (s.find(letter) == std::string::npos) continue;
        s = ReplaceAll(s, std::string(1, letter),
                       std::string(static_cast<std::size_t>(zeros), '0'));
        --d;
        suffix = true;
    }
    if (s.find('a') != std::string::npos && s.size() >= 2) {
        // Removes the 'a' marker but keeps the letter after it, then puts twelve zeros before that
        // letter. '1.5ab' becomes '1.5', twelve zeros and 'b'; 'b' is at position 1, so six more
        // zeros follow.
        s.erase(s.size() - 2, 1);
        s.insert(s.size() - 1, "000000000000");
        std::size_t i = suffixLetters.find(s.back());
        int position = i == std::string_view::npos ? -1 : static_cast<int>(i);
        s.pop_back();
        for (int k = 0; k < position + 1; ++k) s += "000";
        d -= 2;
        suffix = true;
    }
    // Without a suffix the dots are group separators, so nothing is trimmed: '1.234.567' keeps all
    // its digits.
    if (suffix && d > 0) s.resize(s.size() - std::min(s.size(), static_cast<std::size_t>(d)));
    return ReplaceAll(s, ".", "");
}

std::string objExtend::ToKMBTA(std::string_view numstr) {
    std::string s = clearDot(numstr);
    BigInteger n = BigInteger::Parse(s);
    int length = static_cast<int>(s.size());
    const std::string& digits = n.digits();
    std::string sign = n.negative() ? "-" : "";
    if (length <= 3) return n.ToString();
    struct Band {
        int maxLength, thousands, decimals;
        const char* suffix;
    };
    const Band bands[] = {{6, 1, 1, "K"}, {9, 2, 2, "M"}, {12, 3, 2, "B"}, {15, 4, 3, "T"}};
    for (const Band& b : bands)
        if (length <= b.maxLength)
            return sign +
                   framework::NumberFormat::ScaledDecimal(digits, 3 * b.thousands, 0, b.decimals) +
                   b.suffix;
    // Counts the full groups of three below the leading one to three digits. Lengths 16 to 18 give
    // 5 and the letter 'a'; 19 gives 6 and 'b'.
    int k = length / 3 - (length % 3 == 0 ? 1 : 0);
    // Must come before the letter lookup, which has 20 entries: 75 digits give k = 24 and the last
    // letter, 76 give 25 and throw.
    if (k - 5 >= static_cast<int>(suffixLetters.size()))
        throw std::out_of_range("ToKMBTA: more than 75 digits");
    std::string whole = framework::NumberFormat::ScaledDecimal(digits, 3 * k, 0, 0);
    return sign + framework::NumberFormat::Grouped(whole) + "a" +
           suffixLetters[static_cast<std::size_t>(k - 5)];
}

std::string objExtend::toTimeHour(int v) {
    platform::TimeSpan t = platform::TimeSpan::FromSeconds(v);
    double hours = t.Hours() + t.Minutes() / 60.0;
    std::string digits;
    int scale = 0;
    // Formats the magnitude only; the sign is put back at the end, after the leading zero has been
    // cut.
    framework::NumberFormat::Digits15(std::fabs(hours), digits, scale);
    std::string text = framework::NumberFormat::ScaledDecimal(digits, scale, 1, 2);
    // ".0#" has no integer digit place: a zero integer part is not written.
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);
    return (hours < 0 ? "-" : "") + text + "H";
}

std::string objExtend::RemoveRichTextTag(std::string_view input, std::string_view tag,
                                         bool isStart) {
    std::string s(input);
    std::string t(tag);
    // With isStart false the opening tags stay: '<b>x</b>' becomes '<b>x'.
    if (isStart) s = ReplaceAll(s, "<" + t + ">", "");
    return ReplaceAll(s, "</" + t + ">", "");
}

std::string objExtend::RemoveRichTextDynamicTag(std::string_view input, std::string_view tag) {
    std::string s(input);
    std::string open = "<" + std::string(tag) + "=";
    std::size_t from = 0;
    while (true) {
        std::size_t at = s.find(open, from);
        if (at == std::string::npos) break;
        std::size_t close = s.find('>', at);
        // With no '>' left, no later opening tag can be closed either, so the search stops.
        if (close == std::string::npos) break;
        s.erase(at, close - at + 1);
        from = at;
    }
    return ReplaceAll(s, "</" + std::string(tag) + ">", "");
}

}  // namespace WispEngine::Ultis
