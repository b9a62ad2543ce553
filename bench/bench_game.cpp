// Frames of the real game scene, built and driven the way the tallyfold program does it.
//
// At-rest cases time one frame of a screen after it has settled. The other cases use manual
// time for the part that matters (a pack being dealt, the main road against its simulated
// time, the start-up to the home screen), and report the process's processor time beside it:
// on a loaded machine the wall time also holds the time the process waited for a processor.
// To add a screen, add a row to kScreens. The data directories go to the temporary folder
// (TMPDIR=/dev/shm leaves the disk's sync time out of the timed writes).

#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameScreens.h"
#include "bench/GameRun.h"
#include "data/AssetFiles.h"
#include "data/CardDataManager.h"
#include "data/DataMiniGameManager.h"
#include "data/ECardRarity.h"
#include "platform/core/Objects.h"
#include "platform/storage/PlayerPrefs.h"

using namespace tallyfold;
using namespace tallyfold::bench;

// Allocations are counted, so the at-rest cases can show that a frame allocates nothing. (The
// replaced operators pair malloc with free, which the compiler cannot see through inlining.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<int64_t> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using Clock = std::chrono::steady_clock;
using Lines = std::vector<std::string_view>;

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// Processor time of the whole process (its worker threads included), in seconds: on a
// loaded machine the wall time of a timed part also holds the time the process waited.
double CpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void RunLines(GameRun& run, const Lines& lines) {
    for (std::string_view l : lines) run.Run({l});
}

// Every card of the table, `copies` times over: the owned list of a full collection.
void OwnEveryCard(int copies = 1, size_t atLeast = 0) {
    auto* cards = platform::FindObjectOfType<CardDataManager>();
    if (!cards) return;
    std::vector<CardDataSO> table, owned;
    for (int r = 0; r < kCardRarityCount; ++r)
        for (const CardDataSO* c : cards->GetAllCardWithRariry(r)) table.push_back(*c);
    if (table.empty()) return;
    for (int i = 0; i < copies || owned.size() < atLeast; ++i)
        owned.insert(owned.end(), table.begin(), table.end());
    if (atLeast > 0) owned.resize(atLeast);
    cards->SaveToPlayerPrefs(owned);
}

bool DialogOpen(std::string_view name) {
    return GameRun::Shows(name);
}

bool HomeShown() {
    return DialogOpen("HomeUI");
}

// What the first visit leaves behind for the screen's start.
enum class Before {
    Nothing,
    FullCollection,  // every card owned
    BattleReady,     // every card owned, the mini-games and packs the battle lobby asks for
    RunnerLevel5,    // the runner's fifth level: its duel may be lost
    WeakDeck,        // six weak cards and a battle record that draws a stronger opponent
};

// The table's cards of these IDs at star 1: the owned list of a weak deck.
void OwnOnly(std::initializer_list<std::string_view> ids) {
    auto* cards = platform::FindObjectOfType<CardDataManager>();
    if (!cards) return;
    std::vector<CardDataSO> owned;
    for (std::string_view id : ids)
        for (const CardDataSO& row : cards->Table())
            if (row.ID == id) {
                owned.push_back(row);
                owned.back().Star = 1;
            }
    cards->SaveToPlayerPrefs(owned);
}

void Prepare(Before before) {
    switch (before) {
        case Before::Nothing:
            return;
        case Before::RunnerLevel5:
            DataMiniGameManager::SetCardEvolutionLevel(5);
            return;
        case Before::WeakDeck:
            OwnOnly({"1", "3", "5", "7", "9", "12"});
            platform::PlayerPrefs::SetInt("CountPlayMiniGame", 6);
            platform::PlayerPrefs::SetInt("OnShowBottom", 1);
            platform::PlayerPrefs::SetInt("CountTimePlayBattle", 7);
            platform::PlayerPrefs::SetInt("CurrLevelBattlePVP", 21);
            platform::PlayerPrefs::SetInt("ScorePVP", 90);
            platform::PlayerPrefs::SetInt("Gold", 40);
            return;
        case Before::FullCollection:
        case Before::BattleReady:
            break;
    }
    OwnEveryCard();
    if (before != Before::BattleReady) return;
    for (const char* key : {"CountPlayMiniGame", "CountPlayMiniGameEnd"})
        platform::PlayerPrefs::SetInt(key, 5);
    platform::PlayerPrefs::SetInt("OnShowBottom", 1);
    platform::PlayerPrefs::SetInt("CountCardBought", 3);
    platform::PlayerPrefs::SetInt("Gold", 40);
}

