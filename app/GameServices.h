#pragma once

namespace tallyfold {

class Program;

// The game's process-wide service objects, made as the splash scene makes them, so the
// services start with the program: the analytics step, then the attribution client.
void InstallGameServices(Program& program);

}  // namespace tallyfold
