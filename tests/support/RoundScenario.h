#pragma once

// Pieces of the program scenarios that play a mini-game round: the analytics events a run
// logged, script lines run from an inspect hook, a player seeded with rounds already started,
// and a record of the player's stores and new events at every printed screen.
//
//   ScenarioRunner run;
//   ASSERT_EQ(StartWithRoundsPlayed(run, 7), 0);   // the memory tile unlocked
//   std::vector<RoundStep> steps;
//   RecordRoundSteps(run, steps, "mem_card_level");
//   auto r = run.Run({"wait 2", "screen"});
//   EXPECT_NE(steps[0].Find("level_start"), nullptr);

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Command.h"
#include "app/Program.h"
#include "app/ScreenReport.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/ScenarioRunner.h"

namespace tallyfold {

// One analytics event: its name and its parameters as text (numbers in their JSON form).
struct AnalyticsEvent {
    std::string name;
    std::map<std::string, std::string> params;
};

// The analytics events of the data directory's log, in the order they were logged.
inline std::vector<AnalyticsEvent> ReadEvents(const std::filesystem::path& dataDir) {
    std::vector<AnalyticsEvent> out;
    std::ifstream in(dataDir / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        auto record = nlohmann::json::parse(line);
        if (record["kind"] != "event") continue;
        AnalyticsEvent e{record["name"].get<std::string>(), {}};
        for (const auto& p : record["params"])
            e.params[p[0].get<std::string>()] =
                p[1].is_string() ? p[1].get<std::string>() : p[1].dump();
        out.push_back(std::move(e));
    }
    return out;
}

// The first event of that name; none when there is none.
inline const AnalyticsEvent* FindEvent(const std::vector<AnalyticsEvent>& events,
                                       const std::string& name) {
    for (const AnalyticsEvent& e : events)
        if (e.name == name) return &e;
    return nullptr;
}

// One script line run on the program from an inspect hook; a line that does not parse fails
// the test.
inline void Execute(Program& program, const std::string& line) {
    ParsedLine parsed = ParseCommandLine(line);
    ASSERT_EQ(parsed.status, ParsedLine::Status::Ok) << line;
    program.Execute(parsed.command);
}

// A first short run of a player who has already started `rounds` mini-game rounds (the hub's
// tiles unlock by that count); the run's exit code.
inline int StartWithRoundsPlayed(ScenarioRunner& run, int rounds) {
    run.inspect = [rounds](Program&) {
        platform::PlayerPrefs::SetInt("CountPlayMiniGame", rounds);
    };
    return run.Run(std::string_view("wait 1\n")).exitCode;
}

// The player's stores and the events logged since the screen before, at a printed screen.
struct RoundStep {
    ScreenReport screen;
    int gold = 0, started = 0, ended = 0, packs = 0, level = 0;
    std::vector<AnalyticsEvent> events;

    const AnalyticsEvent* Find(const std::string& name) const { return FindEvent(events, name); }
    bool Notice(const std::string& text) const {
        return std::find(screen.notices.begin(), screen.notices.end(), text) !=
               screen.notices.end();
    }
};

// Appends a RoundStep to `steps` at every screen the runner prints; `levelKey` names the
// stored level of the round's game (its level starts at 1).
inline void RecordRoundSteps(ScenarioRunner& run, std::vector<RoundStep>& steps,
                             const std::string& levelKey) {
    auto seen = std::make_shared<size_t>(0);
    run.onScreen = [&run, &steps, seen, levelKey](const ScreenReport& screen) {
        using platform::PlayerPrefs;
        RoundStep s{screen,
                    PlayerPrefs::GetInt("Gold", 10),
                    PlayerPrefs::GetInt("CountPlayMiniGame", 0),
                    PlayerPrefs::GetInt("CountPlayMiniGameEnd", 0),
                    PlayerPrefs::GetInt("CountCardBought", 0),
                    PlayerPrefs::GetInt(levelKey, 1),
                    {}};
        auto all = ReadEvents(run.dataDir());
        s.events.assign(all.begin() + static_cast<long>(std::min(*seen, all.size())), all.end());
        *seen = all.size();
        steps.push_back(std::move(s));
    };
}

}  // namespace tallyfold
