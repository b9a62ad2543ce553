#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "battle/BattleTemplates.h"
#include "battle/GameBattleManager.h"
#include "battle/IngamePVPDialog.h"
#include "battle/VFXManager.h"
#include "data/AssetFiles.h"
#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"
#include "support/CardRoadScene.h"

using namespace platform;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The game scene's managers with the battle's, over in-memory stores.
struct Arena {
    Arena() {
        if (!std::getenv(AssetFiles::kEnvironmentVariable))
            AssetFiles::SetFolder(TALLYFOLD_ASSETS_DIR);
        scene = cardroad::BuildCardRoad();
        manager = GameObject::Create("GameBattleManager")->AddComponent<GameBattleManager>();
        BuildVFXManager();
        BattleTemplates::Register();
        BuildIngamePVPDialog(*scene.dialogs->parrentAllDialog);
        scene.dialogs->GetAllDialogsForChild();
        engine.Step(kFrame);
        for (const CardDataSO& row : scene.cards->Table())
            if (row.ID == "1") card = row;
        card.Rarity = static_cast<int>(ECardRarity::Ultimate);
        card.Star = 5;
    }
    // A match whose first turn is open.
    GameBattle* Open() {
        scene.cards->SaveListCardUseOnBattleMode(std::vector<CardDataSO>(6, card));
        manager->listCardEnemiesEquip = std::vector<CardDataSO>(6, card);
        Brask::DialogManager::Show<IngamePVPDialog>(true);
        manager->CreateBattle();
        GameBattle* battle = manager->gameBattle.get();
        for (int i = 0; i < 480 && battle->battleState != EBattleState::Start; ++i)
            engine.Step(kFrame);
        return battle;
    }

    PreferenceStore prefs;
    PlayerPrefs::Scope scope{prefs};
    Engine engine{[] {
        EngineConfig c;
        c.seed = 7;
        return c;
    }()};
    cardroad::Scene scene;
    GameBattleManager* manager = nullptr;
    CardDataSO card;
};

// Frames of an exchange in which both strong cards survive and strike back, then the turn end
// with both refills running side by side (from the pick to the opponent's turn, about 3.6 s).
void FrameWhileAttackingAndRefilling(benchmark::State& state) {
    Arena arena;
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameBattle* battle = arena.Open();
        battle->listCardUserOnBoard[0]->OnMouseDown();
        battle->listCardEnemyOnBoard[0]->OnMouseDown();
        state.ResumeTiming();
        for (int i = 0; i < 220; ++i) arena.engine.Step(kFrame);
        frames += 220;
        state.PauseTiming();
        Destroy(&battle->gameObject());
        arena.engine.Step(kFrame);
        state.ResumeTiming();
    }
    state.counters["frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameWhileAttackingAndRefilling)->Unit(benchmark::kMillisecond);

}  // namespace
