/*
 * Drives a simulated pointer over boxes in front of a camera and checks which mouse hooks run and
 * in what order. The fixture makes the engine and camera and steps once; its helpers set the
 * pointer state and then step a frame, since the hooks are called during the step. Targets append
 * "id.hook" to a shared log, which each test compares as a whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldTestUtil.h"
#include "platform/core/Input.h"
#include "platform/core/Objects.h"
#include "platform/world/ColliderEvents.h"
#include "platform/world/Rigidbody.h"

using namespace platform;
using namespace worldtest;

namespace {

struct Clicks : Behaviour {
    std::vector<std::string>* log = nullptr;
    std::string id;
    // Without a log the note is dropped, so a behaviour may receive hooks before it is wired up.
    void Note(const char* what) {
        if (log) log->push_back(id + "." + what);
    }
    void OnMouseDown() override { Note("down"); }
    void OnMouseDrag() override { Note("drag"); }
    void OnMouseUp() override { Note("up"); }
    void OnMouseUpAsButton() override { Note("button"); }
};

class PointerTest : public ::testing::Test {
protected:
    PointerTest() {
        MakeCamera();
        engine.Step();
    }
    Clicks* Target(const std::string& name, Vector3 position) {
        auto* c = MakeBox(name, position)->gameObject().AddComponent<Clicks>();
        c->log = &log;
        c->id = name;
        return c;
    }
    void Press(Vector2 at) {
        Input::SetPointerPosition(at);
        Input::SetPointerDown(true);
        engine.Step();
    }
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i) engine.Step();
    }
    void Release(Vector2 at) {
        Input::SetPointerPosition(at);
        Input::SetPointerDown(false);
        engine.Step();
    }
    Engine engine{ScreenConfig(1080, 1920)};
    std::vector<std::string> log;
    Vector2 centre{540, 960};
};

}  // namespace

TEST_F(PointerTest, NearestColliderGetsDownDragUpAndButton) {
    Target("far", {0, 0, 20});
    Target("near", {0, 0, 10});
    Press(centre);
    Hold(2);
    Release(centre);
    // The press frame gives down without a drag, each held frame gives one drag, and the release
    // frame gives up and then button.
    EXPECT_EQ(log, (std::vector<std::string>{"near.down", "near.drag", "near.drag", "near.up",
                                             "near.button"}));
}

TEST_F(PointerTest, ReleaseAwayFromTheColliderIsNoButtonPress) {
    Target("card", {0, 0, 10});
    Press(centre);
    Release({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"card.down", "card.up"}));
}

TEST_F(PointerTest, PressOverUiReachesNoColliderWhenTheUiTestIsOn) {
    Target("card", {0, 0, 10});
    bool overUi = true;
    // The lambda reads overUi by reference, so changing the variable later changes the answer. It
    // must be cleared before the test ends, because the variable ends with it.
    ColliderEvents::SetPointerOverUiTest([&] { return overUi; });
    Press(centre);
    Release(centre);
    EXPECT_TRUE(log.empty());
    overUi = false;
    Press(centre);
    Release(centre);
    EXPECT_EQ(log, (std::vector<std::string>{"card.down", "card.up", "card.button"}));
    ColliderEvents::ClearPointerOverUiTest();
}

TEST_F(PointerTest, HooksReachTheRigidBodyObjectAndSkipDisabledBehaviours) {
    GameObject* root = GameObject::Create("root");
    root->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* onRoot = root->AddComponent<Clicks>();
    onRoot->log = &log;
    onRoot->id = "root";
    Clicks* child = Target("child", {0, 0, 10});
    child->transform().SetParent(&root->transform());
    auto* off = child->gameObject().AddComponent<Clicks>();
    off->log = &log;
    off->id = "off";
    off->SetEnabled(false);
    Press(centre);
    Release({0, 0});
    // The hit object's own behaviours come first, then those on the object of its rigid body. The
    // disabled one is skipped, and releasing elsewhere gives no button.
    EXPECT_EQ(log, (std::vector<std::string>{"child.down", "root.down", "child.up", "root.up"}));
}

TEST_F(PointerTest, DestroyedWhileHeldEndsQuietly) {
    Clicks* c = Target("card", {0, 0, 10});
    Press(centre);
    Destroy(&c->gameObject());  // takes effect at the end of the next frame
    Hold(2);
    Release(centre);
    // The first held frame still drags, since the object lives until that frame ends; afterwards
    // neither a drag nor an up arrives.
    EXPECT_EQ(log, (std::vector<std::string>{"card.down", "card.drag"}));
}
