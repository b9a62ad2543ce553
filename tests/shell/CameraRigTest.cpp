/*
 * Checks the camera controller and its manager on a small rig built in code, then once on the rig
 * that BuildCameraRig makes. The fixture parents the camera to the rig object, whose transform is
 * also the pivot, so pivot motion carries the camera along. Instant poses are checked right after
 * the call, while tweens and shakes need engine time to pass before they show. Poses are compared
 * within a tolerance, the end of a shake exactly.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Objects.h"
#include "platform/math/Quaternion.h"
#include "platform/world/Camera.h"
#include "shell/CameraController.h"
#include "shell/CameraManager.h"
#include "shell/CameraRigData.h"
#include "support/MathAsserts.h"

using mathtest::Near;
using platform::Camera;
using platform::Engine;
using platform::EngineConfig;
using platform::GameObject;
using platform::Quaternion;
using platform::Transform;
using platform::Vector3;

namespace {

// Measures the angle between the two rotations instead of comparing Euler triples, because
// different triples can describe one rotation: (180, 0, 0) and (0, 180, 180) are the same turn.
void ExpectRotation(Quaternion actual, Vector3 euler) {
    EXPECT_LT(Quaternion::Angle(actual, Quaternion::Euler(euler)), 0.01f)
        << "rotation " << actual.eulerAngles().x << ", " << actual.eulerAngles().y << ", "
        << actual.eulerAngles().z;
}

// A rig as the scene authors it, with the manager left without its controller.
class CameraRigTest : public ::testing::Test {
protected:
    // Declared first, so the engine exists before SetUp creates objects and outlives the other
    // members. The seed is fixed to keep runs repeatable.
    Engine engine{[] {
        EngineConfig c;
        c.seed = 7;
        return c;
    }()};
    CameraController* controller = nullptr;
    Transform* cam = nullptr;
    Transform* pivot = nullptr;
    const Vector3 init{120, 85, -120};
    const Vector3 initEuler{45, 0, 0};

    void SetUp() override {
        GameObject* rig = GameObject::Create("CameraRig");
        controller = rig->AddComponent<CameraController>();
        GameObject* camObject = GameObject::Create("Main Camera", &rig->transform());
        camObject->SetTag("MainCamera");
        controller->_camera = camObject->AddComponent<Camera>();
        controller->pivot = &rig->transform();
        controller->pointSpawnCardPack =
            &GameObject::Create("PointSpawnCardPack", &camObject->transform())->transform();
        controller->pointSpawnCard =
            &GameObject::Create("PointSpawnCard", &camObject->transform())->transform();
        // These values only describe the pose. The camera does not take it until the controller is
        // initialised or told to return to it.
        controller->positionInit = init;
        controller->rotationInit = initEuler;
        cam = &camObject->transform();
        pivot = &rig->transform();
    }
};

}  // namespace

TEST_F(CameraRigTest, ManagerFindsAnUnsetControllerAndPutsTheCameraAtItsInitialPose) {
    auto* manager = GameObject::Create("CameraManager")->AddComponent<CameraManager>();
    EXPECT_FALSE(manager->Cam);
    // Nothing has assigned Cam yet, so this one step has to find the controller and also apply its
    // initial pose.
    engine.Step();
    EXPECT_EQ(manager->Cam.get(), controller);
    EXPECT_TRUE(Near(cam->position(), init, 1e-3f));
    ExpectRotation(cam->rotation(), initEuler);
    EXPECT_EQ(manager->GetPointSpawnCardPack(), controller->pointSpawnCardPack.get());
    EXPECT_EQ(manager->GetPointSpawnCard(), controller->pointSpawnCard.get());
}

TEST(CameraManagerAlone, WithoutAControllerInitialisesNothingAndHasNoSpawnPoints) {
    Engine engine;
    // No manager object is created here, yet Instance still gives one that can be used. With no
    // controller to ask, its spawn point getters answer null.
    auto* manager = CameraManager::Instance();
    engine.Step();
    EXPECT_FALSE(manager->Cam);
    EXPECT_EQ(manager->GetPointSpawnCardPack(), nullptr);
}

TEST_F(CameraRigTest, BattlePoseAndTheImmediateReturnToTheInitialPose) {
    // This test has no manager, so it calls Init itself. No engine time passes between the calls
    // below, which shows that both poses take effect at once.
    controller->Init();
    controller->SetCameraBattleMode();
    EXPECT_TRUE(Near(cam->localPosition(), {116.03f, 48.99f, -62.74f}, 1e-3f));
    ExpectRotation(cam->rotation(), {76.594f, 0, 0});
    controller->SetCameraToMain();
    EXPECT_TRUE(Near(cam->position(), init, 1e-3f));
    ExpectRotation(cam->rotation(), initEuler);
}

TEST_F(CameraRigTest, OpeningPoseIsSetInLocalSpace) {
    controller->SetCamOpening();
    EXPECT_TRUE(Near(cam->localPosition(), {120, 100, -40}, 1e-3f));
    ExpectRotation(cam->localRotation(), {75, 0, 0});
}

struct TweenCase {
    const char* name;
    void (*start)(CameraController&);
    float delay;
    float duration;
    // The position and euler fields are ignored for the "main" case, whose target comes from the
    // fixture's initial pose.
    Vector3 position;
    Vector3 euler;
};

class CameraTweenTest : public CameraRigTest, public ::testing::WithParamInterface<TweenCase> {};

TEST_P(CameraTweenTest, MovesLinearlyToItsPoseAfterItsDelay) {
    const TweenCase& c = GetParam();
    // Starting from the battle pose puts the camera away from all three targets, so each tween has
    // a distance to cover.
    controller->SetCameraBattleMode();
    const Vector3 from = cam->localPosition();
    const Vector3 to = c.name == std::string("main") ? init : c.position;
    const Vector3 toEuler = c.name == std::string("main") ? initEuler : c.euler;
    c.start(*controller);
    if (c.delay > 0) {
        // Stops 0.05 seconds short of the delay to show that the camera has not moved yet. For
        // "opening" the three advances end at 0.30, 1.10 and 1.90 seconds: before the start,
        // halfway, and just past the end at 1.85.
        engine.Advance(c.delay - 0.05);
        EXPECT_TRUE(Near(cam->localPosition(), from, 1e-3f));
    }
    engine.Advance(c.delay > 0 ? 0.05 + c.duration / 2 : c.duration / 2);
    // The tolerance is wide because the camera is moving: "main" covers about 68 units in one
    // second, so 0.02 seconds of frame timing already shifts it by about 1.4.
    EXPECT_TRUE(Near(cam->localPosition(), (from + to) * 0.5f, 1.5f));
    engine.Advance(c.duration / 2 + 0.05);
    EXPECT_TRUE(Near(cam->localPosition(), to, 1e-3f));
    ExpectRotation(cam->localRotation(), toEuler);
}

INSTANTIATE_TEST_SUITE_P(
    Poses, CameraTweenTest,
    ::testing::Values(
        TweenCase{"main", [](CameraController& cc) { cc.TweenCameraToMain(); }, 0, 1, {}, {}},
        TweenCase{"opening",
                  [](CameraController& cc) { cc.TweenCamOpening(); },
                  0.35f,
                  1.5f,
                  {120, 100, -40},
                  {75, 0, 0}},
        TweenCase{"fill",
                  [](CameraController& cc) { cc.TweenCameraFillCard(); },
                  0.5f,
                  1,
                  {120, 72, -180},
                  {25, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraRigTest, ShakeMovesThePivotAndLeavesItAtTheWorldOrigin) {
    // Starts away from the origin to show that a shake ends at zero and does not restore the
    // position it began from.
    pivot->SetPosition({3, 0, 0});
    controller->ShakeCamera(0.2f, 1);
    engine.Advance(0.1);
    EXPECT_NE(pivot->position(), Vector3(3, 0, 0)) << "the pivot is shaken";
    engine.Advance(0.15);
    EXPECT_EQ(pivot->position(), Vector3::zero());
}

TEST_F(CameraRigTest, OverlappingShakesEachEndWithThePivotAtTheOrigin) {
    controller->ShakeCamera(0.2f, 1);
    engine.Advance(0.1);
    controller->ShakeCamera(0.1f, 0.5f);
    // The first shake runs from 0 to 0.2 seconds and the second from 0.1 to 0.2, so both are over
    // at 0.22.
    engine.Advance(0.12);
    EXPECT_EQ(pivot->position(), Vector3::zero()) << "both have ended";
    controller->ShakeCamera(0.2f, 1);
    engine.Advance(0.05);
    // Starts 0.05 seconds into the previous shake, while the pivot is displaced. After 0.2 more
    // seconds the earlier shake has ended and this one is halfway, so the end of one must not stop
    // the other.
    controller->ShakeCamera(0.4f, 1);
    engine.Advance(0.2);
    EXPECT_NE(pivot->position(), Vector3::zero()) << "the longer shake still runs";
    engine.Advance(0.25);
    EXPECT_EQ(pivot->position(), Vector3::zero()) << "the longer shake started off the origin";
}

TEST(CameraRig, AuthoredRigIsTheMainCameraAndStartsAtItsInitialPose) {
    Engine engine;
    // The expected pose is read from the same data source as the rig, so changing the authored
    // values does not break this test.
    const CameraRigData data = CameraRigData::Load();
    CameraRig rig = BuildCameraRig();
    ASSERT_NE(rig.manager, nullptr);
    EXPECT_EQ(CameraManager::Instance(), rig.manager);
    EXPECT_EQ(rig.manager->Cam.get(), rig.controller);
    EXPECT_EQ(rig.manager->camUI.get(), rig.uiCamera);
    EXPECT_TRUE(rig.uiCamera->orthographic());
    EXPECT_EQ(Camera::main(), rig.controller->_camera.get());
    EXPECT_EQ(rig.controller->pivot->position(), Vector3::zero());
    EXPECT_EQ(rig.controller->pointSpawnCardPack->parent(), &rig.controller->_camera->transform());
    // The links above already hold before any step, but the camera pose is checked only after the
    // first one.
    engine.Step();
    EXPECT_TRUE(Near(rig.controller->_camera->transform().position(), data.positionInit, 1e-3f));
    ExpectRotation(rig.controller->_camera->transform().rotation(), data.rotationInit);
}
