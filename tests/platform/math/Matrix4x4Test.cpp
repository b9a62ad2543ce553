/*
 * Checks the 4x4 matrix: storage layout, composition, inversion, decomposition and the projection
 * and look-at builders. Vectors are columns multiplied on the right, so in a product the rightmost
 * matrix acts first. Most tests push known points through a matrix and compare positions, since
 * that shows wrong order or sign directly; whole matrices are compared with MatrixNear. Rotations
 * go through SameRotation.
 */
#include "platform/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "support/MathAsserts.h"

namespace platform {
namespace {

using mathtest::Near;
using mathtest::SameRotation;

::testing::AssertionResult MatrixNear(const Matrix4x4& a, const Matrix4x4& b, float tol = 1e-5f) {
    // The tolerance is absolute and applies to each element; the first one outside it ends the
    // comparison and is named in the message.
    for (int i = 0; i < 16; ++i) {
        if (std::fabs(a.m[i] - b.m[i]) > tol)
            return ::testing::AssertionFailure()
                   << "element " << i << ": " << a.m[i] << " vs " << b.m[i];
    }
    return ::testing::AssertionSuccess();
}

TEST(Matrix4x4Test, LayoutIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::Translate(Vector3(1, 2, 3));
    // Element (row, column) is stored at row + 4 * column, so the translation in column 3 occupies
    // 12 to 14, and (2, 3) is m[14].
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t(2, 3), 3.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
    EXPECT_EQ(t.GetPosition(), Vector3(1, 2, 3));
    Matrix4x4 m = Matrix4x4::identity();
    m.SetColumn(1, Vector4(5, 6, 7, 8));
    EXPECT_EQ(m(2, 1), 7.0f);
    // Element (2, 1), set through the column above, moves to (1, 2).
    EXPECT_EQ(m.transpose()(1, 2), 7.0f);
    EXPECT_TRUE(Matrix4x4::identity().isIdentity());
    EXPECT_EQ(Matrix4x4::zero().determinant(), 0.0f);
}

TEST(Matrix4x4Test, TrsTransformsPointsAndVectors) {
    const Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::AngleAxis(90, Vector3::up()),
                                       Vector3(2, 2, 2));
    // Scale, then rotate (forward -> right), then translate.
    EXPECT_TRUE(Near(m.MultiplyPoint(Vector3::forward()), Vector3(3, 2, 3)));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::forward()), Vector3(3, 2, 3)));
    // A direction ignores the translation, so the result is the point above minus (1, 2, 3).
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward()), Vector3(2, 0, 0)));
    EXPECT_TRUE(Near(m * Vector4(0, 0, 1, 1), Vector4(3, 2, 3, 1)));
    EXPECT_TRUE(MatrixNear(m, Matrix4x4::Translate(Vector3(1, 2, 3)) *
                                  Matrix4x4::Rotate(Quaternion::AngleAxis(90, Vector3::up())) *
                                  Matrix4x4::Scale(Vector3(2, 2, 2))));
}

TEST(Matrix4x4Test, ProductAppliesRightOperandFirst) {
    const Matrix4x4 t = Matrix4x4::Translate(Vector3(10, 0, 0));
    const Matrix4x4 s = Matrix4x4::Scale(Vector3(2, 2, 2));
    // Scaling first gives 1 * 2 + 10 = 12; translating first gives (1 + 10) * 2 = 22.
    EXPECT_TRUE(Near((t * s).MultiplyPoint(Vector3(1, 0, 0)), Vector3(12, 0, 0)));
    EXPECT_TRUE(Near((s * t).MultiplyPoint(Vector3(1, 0, 0)), Vector3(22, 0, 0)));
}

