#pragma once

#include <array>
#include <vector>

#include "platform/core/MemberRegistry.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/ui/TweenTrack.h"

// Tracks of the authored tween players that animate a value held in a member (field or
// property) of a scene object chosen by name, and write the same value into any number of
// further members. The members are those of the member registry; the kit's own types and the
// UI's transforms, graphics and canvas groups have theirs registered (RegisterKitMembers).
template <class V>
class ReflectionTween : public platform::ValueTrack<V> {
public:
    using Member = platform::MemberReference<V>;

    std::vector<Member> extraValue;

    ReflectionTween();

    // The main member's value; zero when its object or member is missing.
    V current() const override {
        V value{};
        if (!mainMember().Read(value)) return V{};
        return value;
    }
    // The main member first (when it exists), then each extra member that exists, in order.
    void SetCurrent(V value) override {
        mainMember().Write(value);
        for (const Member& extra : extraValue) extra.Write(value);
    }
    // From + (destination - from) x factor, unclamped.
    void Interpolate(float factor) override {
        SetCurrent(this->from + (this->to - this->from) * factor);
    }
    // The player's additive mode.
    static V Addictive(V a, V b) { return a + b; }

protected:
    virtual const Member& mainMember() const = 0;
};

class FloatReflectionTween final
    : public platform::TrackClone<FloatReflectionTween, ReflectionTween<float>> {
public:
    Member valueFloat;

protected:
    const Member& mainMember() const override { return valueFloat; }
};

class Vector2ReflectionTween final
    : public platform::TrackClone<Vector2ReflectionTween, ReflectionTween<platform::Vector2>> {
public:
    Member valueVector2;
    std::array<bool, 2> toggle{true, true};  // read by nothing

protected:
    const Member& mainMember() const override { return valueVector2; }
};

class Vector3ReflectionTween final
    : public platform::TrackClone<Vector3ReflectionTween, ReflectionTween<platform::Vector3>> {
public:
    Member valueVector3;
    std::array<bool, 3> toggle{true, true, true};  // read by nothing

protected:
    const Member& mainMember() const override { return valueVector3; }
};

class ColorReflectionTween final
    : public platform::TrackClone<ColorReflectionTween, ReflectionTween<platform::Color>> {
public:
    Member valueColor;
    std::array<bool, 2> toggle{true, true};  // read by nothing

protected:
    const Member& mainMember() const override { return valueColor; }
};

// Registers, once per process, the members the reflection tweens can address: transforms
// ("localPosition", "position", "localScale", "localEulerAngles"), UI rectangles
// ("anchoredPosition", "sizeDelta"), graphics ("color"), canvas groups ("alpha") and the
// kit's own value fields.
void RegisterKitMembers();

template <class V>
ReflectionTween<V>::ReflectionTween() {
    RegisterKitMembers();
}
