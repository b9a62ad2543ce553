#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

class AudioSource;

enum class AudioEventKind { Play, PlayOneShot, Stop, Pause, Resume };
const char* ToString(AudioEventKind kind);

// One thing an audio source did, at the simulated real time and frame it happened.
struct AudioEvent {
    double time = 0;
    int64_t frame = 0;
    AudioEventKind kind = AudioEventKind::Play;
    std::string source;  // the source's object name
    std::string clip;    // empty for Stop, Pause and Resume of a source without a clip
    float volume = 1;    // effective: the source volume, times the scale for one-shots
    float pitch = 1;
    bool loop = false;
    bool muted = false;
};

// What was played when, per engine (there is no sound device). Tests and the terminal front
// end read it; the newest `capacity` events are kept. It also advances the audio sources of
// the engine each frame.
class AudioRecorder {
public:
    AudioRecorder();
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;

    static AudioRecorder& Current();
    static AudioRecorder* TryCurrent();

    size_t capacity = 10000;

    const std::deque<AudioEvent>& events() const { return events_; }
    // The newest n events, oldest first.
    std::vector<AudioEvent> Last(size_t n) const;
    // Play and one-shot events of a clip name.
    int PlayCount(std::string_view clip) const;
    void Clear() { events_.clear(); }

    // Runs for each new event; returns an id for RemoveListener.
    int AddListener(std::function<void(const AudioEvent&)> listener);
    void RemoveListener(int id);

    void Record(AudioEvent event);

private:
    friend class AudioSource;

    std::vector<AudioSource*> sources_;
    std::vector<Ref<AudioSource>> advancing_;  // the frame's pass, kept from frame to frame
    std::deque<AudioEvent> events_;
    std::vector<std::pair<int, std::function<void(const AudioEvent&)>>> listeners_;
    int nextListener_ = 1;
};

}  // namespace platform
