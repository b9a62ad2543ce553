#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/TweenOptions.h"

namespace platform {

// Per-engine defaults, read when a tween is created.
struct TweenSettings {
    Ease defaultEase = Ease::OutQuad;
    EaseParams defaultEaseParams;
    LoopType defaultLoopType = LoopType::Restart;
    bool defaultAutoKill = true;          // killed when complete
    bool defaultIgnoreTimeScale = false;  // unscaled time for new tweens
};

}  // namespace platform
