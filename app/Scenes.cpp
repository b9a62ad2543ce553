#include "app/DemoScene.h"
#include "app/GameServices.h"
#include "app/Program.h"

namespace tallyfold {

// The scenes the program builds. Until the game's own scenes exist, the demo stands in.
void InstallScenes(Program& program) {
    InstallGameServices(program);
    InstallDemo(program);
}

}  // namespace tallyfold
