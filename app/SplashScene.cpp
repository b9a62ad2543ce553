#include "app/SplashScene.h"

#include "SDKTemplate/ServiceStartup.h"
#include "shell/SplashManager.h"

namespace tallyfold {

void BuildSplashScene() {
    ServiceStartup::CreateServiceObjects();
    BuildSplashScreen();
}

}  // namespace tallyfold
