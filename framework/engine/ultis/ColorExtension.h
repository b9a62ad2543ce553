/*
 * Conversions between colours, floats and vectors; arguments are taken by value, so the caller's
 * colour stays as it was and the result must be used.
 */
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace WispEngine::Ultis {

struct ColorExtension {
    static platform::Color setAlpha(platform::Color color, float a) {
        color.a = a;
        return color;
    }
    static platform::Color converFloatToColorA(float v) { return {0.0f, 0.0f, 0.0f, v}; }
    static platform::Vector3 convertColortoVector3(platform::Color v) { return {v.r, v.g, v.b}; }
    // Red, green and blue come from vec; only the alpha of v is kept.
    static platform::Color coppyFromVector3(platform::Color v, platform::Vector3 vec) {
        return {vec.x, vec.y, vec.z, v.a};
    }
};

}  // namespace WispEngine::Ultis
