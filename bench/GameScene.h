#pragma once

// The program's game scene in-process for frame benchmarks of one part of it, built by the
// program's own builder over in-memory stores, one frame in. The designer data comes from the
// folder the environment names, else the source tree's.
//
//   tallyfold::bench::GameScene scene;
//   scene.parts.cardManager->SpawnPackCard(...);
//   scene.engine.Step(tallyfold::bench::GameScene::kFrame);

#include <cstdlib>

#include "app/GameScene.h"
#include "data/AssetFiles.h"
#include "platform/core/Engine.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"

namespace tallyfold::bench {

struct GameScene {
    static constexpr double kFrame = 1.0 / 60.0;

    GameScene() {
        if (!std::getenv(AssetFiles::kEnvironmentVariable))
            AssetFiles::SetFolder(TALLYFOLD_ASSETS_DIR);
        RegisterGameSceneAssets();
        parts = BuildGameScene();
        engine.Step(kFrame);
    }
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    platform::PreferenceStore prefs;
    platform::PlayerPrefs::Scope scope{prefs};
    platform::Engine engine{[] {
        platform::EngineConfig c;
        c.seed = 7;
        return c;
    }()};
    GameSceneParts parts;
};

}  // namespace tallyfold::bench
