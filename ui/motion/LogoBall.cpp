/*
 * Recomputes the position from the stored start position each frame, so offsets never accumulate;
 * Start must have recorded it first.
 */
#include "ui/motion/LogoBall.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

using platform::Mathf;

void LogoBall::Start() {
    originalPosition = transform().localPosition();
}

void LogoBall::Update() {
    const float x = platform::Time::time() * speed + offset * Mathf::PI;
    const float p = Mathf::PerlinNoise(x, offset);
    // Same time coordinate but another row of the noise (50 instead of 5 by default), so x and y
    // move differently.
    const float q = Mathf::PerlinNoise(x, offset * 10.0f);
    const float k = distance * 1.25f;
    transform().SetLocalPosition(originalPosition + platform::Vector3((q - distance * 0.5f) * k,
                                                                      (p - distance * 0.5f) * k,
                                                                      0.0f));
}
