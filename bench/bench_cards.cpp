#include <benchmark/benchmark.h>

#include <vector>

#include "bench/GameScene.h"
#include "cards/CardLinks.h"
#include "cards/CardManager.h"
#include "cards/CardPack.h"
#include "cards/IngameCardBoxDialog.h"
#include "framework/common/Extensions.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Objects.h"
#include "platform/world/WorldTaps.h"

using namespace platform;

namespace {

constexpr double kFrame = tallyfold::bench::GameScene::kFrame;

// The game scene with the opening view shown.
struct Road {
    Road() {
        Brask::DialogManager::Show<IngameCardBoxDialog>(true);
        engine.Step(kFrame);
    }
    CardPack* SpawnAndTear() {
        manager->SpawnPackCard(ECardRarity::Common, CardLinks::PackSpawnPoint(), false, 1);
        engine.Step(kFrame);
        CardPack* pack = nullptr;
        for (CardPack* p : FindObjectsOfType<CardPack>())
            if (!p->isOpenPack) pack = p;
        Input::SetPointerPosition({540, 1200});
        Input::SetPointerDown(true);
        engine.Step(kFrame);
        Input::SetPointerPosition({540, 800});
        engine.Step(kFrame);
        Input::SetPointerDown(false);
        engine.Step(kFrame);
        return pack;
    }
    // Clears the cards and resets the counters between runs.
    void Clear() {
        Extensions::DestroyAllChildren(manager->parrentCardPack->transform());
        for (CardPack* p : FindObjectsOfType<CardPack>())
            Destroy(&p->transform().parent()->gameObject());
        engine.Step(kFrame);
        manager->CountCardPackOpen = 0;
        manager->CountCardFill = 0;
        prefs.DeleteKey("C_ListCardsUnlock");
    }

    tallyfold::bench::GameScene scene;
    Engine& engine = scene.engine;
    PreferenceStore& prefs = scene.prefs;
    CardManager* manager = scene.parts.cardManager;
};

// Frames from the tear of the first scripted pack until its four cards lie on the grid (the
// delay, the staggered flights and the pack's end), at 60 frames a second.
void FrameWhileDealing(benchmark::State& state) {
    Road road;
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        road.SpawnAndTear();
        state.ResumeTiming();
        for (int i = 0; i < 186; ++i) road.engine.Step(kFrame);  // 3.1 s
        frames += 186;
        state.PauseTiming();
        road.Clear();
        state.ResumeTiming();
    }
    state.counters["frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameWhileDealing)->Unit(benchmark::kMillisecond);

// Frames while the dealt cards are tapped one after another and flip (a tap every 6 frames,
// then the flips' end), the pointer's collider ray casts included.
void FrameWhileRevealing(benchmark::State& state) {
    Road road;
    int64_t frames = 0;
    int unrevealed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CardPack* pack = road.SpawnAndTear();
        std::vector<Ref<PromoCard>> cards(pack->listPromoCard.begin(), pack->listPromoCard.end());
        road.engine.Advance(3.1, kFrame);
        std::vector<Vector2> points;
        for (auto& c : cards)
            points.push_back(AimAtWorldObject(c->gameObject().name()).screenPoint);
        state.ResumeTiming();
        for (const Vector2& p : points) {
            Input::SetPointerPosition(p);
            Input::SetPointerDown(true);
            road.engine.Step(kFrame);
            Input::SetPointerDown(false);
            for (int i = 0; i < 5; ++i) road.engine.Step(kFrame);
        }
        for (int i = 0; i < 36; ++i) road.engine.Step(kFrame);
        frames += 4 * 6 + 36;
        state.PauseTiming();
        unrevealed += 4 - road.manager->CountCardPackOpen;
        road.Clear();
        state.ResumeTiming();
    }
    state.counters["frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (unrevealed > 0) state.SkipWithError("a tapped card was not revealed");
}
BENCHMARK(FrameWhileRevealing)->Unit(benchmark::kMillisecond);

// One frame of the opening view at rest with four revealed cards on the grid (the tilt and
// the scene's per-frame work), for comparison.
void FrameWithRevealedCards(benchmark::State& state) {
    Road road;
    CardPack* pack = road.SpawnAndTear();
    std::vector<Ref<PromoCard>> cards(pack->listPromoCard.begin(), pack->listPromoCard.end());
    road.engine.Advance(3.1, kFrame);
    for (auto& c : cards) TapWorldObject(c->gameObject().name());
    road.engine.Advance(0.5, kFrame);
    for (auto _ : state) road.engine.Step(kFrame);
    state.counters["frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(FrameWithRevealedCards)->Unit(benchmark::kMicrosecond);

}  // namespace
