#pragma once

#include "platform/math/Vector3.h"

namespace WispEngine::Ultis::detail {

// The arc shared by paraboldDraw (lift straight up) and SampleParabola (lift across the line).
platform::Vector3 ArcPoint(platform::Vector3 start, platform::Vector3 end, float height, float t,
                           bool acrossTravel);

}  // namespace WispEngine::Ultis::detail
