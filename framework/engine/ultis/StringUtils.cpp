/*
 * Parses numbers, writes money texts and edits strings, keeping no state between calls. The strict
 * parses share Checked, which turns a failed NumberParse result into an exception, whereas toInt
 * answers 0. toBigInt and convertStringDotToInt first pass the text through objExtend::clearDot.
 * FormartString is a small formatter of its own, and the character-based methods rely on Utf8 to
 * keep multi-byte characters whole.
 */
#include "framework/engine/ultis/StringUtils.h"

#include <stdexcept>

#include "framework/common/NumberParse.h"
#include "framework/common/Utf8.h"
#include "framework/engine/ultis/objExtend.h"

namespace WispEngine::Ultis {

namespace {

// Runs the parse, then throws for its failure.
template <class T, class Parse>
T Checked(std::string_view text, Parse parse) {
    T value{};
    // The parse fills value before Check sees its result, so value is returned only when Check has
    // not thrown.
    framework::NumberParse::Check(parse(value), text);
    return value;
}

// from must not be empty: find would match at start each time and the loop would never end. The
// search resumes after each match, so inserted text is not searched again.
std::string ReplaceAll(std::string_view input, std::string_view from, std::string_view to) {
    std::string out;
    std::size_t start = 0;
    while (true) {
        std::size_t at = input.find(from, start);
        if (at == std::string_view::npos) break;
        out.append(input.substr(start, at - start));
        out.append(to);
        start = at + from.size();
    }
    out.append(input.substr(start));
    return out;
}

}  // namespace

double StringUtils::toDouble(std::string_view v) {
    return Checked<double>(v, [&](double& out) { return framework::NumberParse::Double(v, out); });
}
float StringUtils::toFloat(std::string_view v) {
    return Checked<float>(v, [&](float& out) { return framework::NumberParse::Float(v, out); });
}
std::int64_t StringUtils::toLong(std::string_view v) {
    return Checked<std::int64_t>(v, [&](std::int64_t& out) {
        return framework::NumberParse::Int64(v, INT64_MIN, INT64_MAX, out);
    });
}
std::uint64_t StringUtils::toULong(std::string_view v) {
    return Checked<std::uint64_t>(
        v, [&](std::uint64_t& out) { return framework::NumberParse::UInt64(v, out); });
}
int StringUtils::convertToInt(std::string_view v) {
    return Checked<std::int32_t>(
        v, [&](std::int32_t& out) { return framework::NumberParse::Int32(v, out); });
}
std::int64_t StringUtils::convertToLong(std::string_view v) {
    return toLong(v);
}
int StringUtils::toInt(std::string_view v) {
    std::int32_t out = 0;
    // The result decides, not out, so whatever a failed parse leaves in out is ignored.
    return framework::NumberParse::Int32(v, out) == framework::NumberParse::Result::Ok ? out : 0;
}
BigInteger StringUtils::toBigInt(std::string_view v) {
    return BigInteger::Parse(objExtend::clearDot(v));
}
int StringUtils::convertStringDotToInt(std::string_view v) {
    return convertToInt(objExtend::clearDot(v));
}

std::string StringUtils::addDotMoney(std::int64_t i) {
    std::string text = std::to_string(i);
    // Steps over the minus sign so that only digits are grouped: -1234 gives "-1.234". Working on
    // the text avoids negating the smallest int64, which would overflow.
    std::size_t start = i < 0 ? 1 : 0;
    std::size_t digits = text.size() - start;
    if (digits < 4) return text;
    std::string out = text.substr(0, start);
    for (std::size_t k = 0; k < digits; ++k) {
        // A dot goes in wherever the digits still to come form whole groups: in 1234567 that is
        // before k = 1 (six left) and k = 4 (three left).
        if (k > 0 && (digits - k) % 3 == 0) out += '.';
        out += text[start + k];
    }
    return out;
}

std::string StringUtils::convertMoneyAndAddText(std::int64_t i) {
    // Negative amounts take this path too, so the code below sees only values from 10000 up.
    if (i < 10000) return convertMoneyAndAddDot(i);
    std::int64_t value = i;
    std::int64_t p = 0;
    int unit = -1;
    // Divides by 1000 until p is at most 999999; value is then the whole part and p % 1000 the
    // rest. For 2500000000, p ends at 2500 with value 2 and unit 2, which selects "B".
    do {
        p = value;
        value = p / 1000;
        ++unit;
    } while (p > 999999);
    // From 1000000000000 on there is no suffix left, so the plain digits are returned without
    // dots.
    if (unit >= 3) return std::to_string(i);
    std::int64_t r = p % 1000;
    std::string text = std::to_string(value);
    // A rest below 10 is less than a hundredth of the unit and is dropped: 10009 gives "10K".
    if (r >= 10) {
        // Holds hundredths, cut and not rounded, with a zero put in front of a single digit: 10059
        // has rest 59, so 5, and gives "10.05K".
        std::int64_t tenths = r / 10;
        text += "." + std::string(tenths < 10 ? "0" : "") + std::to_string(tenths);
    }
    static const char* const suffixes[] = {"K", "M", "B"};
    return text + suffixes[unit];
}

std::string StringUtils::clearWhiteSpace(std::string_view s) {
    std::string out;
    // Only the blank is removed; tabs and line breaks stay.
    for (char c : s)
        if (c != ' ') out += c;
    return out;
}

std::string StringUtils::insertWhiteSpaceEvery(std::string_view s, int pCount) {
    if (pCount < 1) return std::string(s);
    // Counts characters, not bytes, so a blank never splits a multi-byte character. "abcde" with
    // pCount 2 gives "ab cd e".
    std::vector<std::string_view> chars = framework::Utf8::Chars(s);
    std::string out;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (i > 0 && i % static_cast<std::size_t>(pCount) == 0) out += ' ';
        out += chars[i];
    }
    return out;
}

