/*
 * Checks camera geometry against values worked out by hand, then camera lookup and the rays the
 * event system uses for world-space canvases. Tests that expect pixel values fix the screen size
 * when they create the engine, because the aspect and the pixel positions follow from it. An
 * unturned camera looks along +z, screen y grows upwards, and the third component of a screen or
 * viewport point is its depth in front of the camera. Near allows a tolerance, since the results
 * are floats.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WorldTestUtil.h"
#include "platform/core/Objects.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/world/Physics.h"
#include "support/MathAsserts.h"

using mathtest::Near;
using namespace platform;
using namespace worldtest;

TEST(CameraTest, RayThroughScreenCentreHitsTheBoxInFrontAndMissesTheOneBehind) {
    Engine engine(ScreenConfig(1080, 1920));
    Camera* cam = MakeCamera();
    BoxCollider* front = MakeBox("front", {0, 0, 10});
    MakeBox("behind", {0, 0, -10});
    Ray ray = cam->ScreenPointToRay({540, 960, 0});
    EXPECT_TRUE(Near(ray.direction, Vector3::forward(), 1e-3f));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, front);
    // The ray starts on the near plane, not at the camera, so that gap is added back to get the
    // 9.5 from the camera to the front face.
    EXPECT_NEAR(hit.distance + cam->nearClipPlane(), 9.5f, 1e-4f);
    EXPECT_TRUE(Near(hit.point, {0, 0, 9.5f}, 1e-3f));
    EXPECT_TRUE(Near(hit.normal, Vector3::back(), 1e-3f));
    // The one behind is not in the way even for a ray cast the other way round from it.
    EXPECT_EQ(Physics::RaycastAll(ray).size(), 1u);
}

TEST(CameraTest, PerspectiveProjectionMatchesHandComputedPoints) {
    Engine engine(ScreenConfig(1080, 1920));
    Camera* cam = MakeCamera();
    cam->SetFieldOfView(90);  // tan(45) = 1: at depth z the view spans +-z vertically
    // The half width of the view at depth z is z x aspect, which puts x = 5 x aspect at depth 5 on
    // the right edge.
    float aspect = 1080.0f / 1920.0f;
    EXPECT_FLOAT_EQ(cam->aspect(), aspect);
    struct Case {
        Vector3 world;
        Vector3 screen;
    };
    // For example, y = -2.5 at depth 5 is half of the half height below the centre: 960 - 0.5 x
    // 960 = 480.
    Case cases[] = {
        {{0, 0, 5}, {540, 960, 5}},          {{0, 5, 5}, {540, 1920, 5}},
        {{0, -2.5f, 5}, {540, 480, 5}},      {{5 * aspect, 0, 5}, {1080, 960, 5}},
        {{-2 * aspect, 1, 2}, {0, 1440, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(cam->WorldToScreenPoint(c.world), c.screen, 1e-2f));
        // The way back works only because the screen point still carries its depth; x and y alone
        // describe a whole ray.
        EXPECT_TRUE(Near(cam->ScreenToWorldPoint(c.screen), c.world, 1e-4f));
    }
    // Moved and turned: a point straight ahead stays at the centre.
    cam->transform().SetPosition({10, 2, 0});
    // A yaw of 90 degrees turns forward to +x, so x = 15 lies 5 ahead of the camera at x = 10.
    cam->transform().SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(Near(cam->WorldToScreenPoint({15, 2, 0}), {540, 960, 5}, 1e-2f));
    EXPECT_TRUE(Near(cam->WorldToViewportPoint({15, 2, 0}), {0.5f, 0.5f, 5}, 1e-3f));
    // Behind the camera the depth is negative.
    EXPECT_LT(cam->WorldToViewportPoint({5, 2, 0}).z, 0);
}

TEST(CameraTest, OrthographicViewSpansTwiceTheSizeInHeight) {
    Engine engine(ScreenConfig(1000, 500));
    Camera* cam = MakeCamera({0, 0, -10});
    cam->SetOrthographic(true);
    // The size is half the height: 4 up and down and, at an aspect of 2, 8 to each side. That
    // makes (8, 4) the top right corner.
    cam->SetOrthographicSize(4);
    EXPECT_TRUE(Near(cam->WorldToViewportPoint({8, 4, 0}), {1, 1, 10}, 1e-3f));
    EXPECT_TRUE(Near(cam->WorldToViewportPoint({-8, -4, 3}), {0, 0, 13}, 1e-3f));
    // Pixel 250 of 1000 is a quarter across: -8 + 0.25 x 16 = -4. In this mode the pixel moves the
    // ray's origin and leaves its direction alone.
    Ray ray = cam->ScreenPointToRay({250, 250, 0});
    EXPECT_TRUE(Near(ray.direction, Vector3::forward(), 1e-3f));
    EXPECT_TRUE(Near(ray.origin, {-4, 0, -10 + cam->nearClipPlane()}, 1e-3f));
    // World width of the view: 2 x size x aspect.
    EXPECT_FLOAT_EQ(2 * cam->orthographicSize() * cam->aspect(), 16);
}

TEST(CameraTest, FrustumPlanesFaceInwards) {
    Engine engine;
    Camera* cam = MakeCamera({0, 0, 0}, {0, 0, 0});
    cam->SetNearClipPlane(1);
    cam->SetFarClipPlane(100);
    auto planes = cam->frustumPlanes();
    // With the normals facing inwards, a negative distance to a single plane is enough to put a
    // point outside.
    auto inside = [&](Vector3 p) {
        for (const Plane& pl : planes)
            if (pl.GetDistanceToPoint(p) < 0) return false;
        return true;
    };
    EXPECT_TRUE(inside({0, 0, 50}));
    EXPECT_TRUE(inside({0, 0, 1}));
    EXPECT_FALSE(inside({0, 0, 0.5f}));  // before the near plane
    EXPECT_FALSE(inside({0, 0, 101}));   // past the far plane
    EXPECT_FALSE(inside({0, 0, -5}));    // behind
    EXPECT_FALSE(inside({0, 40, 50}));   // above a 60 degree view (half height 28.9)
    EXPECT_TRUE(inside({0, 28, 50}));
    // Left, right, bottom, top, near, far.
    EXPECT_GT(planes[0].normal.x, 0);
    EXPECT_LT(planes[1].normal.x, 0);
    EXPECT_GT(planes[2].normal.y, 0);
    EXPECT_LT(planes[3].normal.y, 0);
    EXPECT_NEAR(planes[4].normal.z, 1, 1e-5f);
    EXPECT_NEAR(planes[5].normal.z, -1, 1e-5f);
    // The centre of this box is above the view, but its lower part reaches in, so it must count as
    // visible.
    EXPECT_TRUE(Camera::TestPlanesAABB(planes, Bounds({0, 45, 50}, {10, 40, 1})));
    EXPECT_FALSE(Camera::TestPlanesAABB(planes, Bounds({0, 0, -20}, {1, 1, 1})));
}

TEST(CameraTest, MainIsTheFirstEnabledTaggedCameraAndCamerasAreFoundByName) {
    Engine engine;
    // The third argument leaves the camera untagged, so it can be found by name but never becomes
    // main.
    Camera* ui = MakeCamera({}, {}, false);
    ui->gameObject().SetName("UICamera");
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera();
    Camera* second = MakeCamera();
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::Find("UICamera"), ui);
    EXPECT_EQ(Camera::Find("nothing"), nullptr);
    // Only the UI camera is left: the disabled camera and the one on an inactive object are not
    // listed.
    EXPECT_EQ(Camera::allCameras().size(), 1u);
    Destroy(&ui->gameObject());
    // The step lets the destruction go through before the camera is looked up again.
    engine.Step();
    EXPECT_EQ(Camera::Find("UICamera"), nullptr);
}

TEST(CameraTest, WorldSpaceCanvasesGetScreenRaysFromTheirCamera) {
    Engine engine(ScreenConfig(1080, 1920));
    Camera* main = MakeCamera();
    Camera* other = MakeCamera({5, 0, 0}, {0, 90, 0}, false);
    auto& events = EventSystem::current();
    ASSERT_TRUE(events.screenRay);
    auto* canvas = GameObject::Create("WorldCanvas")->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    Ray ray;
    // The canvas has no camera of its own yet, so the ray comes from the main one.
    ASSERT_TRUE(events.screenRay(*canvas, {540, 960}, ray));
    EXPECT_TRUE(Near(ray.direction, main->transform().forward(), 1e-3f));
    // Once set, the canvas's own camera takes precedence over main. It stands at x = 5 and looks
    // along +x, so its ray starts at 5 plus the near distance.
    canvas->worldCamera = other;
    ASSERT_TRUE(events.screenRay(*canvas, {540, 960}, ray));
    EXPECT_TRUE(Near(ray.direction, Vector3::right(), 1e-3f));
    EXPECT_TRUE(Near(ray.origin, {5 + other->nearClipPlane(), 0, 0}, 1e-3f));
}
