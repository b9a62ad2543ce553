/*
 * Carries the reads and writes of the position and alpha tracks to their targets, so that
 * ValueTrack can blend the values without knowing the object.
 */
#include "platform/ui/TweenTracks.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace platform {

Vector3 PositionTrack::current() const {
    Transform* t = target.get();
    if (!t) return {};
    return world ? t->position() : t->localPosition();
}

void PositionTrack::SetCurrent(Vector3 v) {
    Transform* t = target.get();
    if (!t) return;
    if (world)
        t->SetPosition(v);
    else
        t->SetLocalPosition(v);
}

// A canvas group is tried first, then a graphic; a target of another type reads 0, like a missing
// one.
float AlphaTrack::current() const {
    Component* c = target.get();
    if (auto* group = dynamic_cast<CanvasGroup*>(c)) return group->alpha;
    if (auto* graphic = dynamic_cast<Graphic*>(c)) return graphic->color().a;
    return 0;
}

void AlphaTrack::SetCurrent(float v) {
    Component* c = target.get();
    if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
        group->alpha = v;
    } else if (auto* graphic = dynamic_cast<Graphic*>(c)) {
        // The colour is set as a whole, so the current one is read back to keep its red, green and
        // blue.
        Color color = graphic->color();
        color.a = v;
        graphic->SetColor(color);
    }
}

}  // namespace platform
