#pragma once

// Event-bus notification: a remote-configuration fetch has completed successfully.
struct OnFirebaseInitSuccess {
    bool isInitSuccess = false;
};
