#pragma once

// The bytes of one fuzz input, taken from the front: a selector, then the rest as text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size)
        : text_(reinterpret_cast<const char*>(data), size) {}

    // The next byte (0 when none is left).
    uint8_t Byte() {
        if (text_.empty()) return 0;
        const auto b = static_cast<uint8_t>(text_.front());
        text_.remove_prefix(1);
        return b;
    }
    // Up to the next '\n' (or the end), without it.
    std::string_view Line() {
        const size_t end = text_.find('\n');
        const std::string_view line = text_.substr(0, end);
        text_.remove_prefix(end == std::string_view::npos ? text_.size() : end + 1);
        return line;
    }
    bool Empty() const { return text_.empty(); }
    std::string_view Rest() const { return text_; }

private:
    std::string_view text_;
};
