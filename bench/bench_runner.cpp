// Frames of a runner round on the longest authored track in the real game scene, built the way
// the tallyfold program builds it: the round is made from its template as the hub makes it and
// timed from the start press until the card reaches the finish line, the card running at the
// track's full speed through its pickups, gates, saws and obstacles while the saws move. The
// process's processor time is reported beside the wall time.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/FrameClock.h"
#include "bench/GameRun.h"
#include "data/RunnerTracks.h"
#include "minigames/GameCollectionManager.h"
#include "minigames/runner/CardEvolution.h"
#include "minigames/runner/RunnerCourse.h"
#include "platform/core/Objects.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/world/Collider.h"

using namespace tallyfold;
using namespace tallyfold::bench;

namespace {

// The number of the track with the farthest finish, read from the designer data the running
// program uses (so from any working directory).
int LongestTrack() {
    const RunnerTracks tracks = RunnerTracks::Load();
    size_t best = 0;
    for (size_t i = 1; i < tracks.tracks.size(); ++i)
        if (tracks.tracks[i].finish > tracks.tracks[best].finish) best = i;
    return static_cast<int>(best) + 1;
}

void RunnerRoundFrameOnTheLongestTrack(benchmark::State& state) {
    GameData data;
    FrameClock clock;
    size_t colliders = 0;
    int track = 0;
    for (auto _ : state) {
        data.Clear();
        {
            GameRun first(data);
            first.Run({"wait 1"});
            platform::PlayerPrefs::SetInt("CountPlayMiniGame", 11);
        }
        GameRun run(data);
        run.Run({"wait 2"});
        track = LongestTrack();
        auto* round = GameCollectionManager::Create<CardEvolution>(
            CardEvolution::kResourcePathPrefix + std::to_string(track));
        if (!round) {
            state.SkipWithError("the runner template is missing");
            return;
        }
        round->Init();
        run.Run({"tap Start"});
        if (!round->isPlaying()) {
            state.SkipWithError(("the runner did not start: " + run.output()).c_str());
            return;
        }
        colliders = round->GetComponentsInChildren<platform::Collider>().size();

        int n = 0;
        clock.Start();
        while (!round->finishStarted() && n < 60 * 120) {
            run.engine().Step(GameRun::kFrame);
            ++n;
        }
        const double perFrame = clock.Stop(n);
        if (!round->finishStarted()) {
            state.SkipWithError("the card never reached the finish");
            return;
        }
        state.SetIterationTime(perFrame);
    }
    state.counters["track"] = track;
    state.counters["colliders"] = static_cast<double>(colliders);
    clock.Report(state);
}
BENCHMARK(RunnerRoundFrameOnTheLongestTrack)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(5);

}  // namespace
