#pragma once

namespace tallyfold {

// The splash scene (build index 0): the process-wide service objects, which survive the scene
// and start the services, and the splash screen, which loads the game scene from 0.5 s.
void BuildSplashScene();

}  // namespace tallyfold
