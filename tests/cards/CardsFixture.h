#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/services/ServicesFixture.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SaveStore.h"
#include "platform/storage/TypedSave.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/WorldTaps.h"
#include "services/ServiceStartup.h"
#include "support/CardRoadScene.h"

// One analytics event as the card screens log it, without the service's own parameter.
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

// The card road on a fixed clock and seed, with in-memory stores and the services started
// (analytics ready), one frame in.
class CardRoadTest : public ::testing::Test {
protected:
    static platform::EngineConfig Config() {
        platform::EngineConfig c;
        c.clockStartUtc =
            platform::DateTime::FromParts(2026, 12, 26, 10, 0, 0, 0, platform::DateTimeKind::Utc);
        c.seed = 7;
        return c;
    }

    CardRoadTest() : engine(Config()) {
        local = &platform::Services::Setup({.dataDir = dir.path()});
        ServiceStartup::RegisterAssets();
        services = ServiceStartup::CreateServiceObjects();
        scene = cardroad::BuildCardRoad();
        EXPECT_TRUE(RunUntil([&] { return local->analytics().ready(); }));
        engine.Step();
    }

    template <class Pred>
    bool RunUntil(Pred done, double limit = 10) {
        double end = engine.time().realtime + limit;
        while (!done() && engine.time().realtime < end) engine.Step();
        return done();
    }

    // Events logged from now on are what Logged() returns.
    void MarkLog() { mark = local->analytics().Records().size(); }

    std::vector<LoggedEvent> Logged(const std::string& only = {}) const {
        std::vector<LoggedEvent> out;
        auto records = local->analytics().Records();
        for (size_t i = mark; i < records.size(); ++i) {
            const auto& r = records[i];
            if (r.kind != "event" || (!only.empty() && r.name != only)) continue;
            LoggedEvent e{r.name, {}};
            for (const auto& p : r.params) {
                if (p.name == "first_opened_day") continue;
                std::string text = std::visit(
                    [](const auto& v) {
                        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                            return v;
                        else
                            return std::to_string(v);
                    },
                    p.value);
                e.params.emplace_back(p.name, text);
            }
            out.push_back(std::move(e));
        }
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

    int Gold() const { return prefs.GetInt("Gold", 10); }

    ScratchDir dir;
    platform::PreferenceStore prefs;
    platform::SaveStore save;
    platform::PlayerPrefs::Scope prefsScope{prefs};
    platform::TypedSave::Scope saveScope{save};
    platform::Engine engine;
    platform::LocalServices* local = nullptr;
    ServiceStartup::Objects services;
    cardroad::Scene scene;
    size_t mark = 0;
};
