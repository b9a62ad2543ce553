/*
 * Checks the geometry of rectangles, rays and axis-aligned boxes with small numbers that can be
 * followed by hand. The edge rules differ between the types: a Rect excludes its maximum edges and
 * needs shared area to overlap, whereas a Bounds includes its faces and counts touching as
 * intersecting. The ray cases also fix what the distance means for a hit, for a miss and for a
 * start inside the box.
 */
#include <gtest/gtest.h>

#include "support/MathAsserts.h"
#include "platform/math/Bounds.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"

namespace platform {
namespace {

using mathtest::Near;

TEST(RectTest, ContainsIncludesMinEdgesExcludesMaxEdges) {
    // The range is half-open on both axes, 0 <= x < 10 and 0 <= y < 5, so a point on the edge
    // between two adjoining rects belongs to just one of them.
    const Rect r(0, 0, 10, 5);
    const struct {
        Vector2 p;
        bool inside;
    } cases[] = {{{0, 0}, true},        {{9.999f, 4.999f}, true}, {{10, 0}, false},
                 {{0, 5}, false},       {{10, 5}, false},         {{-0.001f, 2}, false},
                 {{5, -0.001f}, false}, {{5, 2.5f}, true}};
    for (const auto& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p;
}

TEST(RectTest, EdgesAndSetters) {
    Rect r = Rect::MinMaxRect(1, 2, 5, 8);
    // The constructor takes a size where MinMaxRect takes corners: 5 - 1 = 4 and 8 - 2 = 6.
    EXPECT_EQ(r, Rect(1, 2, 4, 6));
    EXPECT_EQ(r.xMax(), 5.0f);
    EXPECT_EQ(r.yMax(), 8.0f);
    EXPECT_EQ(r.center(), Vector2(3, 5));
    EXPECT_EQ(r.position(), Vector2(1, 2));
    EXPECT_EQ(r.size(), Vector2(4, 6));
    r.SetXMin(0);  // the opposite edge stays put
    EXPECT_EQ(r, Rect(0, 2, 5, 6));
    // The bottom edge stays at 2, so the height becomes 10 - 2 = 8.
    r.SetYMax(10);
    EXPECT_EQ(r, Rect(0, 2, 5, 8));
    // Moving the centre keeps the size: the corner lands at 0 - 5 / 2 = -2.5 and 0 - 8 / 2 = -4.
    r.SetCenter(Vector2(0, 0));
    EXPECT_EQ(r, Rect(-2.5f, -4, 5, 8));
    EXPECT_NE(r, Rect(-2.5f, -4, 5, 8.5f));
}

TEST(RectTest, OverlapsNeedsSharedArea) {
    const Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.Overlaps(Rect(5, 5, 10, 10)));
    EXPECT_TRUE(r.Overlaps(Rect(2, 2, 1, 1)));
    EXPECT_FALSE(r.Overlaps(Rect(10, 0, 5, 5)));  // touching edge
    // This one touches from below, as its top is at -5 + 5 = 0.
    EXPECT_FALSE(r.Overlaps(Rect(0, -5, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(20, 20, 1, 1)));
}

TEST(RayTest, DirectionIsNormalised) {
    const Ray ray(Vector3(1, 0, 0), Vector3(0, 0, 5));
    EXPECT_EQ(ray.direction, Vector3::forward());
    // A unit direction makes the argument a distance in world units. With the raw (0, 0, 5) the
    // point would be at z = 10.
    EXPECT_EQ(ray.GetPoint(2.0f), Vector3(1, 0, 2));
}

TEST(BoundsTest, ShapeAccessors) {
    // The second argument is the full size; the box stores half of it as extents.
    Bounds b(Vector3(1, 2, 3), Vector3(2, 4, 6));
    EXPECT_EQ(b.extents, Vector3(1, 2, 3));
    EXPECT_EQ(b.min(), Vector3(0, 0, 0));
    EXPECT_EQ(b.max(), Vector3(2, 4, 6));
    EXPECT_EQ(b.size(), Vector3(2, 4, 6));
    b.SetMinMax(Vector3(-1, -1, -1), Vector3(3, 1, 1));
    EXPECT_EQ(b.center, Vector3(1, 0, 0));
    EXPECT_EQ(b.extents, Vector3(2, 1, 1));
    // The amount is added to the whole size, not to each side: (4, 2, 2) becomes (6, 4, 4), and
    // each face moves out by 1.
    b.Expand(2.0f);
    EXPECT_EQ(b.size(), Vector3(6, 4, 4));
}

TEST(BoundsTest, ContainsEncapsulateAndClosestPoint) {
    Bounds b(Vector3::zero(), Vector3(2, 2, 2));
    EXPECT_TRUE(b.Contains(Vector3(1, 1, 1)));  // faces are inside
    EXPECT_FALSE(b.Contains(Vector3(1.001f, 0, 0)));
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_EQ(b.min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.max(), Vector3(3, 1, 1));
    // This box spans y from 4.5 to 5.5 and lies inside the old one on the other axes, so only the
    // top grows.
    b.Encapsulate(Bounds(Vector3(0, 5, 0), Vector3(1, 1, 1)));
    EXPECT_EQ(b.max(), Vector3(3, 5.5f, 1));
    EXPECT_EQ(b.ClosestPoint(Vector3(10, 0, 0)), Vector3(3, 0, 0));
    EXPECT_EQ(b.ClosestPoint(Vector3(0, 0, 0)), Vector3(0, 0, 0));
    // The nearest point is (3, 0, 1), which leaves offsets of 3 in x and 5 - 1 = 4 in z.
    EXPECT_FLOAT_EQ(b.SqrDistance(Vector3(6, 0, 5)), 9.0f + 16.0f);
    EXPECT_EQ(b.SqrDistance(Vector3(1, 1, 0)), 0.0f);
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(4, 0, 0), Vector3(2, 2, 2))));  // touching
    // The other box starts at x = 4.5 - 1 = 3.5, past this one's face at 3.
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(4.5f, 0, 0), Vector3(2, 2, 2))));
}

