#include "app/GameServices.h"

#include "SDKTemplate/ServiceStartup.h"
#include "app/Program.h"

namespace tallyfold {

void InstallGameServices(Program& /*program*/) {
    ServiceStartup::RegisterAssets();
}

}  // namespace tallyfold
