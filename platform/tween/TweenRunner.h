#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenSettings.h"

namespace platform {

class Engine;

// The per-engine tween list, updated once a frame at FramePhase::Tween in creation
// order. Made on first use through Engine::Extension.
//
// Timing: a tween's clock starts at the game time of the frame it is created in, so a
// tween created before the tween phase of a frame gets no time in that frame's update
// (but does start: zero-duration tweens apply then), and one created later in the frame
// (or inside a tween callback) first updates in the next frame with that frame's step.
class TweenRunner {
public:
    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // The runner of the current engine.
    static TweenRunner& Current();

    TweenSettings settings;

    std::shared_ptr<detail::TweenCore> Create(std::unique_ptr<TweenDriver> driver, float duration,
                                              const Object* target);
    std::shared_ptr<detail::TweenCore> CreateSequence();

    void Update();

    // Top-level tweens and sequences that have not been killed (paused ones included).
    int ActiveCount() const;
    // Runs act on every live top-level tween that `match` accepts, in creation order.
    // act may kill, complete or create tweens; tweens it creates are not visited.
    void ForEach(const std::function<bool(const detail::TweenCore&)>& match,
                 const std::function<void(const std::shared_ptr<detail::TweenCore>&)>& act);

private:
    void Init(detail::TweenCore& c) const;
    void Compact();

    Engine* engine_;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    bool updating_ = false;
};

}  // namespace platform
