/*
 * Keeps the list of canvases and derives from it the drawing order and the roots for the late
 * pass. SortedCanvases orders the canvases that sort on their own, and GraphicsBackToFront walks
 * the objects below each in turn. LatePass fits the roots first, because the rect sync and the
 * layout pass both work on the roots that it returns. Rects and layout components are held by
 * handle, so an entry whose object is gone can be recognised and dropped.
 */
#include "platform/ui/UiRuntime.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/RectTransform.h"

namespace platform {

UiRuntime::UiRuntime() {
    Engine& e = Engine::Current();
    e.AddSystem(FramePhase::Input, [this] { events.Process(); });
    e.AddSystem(FramePhase::Late, [this] { LatePass(); });
}

UiRuntime& UiRuntime::Get() {
    return Engine::Current().Extension<UiRuntime>();
}

void UiRuntime::Register(Canvas& canvas) {
    for (auto& c : canvases_)
        if (c.get() == &canvas) return;
    canvases_.emplace_back(&canvas);
}

void UiRuntime::Unregister(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

namespace {

// Position of an object in the loaded scenes: scene, root index, sibling indices.
std::vector<int> HierarchyKey(const GameObject& go) {
    // Collected from the object up and then reversed. The third child of the second root in the
    // first scene gets {0, 1, 2}. A parent's key is a prefix of its child's and so compares less,
    // which puts the parent behind.
    std::vector<int> key;
    for (const Transform* t = &go.transform(); t; t = t->parent())
        key.push_back(t->GetSiblingIndex());
    auto scenes = Engine::Current().loadedScenes();
    auto it = std::find(scenes.begin(), scenes.end(), go.scene());
    key.push_back(static_cast<int>(it - scenes.begin()));
    std::reverse(key.begin(), key.end());
    return key;
}

void CollectGraphics(GameObject& go, Canvas& owner, std::vector<Graphic*>& out) {
    if (!go.activeInHierarchy()) return;
    // The owner may override sorting itself, so it is exempt; a nested canvas that doesn't
    // override is walked as part of its owner.
    if (auto* c = go.GetComponent<Canvas>();
        c && c != &owner && c->isActiveAndEnabled() && c->overrideSorting)
        return;  // sorts on its own
    // An object's own graphics go in before its children's, so children are drawn over their
    // parent.
    for (auto& comp : go.components())
        if (auto* g = dynamic_cast<Graphic*>(comp.get()); g && g->isActiveAndEnabled())
            out.push_back(g);
    Transform& t = go.transform();
    for (int i = 0; i < t.childCount(); ++i)
        CollectGraphics(t.GetChild(i)->gameObject(), owner, out);
}

}  // namespace

std::vector<Canvas*> UiRuntime::SortedCanvases() {
    struct Entry {
        Canvas* canvas;
        int modeRank;
        int order;
        std::vector<int> key;
    };
    std::vector<Entry> entries;
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    for (auto& ref : canvases_) {
        Canvas* c = ref.get();
        if (!c->isActiveAndEnabled()) continue;
        bool root = c->isRootCanvas();
        if (!root && !c->overrideSorting) continue;
        Canvas* top = root ? c : c->rootCanvas();
        // Overlay canvases come after all others whatever their sorting order: an overlay at -5
        // still draws over a camera canvas at 100. A nested canvas takes the mode of its root.
        int rank = top->renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0;
        entries.push_back({c, rank, c->sortingOrder, HierarchyKey(c->gameObject())});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.modeRank != b.modeRank) return a.modeRank < b.modeRank;
        if (a.order != b.order) return a.order < b.order;
        return a.key < b.key;
    });
    std::vector<Canvas*> out;
    for (auto& e : entries) out.push_back(e.canvas);
    return out;
}

std::vector<Graphic*> UiRuntime::GraphicsBackToFront() {
    std::vector<Graphic*> out;
    for (Canvas* c : SortedCanvases()) CollectGraphics(c->gameObject(), *c, out);
    return out;
}

// The result refers to roots_, which the next call refills.
const std::vector<Transform*>& UiRuntime::FitRootCanvases() {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    roots_.clear();
    for (size_t i = 0; i < canvases_.size(); ++i) {
        Canvas* c = canvases_[i].get();
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        c->UpdateRootRect();
        if (RectTransform* rt = c->rectTransform()) roots_.push_back(rt);
    }
    return roots_;
}

void UiRuntime::LatePass() {
    const std::vector<Transform*>& roots = FitRootCanvases();
    SyncWaiting(roots);
    LayoutPass::RunUnder(roots, false);
}

void UiRuntime::QueueSync(RectTransform& rect) {
    waiting_.push_back(rect.handle());
}

namespace {
bool Below(const Transform& t, const std::vector<Transform*>& roots) {
    for (const Transform* p = &t; p; p = p->parent())
        for (const Transform* r : roots)
            if (p == r) return true;
    return false;
}
}  // namespace

// Kept entries are moved down over the finished ones: if those at 0 and 3 of five stay, they end
// in slots 0 and 1 and the list shrinks to 2. The size is read anew each round, so rects queued by
// a Sync are handled in the same pass.
void UiRuntime::SyncWaiting(const std::vector<Transform*>& roots) {
    size_t keep = 0;
    for (size_t i = 0; i < waiting_.size(); ++i) {
        Object* o = waiting_[i]->ptr;
        auto* r = o ? static_cast<RectTransform*>(o) : nullptr;
        if (!r || !r->syncPending()) continue;
        if (Below(*r, roots)) {
            r->Sync();
            continue;
        }
        if (keep != i) waiting_[keep] = std::move(waiting_[i]);
        ++keep;
    }
    waiting_.resize(keep);
}

void UiRuntime::AddLayout(Behaviour& component, bool fitter) {
    layout_.push_back({component.handle(), fitter});
    // The new version tells holders of an order built from layout_ that it is out of date.
    ++layoutVersion_;
}

void UiRuntime::RemoveLayout(Behaviour& component) {
    std::erase_if(layout_, [&](const LayoutEntry& e) {
        return !e.component->ptr || e.component->ptr == &component;
    });
    ++layoutVersion_;
}

}  // namespace platform