TEST(BoundsTest, IntersectRayHitsAndMisses) {
    const Bounds box(Vector3::zero(), Vector3(2, 2, 2));
    // The box spans -1 to 1 on each axis. The diagonal ray travels from (-3, -3, -3) to the corner
    // (-1, -1, -1), a distance of 2 * sqrt(3), measured along the normalised direction. A start
    // inside counts as a hit with a negative distance, so a hit alone does not mean that the entry
    // lies ahead.
    const struct {
        Vector3 origin, direction;
        bool hit;
        float distance;
    } cases[] = {
        {{0, 0, -5}, {0, 0, 1}, true, 4.0f},        // head-on
        {{-5, 0.5f, 0.5f}, {1, 0, 0}, true, 4.0f},  // parallel to two slabs, inside them
        {{-5, 2, 0}, {1, 0, 0}, false, 0.0f},       // parallel, outside a slab
        {{0, 0, -5}, {0, 0, -1}, false, 0.0f},      // pointing away
        {{-3, -3, -3}, {1, 1, 1}, true, 2.0f * 1.7320508f},
        {{-3, 0, -5}, {0, 0, 1}, false, 0.0f},  // passes beside
        {{0, 0, 0}, {1, 0, 0}, true, -1.0f},    // starts inside: entry is behind
        {{1, 0, -5}, {0, 0, 1}, true, 4.0f},    // grazes a face
    };
    for (const auto& c : cases) {
        // The starting value matches no expected distance, so a miss has to write 0 and may not
        // leave the output untouched.
        float distance = 123.0f;
        EXPECT_EQ(box.IntersectRay(Ray(c.origin, c.direction), distance), c.hit)
            << c.origin << " " << c.direction;
        EXPECT_NEAR(distance, c.distance, 1e-4f) << c.origin << " " << c.direction;
    }
}

}  // namespace
}  // namespace platform
