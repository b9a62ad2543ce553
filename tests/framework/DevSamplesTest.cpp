/*
 * Runs the sample components inside a simulated engine and checks their visible effects: callback
 * order, console lines, colours, positions, pixels and lifetimes. Each test creates its own engine
 * first, then builds objects and moves time on with Step or Advance, so the checks in between look
 * at a fixed moment. Probe serves the state machine test by writing its callbacks into a shared
 * vector, which makes their order comparable as one list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/common/samples/CubeFSM.h"
#include "framework/common/samples/FlyingText.h"
#include "framework/common/samples/Painter.h"
#include "framework/common/samples/PerformanceTest.h"
#include "framework/common/samples/ServiceLocator.h"
#include "framework/common/samples/ShaderDemos.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

namespace {

// A state that notes its calls and can change state from inside Enter.
struct Probe : IStateMachine {
    std::string name;
    // Not owned. Two probes share one vector so that their calls land in a single sequence, and it
    // must outlive them.
    std::vector<std::string>* log;
    // Must be set before onEnter is, because Enter calls through it without a check.
    StateMachine* machine = nullptr;
    IStateMachine* onEnter = nullptr;
    Probe(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    // The note is written before the nested request, so a change accepted here would add its lines
    // after this one.
    void Enter() override {
        log->push_back(name + ".Enter");
        if (onEnter) machine->ChangeState(onEnter);
    }
    void Tick() override { log->push_back(name + ".Tick"); }
    void FixedTick() override { log->push_back(name + ".Fixed"); }
    void Exit() override { log->push_back(name + ".Exit"); }
    // Points into name, so the result is valid while the probe lives and name is unchanged.
    const char* ToString() const override { return name.c_str(); }
};

struct Machine : StateMachine {};
// The type name itself matters: it is part of the messages expected in the service locator test.
struct Audio : platform::Behaviour {};

}  // namespace

TEST(DevSamples, StateMachineChangesPausesAndExits) {
    platform::Engine engine;
    platform::LogCapture console;
    std::vector<std::string> log;
    auto* m = platform::GameObject::Create("m")->AddComponent<Machine>();
    Probe a("A", &log), b("B", &log);
    b.machine = m;
    b.onEnter = &a;  // ignored: a change is running
    m->ChangeState(&a);
    m->ChangeState(&a);  // already current: nothing, no line
    // If the request made inside B.Enter took effect, the log would go on with B.Exit and A.Enter.
    // It ends at B.Enter instead, with B current and A previous.
    m->ChangeState(&b);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Enter", "A.Exit", "B.Enter"}));
    EXPECT_EQ(m->CurrentState(), &b);
    EXPECT_EQ(m->PreviousState(), &a);
    EXPECT_EQ(console.Count("A"), 1);
    log.clear();
    m->SetPause(true);
    // A pause holds back both Tick and FixedTick, so a whole step leaves the log empty.
    engine.Step(0.05);
    EXPECT_TRUE(log.empty());
    b.onEnter = nullptr;
    m->ChangeState(&a);  // still works while paused
    m->SetPause(false);
    engine.Step(0.05);
    // Four is the least possible: exit, enter, at least one fixed step, one tick. How many fixed
    // steps fit into 0.05 seconds is left open, hence the look at the last entry rather than at
    // log[3].
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0], "B.Exit");
    EXPECT_EQ(log[1], "A.Enter");
    EXPECT_EQ(log[2], "A.Fixed");  // fixed steps run before the frame's tick
    EXPECT_EQ(log.back(), "A.Tick");
    EXPECT_EQ(std::count(log.begin(), log.end(), "A.Tick"), 1);
    m->ExitState();
    EXPECT_EQ(console.Count("Exit Current State A"), 1);
    EXPECT_EQ(m->CurrentState(), nullptr);
    m->ExitState();  // nothing current: only the line
    // Count also accepts a message that merely contains the text, so the earlier "Exit Current
    // State A" is included: one line with a name plus one without makes two.
    EXPECT_EQ(console.Count("Exit Current State "), 2);
}

TEST(DevSamples, CubeCyclesIdleChaseAttack) {
    platform::Engine engine;
    auto* cube = platform::GameObject::Create("cube");
    auto* renderer = cube->AddComponent<platform::MeshRenderer>();
    auto* body = cube->AddComponent<platform::Rigidbody>();
    // Gravity could pull the body away from the exact position expected below.
    body->SetUseGravity(false);
    // Kept inactive until both references are set, so that start-up code run on activation finds
    // them filled.
    cube->SetActive(false);
    auto* fsm = cube->AddComponent<CubeFSM>();
    fsm->bodyMesh = renderer;
    fsm->rigidbody = body;
    cube->SetActive(true);
    engine.Step();
    EXPECT_EQ(fsm->CurrentState(), fsm->idleState());
    EXPECT_EQ(renderer->material()->color(), platform::Color(0, 1, 0, 1));
    EXPECT_EQ(cube->transform().position(), platform::Vector3(0, 0, -5));
    platform::Input::PressKey(platform::KeyCode::Space);
    engine.Step();
    EXPECT_EQ(fsm->CurrentState(), fsm->chaseState());
    EXPECT_EQ(renderer->material()->color(), platform::Color(0, 0, 0, 1));
    // The bound of 2000 steps, 40 simulated seconds, keeps a chase that never ends from hanging
    // the test; the state check after the loop then fails.
    for (int i = 0; i < 2000 && fsm->CurrentState() == fsm->chaseState(); ++i) engine.Step(0.02);
    EXPECT_EQ(fsm->CurrentState(), fsm->attackState());
    // 60 steps of 0.02 seconds, enough for the attack to finish and fall back to idle.
    engine.Advance(1.2, 0.02);
    EXPECT_EQ(fsm->CurrentState(), fsm->idleState());
    platform::Input::PressKey(platform::KeyCode::P);
    engine.Step();
    EXPECT_TRUE(fsm->pause);
}

TEST(DevSamples, ServiceLocatorRegistersOnce) {
    platform::Engine engine;
    platform::LogCapture console;
    auto* audio = platform::GameObject::Create("a")->AddComponent<Audio>();
    ServiceLocator::RegisterService<Audio>(audio);
    EXPECT_EQ(ServiceLocator::GetService<Audio>(), audio);
    // Written as try and catch rather than EXPECT_THROW because the message is checked too;
    // ADD_FAILURE covers the case where nothing is thrown.
    try {
        ServiceLocator::RegisterService<Audio>(audio);
        ADD_FAILURE() << "second registration accepted";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Audio already registered"), std::string::npos);
    }
    ServiceLocator::UnregisterService<Audio>();
    // Removing a service that is no longer there is allowed and still logs its line, which is why
    // two are expected.
    ServiceLocator::UnregisterService<Audio>();
    EXPECT_EQ(console.Count("Service unregistered: Audio"), 2);
    EXPECT_THROW(ServiceLocator::GetService<Audio>(), std::out_of_range);
    // The rejected second registration must not log a success line.
    EXPECT_EQ(console.Count("Service registered: Audio"), 1);
}

TEST(DevSamples, PainterBrushAndEdges) {
    platform::Engine engine;
    auto* canvas = platform::CreateUIObject<platform::Canvas>("Canvas");
    auto* surface = platform::CreateUIObject<platform::RawImage>("surface", &canvas->transform());
    // Fractions on purpose: the texture size is the rounded rectangle size, 64.4 becoming 64.
    surface->rectTransform()->SetSizeDelta({64.4f, 40.5f});
    auto* painter = surface->gameObject().AddComponent<Painter>();
    engine.Step();
    ASSERT_TRUE(painter->texture);
    platform::Texture2D& tex = *painter->texture;
    EXPECT_EQ(tex.width(), 64);
    EXPECT_EQ(tex.height(), 40);  // 40.5 rounds to even
    EXPECT_EQ(surface->texture(), &tex);
    // Counts the pixels with some alpha in the whole texture, read afresh at each call.
    auto painted = [&] {
        int n = 0;
        for (int y = 0; y < tex.height(); ++y)
            for (int x = 0; x < tex.width(); ++x) n += tex.GetPixel(x, y).a > 0;
        return n;
    };
    EXPECT_EQ(painted(), 0);
    // A brush set on the corner must leave row 0 and column 0 untouched.
    painter->Plot(0, 0, 5, true);
    for (int i = 0; i < tex.width(); ++i) EXPECT_EQ(tex.GetPixel(i, 0).a, 0);
    for (int j = 0; j < tex.height(); ++j) EXPECT_EQ(tex.GetPixel(0, j).a, 0);
    // Needed because painted() counts the whole texture, so leftovers of the corner plot would
    // distort the next count.
    painter->Clear();
    // (32, 20) is the middle of the 64 by 40 texture, far enough from the borders that the edge
    // rule takes nothing off the 79 pixels.
    painter->Plot(32, 20, 5, true);
    EXPECT_EQ(painted(), 79);
    // A point exactly on a corner counts as outside.
    EXPECT_FALSE(painter->IsInside({painter->corners[0].x, painter->corners[0].y}));
}

TEST(DevSamples, FlyingTextFadesOutOverItsDuration) {
    platform::Engine engine;
    auto* templ = engine.BuildTemplate([] {
        auto* t = platform::CreateUIObject<platform::Text>("fly");
        t->gameObject().AddComponent<FlyingText>();
        return &t->gameObject();
    });
    auto* spawner = platform::GameObject::Create("spawner")->AddComponent<TapSpawnFlyText>();
    spawner->flyTextPrefab = templ;
    spawner->duration = 2;
    FlyingText* text = spawner->SpawnFlyText();
    ASSERT_NE(text, nullptr);
    int value = std::stoi(text->messess->text());
    EXPECT_LE(value, -1);
    EXPECT_GE(value, -98);
    EXPECT_GE(text->randomPosX.x, -1);
    EXPECT_LE(text->randomPosX.x, 1);
    // The text destroys itself later, so its end is watched through a Ref, which turns false, and
    // not through the raw pointer, which would dangle.
    platform::Ref<FlyingText> ref(text);
    engine.Advance(1.9, 0.1);
    ASSERT_TRUE(ref);
    // Alpha falls linearly from 1: after 1.9 of 2 seconds, 1 - 1.9 / 2 = 0.05 is left. The next
    // 0.3 seconds pass the end, and the object is gone.
    EXPECT_NEAR(ref->alpha, 0.05f, 1e-3);
    engine.Advance(0.3, 0.1);
    EXPECT_FALSE(ref);
}

TEST(DevSamples, DecalTurnsBackPastTwo) {
    platform::Engine engine;
    auto* decal = platform::GameObject::Create("decal")->AddComponent<OmniDecalMovement>();
    std::vector<float> turns;
    // Must equal the starting z speed, or the first step would be recorded as a turn near 0.
    float last = 1;
    // 7 simulated seconds. At one unit per second, going out to 2 and back to -2 takes about 6,
    // which leaves room for both turns.
    for (int i = 0; i < 700; ++i) {
        engine.Step(0.01);
        if (decal->m_speed.z != last) turns.push_back(decal->transform().position().z);
        last = decal->m_speed.z;
    }
    ASSERT_GE(turns.size(), 2u);
    EXPECT_GT(turns[0], 2);
    EXPECT_LT(turns[1], -2);
    CustomRenderTexture rt;
    auto* rain = platform::GameObject::Create("rain");
    rain->SetActive(false);
    auto* update = rain->AddComponent<CustomRTRainUpdate>();
    update->RainCustomRT = &rt;
    // Activated after RainCustomRT is set, for the same reason as the cube above.
    rain->SetActive(true);
    engine.Step();
    EXPECT_EQ(rt.initializeCount, 1);
    EXPECT_EQ(rt.updatePasses, 4);
}

TEST(DevSamples, SequentialAndParallelFiltersAgree) {
    platform::Engine engine;
    platform::LogCapture console;
    auto list = PerformanceTest::GenerateSampleList(5000);
    ASSERT_EQ(list.size(), 5000u);
    auto result = PerformanceTest::MeasurePerformance(list, 3);
    std::size_t special = 0;
    for (const auto& c : list) special += c.isSpecial;
    // The sample must hold both kinds, or a filter that keeps everything or nothing could pass the
    // size checks below.
    EXPECT_GT(special, 0u);
    EXPECT_LT(special, list.size());
    EXPECT_EQ(result.sequential.size(), special);
    EXPECT_EQ(result.parallel.size(), special);
    EXPECT_EQ(console.Count("FindAll LINQ: "), 1);
    EXPECT_EQ(console.Count("FindAll PLINQ: "), 1);
}
