/*
 * Supplies the scalar helpers and small value types for game math. The structs hold only plain
 * numbers and share no state; arithmetic returns new values, and only setters, compound operators
 * and indexed references change an object in place. The clamped Lerp functions and the
 * per-component Min and Max build on Mathf. Vector2 with Vector3, and Color with Color32, convert
 * implicitly both ways, so one of each pair is declared early and its converting constructor is
 * defined after both types are complete. Equality differs by type: vectors and quaternions accept
 * a small error, while colours, rectangles and matrices compare exactly.
 */
#pragma once

// Game math: scalar helpers, vectors, colours, rectangles, rotations and 4x4 matrices.
// Conventions follow the usual left-handed game-engine layout: +y up, +z forward, rotations
// applied Z, then X, then Y, matrices as column vectors (M * v), angles in degrees at the API.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace engine {

// Largest n with 2^n <= value; -1 for 0.
constexpr int Log2Floor(std::uint32_t value) { return static_cast<int>(std::bit_width(value)) - 1; }
// Subtracting 1 flips the lowest set bit and the zeros below it, so the AND is zero only when a
// single bit was set: 8 & 7 is 0, but 12 & 11 is 8. Zero would also pass the AND, hence the
// separate test.
constexpr bool IsPowerOfTwo(std::uint32_t value) { return value != 0 && (value & (value - 1)) == 0; }

// Used as a namespace, with static members only. The float and int overloads are picked by
// argument type, so a call that mixes an int with a float is ambiguous and needs a cast.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    // Multiply degrees by this before the trig wrappers below, which take radians, and multiply
    // the result of an inverse function by Rad2Deg to get back.
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
    // The smallest positive float, as the comparisons below expect.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

    // Expects min <= max. The lower bound is tested first, so with swapped bounds a value below
    // min still returns min. NaN fails both comparisons and comes back unchanged.
    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
    // Clamping t keeps the result between a and b apart from rounding. Because it computes a + (b
    // - a), t = 1 can miss b by a rounding error when the two differ greatly in size.
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    // Extrapolates when t is outside [0, 1]: LerpUnclamped(0, 10, 1.5) is 15, where Lerp stops at
    // 10.
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // 0 when a == b, rather than dividing by zero.
    static constexpr float InverseLerp(float a, float b, float value) {
        // Also works when a > b, because both differences change sign: for a = 20, b = 10, value =
        // 15 it is -5 / -10 = 0.5. Values outside the span clamp to 0 or 1.
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static float LerpAngle(float a, float b, float t);
    static float SmoothStep(float from, float to, float t);
    // Equal within a relative tolerance, so large and tiny values compare sensibly.
    static bool Approximately(float a, float b) {
        // The tolerance is one millionth of the larger magnitude, so near 1000 a gap just under
        // 0.001 passes. The Epsilon * 8 floor is what makes 0 equal 0, since the comparison is
        // strict and the relative part is then 0. Two equal infinities compare false, as their
        // difference is NaN.
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8);
    }

    static float Abs(float f) { return std::fabs(f); }
    static int Abs(int v) { return v < 0 ? -v : v; }
    // When either argument is NaN the comparison fails and b is returned, so the argument order
    // decides whether the NaN survives. Max behaves the same way.
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // 1 for zero, as the game's sign tests expect.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    // Radians, unlike the angle functions in this header that work in degrees.
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    // The argument must lie in [-1, 1], otherwise the result is NaN. A dot product of two unit
    // vectors can land just above 1 through rounding, so clamp it first.
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    // Takes y first. Using both signs gives the angle over the full circle, and x = 0 needs no
    // special case, unlike Atan(y / x).
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Exp(float f) { return std::exp(f); }
    // Natural logarithm: zero gives negative infinity and negative input gives NaN.
    static float Log(float f) { return std::log(f); }
    static float Log10(float f) { return std::log10(f); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Halves go to the even neighbour.
    static float Round(float f) { return std::rint(f); }
    // Ties follow the default rounding mode: 2.5 becomes 2 and 3.5 becomes 4. The rounded value
    // must fit in an int, because converting an out-of-range float or NaN is undefined; the same
    // holds for the two functions below.
    static int RoundToInt(float f) { return static_cast<int>(std::rint(f)); }
    // The floor has to come before the cast, which truncates toward zero: -1.5 gives -2 here,
    // while a bare cast would give -1.
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }

    // Wraps t into [0, length).
    static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
    // Wraps t over a full there-and-back cycle of twice the length, then folds the second half
    // back. With length 3, t = 4 stays 4 in the cycle of 6 and becomes 3 - |4 - 3| = 2. Length
    // must not be zero, since Repeat divides by it.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    static float MoveTowards(float current, float target, float maxDelta) {
        // Returning target itself prevents overshoot and makes arrival exact: from 8 toward 10
        // with a step of 3 the result is 10, not 11. A negative maxDelta never passes this test
        // and moves away from the target instead.
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Shortest signed difference between two angles in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        // Wrapping first removes whole turns, so the inputs may be any number of turns apart. From
        // 350 to 10 the raw -340 wraps to 20; from 10 to 350 it is 340, which the next line turns
        // into -20.
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }

    // A value that is already a power of two is returned as is: 5 gives 8, and 8 gives 8. Zero and
    // negatives give 1. The argument must not exceed 2^30, the largest power of two an int can
    // hold.
    static constexpr int NextPowerOfTwo(int value) {
        return value <= 1 ? 1 : static_cast<int>(std::bit_ceil(static_cast<std::uint32_t>(value)));
    }
    static int ClosestPowerOfTwo(int value);
    // The sign test must come before the cast: the most negative int becomes 2^31 as unsigned and
    // would count as a power of two. The engine:: prefix is needed because the plain name would
    // find this member instead of the free function.
    static constexpr bool IsPowerOfTwo(int value) {
        return value > 0 && engine::IsPowerOfTwo(static_cast<std::uint32_t>(value));
    }
};

