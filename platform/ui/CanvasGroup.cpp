#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"

namespace platform {

namespace {
// Calls fn on each enabled group from the object upwards until it returns false or a
// group ignores its parents.
template <class F>
void WalkGroups(const GameObject& go, F fn) {
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!fn(*g)) return;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroupAlpha(const GameObject& go) {
    float a = 1;
    WalkGroups(go, [&](CanvasGroup& g) {
        a *= Mathf::Clamp01(g.alpha);
        return true;
    });
    return a;
}

bool CanvasGroupsAllowRaycast(const GameObject& go) {
    bool ok = true;
    WalkGroups(go, [&](CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

bool CanvasGroupsAllowInteraction(const GameObject& go) {
    bool ok = true;
    WalkGroups(go, [&](CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

}  // namespace platform
