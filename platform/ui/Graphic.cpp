/*
 * Lookups start from the graphic's own object each time and nothing is cached, so reparenting or a
 * changed group alpha shows at the next call.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace platform {

Canvas* Graphic::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

RectTransform* Graphic::rectTransform() const {
    return AsRect(transform());
}

float Graphic::visibleAlpha() const {
    return color_.a * CanvasGroupAlpha(gameObject());
}

}  // namespace platform