bool StringUtils::isHaveWhiteSpace(std::string_view s) {
    return s.find(' ') != std::string_view::npos;
}

bool StringUtils::startWithNumberic(std::string_view s) {
    if (s.empty()) throw std::out_of_range("startWithNumberic: empty text");
    std::int32_t ignored = 0;
    // Cuts out the whole first character, however many bytes it has. "7up" is tested as "7", and
    // "-5" as the sign alone.
    return framework::NumberParse::Int32(s.substr(0, framework::Utf8::CharSize(s, 0)), ignored) ==
           framework::NumberParse::Result::Ok;
}

// Scans the format once from left to right, copying plain characters and replacing items. Inserted
// values are not scanned again, so braces inside them come out unchanged.
std::string StringUtils::FormartString(std::string_view format,
                                       const std::vector<std::string>& objects) {
    auto bad = [&]() {
        return std::invalid_argument("FormartString: bad format '" + std::string(format) + "'");
    };
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '}') {
            // A closing brace met here belongs to no item, so it must be doubled; a single one is
            // an error.
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw bad();
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // The item ends at the first closing brace, so a doubled brace cannot be used inside it.
        std::size_t close = format.find('}', i);
        if (close == std::string_view::npos) throw bad();
        std::string_view item = format.substr(i + 1, close - i - 1);
        // Without a comma or colon the search gives npos and substr takes the whole item.
        std::string_view indexText = item.substr(0, item.find_first_of(",:"));
        std::int32_t index = 0;
        if (indexText.empty() ||
            framework::NumberParse::Int32(indexText, index) != framework::NumberParse::Result::Ok ||
            index < 0)
            throw bad();
        if (static_cast<std::size_t>(index) >= objects.size())
            throw std::invalid_argument("FormartString: no value for {" + std::to_string(index) +
                                        "}");
        std::string value = objects[static_cast<std::size_t>(index)];
        std::size_t comma = item.find(',');
        if (comma != std::string_view::npos) {
            // For "0,5:x" this takes "5". Without a colon the length is merely huge, and substr
            // stops at the end of the item.
            std::string_view widthText = item.substr(comma + 1, item.find(':') - comma - 1);
            std::int32_t width = 0;
            if (framework::NumberParse::Int32(widthText, width) !=
                framework::NumberParse::Result::Ok)
                throw bad();
            std::size_t size = framework::Utf8::Length(value);
            // Widened to 64 bits before the sign is turned, because the smallest int32 has no
            // positive counterpart in 32 bits.
            std::size_t target =
                static_cast<std::size_t>(width < 0 ? -static_cast<std::int64_t>(width) : width);
            if (size < target) {
                std::string pad(target - size, ' ');
                // A positive width pads on the left and a negative one on the right: "ab" gets
                // three blanks before it for 5, after it for -5. Longer values are never cut.
                value = width < 0 ? value + pad : pad + value;
            }
        }
        out += value;
        // Moves to the closing brace; the loop's own increment then steps past it.
        i = close;
    }
    return out;
}

std::string StringUtils::ReplaceTag(std::string_view input, std::string_view tag,
                                    std::string_view valueTag) {
    // Upholds the condition ReplaceAll depends on to finish.
    if (tag.empty()) throw std::invalid_argument("ReplaceTag: empty tag");
    return ReplaceAll(input, tag, valueTag);
}

}  // namespace WispEngine::Ultis
