#pragma once

#include <stdexcept>

// The members the float-component math types share, written once. A type V lists its
// components in index order as `using Components = ComponentList<&V::x, ...>` and names
// itself in `kIndexError`; every operation here works on the components one at a time, in
// that order, with the arithmetic each type used to write out by hand.
namespace platform {

template <auto... Members>
struct ComponentList {};

// Calls op(member pointer) for each component of V, in index order.
template <class V, class Op, auto... Members>
constexpr void ForEachComponent(Op op, ComponentList<Members...>) {
    (op(Members), ...);
}
template <class V, class Op>
constexpr void ForEachComponent(Op op) {
    ForEachComponent<V>(op, typename V::Components{});
}

// Indexing by component number: Vector2/3/4, Quaternion and Color.
template <class V>
struct IndexedComponents {
    // Throws std::out_of_range outside 0..count-1.
    constexpr float& operator[](int i) {
        return At(static_cast<V&>(*this), i, typename V::Components{});
    }
    constexpr float operator[](int i) const { return const_cast<IndexedComponents&>(*this)[i]; }

private:
    template <auto... Members>
    static constexpr float& At(V& v, int i, ComponentList<Members...>) {
        constexpr float V::*members[] = {Members...};
        if (i < 0 || i >= static_cast<int>(sizeof...(Members)))
            throw std::out_of_range(V::kIndexError);
        return v.*members[i];
    }
};

// Component-wise sums, differences and scaling: the vectors and Color.
template <class V>
struct ComponentArithmetic : IndexedComponents<V> {
    friend constexpr V operator+(const V& a, const V& b) {
        V r;
        ForEachComponent<V>([&](auto m) { r.*m = a.*m + b.*m; });
        return r;
    }
    friend constexpr V operator-(const V& a, const V& b) {
        V r;
        ForEachComponent<V>([&](auto m) { r.*m = a.*m - b.*m; });
        return r;
    }
    friend constexpr V operator*(const V& a, float d) {
        V r;
        ForEachComponent<V>([&](auto m) { r.*m = a.*m * d; });
        return r;
    }
    friend constexpr V operator*(float d, const V& a) { return a * d; }
    friend constexpr V operator/(const V& a, float d) {
        V r;
        ForEachComponent<V>([&](auto m) { r.*m = a.*m / d; });
        return r;
    }
};

// What Vector2, Vector3 and Vector4 add: signs, compound operators and equality within a
// tolerance.
template <class V>
struct VectorComponents : ComponentArithmetic<V> {
    // Squared distance below which two vectors compare equal.
    static constexpr float kEqualSqrDistance = 9.99999944e-11f;
    // Magnitude at or below which Normalize gives zero.
    static constexpr float kNormalizeEpsilon = 1e-5f;

    friend constexpr V operator-(const V& a) {
        V r;
        ForEachComponent<V>([&](auto m) { r.*m = -(a.*m); });
        return r;
    }
    friend constexpr V operator+(const V& a) { return a; }

    // Through the free operators, which the compiler pairs into packed adds and products.
    constexpr V& operator+=(const V& o) { return Self() = Self() + o; }
    constexpr V& operator-=(const V& o) { return Self() = Self() - o; }
    constexpr V& operator*=(float d) { return Self() = Self() * d; }
    constexpr V& operator/=(float d) { return Self() = Self() / d; }

    friend constexpr bool operator==(const V& a, const V& b) {
        return (a - b).sqrMagnitude() < kEqualSqrDistance;
    }
    friend constexpr bool operator!=(const V& a, const V& b) { return !(a == b); }

private:
    constexpr V& Self() { return static_cast<V&>(*this); }
};

}  // namespace platform
