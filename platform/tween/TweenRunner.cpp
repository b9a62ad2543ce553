#include "platform/tween/TweenRunner.h"

#include "platform/core/Engine.h"

namespace platform {

TweenRunner::TweenRunner() : engine_(&Engine::Current()) {
    engine_->AddSystem(FramePhase::Tween, [this] { Update(); });
}

TweenRunner::~TweenRunner() {
    // Handles outlive the engine only as dead handles.
    for (auto& c : tweens_) {
        detail::KillSilently(*c);
        detail::Release(*c);
    }
}

TweenRunner& TweenRunner::Current() {
    return Engine::Current().Extension<TweenRunner>();
}

void TweenRunner::Init(detail::TweenCore& c) const {
    c.createdFrame = engine_->time().frameCount;
    c.ease = settings.defaultEase;
    c.easeParams = settings.defaultEaseParams;
    c.loopType = settings.defaultLoopType;
    c.autoKill = settings.defaultAutoKill;
    c.ignoreTimeScale = settings.defaultIgnoreTimeScale;
}

std::shared_ptr<detail::TweenCore> TweenRunner::Create(std::unique_ptr<TweenDriver> driver,
                                                       float duration, const Object* target) {
    auto c = std::make_shared<detail::TweenCore>();
    Init(*c);
    c->driver = std::move(driver);
    c->duration = duration > 0 ? duration : 0;
    if (target) c->target = target->handle();
    tweens_.push_back(c);
    return c;
}

std::shared_ptr<detail::TweenCore> TweenRunner::CreateSequence() {
    auto c = std::make_shared<detail::TweenCore>();
    Init(*c);
    c->isSequence = true;
    c->ease = Ease::Linear;
    c->easeParams = {};
    tweens_.push_back(c);
    return c;
}

void TweenRunner::Update() {
    if (updating_) return;
    updating_ = true;
    const TimeState& time = engine_->time();
    const int64_t frame = time.frameCount;
    // Tweens created during the update wait for the next frame.
    const size_t n = tweens_.size();
    bool sweep = false;
    for (size_t i = 0; i < n; ++i) {
        detail::TweenCore& c = *tweens_[i];
        if (c.killed || c.nested) {
            sweep = true;
            continue;
        }
        if (c.TargetGone()) {
            detail::KillSilently(c);
            sweep = true;
            continue;
        }
        if (!c.playing) continue;
        double dt = c.ignoreTimeScale ? time.unscaledDeltaTime : time.deltaTime;
        if (c.createdFrame == frame) dt = 0;
        detail::Advance(c, dt);
        sweep = sweep || c.killed;
    }
    updating_ = false;
    if (sweep) Compact();
}

// Killed tweens are dropped (and their callbacks freed) only here, after the update, so
// no callback is ever freed while it runs. A tween killed outside the update is seen as
// killed by the next one.
void TweenRunner::Compact() {
    std::erase_if(tweens_, [](const std::shared_ptr<detail::TweenCore>& c) {
        if (c->killed && !c->nested) detail::Release(*c);
        return c->killed || c->nested;
    });
}

int TweenRunner::ActiveCount() const {
    int count = 0;
    for (auto& c : tweens_)
        if (!c->killed && !c->nested) ++count;
    return count;
}

void TweenRunner::ForEach(
    const std::function<bool(const detail::TweenCore&)>& match,
    const std::function<void(const std::shared_ptr<detail::TweenCore>&)>& act) {
    // Indices stay valid: the list is only compacted at the end of an update.
    const size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        const detail::TweenCore& c = *tweens_[i];
        if (c.killed || c.nested || !match(c)) continue;
        const auto keep = tweens_[i];
        act(keep);
    }
}

}  // namespace platform
