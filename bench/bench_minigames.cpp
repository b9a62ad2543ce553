#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/GameScene.h"
#include "data/DataMiniGameManager.h"
#include "data/SO_LvData_MemCard.h"
#include "framework/kit/dialog/DialogManager.h"
#include "minigames/CardMemorize.h"
#include "minigames/GameCollectionManager.h"
#include "minigames/GameplayMiniGameDialog.h"
#include "minigames/MemorizeCardController.h"
#include "minigames/RewardMiniGameDialog.h"
#include "platform/core/Engine.h"

using namespace platform;

namespace {

constexpr double kFrame = tallyfold::bench::GameScene::kFrame;

// The game scene with a memory round's table.
struct Table {
    Table() {
        // Every level plays the largest grid of the shipped difficulties.
        SO_LvData_MemCard& table = *DataMiniGameManager::Instance()->LvData_MemCard;
        pairs = std::max({table.so_Easy.maxPair, table.so_Normal.maxPair, table.so_Hard.maxPair});
        for (SO_LvDiff_MemCard* d : {&table.so_Easy, &table.so_Normal, &table.so_Hard}) {
            d->minPair = d->maxPair = pairs;
            d->minClass = d->maxClass = 2;
        }
    }
    MemorizeCardController* Start() {
        Brask::DialogManager::Show<GameplayMiniGameDialog>(true)->InitMiniGame(60, 1.5f);
        auto* round = GameCollectionManager::Create<MemorizeCardController>(
            MemorizeCardController::kResourcePath);
        round->StartGame();
        return round;
    }

    tallyfold::bench::GameScene scene;
    Engine& engine = scene.engine;
    int pairs = 0;
};

// Frames of a memory round with the largest grid from the start of the deal until the last
// card lies face down (every card moving, turning and lifting), at 60 frames a second.
void MemoryRoundFrameWhileDealing(benchmark::State& state) {
    Table table;
    int64_t frames = 0;
    int dealt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        MemorizeCardController* round = table.Start();
        table.engine.Advance(2.25, kFrame);
        state.ResumeTiming();
        const int n = static_cast<int>((4.2 + 0.1 * 2 * table.pairs) * 60);
        for (int i = 0; i < n; ++i) table.engine.Step(kFrame);
        frames += n;
        state.PauseTiming();
        dealt = static_cast<int>(round->_listMem.size());
        // The whole grid was dealt and has turned face down, and the round is on.
        int faceDown = 0;
        for (const auto& card : round->_listMem)
            if (card && !card->FaceUp()) ++faceDown;
        if (dealt != 2 * table.pairs || faceDown != dealt || round->RoundEnded()) {
            state.SkipWithError(("the deal did not happen: " + std::to_string(faceDown) + " of " +
                                 std::to_string(dealt) + " cards face down")
                                    .c_str());
            return;
        }
        round->EndGame([] {});
        table.engine.Advance(0.1, kFrame);
        state.ResumeTiming();
    }
    state.counters["cards"] = dealt;
    state.counters["frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(MemoryRoundFrameWhileDealing)->Unit(benchmark::kMillisecond);

}  // namespace