// A screen at rest: how to reach it (after a first visit of the game, which then quits) and
// the dialog that shows it is open.
struct Screen {
    const char* name;
    Lines firstVisit;
    Before before;
    Lines reach;  // the next start, up to the screen
    const char* dialog;
    // A battle's turns try every card, also those gone from the board: those taps are refused.
    bool refusalsExpected = false;
    int seed = 1;
};

const Lines kToLobby = {"wait 3", "tap PVP", "wait 1"};
Lines Then(Lines lines, std::initializer_list<std::string_view> more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// The first pack bought, torn, revealed and filed, then the first round's button: the runner.
const Lines kFirstPackToRunner = {
    "wait 3", "tap BuyPack", "tap Common 1", "wait 3",      "drag 0.5 0.4 0.5 0.7",
    "wait 3", "tap Card 1",  "tap Card 2",   "tap Card 3",  "tap Card 4",
    "wait 1", "tap FillAll", "wait 3",       "tap MiniGame"};

// A battle from the lobby to its result: each turn picks every own board card, then attacks
// every opponent card, then lets the exchange and the opponent's turn pass.
Lines BattleToItsEnd() {
    static const std::vector<std::string> lines = [] {
        std::vector<std::string> out;
        for (int t = 0; t < 14; ++t) {
            for (int i = 1; i <= 6; ++i) out.push_back("tap Your card " + std::to_string(i));
            for (int i = 6; i >= 1; --i) out.push_back("tap Opponent card " + std::to_string(i));
            out.push_back("wait 9");
        }
        return out;
    }();
    Lines out = Then(kToLobby, {"tap Match", "wait 1", "tap Fight", "wait 9"});
    out.insert(out.end(), lines.begin(), lines.end());
    out.push_back("wait 4");
    return out;
}

const std::vector<Screen> kScreens = {
    {"Home", {"wait 5"}, Before::Nothing, {"wait 3"}, "HomeUI"},
    {"CardStore",
     {"wait 5"},
     Before::Nothing,
     {"wait 3", "tap BuyPack", "wait 1"},
     "CardStoreDialog"},
    {"Shelf",
     {"wait 5"},
     Before::FullCollection,
     {"wait 3", "tap Collection", "wait 1"},
     "ShelfsDialog"},
    {"AlbumFullCollection",
     {"wait 5"},
     Before::FullCollection,
     {"wait 3", "tap Collection", "tap LegendShelf", "wait 2"},
     "ShowCardDialog"},
    {"OpeningViewDealt",
     {},
     Before::Nothing,
     {"wait 2", "tap BuyPack", "tap Common 1", "wait 2", "drag 0.5 0.4 0.5 0.7", "wait 4"},
     "IngameCardBoxDialog"},
    {"MiniGameHub",
     {"wait 5"},
     Before::Nothing,
     {"wait 3", "tap MiniGames", "wait 1"},
     "MiniGameDialog"},
    {"Shop", {"wait 5"}, Before::Nothing, {"wait 3", "tap Shop", "wait 1"}, "ShopDialog"},
    {"Settings", {"wait 5"}, Before::Nothing, {"wait 3", "tap Settings", "wait 1"}, "SettingPanel"},
    {"Quests", {"wait 5"}, Before::Nothing, {"wait 3", "tap Quest", "wait 1"}, "QuestDialog"},
    {"Ranking", {"wait 5"}, Before::Nothing, {"wait 3", "tap Ranking", "wait 1"}, "RankPanel"},
    {"Profile", {"wait 5"}, Before::Nothing, {"wait 3", "tap Info", "wait 1"}, "InfoUserDialog"},
    {"Leaderboard", {"wait 5"}, Before::BattleReady, kToLobby, "LeaderBoardPVPDialog"},
    {"OpponentSearch",
     {"wait 5"},
     Before::BattleReady,
     Then(kToLobby, {"tap Match", "wait 1"}),
     "FindOpponentsPVPDialog"},
    {"DeckEditor",
     {"wait 5"},
     Before::BattleReady,
     Then(kToLobby, {"tap Match", "wait 1", "tap Modify", "wait 1"}),
     "ModifyCardDialog"},
    {"BattleYourTurn",
     {"wait 5"},
     Before::BattleReady,
     Then(kToLobby, {"tap Match", "wait 1", "tap Fight", "wait 9"}),
     "IngamePVPDialog"},
    // The result screens: a won and a lost mini-game round, a won and a lost battle.
    {"MiniGameVictory",
     {},
     Before::Nothing,
     Then(kFirstPackToRunner, {"tap Start", "wait 32"}),
     "RewardMiniGameDialog"},
    {"MiniGameDefeat",
     {"wait 1"},
     Before::RunnerLevel5,
     Then(kFirstPackToRunner, {"tap Start", "wait 60"}),
     "FaildMinigameDialog",
     false,
     2},  // its draw loses the duel
    {"BattleVictory", {"wait 5"}, Before::BattleReady, BattleToItsEnd(), "VictoryPVPDialog", true},
    {"BattleDefeat", {"wait 1"}, Before::WeakDeck, BattleToItsEnd(), "DefeatPVPDialog", true},
};

// A designer data folder like the shipped one with the card table grown to `cards` rows: the
// shipped rows again under new IDs, names and picture names (a valid table). It is the folder
// of the programs started during its lifetime.
class GrownTable {
public:
    explicit GrownTable(int cards) {
        namespace fs = std::filesystem;
        const fs::path shipped = TALLYFOLD_ASSETS_DIR;
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), folder_.path() / entry.path().filename());
        std::ifstream in(shipped / "DataCardStats.json");
        nlohmann::json document = nlohmann::json::parse(in);
        nlohmann::json& rows = document["DataStatsBase"];
        const size_t base = rows.size();
        for (size_t i = 0; rows.size() < static_cast<size_t>(cards); ++i) {
            nlohmann::json row = rows[i % base];
            const std::string n = std::to_string(rows.size() + 1);
            row["ID"] = n;
            row["NameID"] = row["NameID"].get<std::string>() + "_" + n;
            row["NameCard"] = row["NameCard"].get<std::string>() + " " + n;
            rows.push_back(std::move(row));
        }
        std::ofstream(folder_.path() / "DataCardStats.json") << document.dump(1);
        if (const char* before = std::getenv(AssetFiles::kEnvironmentVariable)) previous_ = before;
        ::setenv(AssetFiles::kEnvironmentVariable, folder_.path().c_str(), 1);
    }
    ~GrownTable() {
        if (previous_)
            ::setenv(AssetFiles::kEnvironmentVariable, previous_->c_str(), 1);
        else
            ::unsetenv(AssetFiles::kEnvironmentVariable);
    }
    GrownTable(const GrownTable&) = delete;
    GrownTable& operator=(const GrownTable&) = delete;