// Declared early so that Vector2 can name it in its converting constructor, whose body has to wait
// until Vector3 is complete.
struct Vector3;

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z, as assigning a position to a 2D value does.
    constexpr Vector2(const Vector3& v);

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }
    static constexpr Vector2 Left() { return {-1, 0}; }
    static constexpr Vector2 Right() { return {1, 0}; }

    // There is no range check: 0 selects x and every other index selects y.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root, so prefer it when only comparing lengths, and square the limit: to
    // test for a length under 3, compare with 9.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Zero for vectors too short to give a direction.
    Vector2 Normalized() const;
    void Normalize() { *this = Normalized(); }
    void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).Magnitude(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result may be neither input: Min of (1, 5) and (3, 2) is (1, 2).
    // Together with Max it gives the corners of a bounding box.
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    // A quarter turn counter-clockwise with +y up: (1, 0) becomes (0, 1). The length is unchanged.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static Vector2 Reflect(Vector2 direction, Vector2 normal);
    // Unsigned angle in degrees.
    static float Angle(Vector2 from, Vector2 to);
    static float SignedAngle(Vector2 from, Vector2 to);

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    // Component by component, the same as Scale; use Dot for the scalar product. Vector3 has no
    // such operator, so code moved from 2D to 3D must call Scale.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Divides per component without a zero check, so a zero in b gives an infinity or NaN in that
    // component only.
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float d) { return *this = *this * d; }
    Vector2& operator/=(float d) { return *this = *this / d; }
    // Equality is approximate (within 1e-5), so a value that arrived by MoveTowards equals its target.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-10f; }

    std::string ToString() const;
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, and Vector2 converts back just as freely by dropping z. An expression such as a
    // Vector2 plus a Vector3 therefore matches both operators equally well and does not compile
    // until one side is converted explicitly.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }

    // Index 0 is x, 1 is y, and anything else falls through to z without a range check.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const;
    void Normalize() { *this = Normalized(); }
    void Set(float newX, float newY, float newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }

    // For unit vectors this is the cosine of the angle between them: 1 when aligned, 0 when
    // perpendicular, -1 when opposite.
    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping a and b negates the result. Right cross Up gives (0, 0, 1), which
    // is Forward. Parallel or zero inputs give the zero vector, so check before normalizing the
    // result as an axis.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) {
        return Vector3(a.x - b.x, a.y - b.y, a.z - b.z).Magnitude();
    }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    static Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    static float Angle(const Vector3& from, const Vector3& to);
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(const Vector3& a, float d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator*(float d, const Vector3& a) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3 operator/(const Vector3& a, float d) { return {a.x / d, a.y / d, a.z / d}; }
    Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    Vector3& operator*=(float d) { return *this = *this * d; }
    Vector3& operator/=(float d) { return *this = *this / d; }
    // Approximate, within 1e-5, like Vector2.
    friend constexpr bool operator==(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude() < 1e-10f; }

    std::string ToString() const;
};

