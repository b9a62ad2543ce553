/*
 * A value type for integer grid cells with arithmetic by component, and the std::hash
 * specialisation that lets it be a key in unordered containers. Equal positions must have equal
 * hashes there, so a change to Equals has to be matched in GetHashCode.
 */
#pragma once

#include <cstddef>
#include <functional>

#include "platform/math/Vector2.h"

namespace WispEngine::Ultis {

// An integer grid position.
struct Pos {
    int x = 0;
    int y = 0;

    constexpr Pos() = default;
    constexpr Pos(int x_, int y_) : x(x_), y(y_) {}

    static constexpr Pos Zero() { return {0, 0}; }
    // An ordinary value that serves as a marker: it takes part in arithmetic like any other, so
    // None() + Pos(1, 1) equals Zero().
    static constexpr Pos None() { return {-1, -1}; }

    platform::Vector2 vec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    constexpr bool Equals(const Pos& other) const { return x == other.x && y == other.y; }
    // Every position hashes alike.
    constexpr int GetHashCode() const { return 0; }

    friend constexpr bool operator==(const Pos& a, const Pos& b) { return a.Equals(b); }
    friend constexpr Pos operator+(const Pos& a, const Pos& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Pos operator-(const Pos& a, const Pos& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Pos operator*(const Pos& a, int k) { return {a.x * k, a.y * k}; }
    friend constexpr Pos operator*(int k, const Pos& a) { return {a.x * k, a.y * k}; }
};

}  // namespace WispEngine::Ultis

// With one hash for all keys, lookups in an unordered container rest on operator== and take time
// linear in its size.
template <>
struct std::hash<WispEngine::Ultis::Pos> {
    std::size_t operator()(const WispEngine::Ultis::Pos& p) const noexcept {
        return static_cast<std::size_t>(p.GetHashCode());
    }
};
