#pragma once

#include <cstdint>

namespace platform {

// The current engine's frame time. Scaled values follow the time scale.
class Time {
public:
    static float deltaTime();  // the fixed step inside fixed-step hooks
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float dt);
    static int64_t frameCount();
};

}  // namespace platform
