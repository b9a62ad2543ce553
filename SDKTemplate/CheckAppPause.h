#pragma once

#include "platform/core/Component.h"

// Watches the application going to the background: back after more seconds than the remote
// "duration_sleep_game", it offers the app-open ad.
class CheckAppPause : public platform::Behaviour {
public:
    static CheckAppPause* instance();
    // Seconds of real time since start when the application went to the background.
    float pauseBeginTime = 0;

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void SetExitTime();
};
