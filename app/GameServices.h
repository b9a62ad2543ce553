#pragma once

namespace tallyfold {

class Program;

// The data assets the game's service objects refer to (ads and store configuration, the
// shop's items and layout), registered for the current engine.
void RegisterGameServiceAssets();

// The data assets the game's service objects refer to, registered for the program's engine.
// The objects themselves are made by the splash scene, so the services start with it.
void InstallGameServices(Program& program);

}  // namespace tallyfold
