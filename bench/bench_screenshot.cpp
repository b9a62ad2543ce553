// A screenshot of the real game scene on the program's default 1080 x 1920 screen: the first
// pack's four revealed cards on the table under the opening screen's UI, drawn, and drawn and
// encoded as the `screenshot` command saves it.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/GameRun.h"
#include "platform/render/FrameImage.h"
#include "platform/render/FrameRenderer.h"

using namespace tallyfold::bench;

namespace {

// The next start after a first visit, at the revealed cards.
std::unique_ptr<GameRun> RevealedPack(const GameData& data) {
    {
        GameRun first(data);
        first.Run({"wait 5"});
    }
    auto run = std::make_unique<GameRun>(data);
    run->Run({"wait 2", "tap BuyPack", "tap Common 1", "wait 2", "drag 0.5 0.4 0.5 0.7", "wait 3",
              "tap Card 1", "tap Card 2", "tap Card 3", "tap Card 4", "wait 1"});
    return run;
}

void DrawRevealedPack(benchmark::State& state) {
    GameData data;
    auto run = RevealedPack(data);
    for (auto _ : state) benchmark::DoNotOptimize(platform::FrameRenderer::Render());
}
BENCHMARK(DrawRevealedPack)->Unit(benchmark::kMillisecond);

void SaveRevealedPack(benchmark::State& state) {
    GameData data;
    auto run = RevealedPack(data);
    for (auto _ : state)
        benchmark::DoNotOptimize(platform::EncodePng(platform::FrameRenderer::Render()));
}
BENCHMARK(SaveRevealedPack)->Unit(benchmark::kMillisecond);

}  // namespace
