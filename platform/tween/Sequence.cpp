/*
 * Lays out tweens and callbacks on a sequence's timeline. Each building call first passes the
 * checks in Building or Adoptable, then edits the shared core: the items, the total duration, and
 * lastStart, which is where Join puts its tween. A refused call leaves the timeline as it was and
 * still returns the sequence, so chains keep working.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/tween/TweenCore.h"

namespace platform {

// Returns null without a log for an empty or killed handle, and with an error once the layout is
// fixed by starting or nesting.
detail::TweenCore* Sequence::Building(const char* operation) const {
    detail::TweenCore* c = live();
    if (!c) return nullptr;
    if (c->started || c->nested) {
        Debug::LogError(std::string("Sequence.") + operation +
                        ": a sequence can only be built before it starts or is nested");
        return nullptr;
    }
    return c;
}

detail::TweenCore* Sequence::Adoptable(const Tween& tween, const char* operation) const {
    detail::TweenCore* c = Building(operation);
    // An empty or killed tween is skipped without a message, unlike one that is running or already
    // nested.
    detail::TweenCore* t = tween.core().get();
    if (!c || !t || t->killed) return nullptr;
    if (t == c || t->nested || t->started) {
        Debug::LogError(std::string("Sequence.") + operation +
                        ": the tween is already running, nested or the sequence itself");
        return nullptr;
    }
    if (t->speedBased) {
        Debug::LogWarning(std::string("Sequence.") + operation +
                          ": speed-based tweens cannot be nested; the value is read as seconds");
        // Cleared before Place asks for the length, so a speed of 5 counts as 5 seconds.
        t->speedBased = false;
    }
    return c;
}

// Uses core_ unchecked, so callers must have passed Building or Adoptable first.
void Sequence::Shift(double seconds) {
    for (auto& item : core_->items) item.start += seconds;
    core_->duration += seconds;
}

namespace {

void Place(detail::TweenCore& seq, const Tween& tween, double at) {
    detail::TweenCore& t = *tween.core();
    // The delay moves into the start time and is then cleared, so it is not waited for twice.
    // Appending a 2 second tween with a 1 second delay to a 3 second sequence starts it at 4 and
    // ends the timeline at 6.
    at += t.delay;
    t.delay = 0;
    t.delayDone = true;
    t.nested = true;
    seq.items.push_back({tween.core(), nullptr, at});
    seq.lastStart = at;
    // An item that ends before the current end leaves the duration unchanged.
    seq.duration = std::max(seq.duration, at + t.NestedLength());
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* c = Adoptable(tween, "Append")) Place(*c, tween, c->duration);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // A joined tween's own delay also moves lastStart, so a further Join lines up with the delayed
    // start.
    if (auto* c = Adoptable(tween, "Join")) Place(*c, tween, c->lastStart);
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (auto* c = Adoptable(tween, "Insert")) Place(*c, tween, std::max(0.0f, time));
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    if (auto* c = Adoptable(tween, "Prepend")) {
        // Must be read before Place, which zeroes the delay.
        const double length = tween.core()->delay + tween.core()->NestedLength();
        Shift(length);
        Place(*c, tween, 0);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // lastStart stays put, so a Join after the interval still lines up with the last placed item.
    if (auto* c = Building("AppendInterval")) c->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (Building("PrependInterval")) Shift(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto* c = Building("AppendCallback")) {
        c->items.push_back({nullptr, std::move(fn), c->duration});
        // A callback has no length: a following Join or Append starts at this same time.
        c->lastStart = c->duration;
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> fn) {
    if (auto* c = Building("InsertCallback")) {
        const double at = std::max(0.0f, time);
        c->items.push_back({nullptr, std::move(fn), at});
        c->lastStart = at;
        // A callback beyond the end stretches the timeline so the playhead can reach it.
        c->duration = std::max(c->duration, at);
    }
    return *this;
}

Sequence& Sequence::PrependCallback(std::function<void()> fn) {
    if (auto* c = Building("PrependCallback")) c->items.push_back({nullptr, std::move(fn), 0.0});
    return *this;
}

}  // namespace platform
