#include "app/SplashScene.h"

#include "SDKTemplate/QORCounterFps.h"
#include "SDKTemplate/SDKServiceObjects.h"
#include "platform/core/GameObject.h"
#include "shell/SplashManager.h"

namespace tallyfold {

void BuildSplashScene() {
    SDKServiceObjects::CreateServiceObjects();
    // The frame-rate counter survives into the game scene; `state` shows its rate.
    platform::GameObject::Create("QORCounterFps")->AddComponent<QORCounterFps>();
    BuildSplashScreen();
}

}  // namespace tallyfold
