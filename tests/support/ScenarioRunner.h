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

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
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
    // Called at every printed screen, while the program runs (its stores are current).
    std::function<void(const ScreenReport&)> onScreen;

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
        const auto logStart = std::filesystem::exists(logPath, ec)
                                  ? std::filesystem::file_size(logPath, ec)
                                  : std::uintmax_t{0};
        r.exitCode = RunProgram(all, in, out, err, false, hooks);
        r.output = out.str();
        r.errors = err.str();
        std::ifstream logFile(logPath, std::ios::binary);
        logFile.seekg(static_cast<std::streamoff>(logStart));
        r.log.assign(std::istreambuf_iterator<char>(logFile), {});
        return r;
    }
    ScenarioResult Run(const std::vector<std::string>& lines) {
        std::string script;
        for (const auto& l : lines) script += l + "\n";
        return Run(script);
    }

    const std::filesystem::path& dataDir() const { return dataDir_; }

private:
    TempDir root_{"tallyfold-scenario"};
    std::filesystem::path dataDir_;
};

}  // namespace tallyfold
