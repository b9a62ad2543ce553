// Preference store writes and reads beside raw SQLite prepared inserts of the same rows, with
// the same file settings (WAL, synchronous=NORMAL, same table). Compare the medians:
// PreferenceSet* against RawInsert*, and the Get* reads from the in-memory mirror.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/TempFolder.h"
#include "platform/storage/PreferenceStore.h"

namespace {

constexpr int kKeys = 1000;

const std::vector<std::string>& Keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (int i = 0; i < kKeys; ++i) k.push_back("CountPlayMiniGame_" + std::to_string(i));
        return k;
    }();
    return keys;
}

const std::string kText = "{\"list\":[{\"ID\":0,\"rarityCard\":0,\"numberStar\":1}]}";

// The same file, table, settings and statement the store uses, driven directly.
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
                           "INSERT OR REPLACE INTO prefs(key, type, value) VALUES (?1, ?2, ?3)", -1,
                           SQLITE_PREPARE_PERSISTENT, &insert_, nullptr);
    }
    ~RawTable() {
        sqlite3_finalize(insert_);
        sqlite3_close(db_);
    }
    void Insert(const std::string& key, int value) {
        Bind(key, "int");
        sqlite3_bind_int64(insert_, 3, value);
        Step();
    }
    void Insert(const std::string& key, const std::string& value) {
        Bind(key, "string");
        sqlite3_bind_text(insert_, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        Step();
    }

private:
    void Bind(const std::string& key, const char* type) {
        sqlite3_bind_text(insert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert_, 2, type, -1, SQLITE_STATIC);
    }
    void Step() {
        sqlite3_step(insert_);
        sqlite3_reset(insert_);
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
};

void PreferenceSetInt(benchmark::State& state) {
    tallyfold::bench::TempFolder dir;
    platform::PreferenceStore store({.dataDir = dir.path()});
    const auto& keys = Keys();
    int i = 0;
    for (auto _ : state) {
        store.SetInt(keys[i % kKeys], i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void RawInsertInt(benchmark::State& state) {
    tallyfold::bench::TempFolder dir;
    RawTable table(dir.path() / "prefs.sqlite3");
    const auto& keys = Keys();
    int i = 0;
    for (auto _ : state) {
        table.Insert(keys[i % kKeys], i);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}

void PreferenceSetString(benchmark::State& state) {
    tallyfold::bench::TempFolder dir;
    platform::PreferenceStore store({.dataDir = dir.path()});
    const auto& keys = Keys();
    int i = 0;
    for (auto _ : state) store.SetString(keys[i++ % kKeys], kText);
    state.SetItemsProcessed(state.iterations());
}

void RawInsertString(benchmark::State& state) {
    tallyfold::bench::TempFolder dir;
    RawTable table(dir.path() / "prefs.sqlite3");
    const auto& keys = Keys();
    int i = 0;
    for (auto _ : state) table.Insert(keys[i++ % kKeys], kText);
    state.SetItemsProcessed(state.iterations());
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

void Writes(benchmark::internal::Benchmark* b) {
    b->UseRealTime()->MinTime(0.5)->Repetitions(5)->ReportAggregatesOnly(true);
}
void Reads(benchmark::internal::Benchmark* b) {
    b->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(PreferenceSetInt)->Apply(Writes);
BENCHMARK(RawInsertInt)->Apply(Writes);
BENCHMARK(PreferenceSetString)->Apply(Writes);
BENCHMARK(RawInsertString)->Apply(Writes);
BENCHMARK(PreferenceGetInt)->Apply(Reads);
BENCHMARK(PreferenceGetIntAbsent)->Apply(Reads);
BENCHMARK(PreferenceGetString)->Apply(Reads);

}  // namespace
