/*
 * Checks distance lookups on polyline paths against values worked out by hand, first on bare Path
 * objects and then on an AuthoredPath component. Point, rotation and time lookups go from a
 * distance to a place, and the closest-point queries go back from a position. The component reads
 * its path in the object's local space, so its world results follow the transform, and the Engine
 * is created before that object.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/world/AuthoredPath.h"
#include "platform/world/Path.h"
#include "support/MathAsserts.h"

using mathtest::Near;
using namespace platform;

TEST(PathTest, PointAndRotationAtADistanceMatchAHandComputedTable) {
    // An L: 10 units along +x, then 10 along +z.
    Path path({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    ASSERT_FLOAT_EQ(path.length(), 20);
    struct Case {
        float distance;
        EndOfPath end;
        Vector3 point;
        float yaw;  // degrees about +y of the facing
    };
    // Loop wraps by the length, 20, so 25 becomes 5 and -5 becomes 15. Reverse folds over twice
    // the length: 25 gives 40 - 25 = 15 and 45 gives 45 - 40 = 5. On the way back the facing turns
    // by 180 degrees. The corner at distance 10 takes the facing of the segment that starts there.
    const Case cases[] = {
        {0, EndOfPath::Stop, {0, 0, 0}, 90},       {5, EndOfPath::Stop, {5, 0, 0}, 90},
        {10, EndOfPath::Stop, {10, 0, 0}, 0},      {15, EndOfPath::Stop, {10, 0, 5}, 0},
        {20, EndOfPath::Stop, {10, 0, 10}, 0},     {25, EndOfPath::Stop, {10, 0, 10}, 0},
        {25, EndOfPath::Loop, {5, 0, 0}, 90},      {-5, EndOfPath::Loop, {10, 0, 5}, 0},
        {25, EndOfPath::Reverse, {10, 0, 5}, 180}, {-5, EndOfPath::Reverse, {5, 0, 0}, 270},
        {45, EndOfPath::Reverse, {5, 0, 0}, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "distance " << c.distance << " end " << static_cast<int>(c.end));
        EXPECT_TRUE(Near(path.GetPointAtDistance(c.distance, c.end), c.point, 1e-4f));
        Quaternion expected = Quaternion::Euler(0, c.yaw, 0);
        EXPECT_LT(Quaternion::Angle(path.GetRotationAtDistance(c.distance, c.end), expected),
                  0.01f);
    }
    EXPECT_FLOAT_EQ(path.GetTimeAtDistance(5, EndOfPath::Stop), 0.25f);
    EXPECT_FLOAT_EQ(path.GetTimeAtDistance(30, EndOfPath::Loop), 0.5f);
}

TEST(PathTest, UpVectorsLeanTheRotationAndClosedPathsWrap) {
    // Halfway along, the ups (0, 1, 0) and (1, 0, 0) blend to (0.5, 0.5, 0), which is then
    // normalized.
    Path banked({{0, 0, 0}, {0, 0, 10}}, {{0, 1, 0}, {1, 0, 0}});
    Quaternion q = banked.GetRotationAtDistance(5, EndOfPath::Stop);
    EXPECT_TRUE(Near(q * Vector3::forward(), {0, 0, 1}, 1e-4f));
    EXPECT_TRUE(Near(q * Vector3::up(), Vector3(1, 1, 0).normalized(), 1e-4f));

    Path square({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {0, 0, 4}}, {}, true);
    EXPECT_FLOAT_EQ(square.length(), 16);
    // Three sides take 12 units, so 14 lies 2 units along the closing side, and 17 wraps to 1.
    EXPECT_TRUE(Near(square.GetPointAtDistance(14), {0, 0, 2}, 1e-4f));
    EXPECT_TRUE(Near(square.GetPointAtDistance(17), {1, 0, 0}, 1e-4f));
}

TEST(PathTest, ClosestDistanceAlongThePath) {
    Path path({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    // The nearest point is (10, 0, 3): 10 units of the first leg plus 3 of the second. Positions
    // beyond either end clamp to that end.
    EXPECT_FLOAT_EQ(path.GetClosestDistanceAlongPath({12, 5, 3}), 13);
    EXPECT_FLOAT_EQ(path.GetClosestDistanceAlongPath({-4, 0, -1}), 0);
    EXPECT_FLOAT_EQ(path.GetClosestDistanceAlongPath({3, 0, 1}), 3);
    EXPECT_TRUE(Near(path.GetClosestPointOnPath({20, 0, 30}), {10, 0, 10}, 1e-4f));
    Path empty;
    EXPECT_EQ(empty.GetPointAtDistance(3), Vector3::zero());
    Path single({{1, 2, 3}});
    EXPECT_EQ(single.GetPointAtDistance(3), Vector3(1, 2, 3));
}

TEST(PathTest, AuthoredPathMovesWithItsObjectAndTellsOfChanges) {
    Engine engine;
    GameObject* go = GameObject::Create("track");
    auto* track = go->AddComponent<AuthoredPath>();
    int changes = 0;
    track->AddChangedListener([&] { ++changes; });
    track->SetPath(Path({{0, 0, 0}, {10, 0, 0}}));
    EXPECT_EQ(changes, 1);
    go->transform().SetPosition({100, 0, 0});
    go->transform().SetEulerAngles({0, 90, 0});  // local +x becomes world -z
    EXPECT_TRUE(Near(track->GetPointAtDistance(5, EndOfPath::Stop), {100, 0, -5}, 1e-4f));
    EXPECT_LT(Quaternion::Angle(track->GetRotationAtDistance(5, EndOfPath::Stop),
                                Quaternion::Euler(0, 180, 0)),
              0.01f);
    EXPECT_FLOAT_EQ(track->GetClosestDistanceAlongPath({99, 3, -7}), 7);
    go->transform().SetPosition({0, 0, 0});
    EXPECT_TRUE(Near(track->GetPointAtDistance(5, EndOfPath::Stop), {0, 0, -5}, 1e-4f));
    // Moving the object raised no change; SetPath and this call account for the two counted.
    track->NotifyChanged();
    EXPECT_EQ(changes, 2);
}
