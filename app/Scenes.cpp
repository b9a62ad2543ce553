/*
 * Connects the game to the engine and the front end in one pass: services and scene assets first,
 * then the two scene builders and the load of the splash, then the hooks through which game state
 * reaches the listing.
 */
#include "app/GameScene.h"
#include "app/GameScreens.h"
#include "app/GameServices.h"
#include "app/PictureView.h"
#include "app/Program.h"
#include "app/RunnerView.h"
#include "app/ServiceState.h"
#include "app/SortView.h"
#include "app/SplashScene.h"

namespace tallyfold {

// The game's two scenes: the splash (0) starts, and loads the game scene (1).
void InstallScenes(Program& program) {
    InstallGameServices(program);
    RegisterGameSceneAssets();

    platform::Engine& engine = program.engine();
    engine.RegisterScene(0, "Splash", BuildSplashScene);
    engine.RegisterScene(1, "Game", [] { BuildGameScene(); });
    engine.LoadScene(0);

    FrontEndHooks& hooks = program.hooks();
    // This assigns rather than appends, so it must stay ahead of InstallRunnerView, which wraps
    // the function it finds here.
    hooks.screens = OpenDialogs;
    hooks.state.push_back(PlayerState);
    hooks.state.push_back(ServiceState);
    hooks.tappables.push_back(MemoryCards);
    hooks.tappables.push_back(SortHolders);
    hooks.notices.push_back(BattleNotices);
    hooks.buttonNotes.push_back(GameButtonNote);
    hooks.blockerNotes.push_back(GameBlockerNote);
    hooks.unbuiltRows.push_back(DeckEditorRows);
    AddPictureView(hooks);
    InstallRunnerView(hooks);
}

}  // namespace tallyfold
