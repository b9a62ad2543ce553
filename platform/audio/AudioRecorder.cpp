/*
 * Audio sources register themselves here, and a per-frame system installed by the constructor
 * moves the active ones forward. What they do comes back through Record, which stores the event
 * and then calls the listeners. There is one recorder per engine, kept as an engine extension.
 */
#include "platform/audio/AudioRecorder.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace platform {

const char* ToString(AudioEventKind kind) {
    switch (kind) {
        case AudioEventKind::Play:
            return "play";
        case AudioEventKind::PlayOneShot:
            return "one-shot";
        case AudioEventKind::Stop:
            return "stop";
        case AudioEventKind::Pause:
            return "pause";
        case AudioEventKind::Resume:
            return "resume";
    }
    return "?";
}

AudioRecorder::AudioRecorder() {
    Engine::Current().AddSystem(FramePhase::Tween, [this] {
        // The pass runs over Refs and not over sources_, because Advance can reach listeners, and
        // these may create or destroy sources. A destroyed one then reads as null and is skipped.
        advancing_.assign(sources_.begin(), sources_.end());
        float dt = Time::unscaledDeltaTime();
        for (auto& s : advancing_)
            if (s && s->isActiveAndEnabled()) s->Advance(dt);
        advancing_.clear();
    });
}

AudioRecorder& AudioRecorder::Current() {
    return Engine::Current().Extension<AudioRecorder>();
}

AudioRecorder* AudioRecorder::TryCurrent() {
    Engine* e = Engine::TryCurrent();
    return e ? &e->Extension<AudioRecorder>() : nullptr;
}

std::vector<AudioEvent> AudioRecorder::Last(size_t n) const {
    size_t from = events_.size() > n ? events_.size() - n : 0;
    return {events_.begin() + static_cast<std::ptrdiff_t>(from), events_.end()};
}

int AudioRecorder::PlayCount(std::string_view clip) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const AudioEvent& e) {
        return e.clip == clip &&
               (e.kind == AudioEventKind::Play || e.kind == AudioEventKind::PlayOneShot);
    }));
}

int AudioRecorder::AddListener(std::function<void(const AudioEvent&)> listener) {
    int id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void AudioRecorder::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void AudioRecorder::Record(AudioEvent event) {
    // With a capacity of 0, listeners aren't called either.
    if (capacity == 0) return;
    while (events_.size() >= capacity) events_.pop_front();
    events_.push_back(event);
    // The copy lets a listener add or remove listeners during the loop; one removed meanwhile
    // still gets this event.
    auto listeners = listeners_;
    for (auto& [id, fn] : listeners) fn(event);
}

}  // namespace platform
