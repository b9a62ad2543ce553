#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"

namespace platform {

// The live instances of a component type in one engine, in creation order. Components add
// themselves when made (also as copies) and leave when destroyed. A type that needs a
// per-frame system defines `static void StartSystem(Registry<T>&)`, called once per engine.
template <class T>
struct Registry {
    std::vector<T*> items;

    Registry() {
        if constexpr (requires(Registry<T> & r) { T::StartSystem(r); }) T::StartSystem(*this);
    }

    static Registry* TryCurrent() {
        Engine* e = Engine::TryCurrent();
        return e ? &e->Extension<Registry<T>>() : nullptr;
    }
    static Registry& Current() { return Engine::Current().Extension<Registry<T>>(); }

    void Add(T* t) { items.push_back(t); }
    void Remove(T* t) {
        auto it = std::find(items.begin(), items.end(), t);
        if (it != items.end()) items.erase(it);
    }
    // Handles to the items, safe to keep while hooks run.
    std::vector<Ref<T>> Snapshot() const { return {items.begin(), items.end()}; }
    // A per-frame system's pass: `fn` runs on each item active and enabled as the pass
    // begins that still is when its turn comes. Most instances of a scene wait in hidden
    // screens, and a handle costs more than the check; one switched on during the pass joins
    // it the next frame. The handles sit in a buffer kept from pass to pass.
    template <class Fn>
    void ForEachActive(Fn&& fn) {
        std::vector<Ref<T>> nested;
        struct Pass {
            Registry& r;
            std::vector<Ref<T>>& handles;
            bool outer;
            ~Pass() {
                handles.clear();
                if (outer) r.passing_ = false;
            }
        } pass{*this, passing_ ? nested : pass_, !passing_};
        passing_ = true;
        for (T* t : items)
            if (t->isActiveAndEnabled()) pass.handles.emplace_back(t);
        for (auto& h : pass.handles)
            if (h && h->isActiveAndEnabled()) fn(*h);
    }

private:
    std::vector<Ref<T>> pass_;
    bool passing_ = false;
};

}  // namespace platform
