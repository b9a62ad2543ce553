/*
 * Casts rays and overlap spheres into small scenes and checks which colliders answer and with what
 * distance and normal. Most tests share a ray from the origin along +z and place boxes at growing
 * z, so a wrongly included collider shows up as a nearer hit. The fixture's engine holds the
 * scene, and a test that needs an empty world creates a further Engine, which the queries then
 * use.
 */
#include <gtest/gtest.h>

#include "WorldTestUtil.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Objects.h"
#include "platform/core/Resources.h"
#include "platform/world/CapsuleCollider.h"
#include "platform/world/Physics.h"
#include "platform/world/PlaneCollider.h"
#include "platform/world/SphereCollider.h"

using namespace platform;
using namespace worldtest;

namespace {

class RaycastTest : public ::testing::Test {
protected:
    Engine engine{ScreenConfig(1080, 1920)};
    Ray forward{{0, 0, 0}, {0, 0, 1}};
};

}  // namespace

TEST_F(RaycastTest, LayerMaskExcludesALayer) {
    int card = LayerMask::NameToLayer("Card");
    int ground = LayerMask::NameToLayer("Ground");
    BoxCollider* nearCard = MakeBox("card", {0, 0, 5}, Vector3::one(), card);
    BoxCollider* farGround = MakeBox("ground", {0, 0, 10}, Vector3::one(), ground);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider, nearCard);
    ASSERT_TRUE(Physics::Raycast(forward, hit, Mathf::Infinity, LayerMask::GetMask({"Ground"})));
    EXPECT_EQ(hit.collider, farGround);
    EXPECT_EQ(hit.gameObject()->name(), "ground");
    EXPECT_FALSE(Physics::Raycast(forward, hit, Mathf::Infinity, LayerMask::GetMask({"UI"})));
    // "Ignore Raycast" is left out by the default mask only.
    farGround->gameObject().SetLayer(2);
    // With both boxes on layer 2 the default mask finds nothing, while the mask of all layers
    // still does.
    nearCard->gameObject().SetLayer(2);
    EXPECT_FALSE(Physics::Raycast(forward, hit));
    EXPECT_TRUE(Physics::Raycast(forward, hit, Mathf::Infinity, Physics::AllLayers));
}

TEST_F(RaycastTest, TriggersAreHitOnlyWhenAsked) {
    BoxCollider* trigger = MakeBox("trigger", {0, 0, 5});
    trigger->SetIsTrigger(true);
    BoxCollider* solid = MakeBox("solid", {0, 0, 10});
    struct Case {
        bool global;
        QueryTriggerInteraction query;
        Collider* expected;
    };
    // UseGlobal follows the global switch; Ignore and Collide override it, which is why each is
    // paired with the opposite global value. The trigger stands in front, so it is the expected
    // hit whenever triggers count, and the solid box behind it otherwise.
    const Case cases[] = {
        {true, QueryTriggerInteraction::UseGlobal, trigger},
        {false, QueryTriggerInteraction::UseGlobal, solid},
        {true, QueryTriggerInteraction::Ignore, solid},
        {false, QueryTriggerInteraction::Collide, trigger},
    };
    for (const Case& c : cases) {
        Physics::SetQueriesHitTriggers(c.global);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(forward, hit, Mathf::Infinity, Physics::DefaultRaycastLayers,
                                     c.query));
        EXPECT_EQ(hit.collider, c.expected) << "global " << c.global;
    }
}

TEST_F(RaycastTest, OnlyLiveCollidersTakePart) {
    BoxCollider* disabled = MakeBox("disabled", {0, 0, 2});
    disabled->SetEnabled(false);
    BoxCollider* inactive = MakeBox("inactive", {0, 0, 3});
    inactive->gameObject().SetActive(false);
    GameObject* parent = GameObject::Create("parent");
    BoxCollider* underInactive = MakeBox("child", {0, 0, 4});
    underInactive->transform().SetParent(&parent->transform());
    parent->SetActive(false);
    Resources::RegisterPrefab("Templates/Box", [] {
        return &MakeBox("template", {0, 0, 5})->gameObject();
    });
    // Loading makes the template box at z 5, in front of the live one, and a template must not
    // take part in queries. The other excluded boxes are nearer still, so any of them counted by
    // mistake would be hit first.
    ASSERT_NE(Resources::Load<GameObject>("Templates/Box"), nullptr);
    BoxCollider* live = MakeBox("live", {0, 0, 6});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider, live);
    // A ray starting inside a collider does not hit it.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 6}, {0, 0, 1}), hit));
    // The collider alone answers whatever its state.
    EXPECT_TRUE(disabled->Raycast(forward, hit, 100));
    // The near face is at 6 - 0.5 = 5.5, beyond the maximum distance of 5.
    EXPECT_FALSE(live->Raycast(forward, hit, 5));
}

