/*
 * Runs layout for the groups and fitters under given roots. RunUnder keeps a sorted order of them
 * in UiRuntime and rebuilds it when the roots, the hierarchy or the set of layout components
 * change. Each run then filters out inactive components, calculates the groups' needs from the
 * deepest up, and places from the top down, so a parent has sized its children before they place
 * their own. Groups whose signature is unchanged are skipped unless the run is forced.
 */
#include "platform/ui/LayoutPass.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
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
    // The walk goes on past a matching root to the top of the hierarchy, so depths under different
    // roots share one scale; a topmost object has depth 1.
    int depth = 0;
    bool below = false;
    for (const Transform* p = &t; p; p = p->parent(), ++depth)
        if (!below)
            for (const Transform* r : roots)
                if (p == r) below = true;
    return below ? depth : -1;
}

// The position in the object's component list, used to give components of one object a fixed
// order.
int ComponentIndex(const Component& c) {
    const auto& all = c.gameObject().components();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].get() == &c) return static_cast<int>(i);
    return 0;
}

}  // namespace

void LayoutPass::Run(RectTransform& root, bool force) {
    // UiRuntime holds a single cached order, so a run with other roots than the last one sorts
    // again.
    std::vector<Transform*> roots{&root};
    RunUnder(roots, force);
}

// Groups read only their own rect and their children; fitters only their own object. So
// the calculation needs children before parents and the placement parents before
// children, which depth order gives; objects at one depth do not depend on each other.
void LayoutPass::RunUnder(const std::vector<Transform*>& roots, bool force) {
    UiRuntime& ui = UiRuntime::Get();
    UiRuntime::Order& order = ui.order_;
    const uint64_t hierarchy = Engine::Current().hierarchyVersion();
    if (!order.valid || order.roots != roots || order.hierarchyVersion != hierarchy ||
        order.layoutVersion != ui.layoutVersion_) {
        auto& placed = ui.placed_;
        placed.clear();
        for (const UiRuntime::LayoutEntry& e : ui.layoutComponents()) {
            auto* b = static_cast<Behaviour*>(e.component->ptr);
            // The order keeps handles, not pointers, so a component that is gone shows as null
            // here and in the filter below.
            if (!b) continue;
            int depth = DepthBelow(b->transform(), roots);
            if (depth < 0) continue;
            placed.push_back({b, depth, e.fitter, ComponentIndex(*b)});
        }
        auto keep = [&](std::vector<UiRuntime::LayoutEntry>& out) {
            out.clear();
            for (const auto& p : placed) out.push_back({p.component->handle(), p.fitter});
        };
        std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
            // Deepest first. Comparing addresses gives objects at one depth an arbitrary order but
            // keeps the components of each together.
            if (a.depth != b.depth) return a.depth > b.depth;
            if (&a.component->gameObject() != &b.component->gameObject())
                return &a.component->gameObject() < &b.component->gameObject();
            return a.index < b.index;
        });
        keep(order.bottomUp);
        std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
            if (a.depth != b.depth) return a.depth < b.depth;
            if (&a.component->gameObject() != &b.component->gameObject())
                return &a.component->gameObject() < &b.component->gameObject();
            // On one object the fitter goes before the group, so the group places its children in
            // the size the fitter has just set.
            if (a.fitter != b.fitter) return a.fitter;
            return a.index < b.index;
        });
        keep(order.topDown);
        order.roots = roots;
        order.hierarchyVersion = hierarchy;
        order.layoutVersion = ui.layoutVersion_;
        order.valid = true;
    }

    // The components that take part are those active now, as the pass begins.
    auto active = [](const std::vector<UiRuntime::LayoutEntry>& from,
                     std::vector<UiRuntime::Placed>& out) {
        out.clear();
        for (const UiRuntime::LayoutEntry& e : from) {
            auto* b = static_cast<Behaviour*>(e.component->ptr);
            if (b && b->isActiveAndEnabled() && b->gameObject().activeInHierarchy())
                out.push_back({b, 0, e.fitter, 0});
        }
    };
    // Both lists are filled before any layout work, so a change of active state during the pass
    // does not alter who takes part. placed_ was scratch space for the sorting and is reused here.
    active(order.bottomUp, ui.placed_);
    active(order.topDown, ui.placing_);
    if (ui.placed_.empty()) return;

    for (const auto& p : ui.placed_) {
        if (p.fitter) continue;
        auto* g = static_cast<LayoutGroup*>(p.component);
        // Horizontal first, since it collects the children the vertical calculation reads. Child
        // groups are done by now, so GetLayoutSizes finds their new totals.
        g->CalculateLayoutInputHorizontal();
        g->CalculateLayoutInputVertical();
    }
    std::vector<double>& signature = ui.signature_;
    for (const auto& p : ui.placing_) {
        if (p.fitter) {
            static_cast<ContentSizeFitter*>(p.component)->Fit();
            continue;
        }
        auto* g = static_cast<LayoutGroup*>(p.component);
        if (!force) {
            // Taken after the parents have placed this group, so a size they changed shows up
            // here. A new group has an empty stored signature, which differs once it has a rect.
            g->SignatureInto(signature);
            if (signature == g->placedSignature_) continue;
        }
        g->SetLayoutHorizontal();
        g->SetLayoutVertical();
        // Stored after placing, because placing can itself change the children's anchors and
        // sizes; an earlier signature would differ in the next pass and cause another placement.
        g->SignatureInto(g->placedSignature_);
    }
}

void LayoutPass::RunAll(bool force) {
    UiRuntime& ui = UiRuntime::Get();
    // The root canvases are fitted first, because the groups below them measure against the
    // resulting rects.
    const std::vector<Transform*>& roots = ui.FitRootCanvases();
    ui.SyncWaiting(roots);
    RunUnder(roots, force);
}

}  // namespace platform
