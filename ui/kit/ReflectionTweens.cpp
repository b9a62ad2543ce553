/*
 * Fills the member registry with name-to-accessor entries, so that a reflection tween can read and
 * write a member it knows only by name. The tween template's constructor calls RegisterKitMembers,
 * so the entries are in place before a track is first evaluated.
 */
#include "ui/kit/ReflectionTweens.h"

#include <mutex>

#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "ui/kit/StreakAnimation.h"
#include "ui/kit/UICircularLayoutGroupUI.h"

using namespace platform;

void RegisterKitMembers() {
    // Each reflection tween constructed comes through here. The first call registers, later ones
    // return at once, and a concurrent caller waits until the registration is finished, so none
    // goes on with a half-filled registry.
    static std::once_flag once;
    std::call_once(once, [] {
        using M = MemberRegistry;
        // These values sit behind getters and setters, so each entry pairs two lambdas and a
        // tween's write goes through the setter.
        M::Property<Transform, Vector3>(
            "localPosition", [](const Transform& t) { return t.localPosition(); },
            [](Transform& t, Vector3 v) { t.SetLocalPosition(v); });
        M::Property<Transform, Vector3>(
            "position", [](const Transform& t) { return t.position(); },
            [](Transform& t, Vector3 v) { t.SetPosition(v); });
        M::Property<Transform, Vector3>(
            "localScale", [](const Transform& t) { return t.localScale(); },
            [](Transform& t, Vector3 v) { t.SetLocalScale(v); });
        M::Property<Transform, Vector3>(
            "localEulerAngles", [](const Transform& t) { return t.localEulerAngles(); },
            [](Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); });
        M::Property<RectTransform, Vector2>(
            "anchoredPosition", [](const RectTransform& t) { return t.anchoredPosition(); },
            [](RectTransform& t, Vector2 v) { t.SetAnchoredPosition(v); });
        M::Property<RectTransform, Vector2>(
            "sizeDelta", [](const RectTransform& t) { return t.sizeDelta(); },
            [](RectTransform& t, Vector2 v) { t.SetSizeDelta(v); });
        M::Property<Graphic, Color>(
            "color", [](const Graphic& g) { return g.color(); },
            [](Graphic& g, Color c) { g.SetColor(c); });
        // Plain data members need no lambdas: the member pointer serves both reading and writing.
        M::Field("alpha", &CanvasGroup::alpha);
        M::Field("_startScale", &StreakAnimation::_startScale);
        M::Field("_endScale", &StreakAnimation::_endScale);
        M::Field("_duration", &StreakAnimation::_duration);
        // Same name as the entry above, but the member pointer carries a different owner type.
        M::Field("_duration", &TextFading::_duration);
        M::Field("_color", &TextFading::_color);
        M::Field("_colorEnd", &TextFading::_colorEnd);
        // A new childRadius or containerPadding reaches radiusPadded only when CalculateLayout
        // runs again.
        M::Field("childRadius", &UICircularLayoutGroupUI::childRadius);
        M::Field("containerPadding", &UICircularLayoutGroupUI::containerPadding);
    });
}
