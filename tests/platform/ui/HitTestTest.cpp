/*
 * Raycasts screen points through EventSystem and checks which UI objects are hit and in what
 * order. Each test builds canvases and images, then names the expected objects at chosen pixels,
 * counted from the bottom-left of a 1080 by 1920 screen whose centre is (540, 960). Draw order,
 * canvas groups, masks, rotation, scale, nested canvases and world-space canvases each change the
 * answer. The queries follow a change directly, without a frame, except in the pointer test, which
 * runs engine.Step() before each check.
 */
#include <gtest/gtest.h>

#include "UiTestKit.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Objects.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"

using namespace platform;
using uitest::MakeCanvas;
using uitest::MakeImage;

namespace {

class HitTestTest : public ::testing::Test {
protected:
    std::string FrontAt(Vector2 p) {
        auto hit = EventSystem::current().Raycast(p);
        // An empty string stands for no hit, so test objects need non-empty names.
        return hit ? hit->gameObject->name() : "";
    }
    std::vector<std::string> AllAt(Vector2 p) {
        std::vector<std::string> names;
        for (auto& h : EventSystem::current().RaycastAll(p)) names.push_back(h.gameObject->name());
        return names;
    }
    // Built with the fixture, so it exists before a test body creates its canvas.
    Engine engine;
};

}  // namespace

TEST_F(HitTestTest, OverlappingCanvasesHitFrontToBack) {
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 5);
    Canvas* lowLater = MakeCanvas("LowLater", 0);
    MakeImage(low->transform(), "LowImage", {0, 0}, {400, 400});
    MakeImage(high->transform(), "HighImage", {50, 0}, {200, 200});
    MakeImage(lowLater->transform(), "LowLaterImage", {-50, 0}, {200, 200});
    // Within a canvas later siblings are in front; children are in front of parents.
    Image* back = MakeImage(low->transform(), "Back", {0, 300}, {100, 100});
    MakeImage(back->transform(), "Front", {0, 0}, {50, 50});

    Vector2 centre(540, 960);
    // Order 5 beats 0, and of the two canvases at 0 the one created later is in front.
    EXPECT_EQ(AllAt(centre), (std::vector<std::string>{"HighImage", "LowLaterImage", "LowImage"}));
    // HighImage covers x 490 to 690 and LowLaterImage 390 to 590, so 660 and 420 each fall in just
    // one of them.
    EXPECT_EQ(FrontAt({540 + 120, 960}), "HighImage");
    EXPECT_EQ(FrontAt({540 - 120, 960}), "LowLaterImage");
    EXPECT_EQ(FrontAt({540, 960 - 150}), "LowImage");
    EXPECT_EQ(FrontAt({540, 960 + 300}), "Front");
    EXPECT_EQ(FrontAt({540 + 40, 960 + 300}), "Back");
    EXPECT_EQ(FrontAt({10, 10}), "");

    // Sorting order wins over hierarchy order, in either direction.
    high->sortingOrder = -1;
    EXPECT_EQ(FrontAt({540 + 120, 960}), "LowImage");
    high->sortingOrder = 5;

    // Overlays are in front of camera canvases whatever their order.
    high->renderMode = RenderMode::ScreenSpaceCamera;
    EXPECT_EQ(FrontAt({540 + 120, 960}), "LowImage");
}

TEST_F(HitTestTest, CanvasGroupsAndRaycastTargets) {
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage(canvas->transform(), "Button", {0, 0}, {200, 100});
    Image* overlay = MakeImage(canvas->transform(), "Overlay", {0, 0}, {1080, 1920});
    Image* label = MakeImage(overlay->transform(), "Label", {0, 0}, {100, 50});
    auto* group = overlay->gameObject().AddComponent<CanvasGroup>();
    Vector2 centre(540, 960);

    EXPECT_EQ(FrontAt(centre), "Label");
    EXPECT_TRUE(CanvasGroupsAllowRaycast(overlay->gameObject()));

    group->blocksRaycasts = false;  // the whole overlay lets the tap through
    // AllAt shows that Label is gone along with Overlay, because the group also governs the
    // children of its object.
    EXPECT_EQ(AllAt(centre), (std::vector<std::string>{"Button"}));

    group->blocksRaycasts = true;
    label->SetRaycastTarget(false);
    EXPECT_EQ(FrontAt(centre), "Overlay");

    // A child group that ignores its parents blocks again; a disabled one counts nothing.
    group->blocksRaycasts = false;
    auto* inner = label->gameObject().AddComponent<CanvasGroup>();
    inner->ignoreParentGroups = true;
    label->SetRaycastTarget(true);
    EXPECT_EQ(FrontAt(centre), "Label");
    // With inner disabled its ignoreParentGroups no longer counts, so the outer group lets the tap
    // through Label again.
    inner->SetEnabled(false);
    EXPECT_EQ(FrontAt(centre), "Button");

    // Inactive objects and disabled graphics are not hit.
    group->blocksRaycasts = true;
    overlay->gameObject().SetActive(false);
    EXPECT_EQ(FrontAt(centre), "Button");
    overlay->gameObject().SetActive(true);
    // Disabling the Image leaves its object active, and Label with it, so Label has to be
    // deactivated separately.
    overlay->SetEnabled(false);
    label->gameObject().SetActive(false);
    EXPECT_EQ(FrontAt(centre), "Button");
}