// Placed after Vector3 because it reads v.x and v.y. Being constexpr makes it implicitly inline,
// so including the header in several source files does not define it twice.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // The implicit conversion leaves w at 0, which in a matrix product cancels the translation
    // column, as suits a direction. Pass 1 for w when the vector is a position that must be
    // translated.
    constexpr Vector4(const Vector3& v, float w_ = 0) : x(v.x), y(v.y), z(v.z), w(w_) {}

    static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }

    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    // Discards w without dividing by it, so a projected point needs its own divide first. It is
    // explicit so that the loss is visible at the call.
    constexpr explicit operator Vector3() const { return {x, y, z}; }

    friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator*(const Vector4& a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
    friend constexpr Vector4 operator/(const Vector4& a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
    // The squared distance is compared with 1e-10, which is a distance below 1e-5. Such equality
    // is not transitive: a can equal b and b equal c while a differs from c, so do not build hash
    // keys on it. A vector holding NaN is not even equal to itself.
    friend constexpr bool operator==(const Vector4& a, const Vector4& b) { return (a - b).SqrMagnitude() < 1e-10f; }

    std::string ToString() const;
};

struct Color32;

// A default Color is fully transparent black, whereas the constructor with three channels sets
// alpha to 1. Channels are not clamped on construction or by arithmetic, so values above 1 or
// below 0 can be stored.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color(const Color32& c);

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    // The green and blue channels are 235 / 255 and 4 / 255, so this is not the pure (1, 1, 0)
    // yellow, and an exact comparison with that fails.
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color Cyan() { return {0, 1, 1, 1}; }
    static constexpr Color Magenta() { return {1, 0, 1, 1}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA", or one of a few names ("red", "white", ...).
    static std::optional<Color> ParseHtmlString(std::string_view text);
    // "RRGGBB" / "RRGGBBAA", upper-case, from the rounded 8-bit channels.
    std::string ToHtmlStringRGB() const;
    std::string ToHtmlStringRGBA() const;
    // The weights add up to 1, so a neutral grey keeps its level, while pure green gives 0.587.
    // Alpha plays no part, here or in MaxColorComponent.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    // Tints one colour by another, alpha included: two half-transparent colours give alpha 0.25.
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    // Alpha is scaled with the other channels, so dimming a colour this way also makes it more
    // transparent. Restore a afterwards if only the brightness should change.
    friend constexpr Color operator*(const Color& x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator*(float d, const Color& x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator/(const Color& x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
    // Exact per channel, unlike the vectors, so a colour reached through arithmetic may differ
    // from its constant by a rounding error.
    friend constexpr bool operator==(const Color& x, const Color& y) = default;

    std::string ToString() const;
};

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel clamped to [0, 1] and rounded (halves to even) to 0..255.
    Color32(const Color& c);

    static Color32 Lerp(Color32 x, Color32 y, float t);
    friend constexpr bool operator==(Color32 x, Color32 y) = default;

    std::string ToString() const;
};

// Dividing by 255 rather than 256 maps the full byte to exactly 1: 255 gives 1, 51 gives 0.2 and 0
// gives 0.
constexpr Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

// Stores a corner and a size, and the size may be negative, in which case x or y holds the larger
// edge. Use the XMin to YMax accessors rather than the raw fields when the true edges matter.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect Zero() { return {0, 0, 0, 0}; }
    // The corners are not sorted. If xmin is larger than xmax the width is stored as negative, and
    // the accessors below still report the right edges.
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // Taking the smaller of both ends handles negative sizes: with x = 10 and width = -4, XMin is
    // 6 and XMax is 10.
    constexpr float XMin() const { return Mathf::Min(x, x + width); }
    constexpr float XMax() const { return Mathf::Max(x, x + width); }
    constexpr float YMin() const { return Mathf::Min(y, y + height); }
    constexpr float YMax() const { return Mathf::Max(y, y + height); }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 Min() const { return {XMin(), YMin()}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    // Moving one edge keeps the opposite edge in place.
    void SetXMin(float value) {
        // Must be read before x changes, since XMax is computed from x. With x = 2 and width = 3,
        // setting 4 keeps the edge at 5 and leaves width 1. A value beyond that edge gives a
        // negative width.
        float xmax = XMax();
        x = value;
        width = xmax - x;
    }
    void SetXMax(float value) { width = value - x; }
    void SetYMin(float value) {
        float ymax = YMax();
        y = value;
        height = ymax - y;
    }
    void SetYMax(float value) { height = value - y; }
    void SetCenter(Vector2 c) {
        x = c.x - width / 2.0f;
        y = c.y - height / 2.0f;
    }

    // Inclusive of the minimum edges, exclusive of the maximum ones, so tiled rects never share a point.
    constexpr bool Contains(Vector2 p) const { return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax(); }
    // Strict comparisons mean that rectangles touching only along an edge do not overlap: one
    // spanning 0 to 2 and one spanning 2 to 4 give false. A zero-size rectangle strictly inside
    // another does count as overlapping, although its own Contains is false for every point.
    constexpr bool Overlaps(const Rect& o) const {
        return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
    }
    // Compares the stored fields, so two rectangles covering the same area are unequal if one of
    // them has a negative size.
    friend constexpr bool operator==(const Rect& p, const Rect& q) = default;

    std::string ToString() const;
};

// Defaults to the identity rotation, with w = 1. The component constructor does not normalize, so
// a caller building a rotation by hand must supply unit length or call Normalized.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    // Degrees; rotates about z, then x, then y.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    // The conjugate divided by the squared length, which makes it correct for non-unit input too:
    // (0, 0, 0, 2) has n = 4 and gives w = 0.5. A zero quaternion has no inverse and is returned
    // unchanged instead of dividing by zero.
    static constexpr Quaternion Inverse(const Quaternion& q) {
        float n = Dot(q, q);
        return n > 0 ? Quaternion(-q.x / n, -q.y / n, -q.z / n, q.w / n) : q;
    }
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Degrees between two rotations.
    static float Angle(const Quaternion& a, const Quaternion& b);
    static Quaternion Normalize(const Quaternion& q);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

    // Degrees in [0, 360), the inverse of Euler.
    Vector3 EulerAngles() const;
    Quaternion Normalized() const { return Normalize(*this); }

    // The order of factors matters: (1, 0, 0, 0) * (0, 1, 0, 0) is (0, 0, 1, 0), and swapping them
    // gives z = -1. The result is not renormalized, so rounding in long chains of products slowly
    // moves the length away from 1; normalize now and then.
    friend constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend Vector3 operator*(const Quaternion& q, const Vector3& v);
    // Equal when they describe the same rotation closely enough (q and -q included).
    friend bool operator==(const Quaternion& a, const Quaternion& b) { return std::fabs(Dot(a, b)) > 1.0f - 1e-6f; }

    std::string ToString() const;
};

// Column-vector convention: the translation sits in the last column; M * v transforms v.
struct Matrix4x4 {
    // Column-major: m[column * 4 + row].
    std::array<float, 16> m{};

    // All sixteen elements start at zero, so a default matrix is not the identity; begin an
    // accumulated product from Identity().
    constexpr Matrix4x4() = default;
    // Each argument is a column, so a matrix typed in as four braced groups reads as the transpose
    // of how it is written on paper. The translation belongs in c3.
    constexpr Matrix4x4(const Vector4& c0, const Vector4& c1, const Vector4& c2, const Vector4& c3)
        : m{c0.x, c0.y, c0.z, c0.w, c1.x, c1.y, c1.z, c1.w, c2.x, c2.y, c2.z, c2.w, c3.x, c3.y, c3.z, c3.w} {}

    static constexpr Matrix4x4 Zero() { return {}; }
    static constexpr Matrix4x4 Identity() { return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}; }
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    // This and the two helpers below pass neutral values for the other parts of TRS: zero
    // position, identity rotation and unit scale.
    static Matrix4x4 Translate(const Vector3& v) { return TRS(v, Quaternion::Identity(), Vector3::One()); }
    static Matrix4x4 Rotate(const Quaternion& q) { return TRS(Vector3::Zero(), q, Vector3::One()); }
    static Matrix4x4 Scale(const Vector3& v) { return TRS(Vector3::Zero(), Quaternion::Identity(), v); }
    // Maps the box onto [-1, 1] in every axis.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // Takes the row first although storage runs by column, so (0, 3), the x translation, is m[12].
    // Both indices must be 0 to 3. A row of 4 is not caught: (4, 0) lands on m[4], which is really
    // (0, 1).
    constexpr float operator()(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }
    constexpr float& operator()(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
    constexpr Vector4 GetColumn(int i) const { return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)}; }
    constexpr Vector4 GetRow(int i) const { return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)}; }
    void SetColumn(int i, const Vector4& v);
    void SetRow(int i, const Vector4& v);

    // With the perspective divide.
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine only: ignores the bottom row.
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    Vector3 MultiplyVector(const Vector3& v) const;

    float Determinant() const;
    // The zero matrix when this one is singular.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;
    // An exact test, so a matrix multiplied by its inverse can fail it through rounding alone;
    // compare elements with a tolerance in that case.
    bool IsIdentity() const { return *this == Identity(); }

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& a, const Vector4& v);
    // Compares all sixteen elements exactly, with no tolerance like that of the vector types.
    friend constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) = default;

    std::string ToString() const;
};

// Free functions because the left operand is the stream. They sit in the engine namespace so that
// argument-dependent lookup finds them from code outside it.
std::ostream& operator<<(std::ostream& os, const Vector2& v);
std::ostream& operator<<(std::ostream& os, const Vector3& v);
std::ostream& operator<<(std::ostream& os, const Vector4& v);
std::ostream& operator<<(std::ostream& os, const Color& c);
std::ostream& operator<<(std::ostream& os, const Color32& c);
std::ostream& operator<<(std::ostream& os, const Rect& r);
std::ostream& operator<<(std::ostream& os, const Quaternion& q);
std::ostream& operator<<(std::ostream& os, const Matrix4x4& m);

}  // namespace engine
