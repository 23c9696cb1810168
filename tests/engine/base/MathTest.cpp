/*
 * Pins the numeric conventions that callers of the math types depend on: rounding, wrapping,
 * clamping, axis directions, rotation order and degenerate input. Results that gather error
 * through rotations and matrix products mostly go through the two ExpectNear overloads, while
 * other checks use the types' own equality or gtest's float comparison. The matrix tests build on
 * the quaternions tested before them, so a sign error in a rotation shows up in both places.
 */
#include <gtest/gtest.h>

#include "engine/base/Math.h"

using namespace engine;

namespace {

// The tolerance is absolute, not relative. Each component has its own EXPECT, so one wrong axis
// does not hide the others.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectNear(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance = 1e-4f) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(actual(row, column), expected(row, column), tolerance) << row << "," << column;
        }
    }
}

}  // namespace

TEST(Mathf, IntegerHelpersUseBits) {
    EXPECT_EQ(Log2Floor(1), 0);
    EXPECT_EQ(Log2Floor(2), 1);
    EXPECT_EQ(Log2Floor(1023), 9);
    EXPECT_EQ(Log2Floor(1024), 10);
    EXPECT_EQ(Log2Floor(0xFFFFFFFFu), 31);
    // Zero has no highest set bit, so it gets -1, which cannot be mistaken for a bit index.
    EXPECT_EQ(Log2Floor(0), -1);
    EXPECT_TRUE(IsPowerOfTwo(1u));
    EXPECT_TRUE(IsPowerOfTwo(0x80000000u));
    // Zero needs its own exclusion, because the usual test x & (x - 1) == 0 would accept it.
    EXPECT_FALSE(IsPowerOfTwo(0u));
    EXPECT_FALSE(IsPowerOfTwo(6u));
    EXPECT_EQ(Mathf::NextPowerOfTwo(129), 256);
    // 100 lies 36 above 64 and 28 below 128, so it goes up; 90 lies 26 above 64 and 38 below 128,
    // so it goes down.
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(100), 128);
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(90), 64);
}

TEST(Mathf, RoundingGoesToEvenAndFloorCeilGoOutward) {
    struct Case {
        float value;
        int round, floor, ceil;
    };
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2. The negative values tell floor
    // from truncation: -0.5 floors to -1.
    for (Case c : {Case{0.5f, 0, 0, 1}, Case{1.5f, 2, 1, 2}, Case{2.5f, 2, 2, 3}, Case{-0.5f, 0, -1, 0},
                   Case{-1.5f, -2, -2, -1}, Case{-2.7f, -3, -3, -2}}) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.round) << c.value;
        EXPECT_EQ(Mathf::FloorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(Mathf::CeilToInt(c.value), c.ceil) << c.value;
    }
}

TEST(Mathf, InterpolationClampsAndWraps) {
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp01(-2.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 2.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 12.5f), 0.25f);
    // Equal ends would divide by zero; the answer is 0 wherever the value lies.
    EXPECT_EQ(Mathf::InverseLerp(5, 5, 7), 0.0f);
    // Unlike fmod, which would give -1 here, the result stays non-negative: -1 + 3 = 2.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.5f, 3.0f), 1.5f);
    // The period is twice the length, so 3.5 is on the way back: 4 - 3.5 = 0.5.
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.5f, 2.0f), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::PingPong(1.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    // Only 1 is left and the step is 3, so it lands on the target instead of passing it.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    // The shortest signed turn: 10 - 350 = -340, and adding 360 gives 20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    // 540 is one full turn plus 180, and a half turn is reported as +180, not -180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 540), 180);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    // The tolerance grows with the operands: a gap of 0.5 passes at a million, yet 1e-5 against
    // zero fails.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-5f));
    EXPECT_NEAR(90 * Mathf::Deg2Rad, Mathf::PI / 2, 1e-6);
}