private:
    TempFolder folder_;
    std::optional<std::string> previous_;
};

// The resident memory of the process, in MiB.
double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

void AtRest(benchmark::State& state, const Screen& screen, int tableCards = 0) {
    std::optional<GrownTable> table;
    if (tableCards > 0) table.emplace(tableCards);
    GameData data;
    if (!screen.firstVisit.empty()) {
        GameRun first(data);
        RunLines(first, screen.firstVisit);
        Prepare(screen.before);
    }
    GameRun run(data, screen.seed);
    RunLines(run, screen.reach);
    if ((run.refusals() > 0 && !screen.refusalsExpected) || !DialogOpen(screen.dialog)) {
        state.SkipWithError(
            ("the screen was not reached: " + run.output() + run.report().Text()).c_str());
        return;
    }
    // A minute of frames first: buffers filled at a first use (a tile's first shine) are kept.
    for (int i = 0; i < 3600; ++i) run.engine().Step(GameRun::kFrame);
    int64_t allocatedBefore = allocations.load();
    for (auto _ : state) run.engine().Step(GameRun::kFrame);
    const int64_t allocated = allocations.load() - allocatedBefore;
    state.counters["rss_mib"] = ResidentMiB();
    state.counters["objects"] = static_cast<double>(run.engine().liveObjectCount());
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocated) / static_cast<double>(state.iterations());
    if (allocated > 0)
        state.SkipWithError(("frames at rest allocated " + std::to_string(allocated) +
                             " times in " + std::to_string(state.iterations()) + " frames")
                                .c_str());
}

