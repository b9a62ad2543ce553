/*
 * Runs small scenes through the physics step and checks where bodies come to rest, how forces move
 * them and which trigger callbacks arrive. Each test makes its Engine first, builds colliders and
 * bodies in it, then advances time and compares positions or a log of strings. The trigger tests
 * share one log between several behaviours, so the order of its lines is also the order in which
 * the callbacks ran. Bodies are moved either by velocity or, when kinematic, through their
 * transform.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "WorldTestUtil.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Objects.h"
#include "platform/core/Time.h"
#include "platform/world/Physics.h"
#include "platform/world/PlaneCollider.h"
#include "platform/world/Rigidbody.h"
#include "platform/world/SphereCollider.h"

using namespace platform;
using namespace worldtest;

namespace {

// A piece lying flat has its centre half of this, 0.01, above the surface it rests on, and the
// resting heights below are derived from that.
constexpr float kThickness = 0.02f;

Rigidbody* MakePiece(const std::string& name, Vector3 position, Vector3 euler = {}) {
    BoxCollider* box = MakeBox(name, position, {1, kThickness, 1.4f});
    box->transform().SetEulerAngles(euler);
    return box->gameObject().AddComponent<Rigidbody>();
}

void MakeGroundPlane() {
    GameObject* g = GameObject::Create("Ground");
    g->transform().SetLocalScale({10, 1, 10});  // 100 x 100
    g->AddComponent<PlaneCollider>();
}

// Keeps the lowest height seen, so a piece that dips through the ground and is pushed back up is
// still caught after it has settled. The start value is far above the scene, which lets the first
// sample replace it.
struct Watch {
    float minY = 1e9f;
    void Sample(const Rigidbody& rb) { minY = std::min(minY, rb.position().y); }
};

}  // namespace

TEST(PhysicsTest, DroppedPieceRestsOnTheGroundWithinASecondAndNeverPassesThrough) {
    struct Case {
        const char* name;
        float height;
        float impulseDown;
        float yaw;
    };
    // The hard impulse covers 5000 x 0.02 = 100 units per fixed step from a height of 40. Its
    // first step would end far below the plane if only end positions were tested, so this case
    // depends on the movement being swept.
    const Case cases[] = {
        {"plain drop", 2, 0, 0},
        {"turned", 2, 0, 135},
        {"deal impulse", 3, 500, 90},  // 500 units/s: 10 units per fixed step
        {"hard impulse", 40, 5000, 270},
    };
    for (const Case& c : cases) {
        // A new engine for each case gives it an empty world; the ground and piece of the case
        // before do not carry over.
        Engine engine(ScreenConfig(1080, 1920));
        MakeGroundPlane();
        Rigidbody* rb = MakePiece("piece", {3, c.height, -2}, {0, c.yaw, 0});
        rb->AddForce({0, -c.impulseDown, 0}, ForceMode::Impulse);
        Watch w;
        for (int frame = 0; frame < 60; ++frame) {
            engine.Step();
            w.Sample(*rb);
        }
        EXPECT_NEAR(rb->position().y, kThickness / 2, 1e-3f) << c.name;
        // Allows 0.001 below the resting height of 0.01, so the lowest sample may be 0.009 but not
        // below the surface.
        EXPECT_GE(w.minY, kThickness / 2 - 1e-3f) << c.name;
        EXPECT_LT(rb->velocity().magnitude(), 1e-3f) << c.name;
        EXPECT_NEAR(rb->position().x, 3, 1e-3f) << c.name;
        // It stays at rest.
        engine.Advance(2);
        EXPECT_NEAR(rb->position().y, kThickness / 2, 1e-3f) << c.name;
    }
}

TEST(PhysicsTest, FallsOntoABoxAndStacksWithoutSinking) {
    Engine engine;
    MakeBox("table", {0, -0.5f, 0}, {20, 1, 20});  // top face at y 0
    Rigidbody* lower = MakePiece("lower", {0, 1, 0});
    // Shifted by 0.2 on a piece 1 wide, so it still lies mostly over the lower one and lands on it
    // instead of on the table.
    Rigidbody* upper = MakePiece("upper", {0.2f, 2, 0});
    SphereCollider* ball = GameObject::Create("ball")->AddComponent<SphereCollider>();
    ball->transform().SetPosition({5, 3, 0});
    Rigidbody* ballBody = ball->gameObject().AddComponent<Rigidbody>();
    engine.Advance(2);
    EXPECT_NEAR(lower->position().y, kThickness / 2, 2e-3f);
    // One whole thickness of the lower piece plus half of its own: 0.02 + 0.01 = 0.03. The
    // tolerance is wider than for the lower piece, as the errors of two contacts add up.
    EXPECT_NEAR(upper->position().y, kThickness * 1.5f, 3e-3f);
    EXPECT_NEAR(ballBody->position().y, 0.5f, 2e-3f);
}

TEST(PhysicsTest, SlidingPieceStopsByFriction) {
    Engine engine;
    MakeGroundPlane();
    Rigidbody* rb = MakePiece("piece", {0, kThickness / 2, 0});
    rb->SetVelocity({4, 0, 0});
    engine.Advance(0.5);
    // Friction takes 0.6 x 9.81 = 5.9 units/s off each second, so about 4 - 2.9 = 1.1 is left
    // after half a second. The piece stops at about 0.68 s, well before the second check.
    EXPECT_GT(rb->velocity().x, 0.5f);
    engine.Advance(1);
    EXPECT_LT(rb->velocity().magnitude(), 1e-4f);
    // v^2 / (2 mu g) = 16 / (2 x 0.6 x 9.81) = 1.36, within a step of error.
    EXPECT_NEAR(rb->position().x, 1.36f, 0.1f);
}

TEST(PhysicsTest, ForcesImpulsesKinematicAndGravityPoint) {
    Engine engine;
    Time::SetFixedDeltaTime(0.02f);
    Rigidbody* free = GameObject::Create("free")->AddComponent<Rigidbody>();
    free->SetUseGravity(false);
    free->SetMass(2);
    free->AddForce({4, 0, 0}, ForceMode::Impulse);  // +2 units/s
    Rigidbody* kin = GameObject::Create("kinematic")->AddComponent<Rigidbody>();
    kin->SetIsKinematic(true);
    kin->AddForce({0, 100, 0}, ForceMode::VelocityChange);
    kin->MovePosition({1, 2, 3});
    Rigidbody* pulled = GameObject::Create("pulled")->AddComponent<Rigidbody>();
    pulled->SetUseGravity(false);
    pulled->transform().SetPosition({10, 0, 0});
    pulled->SetGravityPoint({0, 0, 0}, 5);
    Rigidbody* dragged = GameObject::Create("dragged")->AddComponent<Rigidbody>();
    dragged->SetUseGravity(false);
    dragged->SetDrag(1);
    dragged->SetVelocity({1, 0, 0});
    engine.Advance(1);
    EXPECT_NEAR(free->velocity().x, 2, 1e-5f);
    EXPECT_NEAR(free->position().x, 2, 0.05f);
    EXPECT_NEAR(kin->position().y, 2, 1e-6f);
    EXPECT_EQ(kin->velocity(), Vector3::zero());
    EXPECT_NEAR(pulled->position().x, 10 - 0.5f * 5, 0.1f);
    // Drag 1 decays the speed exponentially, to about 0.368 after one second; the tolerance leaves
    // room for the error of fixed steps.
    EXPECT_NEAR(dragged->velocity().x, std::exp(-1.0f), 0.01f);
    // Frozen axes stay put.
    free->SetConstraints(FreezePositionX);
    // The body was moving at 2 units/s along x, so without the constraint it would be a whole unit
    // further on after the half second.
    float x = free->position().x;
    engine.Advance(0.5);
    EXPECT_FLOAT_EQ(free->position().x, x);
}

TEST(PhysicsTest, SameSceneGivesTheSameResultTwice) {
    auto run = [] {
        Engine engine;
        MakeGroundPlane();
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 8; ++i) {
            // Starts are 0.3 apart on pieces 1 wide, so the pieces overlap in x and land on one
            // another. That makes the result depend on the order in which contacts are solved,
            // which is where two runs would drift apart.
            Rigidbody* rb = MakePiece("p", {i * 0.3f, 2.0f + i, 0}, {0, i * 30.0f, 0});
            rb->AddForce({1, -50, 0.5f}, ForceMode::Impulse);
            bodies.push_back(rb);
        }
        engine.Advance(1.5);
        std::vector<Vector3> out;
        // Positions are copied out as values because the engine, and the world with it, ends when
        // the lambda returns.
        for (auto* rb : bodies) out.push_back(rb->position());
        return out;
    };
    auto a = run(), b = run();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        // Compared exactly, not within a tolerance: a difference in the last bit already means
        // that the runs took different paths.
        EXPECT_EQ(a[i].x, b[i].x);
        EXPECT_EQ(a[i].y, b[i].y);
        EXPECT_EQ(a[i].z, b[i].z);
    }
}

namespace {

// Writes one line per callback, own name first and the other collider's second. The log pointer
// must be set before the first step that can bring a contact, as the callbacks use it without a
// check.
struct TriggerLog : Behaviour {
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter(Collider& other) override {
        log->push_back(name() + " enter " + other.name());
    }
    void OnTriggerExit(Collider& other) override {
        log->push_back(name() + " exit " + other.name());
    }
};

}  // namespace

TEST(PhysicsTest, TriggerEnterFiresOnceWhenAMovingColliderEntersATrigger) {
    Engine engine;
    std::vector<std::string> log;
    BoxCollider* gate = MakeBox("gate", {0, 0, 10}, {4, 4, 1});
    gate->SetIsTrigger(true);
    gate->gameObject().AddComponent<TriggerLog>()->log = &log;
    BoxCollider* runner = MakeBox("runner", {0, 0, 0});
    runner->gameObject().AddComponent<TriggerLog>()->log = &log;
    runner->gameObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
    // Moved by its transform at 5 units per second, as a path follower does.
    for (int frame = 0; frame < 180; ++frame) {
        runner->transform().Translate({0, 0, 5 * Time::deltaTime()}, Space::World);
        engine.Step();
    }
    // The contact lasts many steps but gives a single enter and a single exit per side. Only the
    // gate is a trigger, yet both objects are told, the gate first because it was created first.
    EXPECT_EQ(log, (std::vector<std::string>{"gate enter runner", "runner enter gate",
                                             "gate exit runner", "runner exit gate"}));
}

TEST(PhysicsTest, FastColliderCrossingAThinTriggerWithinOneStepStillReportsIt) {
    Engine engine;
    std::vector<std::string> log;
    BoxCollider* line = MakeBox("finish", {0, 0, 10}, {4, 4, 0.1f});
    line->SetIsTrigger(true);
    line->gameObject().AddComponent<TriggerLog>()->log = &log;
    BoxCollider* bullet = MakeBox("bullet", {0, 0, 0}, {0.2f, 0.2f, 0.2f});
    Rigidbody* rb = bullet->gameObject().AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    // From z 0 the bullet stands at 8 after one step and at 16 after the next, so at neither does
    // it overlap the line at 10. The meeting is found only by looking at the way between the two
    // positions. Enter and exit are both expected, although no step ends inside.
    rb->SetVelocity({0, 0, 400});  // 8 units per step
    engine.Advance(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"finish enter bullet", "finish exit bullet"}));
}

// Many triggers and solids spread over a track, two runners crossing them (one fast enough
// to pass several gates within a step, one moving across the track's length): every meeting is
// reported, in the order of the colliders' creation, and the far colliders never are.
TEST(PhysicsTest, TriggersAlongATrackReportEveryMeetingInCreationOrder) {
    Engine engine;
    std::vector<std::string> log;
    for (int i = 0; i < 40; ++i) {
        BoxCollider* gate =
            MakeBox("gate" + std::to_string(i), {0, 0, 5.0f * static_cast<float>(i)}, {4, 4, 0.5f});
        gate->SetIsTrigger(true);
        gate->gameObject().AddComponent<TriggerLog>()->log = &log;
        MakeBox("wall" + std::to_string(i), {8, 0, 5.0f * static_cast<float>(i)}, {1, 1, 1});
        MakeBox("far" + std::to_string(i), {0, 50, 5.0f * static_cast<float>(i)}, {1, 1, 1})
            ->SetIsTrigger(true);
    }
    // Starts between gate 0, which ends at z 0.25, and gate 1, which begins at 4.75. It therefore
    // touches no gate at rest, and gate 0 must stay unreported.
    BoxCollider* fast = MakeBox("fast", {0, 0, 2.5f}, {0.2f, 0.2f, 0.2f});
    Rigidbody* rb = fast->gameObject().AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    BoxCollider* side = MakeBox("side", {-6, 0, 100}, {0.2f, 0.2f, 0.2f});
    side->SetIsTrigger(true);
    side->gameObject().AddComponent<TriggerLog>()->log = &log;
    side->gameObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
    // The side runner crosses gate 20 (x from -2 to 2) in steps and stops short of the wall;
    // the fast one, off after a first step (where it was is known from then), crosses gates 1
    // to 39 within steps.
    engine.Step(0.02);
    rb->SetVelocity({0, 0, 600});  // 12 units per step: two or three gates each step
    // Twenty steps of 12 units carry the fast runner to z 242.5, past gate 39 at 195. After eight
    // steps the side runner has reached x 6, short of the wall's face at 7.5, while the fast one
    // is at z 98.5. The two therefore do not meet when the fast one passes z 100.
    for (int step = 0; step < 20; ++step) {
        if (step < 8) side->transform().Translate({1.5f, 0, 0}, Space::World);
        engine.Step(0.02);
    }
    // Counts whole lines, so asking for gate1 does not also count gate11.
    auto count = [&](const std::string& line) { return std::count(log.begin(), log.end(), line); };
    for (int i = 1; i < 40; ++i) {
        const std::string gate = "gate" + std::to_string(i);
        EXPECT_EQ(count(gate + " enter fast"), 1) << gate;
        EXPECT_EQ(count(gate + " exit fast"), 1) << gate;
    }
    EXPECT_EQ(count("gate20 enter side"), 1);
    EXPECT_EQ(count("side enter gate20"), 1);
    EXPECT_EQ(count("gate20 exit side"), 1);
    EXPECT_EQ(count("gate0 enter fast"), 0);
    for (const std::string& line : log) {
        EXPECT_EQ(line.find("far"), std::string::npos) << line;
        EXPECT_EQ(line.find("wall"), std::string::npos) << line;
    }
    // Within a step, pairs are reported by the first collider made: lower gates first.
    std::vector<int> fastGates;
    // Dropping the four letters of "gate" leaves text such as "12 enter fast", of which stoi reads
    // the leading 12. This relies on gates alone logging an entry of the fast runner.
    for (const std::string& line : log)
        if (line.ends_with(" enter fast")) fastGates.push_back(std::stoi(line.substr(4)));
    EXPECT_TRUE(std::is_sorted(fastGates.begin(), fastGates.end()));
}

// A collider belongs to the body of its object or nearest parent that has one: colliders of
// one body never trigger each other, those of a body nested in it or of no body do.
TEST(PhysicsTest, CollidersOfOneBodyDoNotTriggerEachOther) {
    Engine engine;
    std::vector<std::string> log;
    // All these boxes overlap around the origin, so ownership alone decides who is reported. The
    // hull belongs to the rig through the mount, which has no body, and so does the rig's own box;
    // the hand belongs to the arm's body.
    GameObject* rig = GameObject::Create("rig");
    rig->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* mount = GameObject::Create("mount", &rig->transform());
    GameObject* hull = GameObject::Create("hull", &mount->transform());
    hull->AddComponent<BoxCollider>()->SetIsTrigger(true);
    hull->AddComponent<TriggerLog>()->log = &log;
    rig->AddComponent<BoxCollider>();  // the shield, on the body's own object
    GameObject* arm = GameObject::Create("arm", &rig->transform());
    arm->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* hand = GameObject::Create("hand", &arm->transform());
    hand->AddComponent<BoxCollider>();
    MakeBox("post", {0.5f, 0, 0});
    engine.Advance(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"hull enter hand", "hull enter post"}));
}

TEST(PhysicsTest, DisablingTheOtherColliderOnEnterEndsTheContact) {
    Engine engine;
    std::vector<std::string> log;
    struct Pickup : Behaviour {
        std::vector<std::string>* log = nullptr;
        void OnTriggerEnter(Collider& other) override {
            log->push_back("took " + other.name());
            // The other collider is switched off from inside the callback, while the step is still
            // reporting contacts. Over the remaining half second the pair must not be entered
            // again.
            other.SetEnabled(false);
        }
    };
    BoxCollider* player = MakeBox("player", {0, 0, 0});
    player->SetIsTrigger(true);
    player->gameObject().AddComponent<Pickup>()->log = &log;
    player->gameObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
    MakeBox("star", {0, 0, 0.5f});
    engine.Advance(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"took star"}));
}

TEST(PhysicsTest, IgnoredLayerPairsPassThroughEachOther) {
    Engine engine;
    int card = LayerMask::NameToLayer("Card");
    int holder = LayerMask::NameToLayer("CardHolder");
    MakeBox("board", {0, 0, 0}, {4, 0.2f, 4}, holder);
    MakeBox("table", {0, -2, 0}, {4, 0.2f, 4});
    Rigidbody* rb = MakePiece("piece", {0, 1, 0});
    rb->gameObject().SetLayer(card);
    Physics::IgnoreLayerCollision(card, holder);
    // Asked with the layers the other way round from the call that set them, as the setting holds
    // for the pair and not for an order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(holder, card));
    engine.Advance(1.5);
    // The piece falls through the board at y 0 and rests on the table, whose top is at -2 + 0.1 =
    // -1.9.
    EXPECT_NEAR(rb->position().y, -1.9f + kThickness / 2, 2e-3f);
    RaycastHit hit;
    // The ray also passes through the board and would meet it first; the mask leaves just the Card
    // layer, so the piece below is hit.
    ASSERT_TRUE(
        Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit, 10, LayerMask::GetMask({"Card"})));
    EXPECT_EQ(hit.rigidbody(), rb);
}
