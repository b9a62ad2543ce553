#include "SDKTemplate/QORCounterFps.h"

#include <cmath>

#include "platform/core/Time.h"

const std::array<std::string, 301>& QORCounterFps::StringsFrom00To300() {
    static const std::array<std::string, 301> table = [] {
        std::array<std::string, 301> t;
        for (int i = 0; i <= 300; ++i)
            t[static_cast<size_t>(i)] = (i < 10 ? "0" : "") + std::to_string(i);
        return t;
    }();
    return table;
}

void QORCounterFps::Start() {
    _timeLeft = UpdateInterval;
}

void QORCounterFps::Update() {
    CountFrame(platform::Time::deltaTime(), platform::Time::timeScale());
}

void QORCounterFps::CountFrame(float frameSeconds, float timeScale) {
    _framesDrawnInTheInterval += 1;
    // The frame's duration is scaled, so this is its real rate; a frame of zero duration adds
    // a value that is not finite, which spoils the whole interval.
    _framesAccumulated += timeScale / frameSeconds;
    _timeLeft -= frameSeconds;
    if (_timeLeft > 0) return;
    float rate = _framesAccumulated / _framesDrawnInTheInterval;
    if (!std::isfinite(rate) || rate < 0) rate = 0;
    if (rate > 300) rate = 300;
    // Truncated, but a mean that single precision leaves just below a whole number (1 over a
    // 1/60 s frame is 59.999996) counts as that number.
    _currentFPS = static_cast<int>(rate * (1 + 1e-5f));
    if (_currentFPS > 300) _currentFPS = 300;
    _stringFPS = StringsFrom00To300()[static_cast<size_t>(_currentFPS)];
    if (platform::Text* text = _text.get()) text->SetText(_stringFPS);
    _framesAccumulated = 0;
    _framesDrawnInTheInterval = 0;
    _timeLeft = UpdateInterval;
}
