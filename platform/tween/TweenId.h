#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace platform {

class Object;

// A tag that groups tweens for kill, complete, pause and play: a number, a text, or
// an engine object (kept by instance id, so it never dangles).
class TweenId {
public:
    enum class Kind : uint8_t { None, Number, Text, Object };

    TweenId() = default;
    TweenId(int64_t number) : kind_(Kind::Number), number_(number) {}         // NOLINT
    TweenId(int number) : TweenId(static_cast<int64_t>(number)) {}            // NOLINT
    TweenId(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}  // NOLINT
    TweenId(const char* text) : TweenId(std::string(text)) {}                 // NOLINT
    static TweenId Of(const Object& object);

    Kind kind() const { return kind_; }
    bool empty() const { return kind_ == Kind::None; }
    bool Is(const Object& object) const;

    friend bool operator==(const TweenId& a, const TweenId& b) {
        return a.kind_ == b.kind_ && a.number_ == b.number_ && a.text_ == b.text_;
    }

private:
    Kind kind_ = Kind::None;
    int64_t number_ = 0;
    std::string text_;
};

}  // namespace platform
