/*
 * Answers ray, contact, nearest-point and sweep queries on world-space boxes, spheres and
 * capsules. The public functions pick a helper by shape kind: box pairs are tested on separating
 * axes, while round shapes are reduced to a segment and a radius. Contact normals point from the
 * second shape towards the first. One-sided planes get their rules in RayBox, ShapeContact and
 * SweepShape, on top of the plain box tests. Nothing is kept between calls, and an output
 * parameter may be partly written on failure, so read it only after a true result.
 */
#include "platform/world/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Transform.h"

namespace platform {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

float Dot(const Vector3& a, const Vector3& b) {
    return Vector3::Dot(a, b);
}

// Coordinates of p along the shape's own axes, from its centre. Dot products suffice because the
// axes are unit length and at right angles; FromLocal is the inverse.
Vector3 ToLocal(const Shape& s, const Vector3& p) {
    Vector3 d = p - s.center;
    return {Dot(d, s.axis[0]), Dot(d, s.axis[1]), Dot(d, s.axis[2])};
}

Vector3 FromLocal(const Shape& s, const Vector3& l) {
    return s.center + s.axis[0] * l.x + s.axis[1] * l.y + s.axis[2] * l.z;
}

// Half the extent of the shape along a unit direction.
float Radius(const Shape& s, const Vector3& n) {
    if (s.kind == ShapeKind::Box)
        return std::abs(Dot(n, s.axis[0])) * s.half.x + std::abs(Dot(n, s.axis[1])) * s.half.y +
               std::abs(Dot(n, s.axis[2])) * s.half.z;
    // Half the segment's reach along n plus the radius, which is the same in every direction.
    return std::abs(Dot(s.b - s.a, n)) * 0.5f + s.radius;
}

// A point inside the box comes back unchanged, apart from rounding; RoundBox relies on this to
// tell that a core is inside.
Vector3 ClosestOnBox(const Shape& box, const Vector3& p) {
    Vector3 l = ToLocal(box, p);
    l.x = std::clamp(l.x, -box.half.x, box.half.x);
    l.y = std::clamp(l.y, -box.half.y, box.half.y);
    l.z = std::clamp(l.z, -box.half.z, box.half.z);
    return FromLocal(box, l);
}

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    // A sphere's segment has no length, so return before the division by len2.
    if (len2 < 1e-12f) return a;
    float t = std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// Closest points of segments p1..q1 and p2..q2.
void ClosestSegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2,
                           const Vector3& q2, Vector3& c1, Vector3& c2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = d1.sqrMagnitude(), e = d2.sqrMagnitude(), f = Dot(d2, r);
    float s = 0, t = 0;
    constexpr float eps = 1e-12f;
    if (a <= eps && e <= eps) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a <= eps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        float c = Dot(d1, r);
        if (e <= eps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            float b = Dot(d1, d2);
            float denom = a * e - b * b;
            // Solves for s on the endless lines. A denom near zero means parallel segments, where
            // s starts from 0 and the clamping of t below settles the pair.
            s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // When t leaves its segment it is pinned to that end and s is solved again, because
            // the earlier s was the best match for a different t.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

bool RayBox(const Shape& s, const Ray& ray, float maxDistance, ShapeHit& hit) {
    Vector3 o = ToLocal(s, ray.origin);
    Vector3 d{Dot(ray.direction, s.axis[0]), Dot(ray.direction, s.axis[1]),
              Dot(ray.direction, s.axis[2])};
    // A plane is hit only by rays that start strictly above it along its up axis.
    if (s.oneSided && o.y <= 0) return false;
    if (std::abs(o.x) <= s.half.x && std::abs(o.y) <= s.half.y && std::abs(o.z) <= s.half.z)
        return false;
    // Slab test: tmin is the latest entry and tmax the earliest exit over the three axes. With
    // half.x = 1, a ray from x = -3 along +x enters at (-1 + 3) / 1 = 2 and leaves at 4.
    float tmin = -kInf, tmax = kInf;
    int enter = -1;
    float sign = 1;
    for (int i = 0; i < 3; ++i) {
        float oi = o[i], di = d[i], hi = s.half[i];
        // A ray parallel to this pair of faces either stays between them, and the axis sets no
        // limit, or misses the box. Skipping it also avoids dividing by zero.
        if (std::abs(di) < 1e-12f) {
            if (std::abs(oi) > hi) return false;
            continue;
        }
        float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
        float tn = std::min(t1, t2), tf = std::max(t1, t2);
        if (tn > tmin) {
            tmin = tn;
            enter = i;
            // The ray enters through the face turned against its direction, so moving along +axis
            // gives a normal along -axis.
            sign = di > 0 ? -1.0f : 1.0f;
        }
        tmax = std::min(tmax, tf);
        if (tmin > tmax) return false;
    }
    // A negative tmin means the box lies behind the origin, as starts inside it were turned away
    // above.
    if (enter < 0 || tmin < 0 || tmin > maxDistance) return false;
    hit.distance = tmin;
    hit.point = ray.GetPoint(tmin);
    hit.normal = s.axis[enter] * sign;
    return true;
}

// Entry distance of a ray into a sphere whose centre is outside; -1 on a miss.
float RaySphereEntry(const Vector3& origin, const Vector3& dir, const Vector3& c, float r) {
    Vector3 oc = origin - c;
    float b = Dot(oc, dir);
    float k = oc.sqrMagnitude() - r * r;
    // Quadratic for a direction of unit length, taking the nearer root. From z = -3 along +z to a
    // unit sphere at the origin: b = -3, k = 8, disc = 1, so t = 3 - 1 = 2.
    float disc = b * b - k;
    if (disc < 0) return -1;
    float t = -b - std::sqrt(disc);
    return t >= 0 ? t : -1;
}

bool RayRound(const Shape& s, const Ray& ray, float maxDistance, ShapeHit& hit) {
    const Vector3& ro = ray.origin;
    const Vector3& rd = ray.direction;
    Vector3 q = ClosestOnSegment(s.a, s.b, ro);
    // An origin within the radius of the segment is inside the shape, which counts as no hit.
    if ((ro - q).sqrMagnitude() <= s.radius * s.radius) return false;
    float best = -1;
    // Keeps the smallest entry that is not behind the origin; -1 stands for none yet.
    auto take = [&](float t) {
        if (t >= 0 && (best < 0 || t < best)) best = t;
    };
    Vector3 ba = s.b - s.a;
    float baba = Dot(ba, ba);
    if (baba > 1e-12f) {
        Vector3 oa = ro - s.a;
        float bard = Dot(ba, rd), baoa = Dot(ba, oa), rdoa = Dot(rd, oa), oaoa = Dot(oa, oa);
        // Quadratic for the endless cylinder around the segment, multiplied through by baba to
        // save normalising the axis. A ray along the axis makes qa vanish and is left to the end
        // spheres.
        float qa = baba - bard * bard;
        float qb = baba * rdoa - baoa * bard;
        float qc = baba * oaoa - baoa * baoa - s.radius * s.radius * baba;
        float h = qb * qb - qa * qc;
        if (qa > 1e-12f && h >= 0) {
            float t = (-qb - std::sqrt(h)) / qa;
            // Position along the axis, also scaled by baba: the cylinder hit counts only strictly
            // between the ends, and beyond them the end spheres decide.
            float y = baoa + t * bard;
            if (y > 0 && y < baba) take(t);
        }
        take(RaySphereEntry(ro, rd, s.b, s.radius));
    }
    take(RaySphereEntry(ro, rd, s.a, s.radius));
    if (best < 0 || best > maxDistance) return false;
    hit.distance = best;
    hit.point = ray.GetPoint(best);
    Vector3 axisPoint = ClosestOnSegment(s.a, s.b, hit.point);
    hit.normal = (hit.point - axisPoint).normalized();
    return true;
}

// Separating axis test: two boxes are apart if their projections leave a gap on a face normal of
// either or on a cross product of their edges. Otherwise the axis of least overlap gives the
// contact.
bool BoxBox(const Shape& A, const Shape& B, Contact& out) {
    Vector3 t = B.center - A.center;
    float bestScore = kInf;
    bool separated = false;
    auto test = [&](Vector3 L, bool face) {
        float len2 = L.sqrMagnitude();
        // The cross product of near-parallel edges has no usable direction, and the face axes
        // already cover that case.
        if (len2 < 1e-10f) return;
        L = L / std::sqrt(len2);
        float s = Dot(t, L);
        float overlap = Radius(A, L) + Radius(B, L) - std::abs(s);
        if (overlap < 0) {
            separated = true;
            return;
        }
        // Edge axes must be clearly better to win over face axes.
        float score = face ? overlap : overlap * 1.05f + 1e-5f;
        // For example, an edge overlap of 0.10 scores 0.10501 and loses to a face overlap of
        // 0.102. The depth stored is the true overlap, not the score.
        if (score < bestScore) {
            bestScore = score;
            out.depth = overlap;
            // t runs from A to B, so the sign is chosen to push A away from B.
            out.normal = s > 0 ? -L : L;
        }
    };
    for (int i = 0; i < 3 && !separated; ++i) test(A.axis[i], true);
    for (int i = 0; i < 3 && !separated; ++i) test(B.axis[i], true);
    for (int i = 0; i < 3 && !separated; ++i)
        for (int j = 0; j < 3 && !separated; ++j) test(Vector3::Cross(A.axis[i], B.axis[j]), false);
    return !separated && bestScore < kInf;
}

// A sphere or capsule `r` against a box.
bool RoundBox(const Shape& r, const Shape& box, Contact& out) {
    Vector3 p = r.a;
    // For a capsule, first find the point of its segment nearest the box; a sphere has just the
    // one point.
    if ((r.b - r.a).sqrMagnitude() > 1e-12f) {
        auto dist2 = [&](float t) {
            Vector3 x = Vector3::LerpUnclamped(r.a, r.b, t);
            return (x - ClosestOnBox(box, x)).sqrMagnitude();
        };
        float lo = 0, hi = 1;
        // Ternary search, which works because the distance to a convex box has no separate local
        // minima along a segment. Each pass keeps two thirds of the range, so 40 passes leave
        // about 1e-7 of it.
        for (int i = 0; i < 40; ++i) {
            float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
            if (dist2(m1) <= dist2(m2))
                hi = m2;
            else
                lo = m1;
        }
        p = Vector3::LerpUnclamped(r.a, r.b, (lo + hi) * 0.5f);
    }
    Vector3 q = ClosestOnBox(box, p);
    Vector3 d = p - q;
    float dist = d.magnitude();
    if (dist > r.radius) return false;
    if (dist > 1e-6f) {
        out.normal = d / dist;
        out.depth = r.radius - dist;
        return true;
    }
    // The core is inside the box: leave through the nearest face.
    Vector3 l = ToLocal(box, p);
    int best = 0;
    float bestGap = kInf;
    for (int i = 0; i < 3; ++i) {
        // With half (1, 2, 3) and l = (0.8, 0, 0) the gaps are 0.2, 2 and 3, so the way out is
        // along +x with a depth of radius + 0.2.
        float gap = box.half[i] - std::abs(l[i]);
        if (gap < bestGap) {
            bestGap = gap;
            best = i;
        }
    }
    out.normal = box.axis[best] * (l[best] >= 0 ? 1.0f : -1.0f);
    out.depth = r.radius + bestGap;
    return true;
}

bool RoundRound(const Shape& x, const Shape& y, Contact& out) {
    Vector3 c1, c2;
    ClosestSegmentSegment(x.a, x.b, y.a, y.b, c1, c2);
    Vector3 d = c1 - c2;
    float dist = d.magnitude();
    float r = x.radius + y.radius;
    if (dist > r) return false;
    // When the cores meet there is no direction between them, so up is used to keep the normal
    // valid.
    out.normal = dist > 1e-6f ? d / dist : Vector3::up();
    out.depth = r - dist;
    return true;
}

bool GenericContact(const Shape& a, const Shape& b, Contact& c) {
    bool aBox = a.kind == ShapeKind::Box, bBox = b.kind == ShapeKind::Box;
    if (aBox && bBox) return BoxBox(a, b, c);
    if (!aBox && bBox) return RoundBox(a, b, c);
    if (aBox && !bBox) {
        if (!RoundBox(b, a, c)) return false;
        // RoundBox pushes the round shape out of the box, while here the box is the first shape,
        // so the normal is turned round.
        c.normal = -c.normal;
        return true;
    }
    return RoundRound(a, b, c);
}

}  // namespace

Pose WorldPose(const Transform& transform) {
    Pose p{transform.localPosition(), transform.localRotation(), transform.localScale()};
    // Climbs to the root, applying each parent's scale, then its rotation, then its position. An
    // unrotated parent at x = 10 with scale 2 puts a child at local x = 1 at 10 + 2 * 1 = 12.
    for (const Transform* t = transform.parent(); t; t = t->parent()) {
        Quaternion r = t->localRotation();
        Vector3 s = t->localScale();
        p.position = t->localPosition() + r * Vector3::Scale(s, p.position);
        p.rotation = r * p.rotation;
        p.scale = Vector3::Scale(s, p.scale);
    }
    return p;
}

Bounds Shape::Aabb() const {
    Bounds out;
    if (kind == ShapeKind::Box) {
        Vector3 e;
        // Sums what each box axis adds to world axis j. A box with halves of 1 turned 45 degrees
        // about z reaches 0.707 + 0.707 = 1.414 along x.
        for (int j = 0; j < 3; ++j)
            e[j] = std::abs(axis[0][j]) * half.x + std::abs(axis[1][j]) * half.y +
                   std::abs(axis[2][j]) * half.z;
        out.center = center;
        out.extents = e;
        return out;
    }
    Vector3 r{radius, radius, radius};
    out.SetMinMax(Vector3::Min(a, b) - r, Vector3::Max(a, b) + r);
    return out;
}

Shape Shape::Moved(const Vector3& delta) const {
    Shape s = *this;
    s.center += delta;
    s.a += delta;
    s.b += delta;
    return s;
}

// The box's y axis follows the segment. A sphere has no segment direction and keeps the default
// world axes, giving a cube.
Shape Shape::Hull() const {
    if (kind == ShapeKind::Box) return *this;
    Shape h;
    h.kind = ShapeKind::Box;
    h.center = (a + b) * 0.5f;
    Vector3 ab = b - a;
    float len = ab.magnitude();
    if (len > 1e-6f) {
        Vector3 up = ab / len;
        // The helper must not be near parallel to the segment, or the cross product would vanish;
        // an upright capsule therefore uses right instead of up.
        Vector3 side = std::abs(up.y) < 0.9f ? Vector3::up() : Vector3::right();
        Vector3 x = Vector3::Cross(side, up).normalized();
        h.axis[0] = x;
        h.axis[1] = up;
        h.axis[2] = Vector3::Cross(x, up);
    }
    // The round caps reach one radius beyond each end: a segment of length 2 with radius 0.5 gives
    // a half height of 1.5.
    h.half = {radius, len * 0.5f + radius, radius};
    return h;
}

bool RaycastShape(const Shape& shape, const Ray& ray, float maxDistance, ShapeHit& hit) {
    if (ray.direction.sqrMagnitude() < 1e-12f) return false;
    if (shape.kind == ShapeKind::Box) return RayBox(shape, ray, maxDistance, hit);
    return RayRound(shape, ray, maxDistance, hit);
}

bool ShapeContact(const Shape& a, const Shape& b, Contact& contact) {
    if (!GenericContact(a, b, contact)) return false;
    // A one-sided plane pushes only towards its up side, and only what stands on that side.
    if (b.oneSided) {
        Vector3 up = b.axis[1];
        float dist = Dot(a.center - b.center, up);
        if (dist < 0) return false;
        // The generic result may point sideways or down, so normal and depth are worked out again
        // along up. A shape whose centre is 0.3 above the plane and reaches 0.5 down gets a depth
        // of 0.2.
        contact.normal = up;
        contact.depth = Radius(a, up) - dist;
        return contact.depth > 0;
    }
    if (a.oneSided) {
        Vector3 up = a.axis[1];
        float dist = Dot(b.center - a.center, up);
        if (dist < 0) return false;
        contact.normal = -up;
        contact.depth = Radius(b, up) - dist;
        return contact.depth > 0;
    }
    return true;
}

// Unlike ShapeContact, this ignores oneSided: a plane overlaps from either side.
bool ShapesOverlap(const Shape& a, const Shape& b) {
    Contact ignored;
    return GenericContact(a, b, ignored);
}

Vector3 ClosestPointOnShape(const Shape& shape, const Vector3& point) {
    if (shape.kind == ShapeKind::Box) return ClosestOnBox(shape, point);
    Vector3 q = ClosestOnSegment(shape.a, shape.b, point);
    Vector3 d = point - q;
    float dist = d.magnitude();
    if (dist <= shape.radius) return point;
    return q + d * (shape.radius / dist);
}

// Separating axis test over time: on each axis the moving hull overlaps the still one during an
// interval, and they touch once all the intervals have begun, provided none has ended.
bool SweepShape(const Shape& a, const Vector3& delta, const Shape& b, Sweep& sweep) {
    // A shape whose centre is below a one-sided plane passes through it.
    if (b.oneSided && Dot(a.center - b.center, b.axis[1]) < 0) return false;
    const Shape A = a.Hull();
    const Shape B = b.Hull();
    Vector3 t = B.center - A.center;
    float tEnter = -kInf, tExit = kInf;
    Vector3 enterNormal = Vector3::up();
    bool never = false;
    auto axis = [&](Vector3 L) {
        float len2 = L.sqrMagnitude();
        if (len2 < 1e-10f) return;
        L = L / std::sqrt(len2);
        float R = Radius(A, L) + Radius(B, L);
        float s = Dot(t, L);
        float u = Dot(delta, L);
        // No movement along this axis, so a gap here lasts for the whole move.
        if (std::abs(u) < 1e-12f) {
            if (std::abs(s) > R) never = true;
            return;
        }
        // The projections touch when the centre distance shrinks to R. With s = 5, R = 2 and u =
        // 10 they overlap from 0.3 to 0.7 of the move.
        float t0 = (s - R) / u, t1 = (s + R) / u;
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > tEnter) {
            tEnter = t0;
            enterNormal = u > 0 ? -L : L;
        }
        tExit = std::min(tExit, t1);
        if (tEnter > tExit) never = true;
    };
    for (int i = 0; i < 3 && !never; ++i) axis(A.axis[i]);
    for (int i = 0; i < 3 && !never; ++i) axis(B.axis[i]);
    for (int i = 0; i < 3 && !never; ++i)
        for (int j = 0; j < 3 && !never; ++j) axis(Vector3::Cross(A.axis[i], B.axis[j]));
    // The overlap ended before the move began, or would begin only after its end.
    if (never || tExit < 0 || tEnter > 1) return false;
    if (tEnter <= 0) {
        // Overlapping at the start: report the way out from the exact shapes.
        Contact c;
        // The hulls are larger than round shapes, so hulls that overlap while the exact shapes do
        // not give no hit.
        if (!ShapeContact(a, b, c)) return false;
        sweep.toi = 0;
        sweep.normal = c.normal;
        sweep.initial = true;
        return true;
    }
    sweep.toi = tEnter;
    sweep.normal = b.oneSided ? b.axis[1] : enterNormal;
    sweep.initial = false;
    return true;
}

}  // namespace platform
