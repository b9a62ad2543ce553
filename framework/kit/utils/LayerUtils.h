#pragma once

#include "platform/math/Vector3.h"

namespace Brask::Utils {

// A drawing order from height: the lower an object stands, the later it is drawn.
class LayerUtils {
public:
    static constexpr int sortingOrderDefault = 5000;

    // (baseSortingOrder - position.y) truncated toward zero, plus offset.
    static int GetSortingOrder(platform::Vector3 position, int offset,
                               int baseSortingOrder = sortingOrderDefault) {
        return static_cast<int>(static_cast<float>(baseSortingOrder) - position.y) + offset;
    }
};

}  // namespace Brask::Utils
