/*
 * Checks how a UI panel opens and closes with the different mixes of show and close tween players.
 * A test builds a panel, closed with Make or already open with MakeOpen, calls it, moves time on
 * with the engine's Advance, and then reads the object's active state, the panel's own flag, the
 * tweened values and the journal of events. Make replaces the panel, group and player pointers
 * held by the fixture, so a loop over the player mixes gets a new panel each round on the same
 * engine, and pointers from an earlier round must not be used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/engine/ui/UIElement.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TweenPlayer.h"
#include "platform/ui/TweenTracks.h"

using platform::TweenPlayer;
using WispEngine::UI::UIElement;
using Lines = std::vector<std::string>;

namespace {

enum class Players { None, ShowOnly, CloseOnly, Both };
const Players kAll[] = {Players::None, Players::ShowOnly, Players::CloseOnly, Players::Both};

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
    // Reached only by a value outside the enum; without it such a call would run off the end of
    // the function.
    return "";
}

bool HasShow(Players p) {
    return p == Players::ShowOnly || p == Players::Both;
}
bool HasClose(Players p) {
    return p == Players::CloseOnly || p == Players::Both;
}

// A hidden panel with the chosen players on child objects: the show player fades the
// panel's canvas group in (0.5 s), the close player shrinks the panel (0.25 s). The
// journal gets the panel's show and hide events.
class UIElementTest : public ::testing::Test {
protected:
    Lines journal;  // outlives the engine, whose teardown still raises hide events
    platform::Engine engine;
    UIElement* panel = nullptr;
    platform::CanvasGroup* group = nullptr;
    TweenPlayer* showPlayer = nullptr;
    TweenPlayer* closePlayer = nullptr;

    void Make(Players players) {
        journal.clear();
        auto* go = platform::GameObject::Create("Panel");
        // Switched off before the components are added, so the panel does not wake until it is
        // first shown, with its players already set. The last test in this file covers the other
        // order.
        go->SetActive(false);
        group = go->AddComponent<platform::CanvasGroup>();
        panel = go->AddComponent<UIElement>();
        // A loop calls Make again on the same fixture, and the tests branch on these pointers
        // being null, so leftovers of the previous round must go.
        showPlayer = closePlayer = nullptr;
        if (HasShow(players)) {
            showPlayer = AddPlayer("show", 0.5f);
            // Running from 0 to 1 makes this track serve both ways: played forward it opens the
            // panel, played back it ends at alpha 0, which is how a panel without a close player
            // closes.
            showPlayer->AddTrack<platform::AlphaTrack>(group, 0.0f, 1.0f);
            panel->localTweenShow = showPlayer;
        }
        if (HasClose(players)) {
            closePlayer = AddPlayer("close", 0.25f);
            // Closing runs this track forward, so its start state is the full-size panel and its
            // end state is scale 0.
            closePlayer->AddTrack<platform::ScaleTrack>(&go->transform(), platform::Vector3::one(),
                                                        platform::Vector3::zero());
            panel->tweenClose = closePlayer;
        }
        // The panel reports through two routes, a plain callback and a listener list. Different
        // texts for them let the journal show which came first.
        panel->onShowEvent = [this] { journal.push_back("code shown"); };
        panel->onHideEvent = [this] { journal.push_back("code hidden"); };
        panel->_onShowLumoEvent.AddListener([this] { journal.push_back("event shown"); });
        panel->_onHideLumoEvent.AddListener([this] { journal.push_back("event hidden"); });
    }
    // Shows the panel and lets its show player finish.
    void MakeOpen(Players players) {
        Make(players);
        panel->show();
        // One second outlasts the 0.5 s show player, so the panel is at rest when the test proper
        // starts.
        engine.Advance(1);
        // Drops the lines written by the show, so a later comparison with kHidden sees the closing
        // events alone.
        journal.clear();
    }
    // Reads the game object's own switch, which is separate from panel->IsActive(). The two differ
    // while a close is animating and after an immediate close, so tests check both.
    bool Active() const { return panel->gameObject().activeSelf(); }
    // The close track scales evenly from one to zero, so x can stand for the three axes.
    float Scale() const { return panel->transform().localScale().x; }

private:
    // Needs panel to be set, because the player goes on a child of it. Being a child also means
    // that a copy of the panel brings its own players along.
    TweenPlayer* AddPlayer(const std::string& name, float duration) {
        auto* p =
            platform::GameObject::Create(name, &panel->transform())->AddComponent<TweenPlayer>();
        p->duration = duration;
        return p;
    }
};

// Comparing the journal with these lists checks the order and also that no event came twice.
const Lines kShown{"code shown", "event shown"};
const Lines kHidden{"code hidden", "event hidden"};

}  // namespace

TEST_F(UIElementTest, ShowActivatesAndPlaysTheShowPlayer) {
    for (Players p : kAll) {
        SCOPED_TRACE(Name(p));
        Make(p);
        panel->show();
        EXPECT_TRUE(Active());
        EXPECT_TRUE(panel->IsActive());
        EXPECT_EQ(journal, kShown) << "code listener first";
        if (showPlayer) {
            EXPECT_TRUE(showPlayer->isPlaying() && showPlayer->forward());
            // Read before any Advance, so the start of the track must have been applied by show()
            // itself.
            EXPECT_EQ(group->alpha, 0.0f) << "from the start";
        }
        if (closePlayer) {
            EXPECT_FALSE(closePlayer->isPlaying()) << "reset and stopped";
            EXPECT_EQ(Scale(), 1.0f) << "the close player's start state";
        }
        engine.Advance(1);
        EXPECT_TRUE(Active()) << "a finished show leaves the panel open";
        // Without a show player nothing here writes alpha, so in those rounds this checks that the
        // group still has full alpha.
        EXPECT_EQ(group->alpha, 1.0f);
        EXPECT_EQ(journal, kShown);
    }
}

TEST_F(UIElementTest, ImmediateShowSamplesTheEnd) {
    for (Players p : {Players::ShowOnly, Players::Both}) {
        SCOPED_TRACE(Name(p));
        Make(p);
        // A value at neither end of the track, so the 1.0 expected below can only come from
        // show(true) having sampled the end; no time passes in between.
        group->alpha = 0.3f;
        panel->show(true);
        EXPECT_TRUE(Active());
        EXPECT_EQ(group->alpha, 1.0f);
        // Sampling the end does not stop the player: it still counts as playing forward.
        EXPECT_TRUE(showPlayer->isPlaying() && showPlayer->forward());
    }
}

TEST_F(UIElementTest, AnimatedCloseDeactivatesWhenItsPlayerArrives) {
    for (Players p : kAll) {
        SCOPED_TRACE(Name(p));
        MakeOpen(p);
        panel->close();
        // The flag drops as soon as close() is called, while the object stays active until the
        // player arrives.
        EXPECT_FALSE(panel->IsActive());
        if (p == Players::None) {
            EXPECT_FALSE(Active()) << "no players: at once";
            EXPECT_EQ(journal, kHidden);
            continue;
        }
        if (closePlayer) {
            EXPECT_TRUE(closePlayer->isPlaying() && closePlayer->forward());
            EXPECT_EQ(Scale(), 1.0f) << "from the close player's start";
        } else {
            EXPECT_TRUE(showPlayer->isPlaying() && !showPlayer->forward()) << "show played back";
        }
        // 0.15 s is short of both the 0.25 s close and the 0.5 s show played back. The further
        // 0.45 s brings the total to 0.6 s, past either one, so the same two steps fit each mix of
        // players.
        engine.Advance(0.15);
        EXPECT_TRUE(Active()) << "still closing";
        EXPECT_TRUE(journal.empty());
        engine.Advance(0.45);
        EXPECT_FALSE(Active()) << "deactivated on arrival";
        EXPECT_EQ(journal, kHidden);
        if (closePlayer) {
            EXPECT_EQ(Scale(), 0.0f);
        }
        EXPECT_EQ(group->alpha, closePlayer ? 1.0f : 0.0f) << "the show player untouched or back";
    }
}

TEST_F(UIElementTest, ImmediateCloseJumpsToTheArrival) {
    for (Players p : kAll) {
        SCOPED_TRACE(Name(p));
        MakeOpen(p);
        int arrivals = 0;
        // The arrival that ends a close depends on the player: a close player runs to its end, a
        // show player runs back to its start. The close player takes precedence when both exist.
        if (closePlayer)
            closePlayer->onArrivedAtEnd.AddListener([&] { ++arrivals; });
        else if (showPlayer)
            showPlayer->onArrivedAtStart.AddListener([&] { ++arrivals; });
        panel->close(true);
        EXPECT_FALSE(Active());
        // Differs from the animated close, which clears the flag at once.
        EXPECT_TRUE(panel->IsActive()) << "the flag keeps its value";
        EXPECT_EQ(journal, kHidden);
        EXPECT_EQ(arrivals, p == Players::None ? 0 : 1);
        if (closePlayer) {
            EXPECT_EQ(closePlayer->normalizedTime(), 1.0f);
            EXPECT_FALSE(closePlayer->isPlaying());
            EXPECT_EQ(Scale(), 0.0f);
        } else if (showPlayer) {
            EXPECT_EQ(showPlayer->normalizedTime(), 0.0f);
            EXPECT_EQ(group->alpha, 0.0f);
        }
    }
}

TEST_F(UIElementTest, CloseWithoutDisableAndOnAnInactivePanel) {
    MakeOpen(Players::None);
    panel->closeNoDisable();
    EXPECT_TRUE(Active()) << "no players: stays active";
    EXPECT_FALSE(panel->IsActive());

    MakeOpen(Players::ShowOnly);
    panel->closeNoDisable();
    engine.Advance(1);
    // The call leaves the object active at first, but the show player played back takes 0.5 s, and
    // its arrival switches the object off as after a plain close.
    EXPECT_FALSE(Active()) << "the arrival still deactivates";

    for (Players p : kAll) {
        SCOPED_TRACE(Name(p));
        Make(p);
        // Make leaves the object inactive, so the flag is set by hand to give close() something to
        // clear.
        panel->SetIsActive(true);
        panel->close();
        EXPECT_FALSE(panel->IsActive());
        EXPECT_TRUE(journal.empty()) << "an inactive panel only clears the flag";
        // The pointer is tested first because some rounds have no such player.
        EXPECT_FALSE(showPlayer && showPlayer->isPlaying());
        EXPECT_FALSE(closePlayer && closePlayer->isPlaying());
    }
}

TEST_F(UIElementTest, ShowingAgainWhileClosingKeepsThePanelOpen) {
    for (bool immediately : {false, true}) {
        // The mix without players is left out: such a panel is inactive as soon as close()
        // returns, so there is no closing to interrupt.
        for (Players p : {Players::ShowOnly, Players::CloseOnly, Players::Both}) {
            SCOPED_TRACE(Name(p));
            MakeOpen(p);
            panel->close();
            // 0.1 s falls before either arrival, at 0.25 s or 0.5 s, so show() meets a close that
            // is still running.
            engine.Advance(0.1);
            panel->show(immediately);
            // Long enough for the interrupted close to have arrived. If it were still pending, it
            // would switch the panel off here.
            engine.Advance(1);
            EXPECT_TRUE(Active()) << immediately;
            EXPECT_TRUE(panel->IsActive());
            EXPECT_EQ(Scale(), 1.0f);
        }
    }
}

TEST_F(UIElementTest, ShowBoolAndBackRequests) {
    // Without players a close takes effect at once, so this test needs no Advance after its calls.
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
    // A copy sharing the original's player would have its arrival tied to the wrong panel.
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
        platform::GameObject::Create("close", &go->transform())->AddComponent<TweenPlayer>();
    player->duration = 0.2f;
    late->tweenClose = player;
    late->OnAfterDeserialize();
    // The second call is the point of the test: hooking again would add another listener, and the
    // count below would be 2.
    late->OnAfterDeserialize();
    EXPECT_EQ(player->onArrivedAtEnd.listenerCount(), 1);
    late->close();
    engine.Advance(1);
    EXPECT_FALSE(go->activeSelf());
}
