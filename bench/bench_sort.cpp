// Cost of generating one sort-puzzle round from each shipped difficulty, and of the frames of
// a round on the largest table.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "bench/GameScene.h"
#include "data/AssetFiles.h"
#include "data/CardDataFiles.h"
#include "data/DataMiniGameManager.h"
#include "data/SO_LvData_SortCard.h"
#include "framework/kit/dialog/DialogManager.h"
#include "minigames/GameCollectionManager.h"
#include "minigames/GameplayMiniGameDialog.h"
#include "minigames/sort/SortCardController.h"
#include "minigames/sort/SortCardGeneration.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/world/Camera.h"
#include "platform/world/WorldTaps.h"

using namespace platform;

namespace {

using CardList = SortCardGeneration::CardList;

// Each list's index is the enum value of its card class, so a class without cards leaves an empty
// list. LastClasses calls front() on the lists it takes, so those classes need at least one card
// each.
std::vector<CardList> ShippedClassLists() {
    auto table = CardDataFiles::ReadCardTable(AssetFiles::PathOf(CardDataFiles::kCardTableFile));
    std::vector<CardList> lists(kCardClassCount);
    for (const CardDataSO& card : table) lists[static_cast<size_t>(card.Class)].push_back(card);
    return lists;
}

// The last classes with a card each: the choice itself is not measured.
CardList LastClasses(const std::vector<CardList>& lists, int classNumber, int) {
    CardList out;
    // Walks down from the last list until classNumber cards are taken or the lists run out: with 8
    // lists and classNumber 3 it takes lists 7, 6 and 5.
    for (int i = static_cast<int>(lists.size()) - 1; i >= 0 && classNumber > 0; --i, --classNumber)
        out.push_back(lists[static_cast<size_t>(i)].front());
    return out;
}

void BM_SortGenerate(benchmark::State& state) {
    // The final 0 keeps a value already set in the environment, so another asset folder can be
    // chosen from outside. This has to come before the card table's path is looked up.
    setenv(AssetFiles::kEnvironmentVariable, TALLYFOLD_ASSETS_DIR, 0);
    auto levels = SO_LvData_SortCard::Load();
    const SO_LvDiff_SortCard& diff = levels->GetData(static_cast<ELevelType>(state.range(0)));
    auto lists = ShippedClassLists();
    // Seeded once, outside the loop: each run starts from the same sequence, while successive
    // rounds draw further along it and can differ. The card count is therefore reported as an
    // average per iteration.
    platform::SystemRandom random(17);
    auto range = [&](int min, int maxExclusive) { return random.Next(min, maxExclusive); };
    size_t cards = 0;
    for (auto _ : state) {
        SortCardGeneration gen(diff, range);
        benchmark::DoNotOptimize(gen.Generate(lists, LastClasses));
        for (const auto& s : gen.holderStacks) cards += s.size();
    }
    state.counters["cards"] =
        benchmark::Counter(static_cast<double>(cards), benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_SortGenerate)->Arg(0)->Arg(1)->Arg(2)->ArgName("difficulty");

// Frames of a sort round on the largest table the shipped difficulties allow (their highest
// class, copy, stack, holder and height draws), while the player keeps moving runs: a pick and
// a drop every 20 frames, each run jumping and, when it gathers a class, breaking away.
namespace {

constexpr double kFrame = tallyfold::bench::GameScene::kFrame;

// The game scene with every difficulty at the largest table.
struct SortTable {
    // The scene member is built before this body runs. The edits go through a reference into the
    // manager's own table, not into a copy.
    SortTable() {
        SO_LvData_SortCard& table = *DataMiniGameManager::Instance()->LvData_SortCard;
        std::vector<SO_LvDiff_SortCard*> all = {&table.so_Easy, &table.so_Normal, &table.so_Hard};
        SO_LvDiff_SortCard most;
        for (SO_LvDiff_SortCard* d : all) {
            // Each maximum is taken on its own, so the result can mix difficulties: if one allows
            // 6 classes and another 9 holders, the table gets both.
            most.maxClass = std::max(most.maxClass, d->maxClass);
            most.maxCardWithClass = std::max(most.maxCardWithClass, d->maxCardWithClass);
            most.maxHolder = std::max(most.maxHolder, d->maxHolder);
            most.maxStack = std::max(most.maxStack, d->maxStack);
            most.maxCardInStack = std::max(most.maxCardInStack, d->maxCardInStack);
            most.maxClassInStack = std::max(most.maxClassInStack, d->maxClassInStack);
        }
        for (SO_LvDiff_SortCard* d : all) {
            // Raising each minimum to its maximum leaves the random draw no smaller value to pick.
            d->minClass = d->maxClass = most.maxClass;
            d->minCardWithClass = d->maxCardWithClass = most.maxCardWithClass;
            d->minHolder = d->maxHolder = most.maxHolder;
            d->minStack = d->maxStack = most.maxStack;
            d->minCardInStack = d->maxCardInStack = most.maxCardInStack;
            d->minClassInStack = d->maxClassInStack = most.maxClassInStack;
        }
    }
    SortCardController* Start() {
        Brask::DialogManager::Show<GameplayMiniGameDialog>(true)->InitMiniGame(60, 2.5f);
        auto* round =
            GameCollectionManager::Create<SortCardController>(SortCardController::kResourcePath);
        round->StartGame();
        return round;
    }

    // Must stay declared before engine, which binds to a member of it; members are initialised in
    // declaration order.
    tallyfold::bench::GameScene scene;
    Engine& engine = scene.engine;
};

// A screen point the round reads as holder h (a card of it, top first, or its plate).
bool PointOn(SortCardController& round, int h, Vector2& point) {
    SortHolder& holder = *round.listSortHolder[static_cast<size_t>(h)];
    std::vector<GameObject*> candidates;
    // The last card in the list is the top one, hence the reverse walk. The holder's own object
    // goes in last, so an empty holder can still give a point.
    for (auto it = holder.listCurrentCard.rbegin(); it != holder.listCurrentCard.rend(); ++it)
        candidates.push_back(&(*it)->gameObject());
    candidates.push_back(&holder.gameObject());
    for (GameObject* go : candidates) {
        WorldTapAim aim = AimAtWorldObject(*go);
        // Covered points are kept because the round's own ray test below decides: a point counts
        // only if GetHolder names this same holder. When none does, the result is false and point
        // is left as it was.
        if (aim.status != WorldTapStatus::Ready && aim.status != WorldTapStatus::Covered) continue;
        if (round.GetHolder(Camera::main()->ScreenPointToRay(aim.screenPoint)) == h) {
            point = aim.screenPoint;
            return true;
        }
    }
    return false;
}

// Holds the pointer down for one frame and up for the next, so the engine steps through both
// states. One press therefore costs two frames.
void Press(Engine& engine, Vector2 point) {
    Input::SetPointerPosition(point);
    Input::SetPointerDown(true);
    engine.Step(kFrame);
    Input::SetPointerDown(false);
    engine.Step(kFrame);
}

void SortRoundFrameWhilePlaying(benchmark::State& state) {
    SortTable table;
    int64_t frames = 0, moves = 0, rounds = 0;
    size_t cards = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SortCardController* round = table.Start();
        // Lets the opening of the round pass untimed before the cards are counted and the first
        // move is aimed.
        table.engine.Advance(3.05, kFrame);
        cards = 0;
        for (const auto& h : round->listSortHolder) cards += h->listCurrentCard.size();
        const int n = static_cast<int>(round->listSortHolder.size());
        state.ResumeTiming();
        for (int move = 0; move < 12; ++move) {
            state.PauseTiming();
            int from = 0;
            // Picks the holder with the most cards; the strict comparison keeps the lowest index
            // on a tie.
            for (int h = 1; h < n; ++h)
                if (round->listSortHolder[static_cast<size_t>(h)]->listCurrentCard.size() >
                    round->listSortHolder[static_cast<size_t>(from)]->listCurrentCard.size())
                    from = h;
            // The offset from the source runs from 1 to n - 1, so the target is never the source.
            // With n = 8 and from = 2, move 0 gives 3, move 6 gives 1 and move 7 gives 3 again. At
            // least two holders are needed, or the remainder would divide by zero.
            int to = (from + 1 + move % (n - 1)) % n;
            Vector2 a, b;
            const bool aimed = PointOn(*round, from, a);
            state.ResumeTiming();
            if (aimed) Press(table.engine, a);
            state.PauseTiming();
            // Aimed only after the first press has been played, because picking up a run can
            // change what lies under a screen point. Both searches run with the timer paused.
            const bool aimedTo = PointOn(*round, to, b);
            state.ResumeTiming();
            if (aimedTo) Press(table.engine, b);
            if (aimed && aimedTo) ++moves;
            for (int i = 0; i < 16; ++i) table.engine.Step(kFrame);
            // Two presses of two frames each and the 16 steps above make 20.
            frames += 20;
        }
        state.PauseTiming();
        ++rounds;
        if (moves == 0 || cards == 0) {
            state.SkipWithError("no run was moved");
            return;
        }
        // Ends the round and lets its closing play out untimed, so the next iteration starts a new
        // one.
        round->EndGame([] {});
        table.engine.Advance(2.1, kFrame);
        state.ResumeTiming();
    }
    state.counters["cards"] = static_cast<double>(cards);
    state.counters["moves"] = static_cast<double>(moves) / static_cast<double>(rounds);
    // Rate and invert together give time divided by frames, so this is seconds per frame: 240
    // frames in 0.48 s would show as 2 ms. The benchmark's main time covers a whole round of 12
    // moves.
    state.counters["frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(SortRoundFrameWhilePlaying)->Unit(benchmark::kMillisecond);