TEST_F(RaycastTest, ShapesReportPointNormalAndDistance) {
    struct Case {
        const char* name;
        Vector3 point;
        Vector3 normal;
        float distance;
    };
    {
        auto* go = GameObject::Create("sphere");
        go->transform().SetPosition({0, 0, 10});
        // The scaled radius is 1 x 2 = 2, so the surface facing the ray is at 10 - 2 = 8.
        go->transform().SetLocalScale({2, 1, 1});  // radius grows with the largest axis
        go->AddComponent<SphereCollider>()->radius = 1;
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_NEAR(hit.distance, 8, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);

    // From here the queries see this new world. The sphere of the first one, of radius 2, would be
    // met at about 8.4 by the next ray, nearer than the capsule.
    Engine capsuleWorld;
    {
        auto* go = GameObject::Create("capsule");
        go->transform().SetPosition({0, 0, 10});
        auto* c = go->AddComponent<CapsuleCollider>();
        c->radius = 0.5f;
        // The height includes both caps: 4 / 2 - 0.5 = 1.5 for the segment's end and 2 for the
        // very top. A ray at y 1.2 meets the straight side at 10 - 0.5 = 9.5, and one at 2.1
        // passes above.
        c->height = 4;  // segment from y -1.5 to 1.5
    }
    ASSERT_TRUE(Physics::Raycast(Ray({0, 1.2f, 0}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);
    ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 10}, {0, -1, 0}), hit));  // onto the top cap
    EXPECT_NEAR(hit.distance, 8, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 2.1f, 0}, {0, 0, 1}), hit));

    Engine planeWorld;
    {
        auto* go = GameObject::Create("ground");
        go->AddComponent<PlaneCollider>();
    }
    ASSERT_TRUE(Physics::Raycast(Ray({1, 5, 1}, {0, -1, 0}), hit));
    EXPECT_NEAR(hit.distance, 5, 1e-4f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
    // One-sided: not from below, and not beyond its 10 x 10 extent.
    EXPECT_FALSE(Physics::Raycast(Ray({1, -5, 1}, {0, 1, 0}), hit));
    // The extent runs from -5 to 5 on each axis, so x 6 is just outside.
    EXPECT_FALSE(Physics::Raycast(Ray({6, 5, 0}, {0, -1, 0}), hit));
}

TEST_F(RaycastTest, RotatedAndParentedBoxes) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({0, 0, 10});
    parent->transform().SetLocalScale({2, 2, 2});
    BoxCollider* box = MakeBox("box", {});
    // Passing false keeps the local values, so the box takes over the parent's position and its
    // scale of 2 instead of staying where it was in the world.
    box->transform().SetParent(&parent->transform(), false);
    box->transform().SetLocalEulerAngles({0, 45, 0});
    // World half diagonal: 0.5 * 2 * sqrt(2).
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    // Turned by 45 degrees, the box points a vertical edge at the ray, which is hit at 10 - 1.414
    // = 8.586. The axis-aligned bounds widen to the same half diagonal.
    EXPECT_NEAR(hit.distance, 10 - std::sqrt(2.0f), 1e-4f);
    Bounds b = box->bounds();
    EXPECT_NEAR(b.extents.x, std::sqrt(2.0f), 1e-4f);
}

TEST_F(RaycastTest, RaycastAllIsSortedAndOverlapSphereFindsTouchingColliders) {
    // Created out of distance order, so a result in creation order would fail the sorting check.
    BoxCollider* b3 = MakeBox("b3", {0, 0, 30});
    BoxCollider* b1 = MakeBox("b1", {0, 0, 10});
    BoxCollider* b2 = MakeBox("b2", {0, 0, 20});
    auto hits = Physics::RaycastAll(forward, 25);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, b1);
    EXPECT_EQ(hits[1].collider, b2);
    // The box ends at z 10.5, 0.5 from the centre and within the radius of 0.6. The next sphere
    // reaches down to 11.55 and misses it.
    auto near = Physics::OverlapSphere({0, 0, 11}, 0.6f);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0], b1);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 11.6f}, 0.05f).empty());
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 20}, 100).size(), 3u);
    (void)b3;
}
