/*
 * Checks that the runner's track file loads and that its values make playable tracks, then that
 * broken data is refused. The second test parses altered copies of the real document, one fault at
 * a time, and compares the full error text, so a change in wording or in the order of the file's
 * entries shows up here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/AssetFiles.h"
#include "data/RunnerTracks.h"

namespace {

using nlohmann::json;

// Reads the file afresh on every call, so each case alters a copy of its own.
json Sound() {
    return AssetFiles::ReadJson(RunnerTracks::kFile);
}

}  // namespace

TEST(RunnerTracksTest, TheSixAuthoredTracksLoadAndTheLastIsTheLongest) {
    const RunnerTracks tracks = RunnerTracks::Load();
    ASSERT_EQ(tracks.tracks.size(), 6u);
    float longest = 0;
    for (const RunnerTrack& t : tracks.tracks) {
        EXPECT_FALSE(t.gates.empty()) << t.name;
        // The finish line has to lie on the path, or the follower would run out of track before
        // reaching it.
        EXPECT_LE(t.finish, t.PathLength()) << t.name;
        longest = std::max(longest, t.finish);
    }
    EXPECT_EQ(tracks.tracks.back().finish, longest);
}

TEST(RunnerTracksTest, ABrokenEntryFailsTheLoadNamingTheFileAndTheEntry) {
    struct Case {
        const char* pointer;
        json value;
        const char* message;
    };
    // Messages give the file, the entry with indexes from 0, and the reason. Some cases rely on
    // the authored values: -2 for "to" fails only because that saw's "from" is also -2.
    const std::vector<Case> cases = {
        {"/tracks/0/gates/1/operation", "power",
         "runner_tracks.json: tracks[0].gates[1].operation: \"power\" is not an operation"},
        {"/tracks/1/gates/0/value", -2, "runner_tracks.json: tracks[1].gates[0].value: below 0"},
        {"/tracks/2/pickups/0/at", 1000,
         "runner_tracks.json: tracks[2].pickups[0].at: not before the finish"},
        {"/tracks/3/pickups/1/offset", 9,
         "runner_tracks.json: tracks[3].pickups[1].offset: outside limitX"},
        {"/tracks/2/saws/0/movementSpeed", 0,
         "runner_tracks.json: tracks[2].saws[0].movementSpeed: not above 0"},
        {"/tracks/2/saws/0/to", -2,
         "runner_tracks.json: tracks[2].saws[0].to: the same as \"from\""},
        {"/tracks/4/obstacles/0/width", -1,
         "runner_tracks.json: tracks[4].obstacles[0].width: not above 0"},
        {"/tracks/0/finish", 5000, "runner_tracks.json: tracks[0].finish: past the path's end"},
        {"/tracks/0/path", json::array({json::array({0, 0, 0})}),
         "runner_tracks.json: tracks[0].path: needs at least two points"},
        {"/tracks/0/path/1", json::array({0, 0, 0}),
         "runner_tracks.json: tracks[0].path[1]: at the same place as the point before it"},
        {"/tracks/5/speed", "fast", "runner_tracks.json: tracks[5].speed: not a finite number"},
        {"/tracks/1/limitX", 0, "runner_tracks.json: tracks[1].limitX: not above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        json doc = Sound();
        // The pointer replaces one value and leaves the rest intact, so the error can come only
        // from that entry.
        doc[json::json_pointer(c.pointer)] = c.value;
        try {
            RunnerTracks::Parse(doc, RunnerTracks::kFile);
            // Reached only when Parse accepted the broken document; the loop still goes on to the
            // other cases.
            ADD_FAILURE() << "loaded";
        } catch (const AssetError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // Five tracks are refused even though each one left is well formed.
    json five = Sound();
    five["tracks"].erase(5);
    EXPECT_THROW(RunnerTracks::Parse(five, RunnerTracks::kFile), AssetError);
    // A key that is absent is reported as "missing", unlike a key present with a bad value.
    json missing = Sound();
    missing["tracks"][0].erase("gates");
    try {
        RunnerTracks::Parse(missing, RunnerTracks::kFile);
        ADD_FAILURE() << "loaded";
    } catch (const AssetError& e) {
        EXPECT_EQ(std::string(e.what()), "runner_tracks.json: tracks[0].gates: missing");
    }
}
