#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "app/GameServices.h"
#include "framework/kit/dialog/DialogManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/services/Services.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/WorldTaps.h"
#include "services/ServiceStartup.h"
#include "support/GameScene.h"
#include "support/TempDir.h"
#include "support/TestStores.h"

// One analytics event without the service's own parameter.
struct LoggedEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> params;
    std::string Param(const std::string& key) const {
        for (const auto& [k, v] : params)
            if (k == key) return v;
        return "<absent>";
    }
    friend bool operator==(const LoggedEvent&, const LoggedEvent&) = default;
};

inline void PrintTo(const LoggedEvent& e, std::ostream* os) {
    *os << e.name << "{";
    for (const auto& [k, v] : e.params) *os << k << "=" << v << ";";
    *os << "}";
}

namespace testkit {

// The tests' clock and seed: 26 December 2026, 10:00 UTC, seed 7.
inline platform::EngineConfig SceneConfig() {
    platform::EngineConfig c;
    c.clockStartUtc =
        platform::DateTime::FromParts(2026, 12, 26, 10, 0, 0, 0, platform::DateTimeKind::Utc);
    c.seed = 7;
    return c;
}

// The services of the program's scene (their assets and objects) with their files in
// `dataDir`; with `holdAnalytics` the analytics' dependency check waits.
inline platform::LocalServices& StartGameServices(const std::filesystem::path& dataDir,
                                                  ServiceStartup::Objects& objects,
                                                  bool holdAnalytics = false) {
    platform::LocalServices& local = platform::Services::Setup({.dataDir = dataDir});
    tallyfold::RegisterGameServiceAssets();
    objects = ServiceStartup::CreateServiceObjects();
    if (holdAnalytics) local.analytics().SetHoldDependencyChecks(true);
    return local;
}

// One start of the game over the stores in a data directory, as the next run of the program
// on the same device: the stores, the engine on the tests' clock, the services and the game
// scene, stepped until the analytics are ready (not stepped with `holdAnalytics` or
// `firstFrameOnly`).
struct GameStartOptions {
    bool holdAnalytics = false;
    bool firstFrameOnly = false;
};
struct GameStart : TestStores {
    explicit GameStart(const std::filesystem::path& dataDir, GameStartOptions options = {})
        : TestStores(dataDir), engine(SceneConfig()) {
        local = &StartGameServices(dataDir, services, options.holdAnalytics);
        scene = BuildGameScene();
        if (options.holdAnalytics || options.firstFrameOnly) return;
        const double end = engine.time().realtime + 10;
        while (!local->analytics().ready() && engine.time().realtime < end) engine.Step();
    }

    platform::Engine engine;
    platform::LocalServices* local = nullptr;
    ServiceStartup::Objects services;
    GameScene scene;
};

// The program's game scene on a fixed clock (26 December 2026, 10:00 UTC) and seed, over
// in-memory stores, with the program's service assets and objects, the service clients
// keeping their files in a temporary folder and started (analytics ready), one frame in.
class GameSceneTest : public ::testing::Test, protected TestStores {
protected:
    static platform::EngineConfig Config() { return SceneConfig(); }

    GameSceneTest() : engine(Config()) {
        local = &StartGameServices(dir.path(), services);
        scene = BuildGameScene();
        EXPECT_TRUE(RunUntil([&] { return local->analytics().ready(); }));
        engine.Step();
    }

    // Steps until `done` holds, at most `limit` seconds; true when it held.
    template <class Pred>
    bool RunUntil(Pred done, double limit = 10) {
        double end = engine.time().realtime + limit;
        while (!done() && engine.time().realtime < end) engine.Step();
        return done();
    }

    // Events and user properties logged from now on are what Logged() and Property() return.
    void MarkLog() { mark = local->analytics().Records().size(); }

    // The records of a kind ("event", "user_property") since the mark, of one name if given.
    std::vector<LoggedEvent> Logged(const std::string& only = {},
                                    const std::string& kind = "event") const {
        std::vector<LoggedEvent> out;
        auto records = local->analytics().Records();
        for (size_t i = mark; i < records.size(); ++i) {
            const auto& r = records[i];
            if (r.kind != kind || (!only.empty() && r.name != only)) continue;
            LoggedEvent e{r.name, {}};
            for (const auto& p : r.params) {
                if (p.name == "first_opened_day") continue;
                e.params.emplace_back(
                    p.name,
                    std::visit(
                        [](const auto& v) {
                            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                                return v;
                            else
                                return std::to_string(v);
                        },
                        p.value));
            }
            out.push_back(std::move(e));
        }
        return out;
    }
    // The values the user property was set to since the mark.
    std::vector<std::string> Property(const std::string& name) const {
        std::vector<std::string> out;
        for (const LoggedEvent& e : Logged(name, "user_property"))
            out.push_back(e.params[0].second);
        return out;
    }

    static LoggedEvent Event(std::string name,
                             std::vector<std::pair<std::string, std::string>> params = {}) {
        return {std::move(name), std::move(params)};
    }

    // A press and release of the pointer at a screen point (engine pixels), a frame each.
    void TapAt(platform::Vector2 point) {
        platform::Input::SetPointerPosition(point);
        platform::Input::SetPointerDown(true);
        engine.Step();
        platform::Input::SetPointerDown(false);
        engine.Step();
    }
    // A tap on the centre of a UI object.
    void Tap(platform::Component& c) {
        auto* rt = platform::AsRect(c.gameObject());
        ASSERT_NE(rt, nullptr);
        TapAt(rt->worldCenter());
    }
    // A tap on the world object of that name, through the main camera.
    void TapCard(const std::string& name) {
        platform::WorldTapAim aim = platform::TapWorldObject(name);
        EXPECT_EQ(aim.status, platform::WorldTapStatus::Ready) << aim.message;
    }
    // A held drag from one point to another (engine pixels) over `frames` frames, then the
    // release.
    void Drag(platform::Vector2 from, platform::Vector2 to, int frames = 10, bool release = true) {
        platform::Input::SetPointerPosition(from);
        platform::Input::SetPointerDown(true);
        engine.Step();
        for (int i = 1; i <= frames; ++i) {
            platform::Input::SetPointerPosition(from +
                                                (to - from) * (static_cast<float>(i) / frames));
            engine.Step();
        }
        if (!release) return;
        platform::Input::SetPointerDown(false);
        engine.Step();
    }

    // True when the registry's dialog of that class is open.
    template <class T>
    static bool Shown() {
        T* d = Brask::DialogManager::Get<T>();
        return d && d->gameObject().activeInHierarchy();
    }

    int Gold() const { return prefs.GetInt("Gold", 10); }

    TempDir dir{"tallyfold-scene"};
    platform::Engine engine;
    platform::LocalServices* local = nullptr;
    ServiceStartup::Objects services;
    GameScene scene;
    size_t mark = 0;
};

}  // namespace testkit
