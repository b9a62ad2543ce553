/*
 * On a press of Space, builds a random list and times two ways of picking out its special entries.
 * Update generates the list, sorts it when asked, and hands it to MeasurePerformance, which
 * repeats each filter and logs the total time of all runs, not the average. Both results come back
 * in list order and hold the same entries.
 */
#include "framework/common/samples/PerformanceTest.h"

#include <algorithm>
#include <chrono>
#include <execution>
#include <numeric>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

void PerformanceTest::Update() {
    if (!platform::Input::GetKeyDown(platform::KeyCode::Space)) return;
    auto list = GenerateSampleList(count);
    // Ordinary entries go first and special ones last, which gives the filter's branch one long
    // run of each outcome.
    if (isSort)
        std::sort(list.begin(), list.end(), [](const CardPackUI& a, const CardPackUI& b) {
            return !a.isSpecial && b.isSpecial;
        });
    MeasurePerformance(list);
}

std::vector<CardPackUI> PerformanceTest::GenerateSampleList(int count) {
    platform::SystemRandom random;
    std::vector<CardPackUI> list;
    // A negative count would turn into a huge size in the cast, so it is raised to 0; the loop
    // then adds nothing.
    list.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        CardPackUI c;
        c.isSpecial = random.Next(0, 2) == 1;
        c.isBought = random.Next(0, 2) == 1;
        c.interactable = random.Next(0, 2) == 1;
        list.push_back(c);
    }
    return list;
}

// The wall clock here measures the development tool's own runs; it is written to the console
// and never feeds the game.
PerformanceTest::Result PerformanceTest::MeasurePerformance(const std::vector<CardPackUI>& list,
                                                            int runs) {
    using Clock = std::chrono::steady_clock;
    Result result;
    auto special = [](const CardPackUI& c) { return c.isSpecial; };
    auto start = Clock::now();
    for (int i = 0; i < runs; ++i) {
        // Clearing keeps the capacity, so runs after the first measure filtering without regrowing
        // the vector.
        result.sequential.clear();
        std::copy_if(list.begin(), list.end(), std::back_inserter(result.sequential), special);
    }
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    platform::Debug::Log("FindAll LINQ: " + std::to_string(ms) + " ms");
    start = Clock::now();
    for (int i = 0; i < runs; ++i) {
        // One char per entry lets threads write neighbouring flags without a data race;
        // std::vector<bool> packs flags into shared bytes.
        std::vector<char> keep(list.size());
        std::transform(std::execution::par, list.begin(), list.end(), keep.begin(),
                       [&](const CardPackUI& c) { return static_cast<char>(special(c)); });
        result.parallel.clear();
        // Collected on one thread, because push_back on a shared vector is not safe in parallel
        // and this keeps the list order.
        for (std::size_t k = 0; k < list.size(); ++k)
            if (keep[k]) result.parallel.push_back(list[k]);
    }
    ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
    platform::Debug::Log("FindAll PLINQ: " + std::to_string(ms) + " ms");
    return result;
}
