/*
 * Runs the service start-up through two scenes on a scratch data directory and checks the two
 * record files it leaves behind. The engine and stores live in an inner block, and the files are
 * read only after that block has ended. Events and gold changes are made once before the services
 * are ready and once after, so the files show which of them got through.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/DataManager.h"
#include "platform/core/SceneManager.h"
#include "platform/services/ServicesFixture.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/TypedSave.h"
#include "services/GameGlobalManager.h"
#include "services/QORFirebaseManager.h"
#include "services/ServiceStartup.h"

using namespace platform;

namespace {

// Each line of a record file is a JSON document of its own, so the file is parsed line by line; a
// broken line throws and fails the test.
std::vector<nlohmann::json> ReadRecords(const std::filesystem::path& path) {
    std::vector<nlohmann::json> out;
    for (const std::string& line : ReadLines(path)) out.push_back(nlohmann::json::parse(line));
    return out;
}

}  // namespace

// The start-up as the program runs it, on a fresh data directory: the splash scene's service
// objects, then the game scene; what is logged before analytics is ready never reaches the
// file, and the file then begins with what the game logs, in order.
TEST(ServiceStartupTest, AFreshDataDirectoryGetsTheStartUpsRecordsInOrder) {
    TempDir dir{"tallyfold-services"};
    EngineConfig config;
    config.dataDir = dir.path();
    config.seed = 3;
    config.clockStartUtc = DateTime::FromParts(2026, 12, 26, 10, 0, 0, 0, DateTimeKind::Utc);
    {
        Engine engine(config);
        PreferenceStore prefs({.dataDir = dir.path()});
        SaveStore save({.dataDir = dir.path()});
        PlayerPrefs::Scope prefsScope(prefs);
        TypedSave::Scope saveScope(save);
        Services::Setup({.dataDir = dir.path()});

        engine.RegisterScene(0, "Splash", [] {
            ServiceStartup::RegisterAssets();
            ServiceStartup::CreateServiceObjects();
        });
        engine.RegisterScene(
            1, "Game", [] { GameObject::Create("DataManager")->AddComponent<DataManager>(); });
        engine.LoadScene(0);
        engine.Step();
        ASSERT_NE(QORFirebaseManager::Instance(), nullptr);
        ASSERT_NE(GameGlobalManager::InstanceRaw(), nullptr);
        EXPECT_NE(GameGlobalManager::InstanceRaw()->GlobalVariables, nullptr);

        SceneManager::LoadScene(1);
        engine.Step();
        DataManager* data = DataManager::Instance();
        // Same event name as the later call but another ui_name, so the file shows which of the
        // two was written.
        GameGlobalManager::LogEventProxy("home_screen_click", {"ui_name", "too_early"});
        data->resData->SetGold(8);  // too early for the user properties

        // Two simulated seconds are enough for the dependency check, both fetches and the
        // attribution start, as the next three checks confirm.
        engine.Advance(2);
        ASSERT_TRUE(QORFirebaseManager::Instance()->inited());
        ASSERT_TRUE(Services::Attribution().started());
        EXPECT_EQ(QORFirebaseManager::Instance()->indexFecth(), 2);

        GameGlobalManager::LogEventProxy("home_screen_click", {"ui_name", "buy_pack"});
        // Gold goes from 8 to 0 here, yet soft_consumed is expected to be 10, so that property is
        // more than the size of this one step.
        data->resData->SetGold(0);
        engine.Step();
    }

    auto records = ReadRecords(dir / "analytics.jsonl");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]["kind"], "event");
    EXPECT_EQ(records[0]["name"], "home_screen_click");
    EXPECT_EQ(
        records[0]["params"],
        nlohmann::json::parse(R"([["first_opened_day","26/12/2026"],["ui_name","buy_pack"]])"));
    EXPECT_EQ(records[1]["name"], "soft_consumed");
    EXPECT_EQ(records[1]["params"], nlohmann::json::parse(R"([["value","10"]])"));
    EXPECT_EQ(records[2]["name"], "soft");
    EXPECT_EQ(records[2]["params"], nlohmann::json::parse(R"([["value","0"]])"));

    auto sent = ReadRecords(dir / "attribution.jsonl");
    ASSERT_EQ(sent.size(), 1u);
    // Attribution gets the event alone, without the first-opened day and without the two gold
    // properties.
    EXPECT_EQ(sent[0]["params"], nlohmann::json::parse(R"([["ui_name","buy_pack"]])"));
}
