#include "app/GameServices.h"

#include "app/Program.h"
#include "services/ServiceStartup.h"

namespace tallyfold {

void InstallGameServices(Program& /*program*/) {
    ServiceStartup::RegisterAssets();
}

}  // namespace tallyfold
