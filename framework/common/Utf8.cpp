/*
 * Splits UTF-8 text into characters. Length, Prefix and Chars all advance by CharSize, so they
 * agree on every border, and since it returns at least 1 their loops end. The index passed to
 * CharSize must lie inside the text.
 */
#include "framework/common/Utf8.h"

namespace framework {

std::size_t Utf8::CharSize(std::string_view text, std::size_t i) {
    auto byte = static_cast<unsigned char>(text[i]);
    std::size_t size = 1;
    // 0xC0, 0xC1 and bytes from 0xF5 up never occur in valid UTF-8, so they stay at size 1, as do
    // stray continuation bytes.
    if (byte >= 0xC2 && byte < 0xE0)
        size = 2;
    else if (byte >= 0xE0 && byte < 0xF0)
        size = 3;
    else if (byte >= 0xF0 && byte < 0xF5)
        size = 4;
    if (size == 1) return 1;
    // A sequence cut off by the end counts byte by byte: E2 82 alone is two characters.
    if (i + size > text.size()) return 1;
    for (std::size_t k = 1; k < size; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    return size;
}

std::size_t Utf8::Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); i += CharSize(text, i)) ++count;
    return count;
}

std::string_view Utf8::Prefix(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t n = 0; n < count && i < text.size(); ++n) i += CharSize(text, i);
    return text.substr(0, i);
}

// The pieces are views into the given text, which must outlive them.
std::vector<std::string_view> Utf8::Chars(std::string_view text) {
    std::vector<std::string_view> out;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = CharSize(text, i);
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace framework
