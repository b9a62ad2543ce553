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

Vector2 AnchoredPositionTrack::current() const {
    RectTransform* t = target.get();
    return t ? t->anchoredPosition() : Vector2{};
}

void AnchoredPositionTrack::SetCurrent(Vector2 v) {
    if (RectTransform* t = target.get()) t->SetAnchoredPosition(v);
}

Vector2 SizeDeltaTrack::current() const {
    RectTransform* t = target.get();
    return t ? t->sizeDelta() : Vector2{};
}

void SizeDeltaTrack::SetCurrent(Vector2 v) {
    if (RectTransform* t = target.get()) t->SetSizeDelta(v);
}

Vector3 ScaleTrack::current() const {
    Transform* t = target.get();
    return t ? t->localScale() : Vector3{};
}

void ScaleTrack::SetCurrent(Vector3 v) {
    if (Transform* t = target.get()) t->SetLocalScale(v);
}

Vector3 RotationTrack::current() const {
    Transform* t = target.get();
    return t ? t->localEulerAngles() : Vector3{};
}

void RotationTrack::SetCurrent(Vector3 euler) {
    if (Transform* t = target.get()) t->SetLocalEulerAngles(euler);
}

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
        Color color = graphic->color();
        color.a = v;
        graphic->SetColor(color);
    }
}

Color ColorTrack::current() const {
    Graphic* g = target.get();
    return g ? g->color() : Color{};
}

void ColorTrack::SetCurrent(Color v) {
    if (Graphic* g = target.get()) g->SetColor(v);
}

}  // namespace platform
