#pragma once

#include "platform/core/Component.h"

namespace platform {

class RectTransform;

// Overrides the sizes a layout group reads for this object; a negative value means
// "not set". With ignoreLayout the object is left out of its parent's layout.
class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};

struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

namespace LayoutUtility {

// The sizes of a UI object along an axis (0 horizontal, 1 vertical): from its layout
// element where set, else from its layout group (the space its children need), else from
// its graphic (an image's sprite); the preferred size falls back to the current size.
LayoutSizes GetLayoutSizes(RectTransform& rect, int axis);
inline float GetMinSize(RectTransform& rect, int axis) {
    return GetLayoutSizes(rect, axis).min;
}
inline float GetPreferredSize(RectTransform& rect, int axis) {
    return GetLayoutSizes(rect, axis).preferred;
}
inline float GetFlexibleSize(RectTransform& rect, int axis) {
    return GetLayoutSizes(rect, axis).flexible;
}
bool IgnoresLayout(RectTransform& rect);

}  // namespace LayoutUtility

}  // namespace platform
