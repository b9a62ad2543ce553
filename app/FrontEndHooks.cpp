#include "app/FrontEndHooks.h"

#include <cstdio>

#include "platform/core/Clock.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRuntime.h"

namespace tallyfold {

using namespace platform;

std::vector<ScreenEntry> DefaultScreens() {
    std::vector<ScreenEntry> out;
    auto canvases = UiRuntime::Get().SortedCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* c = *it;
        if (!c->isRootCanvas()) continue;
        Transform& t = c->transform();
        for (int i = t.childCount() - 1; i >= 0; --i) {
            GameObject& child = t.GetChild(i)->gameObject();
            if (child.activeInHierarchy()) out.push_back({child.name(), &child});
        }
    }
    return out;
}

StateLines DefaultState() {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", Time::timeAsDouble());
    return {{"time", time},
            {"frame", std::to_string(Time::frameCount())},
            {"clock", Clock::Now().ToIsoString()}};
}

bool LabelVisible(GameObject& go) {
    auto* text = go.GetComponent<Text>();
    if (!text || !text->isActiveAndEnabled() || text->text().empty()) return false;
    if (text->visibleAlpha() <= 0) return false;
    RectTransform* rt = AsRect(go);
    return !rt || !IsClippedOut(*rt);
}

bool ButtonShown(GameObject& go) {
    auto* button = go.GetComponent<platform::Button>();
    if (!button || !button->isActiveAndEnabled()) return false;
    RectTransform* rt = AsRect(go);
    return !rt || !IsClippedOut(*rt);
}

namespace {
void Walk(GameObject& go, ScreenReport::Dialog& d) {
    if (!go.activeInHierarchy()) return;
    if (LabelVisible(go)) d.labels.push_back(go.GetComponent<Text>()->text());
    if (ButtonShown(go))
        d.buttons.push_back({go.name(), go.GetComponent<platform::Button>()->IsInteractable()});
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i) Walk(t.GetChild(i)->gameObject(), d);
}
}  // namespace

ScreenReport BuildScreenReport(const FrontEndHooks& hooks) {
    ScreenReport r;
    if (hooks.screens) {
        for (auto& s : hooks.screens()) {
            if (!s.root) continue;
            ScreenReport::Dialog d;
            d.name = s.name;
            Walk(*s.root, d);
            r.dialogs.push_back(std::move(d));
        }
    }
    for (auto& t : AllTappables(hooks)) r.tappables.push_back(t.name);
    for (auto& provider : hooks.notices)
        if (provider)
            for (auto& n : provider()) r.notices.push_back(n);
    return r;
}

StateLines BuildState(const FrontEndHooks& hooks) {
    StateLines out;
    for (auto& provider : hooks.state)
        if (provider)
            for (auto& line : provider()) out.push_back(line);
    return out;
}

std::vector<TappableEntry> AllTappables(const FrontEndHooks& hooks) {
    std::vector<TappableEntry> out;
    for (auto& provider : hooks.tappables)
        if (provider)
            for (auto& t : provider()) out.push_back(t);
    return out;
}

}  // namespace tallyfold