// The first pack's cards lie face down on the pack-opening screen, each a tappable card.
bool PackDealt(GameRun& run) {
    if (!DialogOpen("IngameCardBoxDialog")) return false;
    int faceDown = 0;
    for (const std::string& t : run.report().tappables)
        if (t.starts_with("Card ") && t.ends_with(": face down")) ++faceDown;
    return faceDown == 4;
}

// The owned cards.
size_t OwnedCards() {
    auto* cards = platform::FindObjectOfType<CardDataManager>();
    return cards ? cards->ListCardUnlock().size() : 0;
}

// The frames from the tear of the first pack until its four cards lie face down (3 s).
void PackBeingDealt(benchmark::State& state) {
    GameData data;
    int64_t frames = 0;
    double cpu = 0;
    for (auto _ : state) {
        data.Clear();
        GameRun run(data);
        RunLines(run, {"wait 2", "tap BuyPack", "tap Common 1", "wait 2"});
        int64_t before = run.engine().time().frameCount;
        auto start = Clock::now();
        double cpuStart = CpuSeconds();
        run.Run({"drag 0.5 0.4 0.5 0.7", "wait 3"});
        cpu += CpuSeconds() - cpuStart;
        double wall = Seconds(Clock::now() - start);
        int64_t n = run.engine().time().frameCount - before;
        state.SetIterationTime(wall / static_cast<double>(n));
        frames += n;
        if (run.refusals() > 0 || !PackDealt(run)) {
            state.SkipWithError(("the pack was not dealt: " + run.output()).c_str());
            return;
        }
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["cpu_us_per_frame"] = frames > 0 ? cpu * 1e6 / static_cast<double>(frames) : 0;
}
BENCHMARK(PackBeingDealt)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(8);

// The main road of a fresh install (home, store, a pack bought, torn, revealed and filed, the
// first round's screen): wall time against the simulated time it covers.
void MainRoadSimulatedSpeed(benchmark::State& state) {
    GameData data;
    double simulated = 0, wall = 0, cpu = 0;
    for (auto _ : state) {
        data.Clear();
        auto start = Clock::now();
        double cpuStart = CpuSeconds();
        GameRun run(data);
        run.Run({"wait 2",     "tap BuyPack", "tap Common 1", "wait 2",     "drag 0.5 0.4 0.5 0.7",
                 "wait 3",     "tap Card 1",  "tap Card 2",   "tap Card 3", "tap Card 4",
                 "wait 1",     "tap Card 1",  "wait 1.5",     "tap Card 2", "wait 1.5",
                 "tap Card 3", "wait 1.5",    "tap Card 4",   "wait 2",     "tap MiniGame",
                 "wait 2"});
        double w = Seconds(Clock::now() - start);
        cpu += CpuSeconds() - cpuStart;
        state.SetIterationTime(w);
        wall += w;
        simulated += run.simulatedTime();
        if (run.refusals() > 0 || OwnedCards() != 4 || !run.report().FindDialog("CardEvolution")) {
            state.SkipWithError(("the road was not played: " + run.output()).c_str());
            return;
        }
    }
    state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
    state.counters["times_real_time"] = wall > 0 ? simulated / wall : 0;
    state.counters["times_real_time_cpu"] = cpu > 0 ? simulated / cpu : 0;
}
BENCHMARK(MainRoadSimulatedSpeed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The program's start until the home screen is open, with 5,000 owned cards.
void StartUpWith5000OwnedCards(benchmark::State& state) {
    GameData data;
    {
        GameRun first(data);
        first.Run({"wait 5"});
        OwnEveryCard(0, 5000);
    }
    double cpu = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        double cpuStart = CpuSeconds();
        GameRun run(data);
        auto elapsed = Clock::now() - start;
        cpu += CpuSeconds() - cpuStart;
        for (int i = 0; i < 600 && !HomeShown(); ++i) {
            auto t = Clock::now();
            double c = CpuSeconds();
            run.engine().Step(GameRun::kFrame);
            cpu += CpuSeconds() - c;
            elapsed += Clock::now() - t;
        }
        state.SetIterationTime(Seconds(elapsed));
        if (!HomeShown()) state.SkipWithError("the home screen did not open");
    }
    state.counters["cpu_ms"] = cpu * 1e3 / static_cast<double>(state.iterations());
}
BENCHMARK(StartUpWith5000OwnedCards)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The deck editor opened from the opponent search and listed (the program's screen), with
// every card of the shipped table or of a table grown to `state.range(0)` cards owned: the
// time from the tap to the printed screen, and the resident memory with it open.
void DeckEditorOpensAndLists(benchmark::State& state) {
    std::optional<GrownTable> table;
    if (state.range(0) > 0) table.emplace(static_cast<int>(state.range(0)));
    GameData data;
    {
        GameRun first(data);
        first.Run({"wait 5"});
        Prepare(Before::BattleReady);
    }
    double cpu = 0, rss = 0;
    size_t owned = 0;
    for (auto _ : state) {
        GameRun run(data);
        RunLines(run, Then(kToLobby, {"tap Match", "wait 1"}));
        auto start = Clock::now();
        double cpuStart = CpuSeconds();
        run.Run({"tap Modify", "screen"});
        cpu += CpuSeconds() - cpuStart;
        state.SetIterationTime(Seconds(Clock::now() - start));
        rss = ResidentMiB();
        owned = OwnedCards();
        if (!DialogOpen("ModifyCardDialog") ||
            run.output().find("dialog ModifyCardDialog") == std::string::npos) {
            state.SkipWithError(("the deck editor did not open: " + run.output()).c_str());
            return;
        }
    }
    state.counters["owned"] = static_cast<double>(owned);
    state.counters["cpu_ms"] = cpu * 1e3 / static_cast<double>(state.iterations());
    state.counters["rss_mib"] = rss;
}
BENCHMARK(DeckEditorOpensAndLists)
    ->Arg(0)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

[[maybe_unused]] const bool registered = [] {
    for (const Screen& s : kScreens)
        benchmark::RegisterBenchmark((std::string("AtRest/") + s.name).c_str(),
                                     [&s](benchmark::State& st) { AtRest(st, s); })
            ->Unit(benchmark::kMicrosecond);
    // The screens that grow with the card table, with a designer table of 1,000 cards.
    for (const Screen& s : kScreens)
        if (std::string_view(s.name) == "DeckEditor" ||
            std::string_view(s.name) == "AlbumFullCollection")
            benchmark::RegisterBenchmark((std::string("AtRest/") + s.name + "1000Cards").c_str(),
                                         [&s](benchmark::State& st) { AtRest(st, s, 1000); })
                ->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace
