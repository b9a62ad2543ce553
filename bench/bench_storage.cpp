// Preference store writes against raw SQLite prepared upserts of the same rows, and reads from
// the store's in-memory mirror.
//
// The write cases run the store and a raw table side by side in one process: the same file
// settings (WAL, synchronous=NORMAL), the same table and the same `INSERT ... ON CONFLICT(key)
// DO UPDATE` statement driven directly, the same keys and values. Each round writes a batch to
// each in turn, the order alternating, and the counters are medians of the per-round ratios:
// `ratio` (store over raw, wall time), `ratio_cpu` (thread processor time, steadier on a loaded
// machine) and `control` (a second raw table over the first, which shows the noise).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/TempFolder.h"
#include "platform/storage/PreferenceStore.h"

namespace {

constexpr int kKeys = 1000;
constexpr int kBatch = 200;

const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (int i = 0; i < kKeys; ++i) k.push_back("CountPlayMiniGame_" + std::to_string(i));
        return k;
    }();
    return keys;
}

const std::string kText = "{\"list\":[{\"ID\":0,\"rarityCard\":0,\"numberStar\":1}]}";

// The store's file settings, table and write statement, driven directly.
class RawTable {
public:
    explicit RawTable(const std::filesystem::path& file) {
        sqlite3_open_v2(file.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_exec(db_,
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL "
                     "CHECK(type IN ('int','float','string')), value)",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v3(db_,
                           "INSERT INTO prefs(key, type, value) VALUES (?1, ?2, ?3) ON "
                           "CONFLICT(key) DO UPDATE SET type = excluded.type, value = "
                           "excluded.value",
                           -1, SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    }
    ~RawTable() {
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
    }
    RawTable(const RawTable&) = delete;
    RawTable& operator=(const RawTable&) = delete;

    void SetInt(const std::string& key, int value) {
        Bind(key, "int");
        sqlite3_bind_int64(upsert_, 3, value);
        Step();
    }
    void SetString(const std::string& key, const std::string& value) {
        Bind(key, "string");
        sqlite3_bind_text(upsert_, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        Step();
    }

private:
    void Bind(const std::string& key, const char* type) {
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert_, 2, type, -1, SQLITE_STATIC);
    }
    void Step() {
        sqlite3_step(upsert_);
        sqlite3_reset(upsert_);
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

double ThreadSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Took {
    double wall = 0;
    double cpu = 0;
};

// One batch of writes of the keys from `first` on.
template <class Table, class Write>
Took Batch(Table& table, int first, const Write& write) {
    const auto& keys = Keys();
    const auto start = std::chrono::steady_clock::now();
    const double cpu = ThreadSeconds();
    for (int i = first; i < first + kBatch; ++i)
        write(table, keys[static_cast<size_t>(i % kKeys)], i);
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            ThreadSeconds() - cpu};
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Every key is written once first, so every timed write replaces a row.
template <class Write>
void StoreAgainstRawUpsert(benchmark::State& state, const Write& write) {
    tallyfold::bench::TempFolder dir;
    // The store first: it sets SQLite up before its first use, the raw tables share that.
    platform::PreferenceStore store({.dataDir = dir.path() / "store"});
    std::filesystem::create_directories(dir.path() / "raw");
    RawTable raw(dir.path() / "raw" / "prefs.sqlite3");
    RawTable control(dir.path() / "raw" / "control.sqlite3");
    for (int i = 0; i < kKeys; i += kBatch) {
        Batch(store, i, write);
        Batch(raw, i, write);
        Batch(control, i, write);
    }
    std::vector<double> ratio, ratioCpu, controlRatio;
    double storeCpu = 0, rawCpu = 0;
    int round = 0;
    for (auto _ : state) {
        const int first = round * kBatch;
        // The order rotates, so no side always runs first or last.
        std::array<Took, 3> took;
        for (int k = 0; k < 3; ++k) {
            const int which = (round + k) % 3;
            if (which == 0) took[0] = Batch(store, first, write);
            if (which == 1) took[1] = Batch(raw, first, write);
            if (which == 2) took[2] = Batch(control, first, write);
        }
        ++round;
        state.SetIterationTime(took[0].wall / kBatch);
        ratio.push_back(took[0].wall / took[1].wall);
        ratioCpu.push_back(took[0].cpu / took[1].cpu);
        controlRatio.push_back(took[2].cpu / took[1].cpu);
        storeCpu += took[0].cpu;
        rawCpu += took[1].cpu;
    }
    const double writes = static_cast<double>(round) * kBatch;
    state.counters["ratio"] = Median(ratio);
    state.counters["ratio_cpu"] = Median(ratioCpu);
    state.counters["control"] = Median(controlRatio);
    state.counters["store_cpu_us"] = storeCpu * 1e6 / writes;
    state.counters["raw_cpu_us"] = rawCpu * 1e6 / writes;
}

void StoreIntAgainstRawUpsert(benchmark::State& state) {
    StoreAgainstRawUpsert(state,
                          [](auto& table, const std::string& key, int i) { table.SetInt(key, i); });
}

void StoreTextAgainstRawUpsert(benchmark::State& state) {
    StoreAgainstRawUpsert(
        state, [](auto& table, const std::string& key, int) { table.SetString(key, kText); });
}

// Reads come from the mirror; the file does not matter, an in-memory store is the same code.
void PreferenceGetInt(benchmark::State& state) {
    platform::PreferenceStore store;
    const auto& keys = Keys();
    for (int i = 0; i < kKeys; ++i) store.SetInt(keys[i], i);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(keys[i++ % kKeys], -1));
}

void PreferenceGetIntAbsent(benchmark::State& state) {
    platform::PreferenceStore store;
    const auto& keys = Keys();
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(keys[i++ % kKeys], -1));
}

void PreferenceGetString(benchmark::State& state) {
    platform::PreferenceStore store;
    const auto& keys = Keys();
    for (int i = 0; i < kKeys; ++i) store.SetString(keys[i], kText);
    int i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.GetString(keys[i++ % kKeys]));
}

void Reads(benchmark::internal::Benchmark* b) {
    b->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(StoreIntAgainstRawUpsert)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300);
BENCHMARK(StoreTextAgainstRawUpsert)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300);
BENCHMARK(PreferenceGetInt)->Apply(Reads);
BENCHMARK(PreferenceGetIntAbsent)->Apply(Reads);
BENCHMARK(PreferenceGetString)->Apply(Reads);

}  // namespace
