/*
 * Checks how world objects marked as tappable are listed and pressed through the main camera. Each
 * test places boxes in front of a camera at the origin, then asks for the list or aims a tap by
 * name and compares status, message and screen point. A counter component on every card shows
 * whether a press really arrived, so a refused tap is proved by its count as well as by its
 * status.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldTestUtil.h"
#include "platform/world/MeshRenderer.h"
#include "platform/world/PictureLibrary.h"
#include "platform/world/Tappable.h"
#include "platform/world/TextMesh.h"
#include "platform/world/WorldTaps.h"

using namespace platform;
using namespace worldtest;

namespace {

struct Taps : Behaviour {
    int downs = 0;
    void OnMouseDown() override { ++downs; }
};

class WorldTapsTest : public ::testing::Test {
protected:
    // Members are initialized before the constructor body runs, so the engine already exists when
    // the camera object is created.
    WorldTapsTest() { MakeCamera(); }
    GameObject* Card(const std::string& name, Vector3 position) {
        BoxCollider* box = MakeBox(name, position, {1, 1.4f, 0.1f});
        GameObject& go = box->gameObject();
        go.AddComponent<Tappable>();
        go.AddComponent<Taps>();
        // The picture name follows the card name, so "Dragon" shows "Icons/Dragon", the text the
        // listing test expects in its description.
        go.AddComponent<MeshRenderer>()->material()->SetMainTexture(
            PictureLibrary::LoadTexture("Icons/" + name));
        return &go;
    }
    Engine engine{ScreenConfig(1080, 1920)};
};

}  // namespace

TEST_F(WorldTapsTest, ListsMarkedObjectsWithAColliderAndSaysWhatTheyShow) {
    GameObject* a = Card("Dragon", {0, 0, 10});
    // The text sits on a child, yet it is expected in the description of the card above it.
    GameObject* label = GameObject::Create("Label", &a->transform());
    label->AddComponent<TextMesh>()->text = "ATK 10";
    Card("Hidden", {1, 0, 10})->SetActive(false);
    Card("NoCollider", {2, 0, 10})->GetComponent<BoxCollider>()->SetEnabled(false);
    MakeBox("Unmarked", {3, 0, 10});
    GameObject* told = Card("Pack", {-2, 0, 10});
    told->GetComponent<Tappable>()->description = "a Rare pack";
    auto list = ListTappableObjects();
    // Only Dragon and Pack remain: Hidden is inactive, NoCollider has its collider disabled and
    // Unmarked has no Tappable.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "Dragon");
    EXPECT_EQ(list[0].description, "Dragon: picture Icons/Dragon, text \"ATK 10\"");
    EXPECT_EQ(list[1].description, "Pack: a Rare pack");
}

TEST_F(WorldTapsTest, TapPressesAVisibleObjectThroughTheCamera) {
    GameObject* card = Card("Dragon", {1, 2, 10});
    engine.Step();
    WorldTapAim aim = TapWorldObject("Dragon");
    EXPECT_EQ(aim.status, WorldTapStatus::Ready);
    EXPECT_TRUE(aim.message.empty());
    EXPECT_EQ(card->GetComponent<Taps>()->downs, 1);
    Vector3 expected = Camera::main()->WorldToScreenPoint({1, 2, 10});
    EXPECT_NEAR(aim.screenPoint.x, expected.x, 1e-3f);
    EXPECT_NEAR(aim.screenPoint.y, expected.y, 1e-3f);
}

TEST_F(WorldTapsTest, CoveredOffScreenAndUnknownTargetsAreReportedNotTapped) {
    GameObject* behind = Card("Dragon", {0, 0, 10});
    // The lid stands at depth 5, between the camera and Dragon at depth 10. It has no Tappable
    // itself, but still counts as cover.
    MakeBox("Lid", {0, 0, 5}, {3, 3, 0.1f});
    Card("Away", {0, 0, -10});
    Card("Aside", {50, 0, 10});
    engine.Step();
    struct Case {
        const char* name;
        WorldTapStatus status;
        const char* message;
    };
    const Case cases[] = {
        {"Dragon", WorldTapStatus::Covered, "not tapped: behind Lid"},
        {"Away", WorldTapStatus::OffScreen, "not tapped: Away is off screen"},
        {"Aside", WorldTapStatus::OffScreen, "not tapped: Aside is off screen"},
        {"Ghost", WorldTapStatus::NotFound, "no such target: Ghost"},
    };
    for (const Case& c : cases) {
        WorldTapAim aim = TapWorldObject(c.name);
        EXPECT_EQ(aim.status, c.status) << c.name;
        EXPECT_EQ(aim.message, c.message);
    }
    EXPECT_EQ(behind->GetComponent<Taps>()->downs, 0);
    // This comes last because the cases above need a working camera.
    Camera::main()->gameObject().SetActive(false);
    EXPECT_EQ(AimAtWorldObject("Dragon").status, WorldTapStatus::NoCamera);
}