TEST_F(HitTestTest, MasksClipWhatIsOutsideThem) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* viewport = CreateUIObject("Viewport", &canvas->transform());
    viewport->SetSizeDelta({200, 200});
    viewport->gameObject().AddComponent<Mask>();
    Image* inside = MakeImage(*viewport, "Inside", {0, 0}, {100, 100});
    Image* outside = MakeImage(*viewport, "Outside", {0, 300}, {100, 100});
    Image* straddling = MakeImage(*viewport, "Straddling", {0, -120}, {100, 100});

    // The viewport covers y 860 to 1060 and Straddling 790 to 890, so 870 hits its visible part
    // while 810 is inside the image but cut off by the mask.
    EXPECT_EQ(FrontAt({540, 960}), "Inside");
    EXPECT_EQ(FrontAt({540, 960 + 300}), "");
    EXPECT_EQ(FrontAt({540, 960 - 90}), "Straddling");
    EXPECT_EQ(FrontAt({540, 960 - 150}), "");
    EXPECT_FALSE(IsClippedOut(*inside->rectTransform()));
    EXPECT_TRUE(IsClippedOut(*outside->rectTransform()));
    // Partly visible does not count as clipped out; Outside, from 1210 to 1310, has no overlap at
    // all.
    EXPECT_FALSE(IsClippedOut(*straddling->rectTransform()));
}

TEST_F(HitTestTest, PointerOverUi) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* img = MakeImage(canvas->transform(), "Panel", {0, 0}, {200, 200});
    Input::SetPointerPosition({540, 960});
    engine.Step();
    EXPECT_TRUE(EventSystem::current().IsPointerOverGameObject());
    Input::SetPointerPosition({10, 10});
    engine.Step();
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());
    // The pointer goes back over the panel first, so that the final false can come only from its
    // destruction.
    Input::SetPointerPosition({540, 960});
    engine.Step();
    Destroy(&img->gameObject());
    engine.Step();
    EXPECT_FALSE(EventSystem::current().IsPointerOverGameObject());
}

TEST_F(HitTestTest, RotatedAndScaledElements) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* img = MakeImage(canvas->transform(), "Bar", {0, 0}, {400, 40});
    img->transform().SetLocalEulerAngles({0, 0, 90});
    // Turned by 90 degrees the bar is 40 wide and 400 high, reaching y 1160; 150 to the side is
    // now outside.
    EXPECT_EQ(FrontAt({540, 960 + 150}), "Bar");
    EXPECT_EQ(FrontAt({540 + 150, 960}), "");
    img->transform().SetLocalEulerAngles({0, 0, 0});
    img->transform().SetLocalScale({0.5f, 1, 1});
    // Half of 400 leaves 100 on either side of the centre, so 90 hits and 110 misses.
    EXPECT_EQ(FrontAt({540 + 90, 960}), "Bar");
    EXPECT_EQ(FrontAt({540 + 110, 960}), "");
}

TEST_F(HitTestTest, NestedCanvasesSortOnTheirOwnOnlyWhenOverriding) {
    Canvas* a = MakeCanvas("A", 0);
    Canvas* b = MakeCanvas("B", 0);
    Image* popupHost = MakeImage(a->transform(), "PopupHost", {0, 0}, {200, 200});
    auto* nested = popupHost->gameObject().AddComponent<Canvas>();
    MakeImage(b->transform(), "BImage", {0, 0}, {300, 300});
    // Without override the nested canvas is part of A, which is behind B.
    EXPECT_EQ(FrontAt({540, 960}), "BImage");
    nested->overrideSorting = true;
    nested->sortingOrder = 1;
    EXPECT_EQ(FrontAt({540, 960}), "PopupHost");
    // Overriding the sorting does not give the nested canvas its own scale.
    EXPECT_FLOAT_EQ(nested->scaleFactor(), a->scaleFactor());
}

TEST_F(HitTestTest, WorldSpaceCanvasesAreHitThroughTheScreenRay) {
    Canvas* world = MakeCanvas("World");
    world->renderMode = RenderMode::WorldSpace;
    RectTransform* root = world->rectTransform();
    root->SetSizeDelta({10, 10});
    root->SetPosition({0, 0, 5});
    MakeImage(*root, "Sign", {2, 0}, {4, 4});
    EXPECT_EQ(FrontAt({540, 960}), "");  // no ray from the world layer yet
    // A camera looking down +z from z = -5, one world unit per 100 pixels.
    EventSystem::current().screenRay = [](const Canvas&, Vector2 s, Ray& ray) {
        // Pixel (740, 1110) becomes a ray from (2, 1.5, -5), inside Sign's x 0 to 4 and y -2 to 2;
        // the misses land at x -0.5 and y 2.5.
        ray = Ray({(s.x - 540) / 100, (s.y - 960) / 100, -5}, {0, 0, 1});
        return true;
    };
    EXPECT_EQ(FrontAt({540 + 200, 960 + 150}), "Sign");
    EXPECT_EQ(FrontAt({540 - 50, 960}), "");
    EXPECT_EQ(FrontAt({540 + 200, 960 + 250}), "");
}
