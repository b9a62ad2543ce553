/*
 * Runs the program twice on one data directory, writing a probe value to each of two stores in the
 * first run and reading both back in the second.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/TypedSave.h"
#include "support/ScenarioRunner.h"

using tallyfold::ScenarioRunner;

TEST(ProgramStoresTest, ThePlayersStoresLiveInTheDataDirectoryAcrossRuns) {
    ScenarioRunner run;
    run.inspect = [](tallyfold::Program&) {
        platform::PlayerPrefs::SetInt("probe", 7);
        platform::TypedSave::Set("probe_saved", true);
    };
    ASSERT_EQ(run.Run("wait 0.1\n").exitCode, 0);
    int read = 0;
    bool saved = false;
    run.inspect = [&](tallyfold::Program&) {
        // The fallbacks 0 and false differ from the 7 and true written earlier, so a lost value
        // fails the checks below.
        read = platform::PlayerPrefs::GetInt("probe", 0);
        saved = platform::TypedSave::Get<bool>("probe_saved", false);
    };
    run.inspectOnlyReads = true;
    ASSERT_EQ(run.Run("wait 0.1\n").exitCode, 0);
    EXPECT_EQ(read, 7);
    EXPECT_TRUE(saved);
    EXPECT_TRUE(std::filesystem::exists(run.dataDir() / "prefs.sqlite3"));
    EXPECT_TRUE(std::filesystem::exists(run.dataDir() / "save.sqlite3"));
}
