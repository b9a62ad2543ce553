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
    // Handles to the items active and enabled now, for a per-frame system: most instances of
    // a scene wait in hidden screens, and a handle costs more than the check. One switched on
    // during the system's pass joins it the next frame.
    std::vector<Ref<T>> ActiveSnapshot() const {
        std::vector<Ref<T>> out;
        for (T* t : items)
            if (t->isActiveAndEnabled()) out.emplace_back(t);
        return out;
    }
};

}  // namespace platform
