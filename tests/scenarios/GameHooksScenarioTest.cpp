#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "home/GameHooks.h"
#include "platform/core/Engine.h"
#include "support/ScenarioRunner.h"

using tallyfold::ScenarioRunner;

// Every hook through which a lower layer calls a higher one is installed by the real program:
// none is left for a test to set.
TEST(GameHooksScenario, TheProgramInstallsEveryHook) {
    ScenarioRunner run;
    std::vector<std::string> unset{"not inspected"};
    run.inspect = [&](tallyfold::Program&) { unset = UnsetGameHooks(); };
    run.inspectOnlyReads = true;
    auto r = run.Run("wait 2\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(unset, std::vector<std::string>{});
}

// Without the installation every hook reads as unset, so the check above can fail.
TEST(GameHooksScenario, AFreshEngineHasNoHookInstalled) {
    platform::Engine engine;
    const std::vector<std::string> unset = UnsetGameHooks();
    EXPECT_FALSE(unset.empty());
    EXPECT_NE(std::find(unset.begin(), unset.end(), "DataHooks.makeTopRanks"), unset.end());
    InstallGameHooks();
    EXPECT_EQ(UnsetGameHooks(), std::vector<std::string>{});
}
