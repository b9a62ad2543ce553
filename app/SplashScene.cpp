#include "app/SplashScene.h"

#include "services/ServiceStartup.h"
#include "shell/SplashManager.h"

namespace tallyfold {

void BuildSplashScene() {
    ServiceStartup::CreateServiceObjects();
    BuildSplashScreen();
}

}  // namespace tallyfold
