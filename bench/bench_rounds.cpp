// Frames of the memory and sort rounds the tallyfold program plays, on its real scene (the
// runner's and the picture puzzle's are in bench_runner and bench_picture): each round is
// opened from the mini-game hub by taps, as a player opens it, and played by script lines
// read off the program's listing. The frames of the waits between the player's taps are timed
// (a tap's own settle runs untimed), and each case fails unless its round was played: the
// memory round won with every pair found, the sort round with runs moved between holders.

#include <benchmark/benchmark.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/FrameClock.h"
#include "bench/GameRun.h"
#include "platform/storage/PlayerPrefs.h"

using namespace tallyfold;
using namespace tallyfold::bench;

namespace {

// The timed waits of one round.
class TimedWaits {
public:
    TimedWaits(GameRun& run, FrameClock& clock) : run_(run), clock_(clock) {}
    void Wait(double seconds) {
        const int64_t before = run_.engine().time().frameCount;
        clock_.Start();
        run_.Run({"wait " + std::to_string(seconds)});
        const int64_t n = run_.engine().time().frameCount - before;
        wall_ += clock_.Stop(n) * static_cast<double>(n);
        frames_ += n;
    }
    // Wall seconds per timed frame.
    double perFrame() const { return frames_ > 0 ? wall_ / static_cast<double>(frames_) : 0; }

private:
    GameRun& run_;
    FrameClock& clock_;
    double wall_ = 0;
    int64_t frames_ = 0;
};

// A fresh install whose first visit leaves `rounds` mini-game rounds started (the hub's
// thresholds open its tiles), then the next start.
void StartWithRoundsPlayed(GameData& data, int rounds) {
    data.Clear();
    GameRun first(data);
    first.Run({"wait 1"});
    platform::PlayerPrefs::SetInt("CountPlayMiniGame", rounds);
}

// The listed tappables that start with `prefix`, split at ": " into name and what it shows.
std::vector<std::pair<std::string, std::string>> Listed(GameRun& run, const std::string& prefix) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const std::string& t : run.report().tappables) {
        const size_t colon = t.find(": ");
        if (t.starts_with(prefix) && colon != std::string::npos)
            out.emplace_back(t.substr(0, colon), t.substr(colon + 2));
    }
    return out;
}

// A memory round from the hub: the cards dealt face up are read by face, turn face down, and
// every pair is tapped, until the victory screen.
void MemoryRoundOnTheProgramScene(benchmark::State& state) {
    GameData data;
    FrameClock clock;
    size_t cards = 0;
    for (auto _ : state) {
        StartWithRoundsPlayed(data, 7);
        GameRun run(data);
        run.Run({"wait 2", "tap MiniGames", "tap Next", "wait 1", "tap MatchPair", "wait 3"});
        std::map<std::string, std::vector<std::string>> pairs;
        const auto dealt = Listed(run, "card ");
        for (const auto& [card, face] : dealt) pairs[face].push_back(card);
        cards = dealt.size();
        if (run.refusals() > 0 || pairs.size() < 2) {
            state.SkipWithError(("the memory round was not dealt: " + run.output()).c_str());
            return;
        }
        TimedWaits waits(run, clock);
        waits.Wait(4);  // face down
        for (const auto& [face, both] : pairs) {
            for (const std::string& card : both) run.Run({"tap " + card});
            waits.Wait(1.5);
        }
        waits.Wait(2);
        state.SetIterationTime(waits.perFrame());
        if (run.refusals() > 0 || !Listed(run, "card ").empty() ||
            !GameRun::Shows("RewardMiniGameDialog")) {
            state.SkipWithError(
                ("the memory round was not won: " + run.output() + run.report().Text()).c_str());
            return;
        }
    }
    state.counters["cards"] = static_cast<double>(cards);
    clock.Report(state);
}
BENCHMARK(MemoryRoundOnTheProgramScene)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(5);

// The holders as listed ("holder N: Fire Fire Music", "holder N: empty"), bottom to top.
std::vector<std::vector<std::string>> Holders(GameRun& run) {
    std::vector<std::vector<std::string>> out;
    for (const auto& [holder, shown] : Listed(run, "holder ")) {
        std::istringstream words(shown);
        std::vector<std::string> stack;
        for (std::string w; words >> w;)
            if (w != "empty" && w != "(lifted)") stack.push_back(w);
        out.push_back(stack);
    }
    return out;
}

// A sort round from the hub: twelve moves, each taking the top run of the fullest holder onto
// a holder that takes it (an empty one or one with the same class on top), else onto the
// next holder.
void SortRoundOnTheProgramScene(benchmark::State& state) {
    GameData data;
    FrameClock clock;
    int moved = 0;
    size_t holders = 0;
    for (auto _ : state) {
        StartWithRoundsPlayed(data, 9);
        GameRun run(data);
        run.Run({"wait 2", "tap MiniGames", "tap Next", "wait 1", "tap Next", "wait 1",
                 "tap SortPuzzle", "wait 3.2"});
        auto table = Holders(run);
        holders = table.size();
        if (run.refusals() > 0 || holders < 2) {
            state.SkipWithError(("the sort round was not dealt: " + run.output()).c_str());
            return;
        }
        TimedWaits waits(run, clock);
        moved = 0;
        for (int move = 0; move < 12 && GameRun::Shows("GameplayMiniGameDialog"); ++move) {
            size_t from = 0;
            for (size_t h = 1; h < holders; ++h)
                if (table[h].size() > table[from].size()) from = h;
            size_t to = (from + 1) % holders;
            for (size_t h = 0; h < holders; ++h)
                if (h != from && (table[h].empty() || table[h].back() == table[from].back())) {
                    to = h;
                    break;
                }
            run.Run({"tap holder " + std::to_string(from + 1)});
            run.Run({"tap holder " + std::to_string(to + 1)});
            waits.Wait(0.6);
            auto now = Holders(run);
            if (now != table) ++moved;
            table = std::move(now);
        }
        state.SetIterationTime(waits.perFrame());
        if (run.refusals() > 0 || moved == 0) {
            state.SkipWithError(("no run was moved: " + run.output()).c_str());
            return;
        }
    }
    state.counters["holders"] = static_cast<double>(holders);
    state.counters["moves"] = moved;
    clock.Report(state);
}
BENCHMARK(SortRoundOnTheProgramScene)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(5);

}  // namespace
