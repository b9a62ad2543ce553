/*
 * Checks when a behaviour's hooks run and in what order, from creation through activation and
 * frames to destruction. Recorder components write a line per hook into a journal that the
 * HooksTest fixture points at its own log, and a test clears that log before the step it wants to
 * examine. Requests such as Destroy take effect only when the engine steps, so the tests look at
 * the state both before and after a step. The last part uses counters instead of the journal, to
 * check which per-frame hooks a type is taken to define and that those hooks really run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Objects.h"

using namespace platform;

namespace {

// While this is null, Note drops its lines, so hooks may fire outside a test's checks without
// touching a dead log.
std::vector<std::string>* journal = nullptr;
// AddComponent takes no arguments here, so a Recorder picks up its id from this variable while it
// is being constructed.
std::string nextId = "r";

void Note(std::string line) {
    if (journal) journal->push_back(std::move(line));
}

// Writes a line for each hook, but for Update and LateUpdate only in its first updated frame. The
// first Update raises updates from 0 to 1 and LateUpdate notes while it is 1; from the second
// frame on it is 2 or more and both stay silent, which keeps the expected logs short.
struct Recorder : Behaviour {
    std::string id = nextId;
    int updates = 0;
    void Awake() override { Note(id + ".Awake"); }
    void OnEnable() override { Note(id + ".OnEnable"); }
    void Start() override { Note(id + ".Start"); }
    void Update() override {
        if (updates++ == 0) Note(id + ".Update");
    }
    void LateUpdate() override {
        if (updates == 1) Note(id + ".LateUpdate");
    }
    void OnDisable() override { Note(id + ".OnDisable"); }
    void OnDestroy() override { Note(id + ".OnDestroy"); }
};

class HooksTest : public ::testing::Test {
protected:
    HooksTest() { journal = &log; }
    ~HooksTest() override {
        journal = nullptr;  // the engine's teardown hooks are not part of the checks
    }
    // Declared ahead of the engine, so it is destroyed after it.
    std::vector<std::string> log;
    Engine engine;
};

// The id must be set before AddComponent, since the component copies it during construction and
// may note Awake before the call returns.
Recorder* AddRecorder(GameObject* go, std::string id) {
    nextId = std::move(id);
    return go->AddComponent<Recorder>();
}

}  // namespace

// On an active object Awake and OnEnable run inside AddComponent, while Start waits for the first
// frame. On an inactive one all of them wait, so the second log covers both the activation and the
// frame after it.
TEST_F(HooksTest, OrderForActiveAndInactiveCreation) {
    struct Case {
        const char* name;
        bool createInactive;
        std::vector<std::string> afterAdd;
        std::vector<std::string> afterFirstFrame;
    };
    std::vector<Case> cases = {
        {"active", false, {"a.Awake", "a.OnEnable"}, {"a.Start", "a.Update", "a.LateUpdate"}},
        {"inactive", true, {}, {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        auto* go = GameObject::Create("obj");
        if (c.createInactive) go->SetActive(false);
        AddRecorder(go, "a");
        EXPECT_EQ(log, c.afterAdd);
        log.clear();
        if (c.createInactive) go->SetActive(true);
        engine.Step();
        EXPECT_EQ(log, c.afterFirstFrame);
        // Removes the object at once, so that the next case steps without it; the lines this adds
        // are cleared at the top of the loop.
        DestroyImmediate(go);
    }
}

TEST_F(HooksTest, InactiveObjectRunsNoHooksUntilActivated) {
    auto* go = GameObject::Create("obj");
    go->SetActive(false);
    AddRecorder(go, "a");
    engine.Advance(0.5);
    EXPECT_TRUE(log.empty());
}

// The child's own flag is on throughout. Its Awake waits because a parent is inactive, and
// switching that parent on is enough to run it, without a frame.
TEST_F(HooksTest, ChildOfInactiveParentWaitsForParent) {
    auto* parent = GameObject::Create("parent");
    parent->SetActive(false);
    auto* child = GameObject::Create("child", &parent->transform());
    AddRecorder(child, "c");
    EXPECT_TRUE(log.empty());
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
}

TEST_F(HooksTest, DisableAndDestroyOrder) {
    auto* parent = GameObject::Create("parent");
    auto* p = AddRecorder(parent, "p");
    auto* child = GameObject::Create("child", &parent->transform());
    AddRecorder(child, "c");
    // Gets Start and the first Update out of the way, so that later frames add no lines of their
    // own.
    engine.Step();
    (void)p;
    log.clear();

    parent->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"p.OnDisable", "c.OnDisable"}));
    // Makes both behaviours active again, so that the destroy has to disable them and its
    // OnDisable lines can be seen.
    parent->SetActive(true);
    log.clear();

    Destroy(parent);
    EXPECT_TRUE(log.empty()) << "destroy waits for the end of the frame";
    engine.Step();
    // The frame's updates ran before the destroy; hooks of the destroy come last.
    std::vector<std::string> tail(log.end() - 4, log.end());
    // Every OnDisable in the tree comes before the first OnDestroy, and within each group the
    // parent precedes the child.
    EXPECT_EQ(tail, (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy",
                                              "c.OnDestroy"}));
}

TEST_F(HooksTest, DestroyedHandleReadsNullAfterFrameEnd) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", &parent->transform());
    Ref<GameObject> ref(child);
    Destroy(child);
    // Until the frame ends, a destroyed object is still reachable and still counted among its
    // parent's children.
    EXPECT_TRUE(ref);
    EXPECT_EQ(parent->transform().childCount(), 1);
    engine.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(HooksTest, DelayedDestroy) {
    auto* go = GameObject::Create("obj");
    Ref<GameObject> ref(go);
    // The two advances bracket the delay of 1 s: at 0.95 s the object must still exist, at 1.05 s
    // it must be gone.
    Destroy(go, 1.0f);
    engine.Advance(0.95);
    EXPECT_TRUE(ref);
    engine.Advance(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(HooksTest, DestroyedComponentLeavesObject) {
    auto* go = GameObject::Create("obj");
    auto* r = AddRecorder(go, "a");
    Ref<Recorder> ref(r);
    Destroy(r);
    engine.Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(log.back(), "a.OnDestroy");
}

TEST_F(HooksTest, DisabledBehaviourGetsNoUpdateAndStartWaits) {
    auto* go = GameObject::Create("obj");
    auto* r = AddRecorder(go, "a");
    // Disabled before any frame has run, so Start is still owed. It must run once, in the first
    // frame that finds the behaviour enabled, together with the first Update.
    r->SetEnabled(false);
    engine.Step();
    EXPECT_EQ(r->updates, 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a.Start"), 0);
    r->SetEnabled(true);
    engine.Step();
    EXPECT_EQ(r->updates, 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a.Start"), 1);
}

TEST_F(HooksTest, SceneBuildRunsCreationHooksAfterAllObjectsExist) {
    struct Finder : Behaviour {
        bool sawOther = false;
        // True only if Awake was held back until the scene's builder returned: the Recorder is
        // added after the Finder, so an Awake run inside AddComponent would not find it.
        void Awake() override { sawOther = FindObjectOfType<Recorder>() != nullptr; }
    };
    engine.RegisterScene(1, "Game", [] {
        GameObject::Create("first")->AddComponent<Finder>();
        GameObject::Create("second")->AddComponent<Recorder>();
    });
    engine.LoadScene(1);
    engine.Step();
    auto* f = FindObjectOfType<Finder>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->sawOther);
}

namespace {

// Per-frame hooks defined at different places of a behaviour's type.
struct CountsUpdates : Behaviour {
    // All three counters live here although this type overrides only Update, so that derived types
    // can add hooks without adding fields.
    int updates = 0, lates = 0, fixeds = 0;
    void Update() override { ++updates; }
};
// Overrides nothing itself; the Update it inherits must still count as defined.
struct InheritsUpdate : CountsUpdates {};
struct AddsLateAndFixed : CountsUpdates {
    void LateUpdate() override { ++lates; }
    void FixedUpdate() override { ++fixeds; }
};
// Update is private here, yet a virtual call through Behaviour still reaches it.
class HidesUpdate : public Behaviour {
public:
    int updates = 0;

private:
    void Update() override { ++updates; }
};
// Start is not a per-frame hook, so this type's mask must be 0 even though its Start runs.
struct NoFrameHooks : Behaviour {
    int starts = 0;
    void Start() override { ++starts; }
};

}  // namespace

TEST_F(HooksTest, FrameHooksAreThoseTheTypeDefines) {
    EXPECT_EQ(FrameHooksOf<NoFrameHooks>(), 0);
    EXPECT_EQ(FrameHooksOf<CountsUpdates>(), kUpdateHook);
    EXPECT_EQ(FrameHooksOf<InheritsUpdate>(), kUpdateHook);
    EXPECT_EQ(FrameHooksOf<AddsLateAndFixed>(), kEveryFrameHook);
    // A hook that cannot be named from outside counts as defined.
    EXPECT_EQ(FrameHooksOf<HidesUpdate>() & kUpdateHook, kUpdateHook);
}

TEST_F(HooksTest, EveryDefinedFrameHookRunsAlsoOnCopiesAndAfterReenabling) {
    auto* go = GameObject::Create("obj");
    auto* inherited = go->AddComponent<InheritsUpdate>();
    auto* all = go->AddComponent<AddsLateAndFixed>();
    auto* hidden = go->AddComponent<HidesUpdate>();
    auto* none = go->AddComponent<NoFrameHooks>();
    // One step of 0.02 s is expected to bring exactly one fixed step, so all three counters reach
    // 1 together.
    engine.Step(0.02);
    EXPECT_EQ(inherited->updates, 1);
    EXPECT_EQ(all->updates, 1);
    EXPECT_EQ(all->lates, 1);
    EXPECT_EQ(all->fixeds, 1);
    EXPECT_EQ(hidden->updates, 1);
    EXPECT_EQ(none->starts, 1);

    // Copied before the original is disabled, so the copy is enabled and runs in both of the
    // following frames.
    GameObject* copy = Instantiate(*go);
    all->SetEnabled(false);
    // The disabled original misses this frame and runs in the next, so its counts go 1, 1, 2.
    engine.Step(0.02);
    all->SetEnabled(true);
    engine.Step(0.02);
    EXPECT_EQ(all->updates, 2);
    EXPECT_EQ(all->lates, 2);
    EXPECT_EQ(all->fixeds, 2);
    // The copies took the counts over (1 each) and ran in both frames since.
    auto* copied = copy->GetComponent<AddsLateAndFixed>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->updates, 3);
    EXPECT_EQ(copied->lates, 3);
    EXPECT_EQ(copied->fixeds, 3);
    EXPECT_EQ(copy->GetComponent<InheritsUpdate>()->updates, 3);
}
