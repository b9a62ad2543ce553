// Cost of generating one sort-puzzle round from each shipped difficulty.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "data/AssetFiles.h"
#include "data/CardDataFiles.h"
#include "data/SO_LvData_SortCard.h"
#include "minigames/sort/SortCardGeneration.h"
#include "platform/core/Random.h"

namespace {

using CardList = SortCardGeneration::CardList;

std::vector<CardList> ShippedClassLists() {
    auto table = CardDataFiles::ReadCardTable(AssetFiles::PathOf(CardDataFiles::kCardTableFile));
    std::vector<CardList> lists(kCardClassCount);
    for (const CardDataSO& card : table) lists[static_cast<size_t>(card.Class)].push_back(card);
    return lists;
}

// The last classes with a card each: the choice itself is not measured.
CardList LastClasses(const std::vector<CardList>& lists, int classNumber, int) {
    CardList out;
    for (int i = static_cast<int>(lists.size()) - 1; i >= 0 && classNumber > 0; --i, --classNumber)
        out.push_back(lists[static_cast<size_t>(i)].front());
    return out;
}

void BM_SortGenerate(benchmark::State& state) {
    setenv(AssetFiles::kEnvironmentVariable, TALLYFOLD_ASSETS_DIR, 0);
    auto levels = SO_LvData_SortCard::Load();
    const SO_LvDiff_SortCard& diff = levels->GetData(static_cast<ELevelType>(state.range(0)));
    auto lists = ShippedClassLists();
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
