#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeTweenPlayer.h"
#include "framework/engine/ui/UIElement.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"

using paneltest::FakeTweenPlayer;
using WispEngine::UI::UIElement;
using Lines = std::vector<std::string>;

namespace {

enum class Players { None, ShowOnly, CloseOnly, Both };

const char* Name(Players p) {
    switch (p) {
        case Players::None:
            return "no players";
        case Players::ShowOnly:
            return "show player";
        case Players::CloseOnly:
            return "close player";
        case Players::Both:
            return "both players";
    }
    return "";
}

// A hidden panel with the chosen players on child objects; the journal gets the players'
// calls and the panel's show and hide events.
class UIElementTest : public ::testing::Test {
protected:
    Lines journal;  // outlives the engine, whose teardown still raises hide events
    platform::Engine engine;
    UIElement* panel = nullptr;
    FakeTweenPlayer* showPlayer = nullptr;
    FakeTweenPlayer* closePlayer = nullptr;

    void Make(Players players) {
        journal.clear();
        auto* go = platform::GameObject::Create("Panel");
        go->SetActive(false);
        panel = go->AddComponent<UIElement>();
        showPlayer = closePlayer = nullptr;
        if (players == Players::ShowOnly || players == Players::Both)
            panel->localTweenShow = showPlayer = AddPlayer("show", 0.5f);
        if (players == Players::CloseOnly || players == Players::Both)
            panel->tweenClose = closePlayer = AddPlayer("close", 0.25f);
        panel->onShowEvent = [this] { journal.push_back("code shown"); };
        panel->onHideEvent = [this] { journal.push_back("code hidden"); };
        panel->_onShowLumoEvent.AddListener([this] { journal.push_back("event shown"); });
        panel->_onHideLumoEvent.AddListener([this] { journal.push_back("event hidden"); });
    }
    // Shows the panel and lets its show player finish.
    void MakeOpen(Players players) {
        Make(players);
        panel->show();
        engine.Advance(1);
        journal.clear();
    }
    bool Active() const { return panel->gameObject().activeSelf(); }

private:
    FakeTweenPlayer* AddPlayer(const std::string& label, float duration) {
        auto* p = platform::GameObject::Create(label, &panel->transform())
                      ->AddComponent<FakeTweenPlayer>();
        p->label = label;
        p->duration = duration;
        p->journal = &journal;
        return p;
    }
};

const Lines kShown{"code shown", "event shown"};
const Lines kHidden{"code hidden", "event hidden"};

Lines Join(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST_F(UIElementTest, ShowActivatesAndPlaysTheShowPlayer) {
    struct Case {
        Players players;
        Lines calls;  // after the show events
    };
    const std::vector<Case> cases = {
        {Players::None, {}},
        {Players::ShowOnly, {"show forward"}},
        {Players::CloseOnly, {"close reset"}},  // stops a close still under way
        {Players::Both, {"close reset", "show reset", "show forward"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.players));
        Make(c.players);
        panel->show();
        EXPECT_TRUE(Active());
        EXPECT_TRUE(panel->IsActive());
        EXPECT_EQ(journal, Join(kShown, c.calls));
        engine.Advance(1);
        EXPECT_TRUE(Active()) << "a finished show leaves the panel open";
        if (showPlayer) {
            EXPECT_EQ(showPlayer->applied, 1.0f);
        }
        if (closePlayer && !showPlayer) {
            EXPECT_EQ(closePlayer->applied, 0.0f) << "the close player's start state";
        }
    }
}

TEST_F(UIElementTest, ImmediateShowSamplesTheEnd) {
    for (Players p : {Players::None, Players::ShowOnly, Players::CloseOnly, Players::Both}) {
        SCOPED_TRACE(Name(p));
        Make(p);
        panel->show(true);
        EXPECT_TRUE(Active());
        const bool hasShow = p == Players::ShowOnly || p == Players::Both;
        const bool hasClose = p == Players::CloseOnly || p == Players::Both;
        Lines calls = hasClose ? Lines{"close reset"} : Lines{};
        if (hasShow) calls = Join(calls, {"show forward", "show sample 1"});
        EXPECT_EQ(journal, Join(kShown, calls));
        if (hasShow) {
            EXPECT_EQ(showPlayer->applied, 1.0f);
        }
    }
}

TEST_F(UIElementTest, AnimatedCloseDeactivatesWhenItsPlayerArrives) {
    struct Case {
        Players players;
        Lines calls;
        bool activeDuringClose;
    };
    const std::vector<Case> cases = {
        {Players::None, kHidden, false},
        {Players::ShowOnly, {"show backward"}, true},
        {Players::CloseOnly, {"close reset", "close play"}, true},
        {Players::Both, {"close reset", "close play"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.players));
        MakeOpen(c.players);
        panel->close();
        EXPECT_FALSE(panel->IsActive());
        EXPECT_EQ(journal, c.calls);
        EXPECT_EQ(Active(), c.activeDuringClose);
        engine.Advance(0.2);
        EXPECT_EQ(Active(), c.activeDuringClose) << "still closing";
        engine.Advance(0.4);
        EXPECT_FALSE(Active()) << "deactivated on arrival";
        EXPECT_EQ(journal, c.activeDuringClose ? Join(c.calls, kHidden) : c.calls);
        if (c.players == Players::ShowOnly) {
            EXPECT_EQ(showPlayer->applied, 0.0f);
        }
        if (c.players == Players::Both) {
            EXPECT_EQ(showPlayer->applied, 1.0f) << "untouched";
        }
    }
}

TEST_F(UIElementTest, ImmediateCloseJumpsToTheArrival) {
    struct Case {
        Players players;
        Lines calls;
    };
    const std::vector<Case> cases = {
        {Players::None, {}},
        {Players::ShowOnly, {"show stop", "show time 0"}},
        {Players::CloseOnly, {"close stop", "close time 1"}},
        {Players::Both, {"close stop", "close time 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Name(c.players));
        MakeOpen(c.players);
        int arrivals = 0;
        if (closePlayer)
            closePlayer->onArrivedAtEnd.AddListener([&] { ++arrivals; });
        else if (showPlayer)
            showPlayer->onArrivedAtStart.AddListener([&] { ++arrivals; });
        panel->close(true);
        EXPECT_FALSE(Active());
        EXPECT_TRUE(panel->IsActive()) << "the flag keeps its value";
        EXPECT_EQ(journal, Join(c.calls, kHidden));
        EXPECT_EQ(arrivals, c.players == Players::None ? 0 : 1);
    }
}

TEST_F(UIElementTest, CloseWithoutDisableAndOnAnInactivePanel) {
    MakeOpen(Players::None);
    panel->closeNoDisable();
    EXPECT_TRUE(Active()) << "no players: stays active";
    EXPECT_FALSE(panel->IsActive());

    MakeOpen(Players::ShowOnly);
    panel->closeNoDisable();
    EXPECT_EQ(journal, Lines{"show backward"});
    engine.Advance(1);
    EXPECT_FALSE(Active()) << "the arrival still deactivates";

    for (Players p : {Players::None, Players::ShowOnly, Players::CloseOnly, Players::Both}) {
        SCOPED_TRACE(Name(p));
        Make(p);
        panel->SetIsActive(true);
        panel->close();
        EXPECT_FALSE(panel->IsActive());
        EXPECT_TRUE(journal.empty()) << "an inactive panel only clears the flag";
    }
}

TEST_F(UIElementTest, ShowingAgainWhileClosingKeepsThePanelOpen) {
    for (bool immediately : {false, true}) {
        for (Players p : {Players::ShowOnly, Players::CloseOnly, Players::Both}) {
            SCOPED_TRACE(Name(p));
            MakeOpen(p);
            panel->close();
            engine.Advance(0.1);
            panel->show(immediately);
            engine.Advance(1);
            EXPECT_TRUE(Active()) << immediately;
            EXPECT_TRUE(panel->IsActive());
        }
    }
}

TEST_F(UIElementTest, ShowBoolAndBackRequests) {
    MakeOpen(Players::None);
    panel->ShowBool(false);
    EXPECT_FALSE(Active());
    panel->ShowBool(true);
    EXPECT_TRUE(Active());

    EXPECT_EQ(panel->GetIndex(), 0);
    EXPECT_FALSE(panel->BlockHere());
    panel->OnBack();
    EXPECT_TRUE(Active()) << "not registered for back";
    panel->RegisterOnBack = true;
    panel->indexLayer = 3;
    EXPECT_EQ(panel->GetIndex(), 3);
    EXPECT_TRUE(panel->BlockHere());
    panel->OnBack();
    EXPECT_FALSE(Active());

    panel->showRelative();
    EXPECT_TRUE(Active());
    panel->hideRelative();
    EXPECT_FALSE(Active());
    panel->show();
    panel->close(false);
    EXPECT_FALSE(Active());
}

TEST_F(UIElementTest, ACopyClosesItself) {
    MakeOpen(Players::Both);
    UIElement* copy = platform::Instantiate(*panel);
    ASSERT_NE(copy, nullptr);
    ASSERT_TRUE(copy->tweenClose);
    EXPECT_NE(copy->tweenClose.get(), panel->tweenClose.get()) << "players of the copy";
    copy->close();
    engine.Advance(1);
    EXPECT_FALSE(copy->gameObject().activeSelf());
    EXPECT_TRUE(Active()) << "the original stays open";
    panel->close();
    engine.Advance(1);
    EXPECT_FALSE(Active());
}

TEST_F(UIElementTest, PlayersSetAfterWakingAreHookedOnce) {
    auto* go = platform::GameObject::Create("Late");  // active: wakes at once
    auto* late = go->AddComponent<UIElement>();
    auto* player =
        platform::GameObject::Create("close", &go->transform())->AddComponent<FakeTweenPlayer>();
    late->tweenClose = player;
    late->OnAfterDeserialize();
    late->OnAfterDeserialize();
    EXPECT_EQ(player->onArrivedAtEnd.listenerCount(), 1);
    late->close();
    engine.Advance(1);
    EXPECT_FALSE(go->activeSelf());
}
