// Frames of a picture-puzzle round in the real game scene, built and driven the way the
// tallyfold program does it: the round is opened from the mini-game hub and timed from the
// deal for one second, while every piece falls onto the table and comes to rest under
// physics. Every level deals the most cards the shipped difficulties allow. The process's
// processor time is reported beside the wall time (on a loaded machine the wall time also
// holds the time the process waited for a processor).

#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>

#include "bench/GameRun.h"
#include "data/DataMiniGameManager.h"
#include "data/SO_LvData_CombineCard.h"
#include "minigames/picture/CombineCardController.h"
#include "platform/core/Objects.h"
#include "platform/storage/PlayerPrefs.h"

using namespace tallyfold;
using namespace tallyfold::bench;

namespace {

using Clock = std::chrono::steady_clock;

double CpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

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
    int64_t frames = 0;
    double cpu = 0;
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
        while (round->GameState() != EGameState::GamePlay) run.engine().Step(GameRun::kFrame);

        const int n = 60;
        const auto start = Clock::now();
        const double cpuStart = CpuSeconds();
        for (int i = 0; i < n; ++i) run.engine().Step(GameRun::kFrame);
        cpu += CpuSeconds() - cpuStart;
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(wall / n);
        frames += n;
        pieces = round->Pieces().size();
    }
    state.counters["pieces"] = static_cast<double>(pieces);
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["cpu_us_per_frame"] = frames > 0 ? cpu * 1e6 / static_cast<double>(frames) : 0;
}
BENCHMARK(PictureRoundFrameWhilePiecesFall)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(10);

}  // namespace