TEST(Vectors, ArithmeticAndHelpers) {
    Vector2 a(3, 4);
    EXPECT_FLOAT_EQ(a.Magnitude(), 5);
    EXPECT_EQ(a.Normalized(), Vector2(0.6f, 0.8f));
    // Too short to have a reliable direction, so the result is zero and not a unit vector.
    EXPECT_EQ(Vector2(1e-7f, 0).Normalized(), Vector2::Zero());
    EXPECT_FLOAT_EQ(Vector2::Distance(Vector2::Zero(), a), 5);
    EXPECT_EQ(Vector2::Lerp(Vector2::Zero(), a, 0.5f), Vector2(1.5f, 2));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::Zero(), a, 1), Vector2(0.6f, 0.8f));
    EXPECT_EQ(Vector2::MoveTowards(Vector2::Zero(), a, 10), a);
    // Counterclockwise is positive, so swapping the arguments flips the sign.
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90);

    // The 2D and 3D vectors convert implicitly both ways: z is filled with 0 here and dropped
    // below.
    Vector3 b = Vector2(1, 2);
    EXPECT_EQ(b, Vector3(1, 2, 0));
    Vector2 flattened = Vector3(5, 6, 7);
    EXPECT_EQ(flattened, Vector2(5, 6));
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::Right(), Vector3::Forward()), 90);
    EXPECT_EQ(Vector3::Project(Vector3(2, 3, 4), Vector3::Up()), Vector3(0, 3, 0));
    // v - 2(v·n)n with v·n = -1 adds two units of up, which turns y from -1 to 1.
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::Up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0, 10), 2), Vector3(0, 0, 2));
    // Equality tolerates float noise but not real differences.
    EXPECT_EQ(Vector3(1, 1, 1), Vector3(1 + 1e-7f, 1, 1));
    EXPECT_NE(Vector3(1, 1, 1), Vector3(1.001f, 1, 1));
}

TEST(Colors, ConvertBetweenFloatAndBytes) {
    // Channels are clamped to 0..1, scaled by 255 and rounded: 0.5 gives 127.5 and so 128, and 2
    // gives 255.
    EXPECT_EQ(Color32(Color(1, 0.5f, 0, 2)), Color32(255, 128, 0, 255));
    // These two values straddle the rounding step: 0.00196 * 255 is just under 0.5 and gives 0,
    // 0.002 * 255 is 0.51 and gives 1.
    EXPECT_EQ(Color32(Color(-1, 0.00196f, 0.002f, 0)), Color32(0, 0, 1, 0));
    Color back = Color32(51, 102, 153, 255);
    EXPECT_FLOAT_EQ(back.r, 0.2f);
    EXPECT_FLOAT_EQ(back.b, 0.6f);
    Color mid = Color::Lerp(Color::Black(), Color::White(), 0.5f);
    EXPECT_EQ(mid, Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 3), Color::White());

    EXPECT_EQ(Color32(*Color::ParseHtmlString("#FF8000")), Color32(255, 128, 0, 255));
    // The short form doubles each digit: f80c reads as FF 88 00 CC.
    EXPECT_EQ(Color32(*Color::ParseHtmlString("#f80c")), Color32(255, 136, 0, 204));
    EXPECT_EQ(Color32(*Color::ParseHtmlString("Red")), Color32(255, 0, 0, 255));
    // Hex needs the leading hash and a supported digit count, and a colour name must match as a
    // whole, so a longer word that starts with one fails.
    for (const char* bad : {"", "#", "#12345", "FF8000", "#GG0000", "reddish"}) {
        EXPECT_FALSE(Color::ParseHtmlString(bad).has_value()) << bad;
    }
    EXPECT_EQ(Color(1, 0.5f, 0, 1).ToHtmlStringRGBA(), "FF8000FF");
}

TEST(Rects, EdgesContainmentAndOverlap) {
    Rect r(10, 20, 30, 40);
    EXPECT_EQ(r.XMax(), 40);
    EXPECT_EQ(r.YMax(), 60);
    EXPECT_EQ(r.Center(), Vector2(25, 40));
    EXPECT_TRUE(r.Contains({10, 20}));
    EXPECT_FALSE(r.Contains({40, 30}));  // the far edge belongs to the neighbour
    EXPECT_FALSE(r.Contains({9.9f, 30}));
    EXPECT_TRUE(r.Overlaps(Rect(39, 59, 5, 5)));
    EXPECT_FALSE(r.Overlaps(Rect(40, 20, 5, 5)));  // touching is not overlapping
    // A negative size is legal. The edges are sorted on reading, so x 40 with width -30 spans 10
    // to 40.
    Rect flipped(40, 60, -30, -40);
    EXPECT_EQ(flipped.XMin(), 10);
    EXPECT_TRUE(flipped.Contains({15, 25}));
    // Moves only the left edge: the right one stays at 40, so the width grows from 30 to 40.
    r.SetXMin(0);
    EXPECT_EQ(r, Rect(0, 20, 40, 40));
}

