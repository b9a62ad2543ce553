/*
 * Runs the pattern samples: observer topics, a prototype pool, a component state machine and two
 * console programs. The first three use a fixture with a live engine, because hiding a template
 * and changing a state happen during Step, so the expectations depend on how many frames have run.
 * Observer callbacks and pool entries are checked for how they treat duplicates, and the console
 * samples write to string streams whose whole text is compared.
 */
#include <gtest/gtest.h>

#include <any>
#include <sstream>
#include <string>
#include <vector>

#include "framework/kit/patterns/ConsoleSamples.h"
#include "framework/kit/patterns/Observer.h"
#include "framework/kit/patterns/Prototype.h"
#include "framework/kit/patterns/StateMachine.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"

using namespace Brask;

namespace {

struct Tag : platform::Behaviour {
    int value = 0;
};

class PatternSamplesTest : public ::testing::Test {
protected:
    platform::Engine engine;
    platform::LogCapture log;
    // The topics are reached through static calls and could carry over into the next test, with
    // callbacks that refer to locals of a finished one.
    ~PatternSamplesTest() override { Observer::RemoveAllListeners(); }
};

}  // namespace

TEST_F(PatternSamplesTest, ObserverTopicsCallTheirSetOnce) {
    std::vector<std::string> calls;
    // A Notify without a value arrives as an empty any, on which any_cast<int> would throw, so
    // has_value is asked first.
    Observer::CallBackObserver a([&](const std::any& d) {
        calls.push_back(d.has_value() ? "a" + std::to_string(std::any_cast<int>(d)) : "a-");
    });
    Observer::CallBackObserver b([&](const std::any&) { calls.push_back("b"); });
    Observer::Add("score", a);
    // Adding the same observer to a topic again has no effect: the first Notify gives one "a5",
    // not two.
    Observer::Add("score", a);
    Observer::Add("score", b);
    Observer::Notify("score", 5);
    Observer::Notify("score");
    Observer::Remove("score", b);
    Observer::Notify("score", 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a5", "b", "a-", "b", "a1"}));
    Observer::Notify("nobody");  // creates the empty set, calls nothing
    EXPECT_EQ(Observer::dictObserver().count("nobody"), 1u);
    Observer::RemoveAllListeners();
    EXPECT_TRUE(Observer::dictObserver().empty());
}

TEST_F(PatternSamplesTest, PrototypePoolHandsBackReturnedCopies) {
    auto* parent = platform::GameObject::Create("parent");
    auto* templ = platform::GameObject::Create("bullet", &parent->transform());
    templ->AddComponent<Tag>()->value = 7;
    auto* proto = templ->AddComponent<Prototype>();
    templ->transform().SetLocalPosition({1, 2, 3});
    // The template is still active until this frame has run, so the check for hiding has to follow
    // it.
    engine.Step();
    EXPECT_FALSE(templ->activeSelf());  // the template hides on its first frame
    EXPECT_TRUE(proto->isOriginalPrototype());

    Tag* copy = proto->Instantiate<Tag>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->value, 7);
    EXPECT_TRUE(copy->gameObject().activeSelf());
    EXPECT_EQ(copy->transform().parent(), &parent->transform());
    EXPECT_EQ(copy->transform().localPosition(), platform::Vector3(1, 2, 3));
    auto* copyProto = copy->GetComponent<Prototype>();
    EXPECT_EQ(copyProto->originalPrototype(), proto);
    // The copy reaches the template's own Tag through its link to the original.
    EXPECT_EQ(copyProto->GetOriginal<Tag>()->value, 7);

    int returned = 0;
    copyProto->AddOnReturnToPool([&] { ++returned; });
    copy->transform().SetLocalPosition({5, 5, 5});
    copyProto->ReturnToPool();
    copyProto->ReturnToPool();  // twice: it stands twice in the pool
    EXPECT_EQ(returned, 2);
    EXPECT_FALSE(copy->gameObject().activeSelf());
    EXPECT_EQ(proto->PoolCount(), 2u);
    // Both pool entries are the same object, so two calls hand out one copy twice, and whoever
    // holds it shares it.
    Tag* again = proto->Instantiate<Tag>();
    Tag* third = proto->Instantiate<Tag>();
    EXPECT_EQ(again, copy);
    EXPECT_EQ(third, copy);
    EXPECT_TRUE(copy->gameObject().activeSelf());
    // A reused copy keeps the state it was returned with: the position is still 5, 5, 5, not the
    // template's 1, 2, 3.
    EXPECT_EQ(copy->transform().localPosition(), platform::Vector3(5, 5, 5));
}

TEST_F(PatternSamplesTest, PrototypeMisuseIsReported) {
    auto* templ = platform::GameObject::Create("t");
    auto* proto = templ->AddComponent<Prototype>();
    Prototype* copy = proto->Instantiate<Prototype>();
    // The roles are swapped here: the copy is asked to pool its own template, which gets reported.
    copy->AddToPool(proto);
    EXPECT_EQ(log.Count("Adding t to prototype pool of " + copy->gameObject().name() +
                        " but this appears to be an instance itself?"),
              1);
    // A template has no original to go back to, so the call ends in a log entry.
    proto->ReturnToPool();
    EXPECT_EQ(log.Count("Can't return to pool because the original prototype doesn't exist."), 1);
    engine.Step();
    EXPECT_EQ(platform::GameObject::Find("t"), nullptr);
}

TEST_F(PatternSamplesTest, StateMachineFollowsFlagsAndKeepsStateOnEmptyAnswers) {
    auto* go = platform::GameObject::Create("fsm");
    auto* idle = go->AddComponent<IdleState>();
    auto* chase = go->AddComponent<ChaseState>();
    auto* attack = go->AddComponent<AttackState>();
    idle->chaseState = chase;
    chase->attackState = attack;
    attack->idleState = idle;
    auto* manager = go->AddComponent<StateManager>();
    // Sets the starting state; with no flag raised, the next frame leaves it at idle.
    manager->SwitchState(idle);
    engine.Step();
    EXPECT_EQ(manager->currentState.get(), idle);
    idle->isChase = true;
    // Both flags are up before the frame, yet one Step moves one state on: idle to chase, then
    // chase to attack in the next.
    chase->ableAttack = true;
    engine.Step();
    EXPECT_EQ(manager->currentState.get(), chase);
    engine.Step();
    EXPECT_EQ(manager->currentState.get(), attack);
    attack->isIde = true;
    attack->idleState = platform::Ref<IdleState>();
    engine.Step();  // empty answer: stays
    EXPECT_EQ(manager->currentState.get(), attack);
}

TEST(ConsoleSamples, FactoryAndStrategyWriteTheirLines) {
    std::ostringstream out;
    std::istringstream in("x");
    MainApp::Run(out, in);
    EXPECT_EQ(out.str(), "Created ConcreteProductA\nCreated ConcreteProductB\n");
    // Exactly one character was read. Had the read run into the end of the stream, tellg would
    // give -1.
    EXPECT_EQ(in.tellg(), 1);
    std::ostringstream strategies;
    Strategy::MainApp::Main(strategies);
    EXPECT_EQ(strategies.str(),
              "ConcreteStrategyA.AlgorithmInterface()\nConcreteStrategyB.AlgorithmInterface()\n"
              "ConcreteStrategyC.AlgorithmInterface()\n");
}
