// Random play of the whole program: for each seed a fresh player taps, drags, presses keys,
// waits, pauses and answers ads and purchases at random among what the screen lists, and the
// game's invariants are checked after every step.
//
//   tallyfold_soak [--steps N] [--seeds N] [--first-seed N] [--verbose]
//
// The steps are spread over the seeds. After every step: gold and gems are not negative, the
// stored card lists parse, no card is owned twice, and the screen offers a way onward within
// a while (a screen that lists nothing to do for a long run of steps is a trap). The share of
// steps per front-most screen is reported at the end. Exit status 1 on any failure.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Command.h"
#include "app/DataDir.h"
#include "app/FrontEndHooks.h"
#include "app/Program.h"
#include "app/ScreenReport.h"
#include "data/CardDataManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/TempDir.h"

namespace tallyfold {
namespace {

struct Settings {
    long steps = 20000;
    int seeds = 20;
    uint64_t firstSeed = 1;
    bool verbose = false;
};

struct Totals {
    long steps = 0;
    long failures = 0;
    std::map<std::string, long> perScreen;
};

// Steps in a row that a screen may list nothing to do before it counts as a trap.
constexpr int kStuckSteps = 60;

std::string FrontScreen(const ScreenReport& r) {
    return r.dialogs.empty() ? "(none)" : r.dialogs.front().name;
}

// What a person could do now, as command lines, with a weight each.
struct Choice {
    std::string line;
    int weight;
};

std::vector<Choice> Choices(const ScreenReport& r, std::mt19937_64& rng) {
    std::vector<Choice> out;
    for (size_t d = 0; d < r.dialogs.size(); ++d)
        for (const auto& b : r.dialogs[d].buttons)
            if (b.interactable && !b.offScreen) out.push_back({"tap " + b.name, d == 0 ? 40 : 4});
    for (size_t i = 0; i < r.tappables.size(); ++i) {
        const std::string& drag = i < r.drags.size() ? r.drags[i] : std::string();
        out.push_back({drag.empty() ? "tap " + r.tappables[i] : drag, 60});
    }
    for (const auto& n : r.notices) {
        if (n.find("ad") != std::string::npos) out.push_back({"ad close", 10});
        if (n.find("purchase") != std::string::npos) {
            out.push_back({"purchase confirm", 10});
            out.push_back({"purchase cancel", 5});
        }
    }
    std::uniform_real_distribution<float> unit(0.02f, 0.98f);
    auto point = [&] {
        std::ostringstream s;
        s.precision(3);
        s << unit(rng) << " " << unit(rng);
        return s.str();
    };
    out.push_back({"drag " + point() + " " + point(), 3});
    out.push_back({"press " + point(), 2});
    out.push_back({"release " + point(), 2});
    for (const char* key : {"left", "right", "space", "escape", "a", "d", "0"})
        out.push_back({std::string("key ") + key, 1});
    std::uniform_int_distribution<int> seconds(1, 12);
    out.push_back({"wait " + std::to_string(seconds(rng)), 6});
    out.push_back({"pause " + std::to_string(seconds(rng) * 4), 1});
    return out;
}

bool HasWayOnward(const ScreenReport& r) {
    for (const auto& d : r.dialogs)
        for (const auto& b : d.buttons)
            if (b.interactable && !b.offScreen) return true;
    return !r.tappables.empty() || !r.notices.empty();
}

// The invariants of the stored player; empty when they hold.
std::string CheckPlayer(Program& program) {
    for (const auto& [key, value] : BuildState(program.hooks())) {
        if ((key == "gold" || key == "gems") && !value.empty() && value[0] == '-')
            return key + " is negative: " + value;
    }
    for (const char* key :
         {CardDataManager::C_ListCardsUnlock, CardDataManager::C_ListCardBattleMode}) {
        if (!platform::PlayerPrefs::HasKey(key)) continue;
        const std::string text = platform::PlayerPrefs::GetString(key);
        const auto list = nlohmann::json::parse(text, nullptr, false);
        if (!list.is_object() || !list.contains("items") || !list["items"].is_array())
            return std::string("the stored list ") + key + " does not parse: " + text.substr(0, 80);
        if (std::string(key) != CardDataManager::C_ListCardsUnlock) continue;
        std::set<std::string> ids;
        for (const auto& card : list["items"]) {
            const auto id = card.is_object() && card.contains("ID") && card["ID"].is_string()
                                ? card["ID"].get<std::string>()
                                : std::string();
            if (!ids.insert(id).second) return "card " + id + " is owned twice";
        }
    }
    return {};
}

// One player's random play; false when an invariant broke.
bool Play(uint64_t seed, long steps, const Settings& settings, Totals& totals) {
    TempDir dir("tallyfold-soak");
    const auto data = dir.path() / "data";
    std::string error;
    if (!EnsureDataDir(data, error)) {
        std::cerr << "soak: " << error << "\n";
        return false;
    }
    ProgramOptions options;
    if (!ParseOptions({"--data-dir", data.string(), "--seed", std::to_string(seed), "--clock",
                       "2026-12-26T10:00:00", "--ads", seed % 5 == 0 ? "nofill" : "fill"},
                      options, error)) {
        std::cerr << "soak: " << error << "\n";
        return false;
    }
    std::ostringstream out, err;
    std::mt19937_64 rng(seed * 0x9E3779B97F4A7C15ull + 1);
    std::vector<std::string> history;
    auto fail = [&](const std::string& why) {
        std::cerr << "soak: seed " << seed << ", step " << history.size() << ": " << why
                  << "\n  last steps:";
        for (size_t i = history.size() > 12 ? history.size() - 12 : 0; i < history.size(); ++i)
            std::cerr << "\n    " << history[i];
        std::cerr << "\n";
        ++totals.failures;
        return false;
    };
    try {
        Program program(options, out, err);
        InstallScenes(program);
        program.Start();
        int stuck = 0;
        for (long step = 0; step < steps; ++step) {
            const ScreenReport report = program.Report();
            ++totals.perScreen[FrontScreen(report)];
            ++totals.steps;
            stuck = HasWayOnward(report) ? 0 : stuck + 1;
            if (stuck > kStuckSteps)
                return fail("no way onward from " + FrontScreen(report) + ":\n" + report.Text());
            const auto choices = Choices(report, rng);
            std::vector<int> weights;
            for (const auto& c : choices) weights.push_back(c.weight);
            std::discrete_distribution<size_t> pick(weights.begin(), weights.end());
            const std::string line = choices[pick(rng)].line;
            history.push_back(line);
            if (settings.verbose) std::cerr << seed << ": " << line << "\n";
            const ParsedLine parsed = ParseCommandLine(line);
            if (parsed.status != ParsedLine::Status::Ok)
                return fail("the driver wrote a bad line: " + line + " (" + parsed.error + ")");
            program.Execute(parsed.command);
            out.str({});
            if (std::string why = CheckPlayer(program); !why.empty()) return fail(why);
        }
    } catch (const std::exception& e) {
        return fail(std::string("exception: ") + e.what());
    }
    return true;
}

bool ParseSettings(int argc, char** argv, Settings& s) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--verbose") {
            s.verbose = true;
        } else if (a == "--steps" && (v = next())) {
            s.steps = std::stol(v);
        } else if (a == "--seeds" && (v = next())) {
            s.seeds = std::stoi(v);
        } else if (a == "--first-seed" && (v = next())) {
            s.firstSeed = std::stoull(v);
        } else {
            std::cerr << "usage: tallyfold_soak [--steps N] [--seeds N] [--first-seed N] "
                         "[--verbose]\n";
            return false;
        }
    }
    return s.steps > 0 && s.seeds > 0;
}

}  // namespace
}  // namespace tallyfold

int main(int argc, char** argv) {
    using namespace tallyfold;
    Settings settings;
    if (!ParseSettings(argc, argv, settings)) return 2;
    Totals totals;
    const long perSeed = std::max(1L, settings.steps / settings.seeds);
    for (int i = 0; i < settings.seeds; ++i)
        Play(settings.firstSeed + i, perSeed, settings, totals);
    std::vector<std::pair<long, std::string>> shares;
    for (const auto& [screen, n] : totals.perScreen) shares.emplace_back(n, screen);
    std::sort(shares.rbegin(), shares.rend());
    std::cout << "soak: " << totals.steps << " steps over " << settings.seeds << " seeds from seed "
              << settings.firstSeed << "\nsteps per screen:\n";
    for (const auto& [n, screen] : shares)
        std::printf("  %6.2f %%  %8ld  %s\n", 100.0 * n / std::max(1L, totals.steps), n,
                    screen.c_str());
    std::cout << totals.failures << " failed\n";
    return totals.failures == 0 ? 0 : 1;
}
