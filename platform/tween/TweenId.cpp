/*
 * Turns an engine object into a tween tag and matches it by instance id, without keeping a
 * pointer.
 */
#include "platform/tween/TweenId.h"

#include "platform/core/Object.h"

namespace platform {

TweenId TweenId::Of(const Object& object) {
    TweenId id;
    id.kind_ = Kind::Object;
    id.number_ = object.GetInstanceID();
    return id;
}

bool TweenId::Is(const Object& object) const {
    return kind_ == Kind::Object && number_ == object.GetInstanceID();
}

}  // namespace platform