TEST(Quaternions, EulerOrderIsZThenXThenY) {
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    // Z first, then X, then Y: right -> up (z) -> forward (x) -> right (y).
    Quaternion combined = Quaternion::Euler(90, 90, 90);
    ExpectNear(combined * Vector3::Right(), Vector3::Right());
    // A product applies its rightmost factor first, so the Z turn stands last.
    Quaternion manual = Quaternion::AngleAxis(90, Vector3::Up()) * Quaternion::AngleAxis(90, Vector3::Right()) *
                        Quaternion::AngleAxis(90, Vector3::Forward());
    EXPECT_EQ(combined, manual);
}

TEST(Quaternions, EulerAnglesRoundTrip) {
    for (Vector3 angles :
         {Vector3(10, 20, 30), Vector3(0, 0, 0), Vector3(350, 5, 180), Vector3(80, 270, 45), Vector3(0, 0, 270)}) {
        Quaternion q = Quaternion::Euler(angles);
        // The inputs keep X clear of 90 and 270, where the angles are not unique, so they can be
        // compared directly, with a looser tolerance.
        ExpectNear(q.EulerAngles(), angles, 1e-2f);
        EXPECT_EQ(Quaternion::Euler(q.EulerAngles()), q);
    }
    // Negative input comes back in [0, 360).
    ExpectNear(Quaternion::Euler(0, -90, 0).EulerAngles(), Vector3(0, 270, 0), 1e-2f);
    // Straight up: the rotation survives even though the angles are not unique.
    Quaternion up = Quaternion::Euler(90, 30, 20);
    // With X at 90 the Y and Z turns share one axis and only their combination can be recovered,
    // so rotations are compared, not angles.
    EXPECT_EQ(Quaternion::Euler(up.EulerAngles()), up);
}

TEST(Quaternions, InverseAngleAndSlerp) {
    Quaternion q = Quaternion::Euler(30, 40, 50);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::Identity());
    ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90, 1e-3);
    Quaternion half = Quaternion::Slerp(Quaternion::Identity(), Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_EQ(half, Quaternion::Euler(0, 45, 0));
    ExpectNear(Quaternion::LookRotation(Vector3::Right()) * Vector3::Forward(), Vector3::Right());
    // Opposite vectors have a zero cross product and so no natural axis; some perpendicular one
    // must still be picked for the half turn.
    ExpectNear(Quaternion::FromToRotation(Vector3::Up(), Vector3::Down()) * Vector3::Up(), Vector3::Down());
    // An axis without direction gives no rotation instead of NaN components.
    EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::Zero()), Quaternion::Identity());
}

TEST(Matrices, TrsTransformsAndInverts) {
    Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(0, 0, 90), Vector3(2, 2, 2));
    // Scale, then rotate, then translate.
    ExpectNear(m.MultiplyPoint(Vector3(1, 0, 0)), Vector3(1, 4, 3));
    // Vectors ignore the translation: scaling gives (2, 0, 0) and the turn gives (0, 2, 0). The
    // point above also gained (1, 2, 3).
    ExpectNear(m.MultiplyVector(Vector3(1, 0, 0)), Vector3(0, 2, 0));
    ExpectNear(m.Inverse().MultiplyPoint(Vector3(1, 4, 3)), Vector3(1, 0, 0));
    ExpectNear(m * m.Inverse(), Matrix4x4::Identity());
    // Only the scale counts: 2 * 2 * 2 = 8.
    EXPECT_NEAR(m.Determinant(), 8, 1e-4);

    Matrix4x4 parent = Matrix4x4::Translate(Vector3(10, 0, 0));
    Matrix4x4 child = Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0));
    // The child applies first: forward turns to (1, 0, 0), then the parent adds 10.
    ExpectNear((parent * child).MultiplyPoint(Vector3::Forward()), Vector3(11, 0, 0));
    // Flattening one axis cannot be undone; the zero matrix signals that, with no exception.
    EXPECT_EQ(Matrix4x4::Scale(Vector3(0, 1, 1)).Inverse(), Matrix4x4::Zero());

    Matrix4x4 ortho = Matrix4x4::Ortho(-2, 2, -1, 1, 0.1f, 10);
    // The view looks down negative z, so the far plane at distance 10 is z = -10 and maps to +1.
    ExpectNear(ortho.MultiplyPoint(Vector3(2, 1, -10)), Vector3(1, 1, 1));
}
