#pragma once

// Runs the tallyfold program in-process on a script, the way a player would drive it, and
// collects what it printed. A test links tallyfold_app (test_scenarios does).
//
//   ScenarioRunner run;                       // fresh data directory, seed 1, fixed clock
//   auto r = run.Run("tap Play\nscreen\n");
//   EXPECT_EQ(r.exitCode, 0);
//   EXPECT_TRUE(r.lastScreen().HasLabel("plays: 1"));
//
// Every run of one runner uses the same data directory, so a second Run is the next start
// of the game on the same device. The directory is removed with the runner.
//
// Where the program itself is at hand (TALLYFOLD_PROGRAM), every run is replayed in a child
// process on a copy of the data directory as it was before the run: standard output, standard
// error and every file the run leaves in the data directory must match byte for byte. A run
// with its own scenes or an inspection that changes the game cannot be replayed (an
// inspection that only reads is marked `inspectOnlyReads`); a test can also set `replay` to
// false.

#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/LogFile.h"
#include "app/Program.h"
#include "app/ScreenReport.h"
#include "support/TempDir.h"

namespace tallyfold {

struct ScenarioResult {
    int exitCode = 0;
    std::string output;  // standard output: messages and printed screens
    std::string errors;  // standard error: error messages (and the log with --verbose)
    std::string log;     // what this run added to the log file
    std::vector<ScreenReport> screens;  // every screen printed, in order

