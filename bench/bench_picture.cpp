// Frames of a picture-puzzle round in the real game scene, built and driven the way the
// tallyfold program does it: the round is opened from the mini-game hub and timed from the
// deal for one second, while every piece falls onto the table and comes to rest under
// physics. Every level deals the most cards the shipped difficulties allow. The process's
// processor time is reported beside the wall time (on a loaded machine the wall time also
// holds the time the process waited for a processor).

#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/FrameClock.h"
#include "bench/GameRun.h"
#include "data/DataMiniGameManager.h"
#include "data/SO_LvData_CombineCard.h"
#include "minigames/picture/CombineCardController.h"
#include "platform/core/Objects.h"
#include "platform/storage/PlayerPrefs.h"

using namespace tallyfold;
using namespace tallyfold::bench;

namespace {

// The most cards any shipped difficulty deals (the top of each range is excluded).
int UseLargestDeal() {
    SO_LvData_CombineCard& table = *DataMiniGameManager::Instance()->LvData_CombineCard;
    int cards = 0;
    for (SO_LvDiff_CombineCard* d : {&table.so_Easy, &table.so_Normal, &table.so_Hard})
        cards = std::max(cards, std::max(d->minCard, d->maxCard - 1));
    for (SO_LvDiff_CombineCard* d : {&table.so_Easy, &table.so_Normal, &table.so_Hard})
        d->minCard = d->maxCard = cards;
    return cards;
}

void PictureRoundFrameWhilePiecesFall(benchmark::State& state) {
    GameData data;
    FrameClock clock;
    size_t pieces = 0;
    for (auto _ : state) {
        data.Clear();
        {
            // The first visit, then a player with the puzzle's tile open.
            GameRun first(data);
            first.Run({"wait 1"});
            platform::PlayerPrefs::SetInt("CountPlayMiniGame", 11);
        }
        GameRun run(data);
        run.Run({"wait 2", "tap MiniGames", "wait 1", "tap Next", "wait 1", "tap Next", "wait 1",
                 "tap Next", "wait 1"});
        UseLargestDeal();
        run.Run({"tap JigsawPuzzles"});
        auto* round = platform::FindObjectOfType<CombineCardController>();
        if (!round) {
            state.SkipWithError(("the picture puzzle did not start: " + run.output()).c_str());
            return;
        }
        for (int i = 0; i < 600 && round->GameState() != EGameState::GamePlay; ++i)
            run.engine().Step(GameRun::kFrame);
        if (round->GameState() != EGameState::GamePlay) {
            state.SkipWithError("the picture puzzle never came to play");
            return;
        }

        const int n = 60;
        clock.Start();
        for (int i = 0; i < n; ++i) run.engine().Step(GameRun::kFrame);
        state.SetIterationTime(clock.Stop(n));
        pieces = round->Pieces().size();
        if (pieces == 0 || round->GameState() != EGameState::GamePlay) {
            state.SkipWithError("no pieces were dealt");
            return;
        }
    }
    state.counters["pieces"] = static_cast<double>(pieces);
    clock.Report(state);
}
BENCHMARK(PictureRoundFrameWhilePiecesFall)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(10);

}  // namespace
