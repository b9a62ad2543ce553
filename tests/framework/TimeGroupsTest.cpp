/*
 * Exercises time groups that scale the frame delta, the elements that read it through a group, and
 * waits and style actions on top of them. The keeper's list is ordered: position 1 is the first
 * group added and 0 stands for the root. Groups name their parent, and elements their group, by
 * that number, so the order of Group calls gives the indexes in the tests their meaning. Deltas
 * are read inside an Update during a 0.1 s step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/engine/core/FeedBackAction.h"
#include "framework/engine/style/VariantStyleObject.h"
#include "framework/engine/timer/TimeControlBehavior.h"
#include "framework/engine/timer/TimeKeeper.h"
#include "platform/core/Engine.h"
#include "platform/core/Objects.h"

using namespace WispEngine::Timer;

namespace {

struct Waiter : platform::Behaviour {
    bool done = false;
    int frames = 0;
    platform::Routine Run(TimeControllerElement* e, float sec) {
        // Suspends on the element's own scaled time, not on the engine's; done is set when the
        // wait has ended.
        co_await e->WaitForSeconds(sec);
        done = true;
    }
    void Update() override {
        if (!done) ++frames;
    }
};

class TimeGroupsTest : public ::testing::Test {
protected:
    platform::Engine engine;
    TimeKeeper* keeper = platform::GameObject::Create("Keeper")->AddComponent<TimeKeeper>();

    // parent is a list position, with 0 for the root, so a parent group has to be created before
    // its number is used. The new group's own index is the number of groups added so far.
    TimeController* Group(const std::string& name, float scale, int parent) {
        auto* g = platform::GameObject::Create(name)->AddComponent<TimeController>();
        g->nameGroup = name;
        g->timScale = scale;
        g->_parent = parent;
        keeper->addTimerGroup(g);
        return g;
    }
    // Delta of one frame of 0.1 s read inside it.
    template <class F>
    float During(F read) {
        // A frame delta is not negative, so -1 in a failed check means that the reader never ran.
        float value = -1;
        struct Reader : platform::Behaviour {
            std::function<void()> fn;
            void Update() override {
                if (fn) fn();
            }
        };
        auto* r = platform::GameObject::Create("reader")->AddComponent<Reader>();
        r->fn = [&] { value = read(); };
        engine.Step(0.1);
        // The reader's function refers to locals of this call. It must be gone before returning,
        // or the next step would run it on a dead stack frame.
        platform::DestroyImmediate(&r->gameObject());
        return value;
    }
};

}  // namespace

TEST_F(TimeGroupsTest, GroupsChainScalesAndElementsReadTheirGroup) {
    TimeController* g1 = Group("Slow", 0.5f, 0);
    // Parent 1 is Slow, so the chain for a 0.1 s frame is 0.1 x 0.5 x 2 = 0.1.
    TimeController* g2 = Group("Fast", 2.0f, 1);
    // No group has index 9, so the scale is applied as if under the root: 0.1 x 3 = 0.3.
    TimeController* orphan = Group("Orphan", 3.0f, 9);  // parent past the list
    EXPECT_NEAR(During([&] { return g2->getDeltaTime(); }), 0.1f * 0.5f * 2.0f, 1e-6);
    EXPECT_NEAR(During([&] { return g1->getDeltaTime(); }), 0.05f, 1e-6);
    EXPECT_NEAR(During([&] { return orphan->getDeltaTime(); }), 0.3f, 1e-6);
    EXPECT_NEAR(During([&] { return g2->deltaTime(); }), 0.1f, 1e-6);

    auto* e = platform::GameObject::Create("e")->AddComponent<TimeControllerElement>();
    // Index 2 is Fast, whose chained delta is 0.1; the element's own scale of 3 makes it 0.3.
    e->_groupName = 2;
    e->timeScale = 3;
    auto* child = platform::GameObject::Create("c")->AddComponent<TimeControllerElement>();
    // With a parent element the child passes on the parent's delta of 0.3 and leaves its own scale
    // out.
    child->timeLineParent = e;
    child->timeScale = 100;  // no effect under a parent
    EXPECT_NEAR(During([&] { return e->deltaTime(); }), 0.1f * 3, 1e-6);
    EXPECT_NEAR(During([&] { return child->deltaTime(); }), 0.1f * 3, 1e-6);
}

TEST_F(TimeGroupsTest, LookupsByNameAndIndex) {
    TimeController* g1 = Group("A", 1, 0);
    Group("B", 1, 0);
    EXPECT_EQ(keeper->getTimeLineIndex("B"), 2);
    // An unknown name does not fail: it gives 1, the first listed group. getTimer, in contrast,
    // gives null for an unknown name.
    EXPECT_EQ(keeper->getTimeLineIndex("missing"), 1);
    EXPECT_EQ(keeper->getAllTimerName(), (std::vector<std::string>{"Root", "A", "B"}));
    // The root has a name but no controller, so 0 gives null just like the indexes -1 and 3
    // outside the list.
    EXPECT_EQ(keeper->getTimeController(0), nullptr);
    EXPECT_EQ(keeper->getTimeController(-1), nullptr);
    EXPECT_EQ(keeper->getTimeController(3), nullptr);
    EXPECT_EQ(keeper->getTimeController(1), g1);
    EXPECT_EQ(keeper->getTimer("A"), g1);
    EXPECT_EQ(keeper->getTimer("Z"), nullptr);
    // Adding a listed group again changes nothing; the size stays at 2.
    keeper->addTimerGroup(g1);
    EXPECT_EQ(keeper->timerGroup.size(), 2u);
    EXPECT_EQ(TimeController::customParent(7, "parent"), 2);
    keeper->removeTimerGroup(g1);
    // Indexes are positions: with A removed, B moves from 2 to 1, and a number stored earlier
    // would now mean another group.
    EXPECT_EQ(keeper->getTimeLineIndex("B"), 1);
}

TEST_F(TimeGroupsTest, OnDemandElementsJoinGlobalOrTheFirstGroup) {
    auto* behaviour =
        platform::GameObject::Create("b")->AddComponent<WispEngine::Core::FeedBackAction>();
    // The first call creates the element and later calls return the same one.
    TimeControllerElement* e = behaviour->time();
    EXPECT_EQ(e->_groupName, 1);  // no "Global": the first listed group
    EXPECT_EQ(behaviour->time(), e);
    EXPECT_NEAR(During([&] { return e->deltaTime(); }), 0.1f, 1e-6);  // empty list: engine delta
    Group("Other", 0.5f, 0);
    Group("Global", 0.25f, 0);
    auto* second =
        platform::GameObject::Create("b2")->AddComponent<WispEngine::Core::FeedBackAction>();
    // "Global" was added second, so the new element finds it at index 2 instead of using the
    // default of 1.
    EXPECT_EQ(second->time()->_groupName, 2);
    auto* raw =
        platform::GameObject::Create("b3")->AddComponent<WispEngine::Core::FeedBackAction>();
    // timeRaw does not look for a group, so the index stays at 0, the root.
    EXPECT_EQ(raw->timeRaw()->_groupName, 0);
}

TEST_F(TimeGroupsTest, WaitsStepOnTheGroupDelta) {
    Group("Half", 0.5f, 0);
    auto* e = platform::GameObject::Create("e")->AddComponent<TimeControllerElement>();
    e->_groupName = 1;
    auto* zero = platform::GameObject::Create("w0")->AddComponent<Waiter>();
    // StartCoroutine runs the body up to its first real suspension, and a wait of 0 does not
    // suspend.
    zero->StartCoroutine(zero->Run(e, 0));
    EXPECT_TRUE(zero->done);  // ends without waiting a frame
    auto* w = platform::GameObject::Create("w")->AddComponent<Waiter>();
    w->StartCoroutine(w->Run(e, 1.0f));
    // The group halves each 0.1 s frame to 0.05 s, so 19 frames add up to 0.95 s, short of the 1 s
    // asked for. The twentieth completes it.
    for (int i = 0; i < 19; ++i) engine.Step(0.1);
    EXPECT_FALSE(w->done);  // 19 frames x 0.05 s
    engine.Step(0.1);
    EXPECT_TRUE(w->done);
}

TEST_F(TimeGroupsTest, StylesPlayTheFirstEntryOfTheirName) {
    auto* go = platform::GameObject::Create("style");
    auto* first = go->AddComponent<WispEngine::Core::FeedBackAction>();
    auto* second = go->AddComponent<WispEngine::Core::FeedBackAction>();
    std::vector<std::string> played;
    first->onPlayEvent.AddListener([&] { played.push_back("first"); });
    second->onPlayEvent.AddListener([&] { played.push_back("second"); });
    first->onStopEvent.AddListener([&] { played.push_back("stop"); });
    auto* style = go->AddComponent<Tarnwick::VariantStyleObject>();
    // Of the two "win" entries the earlier one is played. "Win" differs in case and finds nothing,
    // and "empty" is found but has no action, so three calls leave a single "first".
    style->datas = {{"win", first}, {"win", second}, {"empty", {}}};
    style->ExecuteStyle("win");
    style->ExecuteStyle("Win");
    style->ExecuteStyle("empty");
    first->Stop();
    EXPECT_EQ(played, (std::vector<std::string>{"first", "stop"}));
}
