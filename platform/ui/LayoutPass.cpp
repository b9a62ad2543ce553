#include "platform/ui/LayoutPass.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRuntime.h"

namespace platform {

namespace {

// The depth of the object below its scene root, or -1 when it is not at or below a root.
int DepthBelow(const Transform& t, const std::vector<Transform*>& roots) {
    int depth = 0;
    bool below = false;
    for (const Transform* p = &t; p; p = p->parent(), ++depth)
        if (!below)
            for (const Transform* r : roots)
                if (p == r) below = true;
    return below ? depth : -1;
}

int ComponentIndex(const Component& c) {
    const auto& all = c.gameObject().components();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == &c) return static_cast<int>(i);
    return 0;
}

}  // namespace

void LayoutPass::Run(RectTransform& root, bool force) {
    std::vector<Transform*> roots{&root};
    RunUnder(roots, force);
}

// Groups read only their own rect and their children; fitters only their own object. So
// the calculation needs children before parents and the placement parents before
// children, which depth order gives; objects at one depth do not depend on each other.
void LayoutPass::RunUnder(const std::vector<Transform*>& roots, bool force) {
    UiRuntime& ui = UiRuntime::Get();
    auto& placed = ui.placed_;
    placed.clear();
    for (const UiRuntime::LayoutEntry& e : ui.layoutComponents()) {
        auto* b = static_cast<Behaviour*>(e.component->ptr);
        if (!b || !b->isActiveAndEnabled() || !b->gameObject().activeInHierarchy()) continue;
        int depth = DepthBelow(b->transform(), roots);
        if (depth < 0) continue;
        placed.push_back({b, depth, e.fitter, ComponentIndex(*b)});
    }
    if (placed.empty()) return;

    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        if (a.depth != b.depth) return a.depth > b.depth;
        if (&a.component->gameObject() != &b.component->gameObject())
            return &a.component->gameObject() < &b.component->gameObject();
        return a.index < b.index;
    });
    for (const auto& p : placed) {
        if (p.fitter) continue;
        auto* g = static_cast<LayoutGroup*>(p.component);
        g->CalculateLayoutInputHorizontal();
        g->CalculateLayoutInputVertical();
    }

    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        if (&a.component->gameObject() != &b.component->gameObject())
            return &a.component->gameObject() < &b.component->gameObject();
        if (a.fitter != b.fitter) return a.fitter;
        return a.index < b.index;
    });
    std::vector<double>& signature = ui.signature_;
    for (const auto& p : placed) {
        if (p.fitter) {
            static_cast<ContentSizeFitter*>(p.component)->Fit();
            continue;
        }
        auto* g = static_cast<LayoutGroup*>(p.component);
        if (!force) {
            g->SignatureInto(signature);
            if (signature == g->placedSignature_) continue;
        }
        g->SetLayoutHorizontal();
        g->SetLayoutVertical();
        g->SignatureInto(g->placedSignature_);
    }
}

void LayoutPass::RunAll(bool force) {
    UiRuntime& ui = UiRuntime::Get();
    const std::vector<Transform*>& roots = ui.FitRootCanvases();
    ui.SyncWaiting(roots);
    RunUnder(roots, force);
}

}  // namespace platform
