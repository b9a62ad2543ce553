// The tallyfold program as a process of its own, exec to exit: the cold start to the home screen
// (a fresh install, and a player back after a first visit) and the first-pack road with its peak
// memory. Each case reports the median wall and processor time of its runs (`wall_ms`,
// `cpu_ms`) and the largest resident size (`max_rss_MiB`). The data directories go to the
// temporary folder (TMPDIR=/dev/shm runs them on a memory disk).

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "bench/TempFolder.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFirstPackRoad =
    "wait 2\ntap BuyPack\ntap Common 1\nwait 2\ndrag 0.5 0.4 0.5 0.7\nwait 3\n"
    "tap Card 1\ntap Card 2\ntap Card 3\ntap Card 4\nwait 1\n"
    "tap Card 1\nwait 1.5\ntap Card 2\nwait 1.5\ntap Card 3\nwait 1.5\ntap Card 4\nwait 2\n"
    "tap MiniGame\nwait 2\n";

// The splash screen shows for half a second after the start's settling: then the home screen is
// listed.
constexpr std::string_view kToHome = "wait 0.3\nscreen\n";
constexpr std::string_view kHomeListed = "dialog HomeUI";

struct Ended {
    bool ok = false;  // exited with status 0
    double wall = 0;  // seconds
    double cpu = 0;   // user and system seconds
    double maxRssMiB = 0;
    std::string output;
};

// Runs the program once on `script` with the data directory and the fixed seed and clock of the
// scenarios; its standard output is kept, its standard error dropped.
class ProgramRuns {
public:
    ProgramRuns() { fs::create_directories(data()); }

    fs::path data() const { return work_.path() / "data"; }
    void ClearData() {
        fs::remove_all(data());
        fs::create_directories(data());
    }

    Ended Run(std::string_view script) {
        const fs::path scriptFile = work_.path() / "script.txt";
        const fs::path outFile = work_.path() / "out.txt";
        std::ofstream(scriptFile, std::ios::trunc) << script;
        const std::string program = TALLYFOLD_PROGRAM;
        std::vector<std::string> args{
            program,   "--data-dir",          data().string(), "--seed",           "1",
            "--clock", "2026-12-26T10:00:00", "--script",      scriptFile.string()};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
        Ended end;
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const int rc = posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&files);
        if (rc != 0) return end;
        int status = 0;
        rusage usage{};
        if (::wait4(pid, &status, 0, &usage) != pid) return end;
        end.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        auto seconds = [](const timeval& t) {
            return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
        };
        end.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
        end.maxRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // reported in KiB
        end.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        std::ifstream in(outFile);
        end.output.assign(std::istreambuf_iterator<char>(in), {});
        return end;
    }

private:
    tallyfold::bench::TempFolder work_;
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// Runs `script` once per iteration, `prepare` before each run (untimed).
template <class Prepare>
void TimeRuns(benchmark::State& state, ProgramRuns& runs, std::string_view script,
              std::string_view reached, const Prepare& prepare) {
    std::vector<double> wall, cpu;
    double maxRss = 0;
    for (auto _ : state) {
        prepare();
        Ended end = runs.Run(script);
        if (!end.ok || end.output.find(reached) == std::string::npos) {
            state.SkipWithError(("the run did not reach '" + std::string(reached) +
                                 "': " + end.output.substr(0, 2000))
                                    .c_str());
            return;
        }
        state.SetIterationTime(end.wall);
        wall.push_back(end.wall);
        cpu.push_back(end.cpu);
        maxRss = std::max(maxRss, end.maxRssMiB);
    }
    // A spawned process's peak counts the spawner's memory up to its exec: the figure says
    // something only above the benchmark's own peak.
    rusage self{};
    ::getrusage(RUSAGE_SELF, &self);
    if (maxRss <= static_cast<double>(self.ru_maxrss) / 1024.0)
        state.SkipWithError("the program's peak is not above the benchmark's own");
    state.counters["wall_ms"] = Median(wall) * 1e3;
    state.counters["cpu_ms"] = Median(cpu) * 1e3;
    state.counters["max_rss_MiB"] = maxRss;
}

// A fresh install: no data directory content at all.
void ColdStartFresh(benchmark::State& state) {
    ProgramRuns runs;
    TimeRuns(state, runs, kToHome, kHomeListed, [&] { runs.ClearData(); });
}
BENCHMARK(ColdStartFresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(31);

// A player back after a first visit.
void ColdStartExisting(benchmark::State& state) {
    ProgramRuns runs;
    if (!runs.Run("wait 5\n").ok) {
        state.SkipWithError("the first visit failed");
        return;
    }
    TimeRuns(state, runs, kToHome, kHomeListed, [] {});
}
BENCHMARK(ColdStartExisting)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(31);

// The first-pack road of a fresh install: its time and peak memory.
void FirstPackRoad(benchmark::State& state) {
    ProgramRuns runs;
    TimeRuns(state, runs, kFirstPackRoad, "tapped MiniGame", [&] { runs.ClearData(); });
}
BENCHMARK(FirstPackRoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
