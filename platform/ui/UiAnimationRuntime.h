#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {

// Something the UI animation runtime steps once a frame.
class UiTicked {
public:
    // Seconds of scaled and of unscaled time since the last frame.
    virtual void TickUi(float deltaTime, float unscaledDeltaTime) = 0;

protected:
    ~UiTicked() = default;
};

// Per-engine list of the running UI animations (tween players, particle emitters),
// stepped in the tween phase of every frame in the order they were added. Entries added
// during a step wait for the next frame; entries whose owner is gone are skipped.
class UiAnimationRuntime {
public:
    UiAnimationRuntime();
    UiAnimationRuntime(const UiAnimationRuntime&) = delete;
    UiAnimationRuntime& operator=(const UiAnimationRuntime&) = delete;

    static UiAnimationRuntime& Get();

    void Add(Behaviour& owner, UiTicked& ticked);
    void Remove(const UiTicked& ticked);
    int count() const;

private:
    void Tick();

    struct Entry {
        Ref<Behaviour> owner;
        UiTicked* ticked;
    };
    std::vector<Entry> entries_;
    bool ticking_ = false;
};

}  // namespace platform
