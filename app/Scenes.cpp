#include "app/DemoScene.h"
#include "app/Program.h"

namespace tallyfold {

// The scenes the program builds. Until the game's own scenes exist, the demo stands in.
void InstallScenes(Program& program) {
    InstallDemo(program);
}

}  // namespace tallyfold
