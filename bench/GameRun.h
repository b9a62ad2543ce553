#pragma once

// The tallyfold program in-process, built the way the program builds it (its options, its
// scenes, its stores in a data directory), driven by script lines, for frame benchmarks of
// the real game scene.
//
//   GameData data;                       // a fresh data directory, removed at the end
//   { GameRun first(data); first.Run({"wait 5"}); }   // the first visit
//   GameRun run(data);                   // the next start on the same device
//   run.Run({"wait 3", "tap BuyPack"});
//   run.engine().Step(GameRun::kFrame);

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/Command.h"
#include "app/GameScreens.h"
#include "app/Options.h"
#include "app/Program.h"
#include "bench/TempFolder.h"

namespace tallyfold::bench {

// A temporary data directory.
class GameData {
public:
    std::filesystem::path dir() const { return root_.path() / "data"; }
    // Forgets everything: the next run is a fresh install.
    void Clear() {
        std::error_code ec;
        std::filesystem::remove_all(dir(), ec);
    }

private:
    TempFolder root_;
};

// One start of the program on a data directory: seed 1 (or another) and a fixed clock, as the
// scenario tests run it. The constructor runs the start (first frame and settle).
class GameRun {
public:
    static constexpr double kFrame = Program::kFrame;

    explicit GameRun(const GameData& data, int seed = 1) {
        std::filesystem::create_directories(data.dir());
        ProgramOptions options;
        std::string error;
        if (!ParseOptions({"--data-dir", data.dir().string(), "--seed", std::to_string(seed),
                           "--clock", "2026-12-26T10:00:00"},
                          options, error))
            throw std::runtime_error(error);
        program_ = std::make_unique<Program>(options, out_, err_);
        InstallScenes(*program_);
        program_->Start();
    }

    // Runs script lines; throws at a malformed one.
    void Run(std::initializer_list<std::string_view> lines) {
        for (std::string_view line : lines) {
            ParsedLine p = ParseCommandLine(line);
            if (p.status == ParsedLine::Status::Error) throw std::runtime_error(p.error);
            if (p.status == ParsedLine::Status::Ok) program_->Execute(p.command);
        }
    }

    Program& program() { return *program_; }
    platform::Engine& engine() { return program_->engine(); }
    // Simulated seconds since the start.
    double simulatedTime() { return engine().time().realtime; }
    // What the program printed, and its console log.
    std::string output() const { return out_.str(); }
    std::string errors() const { return err_.str(); }
    bool loggedErrors() const { return err_.str().find("[error]") != std::string::npos; }
    // Commands refused so far (no such target, not tapped, ...).
    int refusals() const { return program_->refusals(); }
    // The screen as the program lists it, and whether a dialog of that name is open on it.
    ScreenReport report() { return program_->Report(); }
    static bool Shows(std::string_view dialog) {
        for (const ScreenEntry& s : OpenDialogs())
            if (s.name == dialog) return true;
        return false;
    }

private:
    std::ostringstream out_;
    std::ostringstream err_;
    std::unique_ptr<Program> program_;
};

}  // namespace tallyfold::bench
