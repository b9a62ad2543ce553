#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "battle/FindOpponentsPVPDialog.h"
#include "data/DataManager.h"
#include "framework/kit/dialog/DialogManager.h"
#include "minigames/FaildMinigameDialog.h"
#include "minigames/GameplayMiniGameDialog.h"
#include "minigames/RewardMiniGameDialog.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/services/ServicesFixture.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/SaveStore.h"
#include "platform/storage/TypedSave.h"
#include "platform/ui/RectTransform.h"
#include "services/GlobalVariables.h"
#include "services/ServiceStartup.h"
#include "support/CardRoadScene.h"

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

// The card road's scene with the round HUD and the two result screens registered, on a fixed
// clock and seed, in-memory stores and the services started (analytics ready), one frame in.
class MiniGameTest : public ::testing::Test {
protected:
    static platform::EngineConfig Config() {
        platform::EngineConfig c;
        c.clockStartUtc =
            platform::DateTime::FromParts(2026, 12, 26, 10, 0, 0, 0, platform::DateTimeKind::Utc);
        c.seed = 7;
        return c;
    }

    MiniGameTest() : engine(Config()) {
        local = &platform::Services::Setup({.dataDir = dir.path()});
        ServiceStartup::RegisterAssets();
        services = ServiceStartup::CreateServiceObjects();
        scene = cardroad::BuildCardRoad();
        platform::Transform& root = *scene.dialogs->parrentAllDialog;
        hud = BuildGameplayMiniGameDialog(root);
        reward = BuildRewardMiniGameDialog(root);
        lost = BuildFaildMinigameDialog(root);
        BuildFindOpponentsPVPDialog(root);
        scene.dialogs->GetAllDialogsForChild();
        EXPECT_TRUE(RunUntil([&] { return local->analytics().ready(); }));
        engine.Step();
    }

    template <class Pred>
    bool RunUntil(Pred done, double limit = 10) {
        double end = engine.time().realtime + limit;
        while (!done() && engine.time().realtime < end) engine.Step();
        return done();
    }

    static void SetNoAds(bool value) { GlobalVariables::Instance()->boughtNoAds->SetValue(value); }

    // Events and user properties logged from now on are what Logged() and Properties() return.
    void MarkLog() { mark = local->analytics().Records().size(); }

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

    void TapAt(platform::Vector2 point) {
        platform::Input::SetPointerPosition(point);
        platform::Input::SetPointerDown(true);
        engine.Step();
        platform::Input::SetPointerDown(false);
        engine.Step();
    }
    void Tap(platform::Component& c) {
        auto* rt = platform::AsRect(c.gameObject());
        ASSERT_NE(rt, nullptr);
        TapAt(rt->worldCenter());
    }

    template <class T>
    static bool Shown() {
        T* d = Brask::DialogManager::Get<T>();
        return d && d->gameObject().activeInHierarchy();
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
    GameplayMiniGameDialog* hud = nullptr;
    RewardMiniGameDialog* reward = nullptr;
    FaildMinigameDialog* lost = nullptr;
    size_t mark = 0;
};
