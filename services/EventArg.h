#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One element of an event's parameter array, which alternates names and values: a text, an
// integer, a real, a boolean, or nothing (a missing element).
class EventArg {
public:
    using Value =
        std::variant<std::monostate, std::string, std::int32_t, std::int64_t, float, double, bool>;

    EventArg() = default;
    EventArg(std::nullptr_t) {}
    EventArg(const char* text) {
        if (text) value_ = std::string(text);
    }
    EventArg(std::string text) : value_(std::move(text)) {}
    EventArg(std::string_view text) : value_(std::string(text)) {}
    EventArg(bool b) : value_(b) {}
    // Integers of 32 bits or fewer stay 32-bit; wider ones are 64-bit.
    template <std::integral I>
    requires(!std::same_as<I, bool>) EventArg(I v) {
        if constexpr (sizeof(I) < 4 || (sizeof(I) == 4 && std::is_signed_v<I>))
            value_ = static_cast<std::int32_t>(v);
        else
            value_ = static_cast<std::int64_t>(v);
    }
    EventArg(float v) : value_(v) {}
    EventArg(double v) : value_(v) {}

    const Value& value() const { return value_; }
    bool IsMissing() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsInteger() const {
        return std::holds_alternative<std::int32_t>(value_) ||
               std::holds_alternative<std::int64_t>(value_);
    }
    bool IsReal() const {
        return std::holds_alternative<float>(value_) || std::holds_alternative<double>(value_);
    }
    std::int64_t AsInteger() const;
    double AsReal() const;

    // Text as it is, numbers in their shortest decimal form ("." as the point), booleans as
    // "True"/"False", nothing as "".
    std::string Text() const;

private:
    Value value_;
};

using EventArgs = std::vector<EventArg>;
