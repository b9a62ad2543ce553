#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/services/ServicesFixture.h"
#include "services/QORFirebaseManager.h"
#include "support/TestStores.h"

// An engine on a fixed clock and seed with in-memory stores, whose service clients keep their
// files in a scratch directory.
class SdkTest : public ::testing::Test, protected TestStores {
protected:
    // 5 March 2024, 10:00 UTC.
    static platform::EngineConfig Config() {
        platform::EngineConfig c;
        c.clockStartUtc =
            platform::DateTime::FromParts(2024, 3, 5, 10, 0, 0, 0, platform::DateTimeKind::Utc);
        c.seed = 7;
        return c;
    }

    explicit SdkTest(platform::EngineConfig config = Config()) : engine(config) {}

    // Sets up the service clients, with `earlier` as the remote values activated in an earlier
    // run and served by the server now. Without a call, the first use makes clients that
    // write no files.
    platform::LocalServices& SetupServices(const std::map<std::string, std::string>& earlier = {}) {
        if (!earlier.empty()) {
            std::string json = "{";
            for (const auto& [k, v] : earlier)
                json += (json.size() > 1 ? "," : "") + ("\"" + k + "\":\"" + v + "\"");
            WriteFile(dir / platform::LocalRemoteConfig::kActiveFileName, json + "}");
        }
        local = &platform::Services::Setup({.dataDir = dir.path()});
        local->remoteConfig().SetServerValues(earlier);
        return *local;
    }

    // The analytics manager on its own object, after its analytics step and both fetches
    // (or, when the check fails, a second later).
    QORFirebaseManager* StartAnalytics(
        const std::map<std::string, std::string>& earlier = {},
        platform::DependencyStatus status = platform::DependencyStatus::Available) {
        if (!local) SetupServices(earlier);
        local->analytics().SetDependencyStatus(status);
        firebase =
            platform::GameObject::Create("QORFirebaseManager")->AddComponent<QORFirebaseManager>();
        firebase->StartCoroutine(firebase->FirebaseInit());
        if (status == platform::DependencyStatus::Available)
            EXPECT_TRUE(RunUntil([&] { return firebase->indexFecth() >= 2; }));
        else
            platform::Engine::Current().Advance(1);
        return firebase;
    }

    // Steps the current engine (a test may make its own) until `done` holds.
    template <class Pred>
    bool RunUntil(Pred done, double limit = 10) {
        platform::Engine& current = platform::Engine::Current();
        double end = current.time().realtime + limit;
        while (!done() && current.time().realtime < end) current.Step();
        return done();
    }

    // The values a user property was set to, in order.
    std::vector<std::string> PropertyValues(const std::string& name) const {
        std::vector<std::string> out;
        for (const auto& r : local->analytics().Records())
            if (r.kind == "user_property" && r.name == name)
                out.push_back(std::get<std::string>(r.params.front().value));
        return out;
    }

    TempDir dir{"tallyfold-services"};
    platform::Engine engine;
    platform::LocalServices* local = nullptr;
    QORFirebaseManager* firebase = nullptr;
};
