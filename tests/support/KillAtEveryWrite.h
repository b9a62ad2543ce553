#pragma once

// The program killed in place of each durable write of a script in turn: the records it
// leaves (JSON lines), the length of its write trace, and the loop over every kill.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "support/ProgramProcess.h"

namespace tallyfold::testing {

// Calls `onRecord` with every line of a JSON-lines file that holds an object; lines that do
// not parse (a torn last line) and a missing file give none.
template <class OnRecord>
void ForEachJsonLine(const std::filesystem::path& file, OnRecord&& onRecord) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        auto record = nlohmann::json::parse(line, nullptr, false);
        if (record.is_object()) onRecord(record);
    }
}

// The lines of a file, one per write in a write trace; 0 when it is missing.
inline long CountLines(const std::filesystem::path& file) {
    std::ifstream in(file);
    long n = 0;
    for (std::string line; std::getline(in, line);) ++n;
    return n;
}

// For k = 1..runs: a fresh folder under `work` made ready by `prepare(folder)`, a program run
// on it by `run(folder, setting)` with the environment setting that kills it at write k, then
// `check(k, folder, killed)` (which may restart it). Each run is traced as killed at write k
// of `writes` and its folder removed after; a fatal failure in a check ends the loop.
template <class Prepare, class Run, class Check>
void KillProgramAtEveryWrite(const std::filesystem::path& work, long writes, long runs,
                             Prepare&& prepare, Run&& run, Check&& check) {
    for (long k = 1; k <= runs; ++k) {
        SCOPED_TRACE("killed at write " + std::to_string(k) + " of " + std::to_string(writes));
        const std::filesystem::path folder = work / ("data-" + std::to_string(k));
        prepare(folder);
        const ProcessEnd killed = run(folder, "TALLYFOLD_CRASH_AT_WRITE=" + std::to_string(k));
        check(k, folder, killed);
        std::filesystem::remove_all(folder);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

#ifdef TALLYFOLD_PROGRAM
// The same for the game: `script` run in a fresh data folder made ready by `prepare(data)`.
template <class Prepare, class Check>
void KillAtEveryWrite(const std::filesystem::path& work, const std::string& script, long writes,
                      long runs, Prepare&& prepare, Check&& check) {
    KillProgramAtEveryWrite(
        work, writes, runs, prepare,
        [&](const std::filesystem::path& data, const std::string& setting) {
            return RunProgramProcess(work, data, script, {setting});
        },
        check);
}
#endif

}  // namespace tallyfold::testing
