#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace platform {

// A value, or the message of why there is none. Never throws.
template <class T>
class JsonResult {
public:
    JsonResult(T value) : value_(std::move(value)) {}  // NOLINT: implicit by design
    static JsonResult Failure(std::string message) {
        JsonResult r;
        r.error_ = std::move(message);
        return r;
    }

    bool HasValue() const { return value_.has_value(); }
    explicit operator bool() const { return HasValue(); }

    // Only when HasValue().
    const T& Value() const& {
        assert(value_);
        return *value_;
    }
    T& Value() & {
        assert(value_);
        return *value_;
    }
    T&& Value() && {
        assert(value_);
        return std::move(*value_);
    }
    T ValueOr(T fallback) const& { return value_ ? *value_ : std::move(fallback); }
    T ValueOr(T fallback) && { return value_ ? std::move(*value_) : std::move(fallback); }

    // Empty when there is a value.
    const std::string& Error() const { return error_; }

private:
    JsonResult() = default;

    std::optional<T> value_;
    std::string error_;
};

}  // namespace platform
