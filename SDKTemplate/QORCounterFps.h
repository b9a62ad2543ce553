#pragma once

#include <array>
#include <string>

#include "framework/engine/core/PersistentSingleton.h"
#include "platform/ui/Text.h"

// A diagnostic frame-rate counter: the mean of the per-frame rates over each interval
// (0.3 s of scaled time by default), clamped to 0..300 and truncated (a mean within
// single-precision noise below a whole number counts as that number), shown as a text of at
// least two digits taken from a table built once. A mean that is not a finite number (a frame
// of zero or undefined duration in the interval) shows as 0.
class QORCounterFps : public WispEngine::Core::PersistentSingleton<QORCounterFps> {
public:
    float UpdateInterval = 0.3f;
    platform::Ref<platform::Text> _text;

    void Start() override;
    void Update() override;

    int currentFPS() const { return _currentFPS; }
    const std::string& stringFPS() const { return _stringFPS; }
    // "00" to "09", then "10" to "300".
    static const std::array<std::string, 301>& StringsFrom00To300();
    // One frame of `frameSeconds` (scaled) at time scale `timeScale`.
    void CountFrame(float frameSeconds, float timeScale);

private:
    float _framesAccumulated = 0;
    float _framesDrawnInTheInterval = 0;
    float _timeLeft = 0;
    int _currentFPS = 0;
    std::string _stringFPS;
};
