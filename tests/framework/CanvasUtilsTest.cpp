/*
 * Tests the conversion of world points to canvas points and of points between rectangles, the
 * search for a canvas and its camera, pointer hits on UI, and what the main camera can see. The
 * fixture builds a screen, a canvas and a tagged camera whose sizes give round results. Two
 * measures must be kept apart throughout: screen pixels, and canvas units, which are twice as many
 * for the same length. No frame is run unless a test steps the engine itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/kit/utils/CameraUtils.h"
#include "framework/kit/utils/CanvasUtils.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/world/Camera.h"
#include "support/MathAsserts.h"

using Brask::Utils::CameraUtils;
using Brask::Utils::CanvasUtils;
using mathtest::Near;
using platform::Vector2;
using platform::Vector3;

namespace {

platform::EngineConfig Screen(int w, int h) {
    platform::EngineConfig config;
    config.screenWidth = w;
    config.screenHeight = h;
    return config;
}

// A half-size screen (540 x 960) under a 1080 x 1920 canvas, so canvas units are two
// pixels; an orthographic main camera 10 units high, 5.625 wide, centred on the origin.
class CanvasUtilsTest : public ::testing::Test {
protected:
    // Declared before the canvas and the camera, because both are created inside a running engine.
    platform::Engine engine{Screen(540, 960)};
    platform::Canvas* canvas = MakeCanvas();
    platform::Camera* camera = MakeCamera();

private:
    static platform::Canvas* MakeCanvas() {
        auto* c = platform::CreateUIObject<platform::Canvas>("Canvas", nullptr);
        // Brings the root rectangle up to date at once, since most tests use it without stepping
        // the engine.
        c->UpdateRootRect();
        return c;
    }
    static platform::Camera* MakeCamera() {
        auto* go = platform::GameObject::Create("Main Camera");
        // The main camera is found by this tag; a later test removes the tag and gets zero sizes.
        go->SetTag("MainCamera");
        // Ten units back along z, so the plane z = 0 lies 10 in front of the camera.
        go->transform().SetPosition({0, 0, -10});
        auto* cam = go->AddComponent<platform::Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(5);
        return cam;
    }
};

}  // namespace

TEST_F(CanvasUtilsTest, CanvasPointOverAWorldObjectInItsParentsSpace) {
    // The holder sits at (100, 200) pixels, scaled by 2.
    auto* holder = platform::GameObject::Create("Holder");
    holder->transform().SetPosition({100, 200, 0});
    holder->transform().SetLocalScale({2, 2, 2});
    auto* icon = platform::GameObject::Create("Icon", &holder->transform());
    platform::RectTransform& rect = *canvas->rectTransform();
    struct Case {
        const char* name;
        Vector3 world;
        Vector3 inParent;  // canvas point (pixels) less (100, 200), halved
        Vector2 canvasUnits;
    };
    // For the right edge, x = 2.8125 is half the view width and lands on pixel (540, 480). Less
    // (100, 200) that is (440, 280), and halved for the holder's scale it is (220, 140). In canvas
    // units, counted from the centre, the same point is 270 pixels or 540 units to the right.
    const std::vector<Case> cases = {
        {"view centre: canvas centre (270, 480)", {0, 0, 5}, {85, 140, 0}, {0, 0}},
        {"right edge: half the canvas width to the right",
         {2.8125f, 0, 5},
         {220, 140, 0},
         {540, 0}},
        {"bottom-left corner", {-2.8125f, -5, 5}, {-50, -100, 0}, {-540, -960}},
        {"top edge, depth ignored", {0, 5, 50}, {85, 380, 0}, {0, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        icon->transform().SetPosition(c.world);
        EXPECT_TRUE(Near(CanvasUtils::WorldToCanvasPosition(rect, *camera, icon->transform()),
                         c.inParent, 1e-3f));
        // Given a bare position instead of an object, the method has no parent to convert into and
        // answers in canvas units from the canvas centre.
        const Vector2 units = CanvasUtils::WorldToCanvasPosition(rect, *camera, c.world);
        EXPECT_NEAR(units.x, c.canvasUnits.x, 1e-3f);
        EXPECT_NEAR(units.y, c.canvasUnits.y, 1e-3f);
    }

    // Without a parent the point is given in the object's own space.
    auto* lone = platform::GameObject::Create("Lone");
    lone->transform().SetPosition({0, 0, 5});
    // The object's own position is subtracted from the canvas point, so its z of 5 turns into -5.
    EXPECT_TRUE(Near(CanvasUtils::WorldToCanvasPosition(rect, *camera, lone->transform()),
                     {270, 480, -5}, 1e-3f));
}

TEST_F(CanvasUtilsTest, SwitchesBetweenRectangles) {
    auto* from = platform::CreateUIObject("From", &canvas->transform());
    from->SetAnchoredPosition({100, 50});
    // A corner pivot does not shift the result: the point carried over is From's pivot, which lies
    // at its anchored position, not the centre of its rectangle.
    from->SetPivot({0, 1});
    auto* to = platform::CreateUIObject("To", &canvas->transform());
    to->SetAnchoredPosition({-200, 0});
    to->SetSizeDelta({300, 80});
    // From sits 100 + 200 canvas units right of To and 50 up.
    const Vector2 local = CanvasUtils::SwitchToRectTransform(*from, *to);
    EXPECT_NEAR(local.x, 300, 1e-3f);
    EXPECT_NEAR(local.y, 50, 1e-3f);
}

TEST_F(CanvasUtilsTest, FindsTheCanvasAndItsCamera) {
    auto* deep =
        platform::CreateUIObject("Deep", platform::CreateUIObject("Mid", &canvas->transform()));
    EXPECT_EQ(CanvasUtils::GetCanvas(*deep), canvas);
    // The search begins at the given object itself, so a canvas finds itself. The camera has no
    // canvas above it and gives null.
    EXPECT_EQ(CanvasUtils::GetCanvas(canvas->transform()), canvas);
    EXPECT_EQ(CanvasUtils::GetCanvas(camera->transform()), nullptr);
    EXPECT_EQ(CanvasUtils::GetCanvasCamera(camera->transform()), nullptr);

    canvas->worldCamera = camera;
    EXPECT_EQ(CanvasUtils::GetCanvasCamera(*deep), nullptr) << "an overlay has no camera";
    // Assigning worldCamera was not enough; the render mode decides whether that camera is
    // reported.
    canvas->renderMode = platform::RenderMode::ScreenSpaceCamera;
    EXPECT_EQ(CanvasUtils::GetCanvasCamera(*deep), camera);
}

TEST_F(CanvasUtilsTest, PointerOverUi) {
    auto* image = platform::CreateUIObject<platform::Image>("Button", &canvas->transform());
    // The image covers pixels 220 to 320 across and 430 to 530 up, so (270, 480) hits it and (10,
    // 10) does not.
    image->rectTransform()->SetSizeDelta({200, 200});  // 100 x 100 pixels at the centre
    engine.Step();
    platform::Input::SetPointerPosition({270, 480});
    // The pointer checks follow a frame, so the engine is stepped after each move before they are
    // read.
    engine.Step();
    EXPECT_TRUE(CanvasUtils::IsPointerOverUI());
    EXPECT_TRUE(CanvasUtils::IsPointerOverUIObject());
    platform::Input::SetPointerPosition({10, 10});
    engine.Step();
    EXPECT_FALSE(CanvasUtils::IsPointerOverUI());
    EXPECT_FALSE(CanvasUtils::IsPointerOverUIObject());
}

TEST_F(CanvasUtilsTest, WorldSizeOfTheMainCamera) {
    // The width is the height times the screen's aspect: 10 * 540 / 960 = 5.625. An aspect of 2
    // makes it 20 and leaves the height alone.
    EXPECT_NEAR(CameraUtils::WorldWidth(), 5.625f, 1e-5f);
    EXPECT_FLOAT_EQ(CameraUtils::WorldHeight(), 10.0f);
    camera->SetAspect(2);
    EXPECT_FLOAT_EQ(CameraUtils::WorldWidth(), 20.0f);
    camera->gameObject().SetTag("Untagged");
    EXPECT_EQ(CameraUtils::WorldWidth(), 0.0f) << "no main camera";
    EXPECT_EQ(CameraUtils::WorldHeight(), 0.0f);
}

TEST_F(CanvasUtilsTest, TargetVisibleInsideEveryFrustumPlane) {
    camera->SetOrthographic(false);
    camera->SetFieldOfView(60);
    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(100);
    auto* target = platform::GameObject::Create("Target");
    struct Case {
        Vector3 position;
        bool visible;
    };
    // Seen from z = -10, the near plane is at z = -9.7 and the far plane at z = 90, so -9.9 and 91
    // fall just outside. At z = 0 a 60 degree view reaches 10 * tan(30) = 5.77 up and, at an
    // aspect of 0.5625, 3.25 sideways. That keeps (2, 3) in view and leaves x = 4 and y = 6 out.
    for (Case c : {Case{{0, 0, 0}, true}, Case{{0, 0, -9.9f}, false}, Case{{0, 0, -10.5f}, false},
                   Case{{0, 0, 89}, true}, Case{{0, 0, 91}, false}, Case{{2, 3, 0}, true},
                   Case{{4, 0, 0}, false}, Case{{0, 6, 0}, false}}) {
        target->transform().SetPosition(c.position);
        EXPECT_EQ(CameraUtils::IsTargetVisible(target->transform(), *camera), c.visible)
            << c.position.x << ", " << c.position.y << ", " << c.position.z;
    }
}
