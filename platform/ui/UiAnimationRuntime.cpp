/*
 * Steps the registered UI animations from one system in the engine's tween phase. Entries can come
 * and go while Tick walks the list, so removal then only clears an entry, and Tick erases the
 * cleared ones at its end.
 */
#include "platform/ui/UiAnimationRuntime.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace platform {

UiAnimationRuntime::UiAnimationRuntime() {
    Engine::Current().AddSystem(FramePhase::Tween, [this] { Tick(); });
}

UiAnimationRuntime& UiAnimationRuntime::Get() {
    return Engine::Current().Extension<UiAnimationRuntime>();
}

void UiAnimationRuntime::Add(Behaviour& owner, UiTicked& ticked) {
    for (const Entry& e : entries_)
        if (e.ticked == &ticked) return;
    entries_.push_back({Ref<Behaviour>(&owner), &ticked});
}

void UiAnimationRuntime::Remove(const UiTicked& ticked) {
    for (Entry& e : entries_)
        if (e.ticked == &ticked) e.ticked = nullptr;
    // Erasing during a step would shift the entries that Tick reaches by index.
    if (!ticking_) std::erase_if(entries_, [](const Entry& e) { return !e.ticked; });
}

int UiAnimationRuntime::count() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
        return e.ticked && e.owner.get() != nullptr;
    }));
}

void UiAnimationRuntime::Tick() {
    if (ticking_) return;
    ticking_ = true;
    // The size is taken once, so entries appended by a step wait; indices stay good when push_back
    // moves the storage.
    const TimeState& time = Engine::Current().time();
    // Entries may be added (appended) or removed (cleared) by the steps themselves.
    for (size_t i = 0, n = entries_.size(); i < n; ++i) {
        UiTicked* t = entries_[i].ticked;
        if (!t || !entries_[i].owner) continue;
        t->TickUi(time.deltaTime, time.unscaledDeltaTime);
    }
    ticking_ = false;
    std::erase_if(entries_, [](const Entry& e) { return !e.ticked || !e.owner; });
}

}  // namespace platform
