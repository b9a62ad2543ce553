/*
 * Measures how long the application stayed in the background and offers the app-open ad after a
 * long enough absence. One watcher per engine survives scene changes: going away stores the clock,
 * and coming back compares it with a remote limit.
 */
#include "SDKTemplate/CheckAppPause.h"

#include "SDKTemplate/AppOpenAdManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "services/QORFirebaseManager.h"
#include "services/SDKConstants.h"

namespace {

struct PauseWatcher {
    platform::Ref<CheckAppPause> instance;
};

PauseWatcher& Watcher() {
    return platform::Engine::Current().Extension<PauseWatcher>();
}

}  // namespace

CheckAppPause* CheckAppPause::instance() {
    return Watcher().instance.get();
}

void CheckAppPause::Awake() {
    PauseWatcher& watcher = Watcher();
    // A later copy removes its whole game object and leaves the first one registered.
    if (watcher.instance) {
        platform::Destroy(&gameObject());
        return;
    }
    watcher.instance = this;
    platform::DontDestroyOnLoad(gameObject());
}

void CheckAppPause::SetExitTime() {
    pauseBeginTime = platform::Time::realtimeSinceStartup();
}

void CheckAppPause::OnApplicationPause(bool paused) {
    if (paused) {
        SetExitTime();
        return;
    }
    QORFirebaseManager* firebase = QORFirebaseManager::Instance();
    if (!firebase || !firebase->inited()) return;
    const int duration = firebase->GetIntValue(SDKConstants::RC_DURATION_SLEEP_GAME);
    // The limit itself is not enough: paused at 100 with 30 allowed, a return at 130 offers
    // nothing and one at 131 does.
    if (platform::Time::realtimeSinceStartup() > pauseBeginTime + static_cast<float>(duration))
        AppOpenAdManager::Instance().ShowAdIfAvailable();
}