TEST(Matrix4x4Test, InverseRoundTrips) {
    // The cases mix uneven scale, a mirrored axis and both projections, so an inverse that only
    // transposes the rotation part would fail.
    const Matrix4x4 cases[] = {
        Matrix4x4::TRS(Vector3(1, -2, 3), Quaternion::Euler(30, 60, 90), Vector3(2, 3, 0.5f)),
        Matrix4x4::TRS(Vector3(-7, 0, 2), Quaternion::Euler(-10, 200, 45), Vector3(-1, 1, 1)),
        Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000),
        Matrix4x4::Ortho(-4, 4, -3, 3, 0.1f, 50),
    };
    for (const Matrix4x4& m : cases) {
        const Matrix4x4 inv = m.inverse();
        // Both orders are checked with a wider tolerance than the default, because inverting and
        // multiplying accumulate rounding error.
        EXPECT_TRUE(MatrixNear(m * inv, Matrix4x4::identity(), 1e-4f));
        EXPECT_TRUE(MatrixNear(inv * m, Matrix4x4::identity(), 1e-4f));
    }
    const Matrix4x4 m = cases[0];
    const Vector3 p(0.5f, 4, -2);
    EXPECT_TRUE(Near(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p, 1e-4f));
    // Rotation and translation leave the determinant alone, so it is the product of the scales, 3.
    EXPECT_NEAR(m.determinant(), 2.0f * 3.0f * 0.5f, 1e-4f);
    // Flattening one axis leaves nothing to invert; the result is the zero matrix rather than
    // infinities.
    EXPECT_EQ(Matrix4x4::Scale(Vector3(1, 0, 1)).inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4Test, ExtractsRotationAndScale) {
    const Quaternion rot = Quaternion::Euler(15, 250, -35);
    const Matrix4x4 m = Matrix4x4::TRS(Vector3(4, 5, 6), rot, Vector3(2, 0.5f, 3));
    EXPECT_TRUE(SameRotation(m.rotation(), rot, 1e-2f));
    EXPECT_TRUE(Near(m.lossyScale(), Vector3(2, 0.5f, 3), 1e-5f));
    EXPECT_EQ(m.GetPosition(), Vector3(4, 5, 6));
    const Matrix4x4 mirrored = Matrix4x4::TRS(Vector3::zero(), rot, Vector3(-2, 1, 1));
    // A matrix alone does not tell which axis was mirrored, since another axis with a different
    // rotation gives the same result. The flip is expected on x, which is why the original
    // rotation can be recovered below.
    EXPECT_TRUE(Near(mirrored.lossyScale(), Vector3(-2, 1, 1), 1e-5f));
    EXPECT_TRUE(SameRotation(mirrored.rotation(), rot, 1e-2f));
}

TEST(Matrix4x4Test, PerspectiveMapsToOpenGlClipSpace) {
    const Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 10);
    // tan(45) = 1: at depth 2 the view spans y in [-2, 2] and x in [-4, 4].
    const Vector3 ndc = p.MultiplyPoint(Vector3(1, 0.5f, -2));
    EXPECT_NEAR(ndc.x, 0.25f, 1e-5f);
    EXPECT_NEAR(ndc.y, 0.25f, 1e-5f);
    // z = (f + n) / (n - f) * -(-2) ... : 11/9 - 20/18 = ... worked: ((-11/9)(-2) - 20/9) / 2
    EXPECT_NEAR(ndc.z, (22.0f / 9.0f - 20.0f / 9.0f) / 2.0f, 1e-5f);
    // The near plane maps to -1 and the far plane to 1, as OpenGL expects.
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -1)).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint(Vector3(0, 0, -10)).z, 1.0f, 1e-5f);
    EXPECT_TRUE(Near(p.MultiplyPoint(Vector3(4, 2, -2)), Vector3(1, 1, 1.0f / 9.0f), 1e-5f));
    // This entry copies -z into w, which makes the later division by w shrink distant points.
    EXPECT_EQ(p(3, 2), -1.0f);
}

TEST(Matrix4x4Test, OrthoMapsTheBoxToTheUnitCube) {
    // Near and far are distances, so the box reaches from z = -1 to z = -11, and its middle at -6
    // maps to 0.
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -3, 3, 1, 11);
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(-4, -3, -1)), Vector3(-1, -1, -1)));
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(4, 3, -11)), Vector3(1, 1, 1)));
    EXPECT_TRUE(Near(o.MultiplyPoint(Vector3(0, 0, -6)), Vector3(0, 0, 0)));
}

TEST(Matrix4x4Test, LookAtPlacesAnObject) {
    // The target lies along +x, so the object's forward axis turns to world right. The matrix goes
    // from object to world, not the reverse as a view matrix would, so the local origin lands on
    // (1, 1, 1).
    const Matrix4x4 m = Matrix4x4::LookAt(Vector3(1, 1, 1), Vector3(5, 1, 1), Vector3::up());
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::forward()), Vector3::right()));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::up()), Vector3::up()));
    EXPECT_TRUE(Near(m.MultiplyPoint(Vector3::zero()), Vector3(1, 1, 1)));
}

}  // namespace
}  // namespace platform
