#include "app/SplashScene.h"

#include "SDKTemplate/SDKServiceObjects.h"
#include "shell/SplashManager.h"

namespace tallyfold {

void BuildSplashScene() {
    SDKServiceObjects::CreateServiceObjects();
    BuildSplashScreen();
}

}  // namespace tallyfold