    // The last printed screen (an empty one when none was printed).
    const ScreenReport& lastScreen() const {
        static const ScreenReport none;
        return screens.empty() ? none : screens.back();
    }
    bool Printed(std::string_view text) const { return output.find(text) != std::string::npos; }
    int Count(std::string_view text) const {
        int n = 0;
        for (size_t at = output.find(text); at != std::string::npos;
             at = output.find(text, at + text.size()))
            ++n;
        return n;
    }
    std::vector<std::string> OutputLines() const {
        std::vector<std::string> lines;
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

class ScenarioRunner {
public:
    ScenarioRunner() : dataDir_(root_ / "data") {
        if (root_.path().empty()) throw std::runtime_error("cannot make a temporary directory");
    }
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    // Options added after the defaults (--data-dir, --seed 1, --clock 2026-12-26T10:00:00);
    // a repeated option replaces the default.
    std::vector<std::string> args;
    // Replaces the program's scenes when set.
    SceneInstaller scenes;
    // Called after the script, before the program shuts down (the engine is current).
    std::function<void(Program&)> inspect;
    // The inspection reads the game and changes nothing, so the run can still be replayed.
    bool inspectOnlyReads = false;
    // Called at every printed screen, while the program runs (its stores are current).
    std::function<void(const ScreenReport&)> onScreen;
    // Replays each run in a child process and compares what both left (see above).
    bool replay = true;

    ScenarioResult Run(std::string_view script) {
        std::vector<std::string> all = {"--data-dir", dataDir_.string(), "--seed",
                                        "1",          "--clock",         "2026-12-26T10:00:00"};
        all.insert(all.end(), args.begin(), args.end());
        std::istringstream in{std::string(script)};
        std::ostringstream out, err;
        ScenarioResult r;
        RunHooks hooks;
        hooks.scenes = scenes;
        hooks.onScreen = [&r, this](const ScreenReport& s) {
            r.screens.push_back(s);
            if (onScreen) onScreen(s);
        };
        hooks.atEnd = inspect;
        const auto logPath = dataDir_ / LogFile::kFileName;
        std::error_code ec;
        const bool replaying = Replayable();
        if (replaying) Snapshot(dataDir_, root_ / "before");
        const auto logStart = std::filesystem::exists(logPath, ec)
                                  ? std::filesystem::file_size(logPath, ec)
                                  : std::uintmax_t{0};
        r.exitCode = RunProgram(all, in, out, err, false, hooks);
        r.output = out.str();
        r.errors = err.str();
        std::ifstream logFile(logPath, std::ios::binary);
        logFile.seekg(static_cast<std::streamoff>(logStart));
        r.log.assign(std::istreambuf_iterator<char>(logFile), {});
        logFile.close();
        if (replaying) Replay(all, script, r);
        return r;
    }
    ScenarioResult Run(const std::vector<std::string>& lines) {
        std::string script;
        for (const auto& l : lines) script += l + "\n";
        return Run(script);
    }

    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    bool Replayable() const {
#ifdef TALLYFOLD_PROGRAM
        return replay && !scenes && (!inspect || inspectOnlyReads);
#else
        return false;
#endif
    }

    // `to` becomes a copy of `from` (nothing when `from` does not exist).
    static void Snapshot(const std::filesystem::path& from, const std::filesystem::path& to) {
        std::error_code ec;
        std::filesystem::remove_all(to, ec);
        if (std::filesystem::exists(from, ec))
            std::filesystem::copy(from, to, std::filesystem::copy_options::recursive, ec);
    }

    // Every row of every table of a store file, in order, as text. A store's bytes are not
    // comparable: its write-ahead log starts with random salts and is folded back when it may.
    static std::string StoreRows(const std::filesystem::path& file) {
        sqlite3* db = nullptr;
        std::string rows;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            auto each = [](void* out, int n, char** values, char**) {
                auto& text = *static_cast<std::string*>(out);
                for (int i = 0; i < n; ++i)
                    text += (values[i] ? values[i] : "NULL") + std::string("|");
                text += "\n";
                return 0;
            };
            std::string tables;
            sqlite3_exec(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name",
                         each, &tables, nullptr);
            std::istringstream names(tables);
            for (std::string name; std::getline(names, name);) {
                name.pop_back();  // the separator
                rows += "table " + name + "\n";
                sqlite3_exec(db, ("SELECT * FROM \"" + name + "\" ORDER BY 1").c_str(), each, &rows,
                             nullptr);
            }
        }
        sqlite3_close(db);
        return rows;
    }

    // The files below `dir`, by path relative to it, with their bytes (the rows, for a store).
    static std::vector<std::pair<std::string, std::string>> Files(
        const std::filesystem::path& dir) {
        std::vector<std::pair<std::string, std::string>> files;
        std::error_code ec;
        if (!std::filesystem::exists(dir, ec)) return files;
        auto endsWith = [](const std::string& s, std::string_view end) {
            return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
        };
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec)) {
            if (!e.is_regular_file()) continue;
            const std::string name = std::filesystem::relative(e.path(), dir).string();
            if (endsWith(name, "-wal") || endsWith(name, "-shm")) continue;
            files.emplace_back(
                name, endsWith(name, ".sqlite3") ? StoreRows(e.path()) : ReadFile(e.path()));
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    // Where two texts part: the first line that differs in each.
    static std::string FirstDifference(const std::string& a, const std::string& b) {
        std::istringstream ia(a), ib(b);
        std::string la, lb;
        for (int n = 1;; ++n) {
            const bool ea = !std::getline(ia, la), eb = !std::getline(ib, lb);
            if (ea && eb) return "same lines";
            if (ea || eb || la != lb)
                return "line " + std::to_string(n) + ":\n  in-process: " + (ea ? "(end)" : la) +
                       "\n  replayed:   " + (eb ? "(end)" : lb);
        }
    }

    // Runs the program itself on the same arguments and script, in the data directory as it was
    // before the in-process run, and compares the two runs.
    void Replay([[maybe_unused]] const std::vector<std::string>& args,
                [[maybe_unused]] std::string_view script,
                [[maybe_unused]] const ScenarioResult& first) {
#ifdef TALLYFOLD_PROGRAM
        SCOPED_TRACE("replayed in a second process");
        const auto after = root_ / "after", scriptFile = root_ / "replay-script.txt",
                   outFile = root_ / "replay-out.txt", errFile = root_ / "replay-err.txt";
        Snapshot(dataDir_, after);
        Snapshot(root_ / "before", dataDir_);
        WriteFile(scriptFile, std::string(script));
        std::vector<std::string> argv = {"tallyfold"};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> cargs;
        for (auto& a : argv) cargs.push_back(a.data());
        cargs.push_back(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int in = ::open(scriptFile.c_str(), O_RDONLY);
            const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(in, 0);
            ::dup2(out, 1);
            ::dup2(err, 2);
            ::execv(TALLYFOLD_PROGRAM, cargs.data());
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << "the replay did not exit";
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, first.exitCode);
        const std::string out = ReadFile(outFile), err = ReadFile(errFile);
        EXPECT_TRUE(out == first.output)
            << "standard output differs at " << FirstDifference(first.output, out);
        EXPECT_TRUE(err == first.errors)
            << "standard error differs at " << FirstDifference(first.errors, err);
        const auto mine = Files(after), replayed = Files(dataDir_);
        std::vector<std::string> names, replayedNames;
        for (const auto& f : mine) names.push_back(f.first);
        for (const auto& f : replayed) replayedNames.push_back(f.first);
        EXPECT_EQ(replayedNames, names) << "the data directories hold different files";
        if (names != replayedNames) return;
        for (size_t i = 0; i < mine.size(); ++i) {
            EXPECT_TRUE(mine[i].second == replayed[i].second)
                << mine[i].first << " differs at "
                << FirstDifference(mine[i].second, replayed[i].second);
        }
#endif
    }

    TempDir root_{"tallyfold-scenario"};
    std::filesystem::path dataDir_;
};

}  // namespace tallyfold
