/*
 * Implements the heavier parts of the engine's math types: angles, vectors, colours, quaternions
 * and 4x4 matrices, with their text forms. Angles go in and out in degrees and turn to radians
 * only around the trigonometric calls. Degenerate input such as a zero-length vector mostly gets a
 * neutral result, a zero vector or the identity rotation, and several methods build on that.
 * Quaternions are expected to have unit length when they rotate vectors or fill a matrix. Matrices
 * are addressed as (row, column), multiply column vectors, and keep translation in column 3.
 */
#include "engine/base/Math.h"

#include <cstdio>

namespace engine {

namespace {

// Vectors no longer than this count as having no direction: Normalized returns zero for them, and
// AngleAxis returns identity for any shorter axis.
constexpr float NormalizeEpsilon = 1e-5f;

// For example {1, 2.5} becomes "(1.00, 2.50)".
std::string Fixed2(std::initializer_list<float> values) {
    std::string out = "(";
    char buffer[32];
    bool first = true;
    for (float v : values) {
        std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
        if (!first) out += ", ";
        out += buffer;
        first = false;
    }
    out += ")";
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// ---- Mathf ----

float Mathf::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The curve 3t² - 2t³ is flat at both ends. With t = 0.25 it gives 0.15625, so going from 0 to
    // 10 yields 1.5625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Once the remaining turn is smaller than maxDelta, target itself is returned, so the movement
    // ends on exactly that number and not on a rounded sum.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 1) return 1;
    auto v = static_cast<std::uint32_t>(value);
    std::uint32_t lower = std::bit_floor(v);
    if (lower == v) return value;
    std::uint32_t upper = lower << 1;
    // A tie goes up: 5 is 1 from 4 and 3 from 8 and gives 4, while 6 is 2 from both and gives 8.
    return static_cast<int>(v - lower < upper - v ? lower : upper);
}

// ---- Vector2 ----

Vector2 Vector2::Normalized() const {
    float mag = Magnitude();
    // A NaN length also fails this comparison and ends as zero.
    return mag > NormalizeEpsilon ? *this / mag : Zero();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 delta = target - current;
    float sqr = delta.SqrMagnitude();
    // Comparing squares saves a root when the target is within reach, and the zero test keeps the
    // division below from dividing by zero. A negative maxDistanceDelta skips the reach test and
    // moves away from the target.
    if (sqr == 0 || (maxDistanceDelta >= 0 && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
    // From (0, 0) to (3, 4) with a step of 2, the direction is (0.6, 0.8) and the result (1.2,
    // 1.6).
    return current + delta / std::sqrt(sqr) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    float sqr = v.SqrMagnitude();
    // Here sqr is greater than a square, hence above zero, so the division is defined. Shorter
    // vectors come back unchanged.
    if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
    return v;
}

// The normal must have unit length, or the correction is scaled by its squared length. Direction
// (1, -1) against normal (0, 1) has dot -1 and gives (1, 1).
Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
    return direction - 2.0f * Dot(normal, direction) * normal;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    // One root of the product replaces two separate lengths. If either vector is close to zero,
    // the angle is reported as 0.
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    float angle = Angle(from, to);
    // The sign comes from the 2D cross product: (1, 0) to (0, 1) gives +90, the reverse -90.
    // Exactly opposite vectors have cross product 0 and give +180.
    return from.x * to.y - from.y * to.x < 0 ? -angle : angle;
}

std::string Vector2::ToString() const { return Fixed2({x, y}); }

// ---- Vector3 ----

Vector3 Vector3::Normalized() const {
    float mag = Magnitude();
    return mag > NormalizeEpsilon ? *this / mag : Zero();
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 delta = target - current;
    float sqr = delta.SqrMagnitude();
    // As in Vector2: arrival is tested on squares, a zero distance never reaches the division, and
    // a negative step moves away.
    if (sqr == 0 || (maxDistanceDelta >= 0 && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + delta / std::sqrt(sqr) * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    float sqr = v.SqrMagnitude();
    if (sqr > maxLength * maxLength) return v / std::sqrt(sqr) * maxLength;
    return v;
}

// Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) on (2, 0, 0)
// is 6 / 4 times (2, 0, 0), or (3, 0, 0).
Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    float sqr = Dot(onNormal, onNormal);
    if (sqr < Mathf::Epsilon) return Zero();
    return onNormal * (Dot(v, onNormal) / sqr);
}

// With a plane normal too short to project on, Project returns zero and v comes back unchanged.
Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    return direction - 2.0f * Dot(normal, direction) * normal;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0;
    float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

// The axis only chooses the sign; the size is the full angle between the vectors. An axis at right
// angles to the cross product leaves the angle positive.
float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    float angle = Angle(from, to);
    return Dot(axis, Cross(from, to)) < 0 ? -angle : angle;
}

std::string Vector3::ToString() const { return Fixed2({x, y, z}); }

std::string Vector4::ToString() const { return Fixed2({x, y, z, w}); }

// ---- Color ----

std::optional<Color> Color::ParseHtmlString(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Text without a leading '#' can only be a colour name.
    if (text.front() != '#') {
        struct Named {
            std::string_view name;
            std::uint32_t rgb;
        };
        static constexpr Named names[] = {
            {"red", 0xff0000},       {"cyan", 0x00ffff},   {"blue", 0x0000ff},    {"darkblue", 0x0000a0},
            {"lightblue", 0xadd8e6}, {"purple", 0x800080}, {"yellow", 0xffff00},  {"lime", 0x00ff00},
            {"fuchsia", 0xff00ff},   {"white", 0xffffff},  {"silver", 0xc0c0c0},  {"grey", 0x808080},
            {"gray", 0x808080},      {"black", 0x000000},  {"orange", 0xffa500},  {"brown", 0xa52a2a},
            {"maroon", 0x800000},    {"green", 0x008000},  {"olive", 0x808000},   {"navy", 0x000080},
            {"teal", 0x008080},      {"aqua", 0x00ffff},   {"magenta", 0xff00ff},
        };
        // Names in the table are lowercase, so a lowered copy makes the lookup ignore ASCII case.
        std::string lower(text);
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        for (const Named& n : names) {
            if (n.name == lower) {
                // The casts keep the low 8 bits of each shift: for orange, 0xffa500 >> 8 is
                // 0xffa5, which leaves 0xa5 for green.
                return Color(Color32(static_cast<std::uint8_t>(n.rgb >> 16), static_cast<std::uint8_t>(n.rgb >> 8),
                                     static_cast<std::uint8_t>(n.rgb), 255));
            }
        }
        return std::nullopt;
    }
    std::string_view hex = text.substr(1);
    // Checking every digit first means HexDigit cannot return -1 in the conversions below. A lone
    // "#" passes this loop and is turned down by its length.
    for (char c : hex) {
        if (HexDigit(c) < 0) return std::nullopt;
    }
    // Alpha starts opaque and is replaced only by the 4 and 8 digit forms.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    if (hex.size() == 3 || hex.size() == 4) {
        // Times 17 doubles the digit: A is 10, and 170 is 0xAA.
        for (std::size_t i = 0; i < hex.size(); ++i) channels[i] = static_cast<std::uint8_t>(HexDigit(hex[i]) * 17);
    } else if (hex.size() == 6 || hex.size() == 8) {
        for (std::size_t i = 0; i < hex.size() / 2; ++i) {
            channels[i] = static_cast<std::uint8_t>(HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1]));
        }
    } else {
        return std::nullopt;
    }
    return Color(Color32(channels[0], channels[1], channels[2], channels[3]));
}

std::string Color::ToHtmlStringRGB() const {
    // Going through Color32 clamps each channel, so 1.5 prints as FF.
    Color32 c(*this);
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", c.r, c.g, c.b);
    return buffer;
}

std::string Color::ToHtmlStringRGBA() const {
    Color32 c(*this);
    char buffer[12];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buffer;
}

std::string Color::ToString() const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(r), static_cast<double>(g),
                  static_cast<double>(b), static_cast<double>(a));
    return buffer;
}

// Clamping comes first because converting an out-of-range float to a byte is undefined. In the
// default rounding mode ties go to the even number, so 0.5 becomes 127.5 and then 128.
static std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::rint(Mathf::Clamp01(channel) * 255.0f));
}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(Color32 x, Color32 y, float t) {
    t = Mathf::Clamp01(t);
    auto mix = [t](std::uint8_t p, std::uint8_t q) {
        // The difference is taken in float because it can be negative. The cast truncates, unlike
        // ToByte: halfway from 0 to 255 is 127.
        return static_cast<std::uint8_t>(static_cast<float>(p) + (static_cast<float>(q) - static_cast<float>(p)) * t);
    };
    return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
}

std::string Color32::ToString() const {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "RGBA(%u, %u, %u, %u)", r, g, b, a);
    return buffer;
}

std::string Rect::ToString() const {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", static_cast<double>(x),
                  static_cast<double>(y), static_cast<double>(width), static_cast<double>(height));
    return buffer;
}

// ---- Quaternion ----

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // A quaternion holds the sine and cosine of half the rotation angle.
    float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
    float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
    float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
    Quaternion qx(std::sin(hx), 0, 0, std::cos(hx));
    Quaternion qy(0, std::sin(hy), 0, std::cos(hy));
    Quaternion qz(0, 0, std::sin(hz), std::cos(hz));
    // The rightmost factor acts first: a vector turns about z, then x, then y. EulerAngles takes
    // the rotation apart by the same order, so the two must change together.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    float mag = axis.Magnitude();
    if (mag < NormalizeEpsilon) return Identity();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    // Dividing by the length here normalizes the axis as well. For 90 degrees about (0, 0, 2), s
    // is about 0.354, so z and w both come out near 0.707.
    float s = std::sin(half) / mag;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 f = from.Normalized();
    Vector3 t = to.Normalized();
    float dot = Vector3::Dot(f, t);
    // Near a half turn both the cross product and 1 + dot approach zero, so the general formula
    // below would have nothing reliable to normalize.
    if (dot < -1.0f + 1e-6f) {
        // Opposite directions: any axis at right angles will do.
        Vector3 axis = Vector3::Cross(Vector3::Right(), f);
        // When f lies along Right the first cross product vanishes, so Up supplies the axis.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), f);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(f, t);
    // The cross product and 1 + dot stand in the ratio of the half angle's sine and cosine, so
    // normalizing avoids any trigonometry. At 90 degrees both parts are 1 and become 0.707. If an
    // input had no direction, both terms are 0 and the result is identity.
    return Normalize({c.x, c.y, c.z, 1.0f + dot});
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 z = forward.Normalized();
    if (z.SqrMagnitude() == 0) return Identity();
    Vector3 x = Vector3::Cross(up, z).Normalized();
    // No sideways axis exists when up is zero or parallel to forward. The result then still faces
    // forward, but its roll is whatever FromToRotation gives.
    if (x.SqrMagnitude() == 0) return FromToRotation(Vector3::Forward(), z);
    // z and x are perpendicular unit vectors, so y needs no normalizing.
    Vector3 y = Vector3::Cross(z, x);
    // Rotation matrix with columns x, y, z to quaternion.
    float m00 = x.x, m11 = y.y, m22 = z.z;
    // The trace equals 4w² - 1. The branches pick a component that is safely away from zero,
    // because the other three are divided by it.
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0) {
        // s is 4w here; for the identity the trace is 3, s is 4 and w is 1. In the other branches
        // s is four times x, y or z, whichever has the largest diagonal entry.
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(y.z - z.y) / s, (z.x - x.z) / s, (x.y - y.x) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (y.x + x.y) / s, (z.x + x.z) / s, (y.z - z.y) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(y.x + x.y) / s, 0.25f * s, (z.y + y.z) / s, (z.x - x.z) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(z.x + x.z) / s, (z.y + y.z) / s, 0.25f * s, (x.y - y.x) / s};
    }
    return Normalize(q);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q describe the same rotation, so the sign of the dot product is ignored and the
    // result stays within 0 to 180.
    float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    // Angles under about 0.16 degrees count as 0, where acos would mostly magnify rounding.
    // RotateTowards then returns its goal directly.
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    float mag = std::sqrt(Dot(q, q));
    // A quaternion of almost no length becomes identity instead of being divided by nearly zero.
    if (mag < Mathf::Epsilon) return Identity();
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // Flipping b when the dot product is negative keeps the blend on the shorter arc without
    // changing the rotation b stands for.
    float sign = Dot(a, b) < 0 ? -1.0f : 1.0f;
    return Normalize({a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t, a.z + (sign * b.z - a.z) * t,
                      a.w + (sign * b.w - a.w) * t});
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    float dot = Dot(a, b);
    Quaternion end = b;
    if (dot < 0) {
        // Take the short way round.
        dot = -dot;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    // For nearly equal rotations sinTheta is close to zero and the weights lose precision; a
    // straight blend is practically the same there.
    if (dot > 0.9995f) return Lerp(a, end, t);
    float theta = std::acos(dot);
    float sinTheta = std::sin(theta);
    // The weights are 1 and 0 at t = 0, and 0 and 1 at t = 1. For rotations 90 degrees apart theta
    // is 45 degrees, and at t = 0.5 both are about 0.541.
    float wa = std::sin((1 - t) * theta) / sinTheta;
    float wb = std::sin(t * theta) / sinTheta;
    return Normalize({a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0) return to;
    // With 90 degrees to go and a limit of 30, t is one third. The minimum prevents overshooting,
    // and Slerp clamps a negative limit to t = 0, which stays at from.
    return Slerp(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Vector3 Quaternion::EulerAngles() const {
    Quaternion q = Normalize(*this);
    // Rows of the rotation matrix that the Z-X-Y order leaves readable.
    float m01 = 2 * (q.x * q.y - q.w * q.z);
    float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    float m02 = 2 * (q.x * q.z + q.w * q.y);
    float m10 = 2 * (q.x * q.y + q.w * q.z);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    // m12 is minus the sine of the x angle; rounding could take it outside the range asin accepts.
    float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sx);
    float ey, ez;
    // Near 90 degrees of x the four entries used here all shrink towards zero, and atan2 would
    // return noise.
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: y and z turn about the same axis, so put it all in y.
        ez = 0;
        // With x at +90, m01 and m00 are the sine and cosine of y - z. At -90, -m01 and m00 are
        // those of y + z.
        ey = std::atan2(sx > 0 ? m01 : -m01, m00);
    }
    auto wrap = [](float radians) {
        float d = radians * Mathf::Rad2Deg;
        d = Mathf::Repeat(d, 360.0f);
        // A value such as 359.99995 is reported as 0, so rounding around zero does not show up as
        // almost a full turn.
        return d >= 360.0f - 1e-4f ? 0.0f : d;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Vector3 operator*(const Quaternion& q, const Vector3& v) {
    Vector3 u(q.x, q.y, q.z);
    // Equals q * v * inverse(q) for a unit q, using two cross products. For 90 degrees about z and
    // v = (1, 0, 0), t is (0, 1.414, 0), the w term adds (0, 1, 0), the last cross product adds
    // (-1, 0, 0), and the result is (0, 1, 0).
    Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

std::string Quaternion::ToString() const {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.5f, %.5f, %.5f, %.5f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z), static_cast<double>(w));
    return buffer;
}

// ---- Matrix4x4 ----

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const Quaternion& q = rotation;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    // Each rotation column is multiplied by one scale factor, so a point is scaled first, then
    // rotated, then moved. The rotation is not normalized here.
    r(0, 0) = (1 - 2 * (yy + zz)) * scale.x;
    r(1, 0) = 2 * (xy + wz) * scale.x;
    r(2, 0) = 2 * (xz - wy) * scale.x;
    r(0, 1) = 2 * (xy - wz) * scale.y;
    r(1, 1) = (1 - 2 * (xx + zz)) * scale.y;
    r(2, 1) = 2 * (yz + wx) * scale.y;
    r(0, 2) = 2 * (xz + wy) * scale.z;
    r(1, 2) = 2 * (yz - wx) * scale.z;
    r(2, 2) = (1 - 2 * (xx + yy)) * scale.z;
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    // The other three bottom entries are not written, so this relies on a new Matrix4x4 starting
    // at zero.
    r(3, 3) = 1;
    return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r = Identity();
    // Maps the box to -1..1 on each axis. With left 0 and right 800 the factor is 0.0025 and the
    // offset -1, so x = 800 lands on 1. Opposite bounds must differ.
    r(0, 0) = 2.0f / (right - left);
    r(1, 1) = 2.0f / (top - bottom);
    // The minus sign makes the view look down negative z: z = -zNear maps to -1 and z = -zFar to
    // 1.
    r(2, 2) = -2.0f / (zFar - zNear);
    r(0, 3) = -(right + left) / (right - left);
    r(1, 3) = -(top + bottom) / (top - bottom);
    r(2, 3) = -(zFar + zNear) / (zFar - zNear);
    return r;
}

void Matrix4x4::SetColumn(int i, const Vector4& v) {
    for (int row = 0; row < 4; ++row) (*this)(row, i) = v[row];
}

void Matrix4x4::SetRow(int i, const Vector4& v) {
    for (int column = 0; column < 4; ++column) (*this)(i, column) = v[column];
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    const Matrix4x4& a = *this;
    float x = a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3);
    float y = a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3);
    float z = a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3);
    float w = a(3, 0) * p.x + a(3, 1) * p.y + a(3, 2) * p.z + a(3, 3);
    // The perspective divide; w must not be zero. For a matrix whose bottom row is 0 0 0 1 it
    // changes nothing.
    w = 1.0f / w;
    return {x * w, y * w, z * w};
}

// Skips the bottom row and the divide, so it agrees with MultiplyPoint only for matrices without
// projection, such as those from TRS.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Column 3 is left out, so translation does not affect a direction; scale still does.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

namespace {

// Cofactors through the 2x2 minors of the top and bottom row pairs, in double precision.
struct Minors {
    // s comes from rows 0 and 1, c from rows 2 and 3. In both, indices 0 to 5 stand for the column
    // pairs 01, 02, 03, 12, 13, 23.
    double s[6];
    double c[6];
};

Minors ComputeMinors(const Matrix4x4& a) {
    auto e = [&a](int r, int c) { return static_cast<double>(a(r, c)); };
    Minors k{};
    k.s[0] = e(0, 0) * e(1, 1) - e(1, 0) * e(0, 1);
    k.s[1] = e(0, 0) * e(1, 2) - e(1, 0) * e(0, 2);
    k.s[2] = e(0, 0) * e(1, 3) - e(1, 0) * e(0, 3);
    k.s[3] = e(0, 1) * e(1, 2) - e(1, 1) * e(0, 2);
    k.s[4] = e(0, 1) * e(1, 3) - e(1, 1) * e(0, 3);
    k.s[5] = e(0, 2) * e(1, 3) - e(1, 2) * e(0, 3);
    k.c[5] = e(2, 2) * e(3, 3) - e(3, 2) * e(2, 3);
    k.c[4] = e(2, 1) * e(3, 3) - e(3, 1) * e(2, 3);
    k.c[3] = e(2, 1) * e(3, 2) - e(3, 1) * e(2, 2);
    k.c[2] = e(2, 0) * e(3, 3) - e(3, 0) * e(2, 3);
    k.c[1] = e(2, 0) * e(3, 2) - e(3, 0) * e(2, 2);
    k.c[0] = e(2, 0) * e(3, 1) - e(3, 0) * e(2, 1);
    return k;
}

double DeterminantOf(const Minors& k) {
    // Each top minor is paired with the bottom minor of the two remaining columns, hence s[i] with
    // c[5 - i]. The signs follow from the column order.
    return k.s[0] * k.c[5] - k.s[1] * k.c[4] + k.s[2] * k.c[3] + k.s[3] * k.c[2] - k.s[4] * k.c[1] + k.s[5] * k.c[0];
}

}  // namespace

float Matrix4x4::Determinant() const { return static_cast<float>(DeterminantOf(ComputeMinors(*this))); }

Matrix4x4 Matrix4x4::Inverse() const {
    Minors k = ComputeMinors(*this);
    double det = DeterminantOf(k);
    // Only an exactly singular matrix, for example one with a zero row, is sure to end here; a
    // nearly singular one is still inverted, with very large entries.
    if (det == 0) return Zero();
    double inv = 1.0 / det;
    auto e = [this](int r, int c) { return static_cast<double>((*this)(r, c)); };
    const double* s = k.s;
    const double* c = k.c;
    double b[4][4];
    // b is the transposed cofactor matrix. Its first two columns are built from the bottom minors
    // c and its last two from the top minors s, so the indices must match the order set in
    // ComputeMinors.
    b[0][0] = (e(1, 1) * c[5] - e(1, 2) * c[4] + e(1, 3) * c[3]);
    b[0][1] = (-e(0, 1) * c[5] + e(0, 2) * c[4] - e(0, 3) * c[3]);
    b[0][2] = (e(3, 1) * s[5] - e(3, 2) * s[4] + e(3, 3) * s[3]);
    b[0][3] = (-e(2, 1) * s[5] + e(2, 2) * s[4] - e(2, 3) * s[3]);
    b[1][0] = (-e(1, 0) * c[5] + e(1, 2) * c[2] - e(1, 3) * c[1]);
    b[1][1] = (e(0, 0) * c[5] - e(0, 2) * c[2] + e(0, 3) * c[1]);
    b[1][2] = (-e(3, 0) * s[5] + e(3, 2) * s[2] - e(3, 3) * s[1]);
    b[1][3] = (e(2, 0) * s[5] - e(2, 2) * s[2] + e(2, 3) * s[1]);
    b[2][0] = (e(1, 0) * c[4] - e(1, 1) * c[2] + e(1, 3) * c[0]);
    b[2][1] = (-e(0, 0) * c[4] + e(0, 1) * c[2] - e(0, 3) * c[0]);
    b[2][2] = (e(3, 0) * s[4] - e(3, 1) * s[2] + e(3, 3) * s[0]);
    b[2][3] = (-e(2, 0) * s[4] + e(2, 1) * s[2] - e(2, 3) * s[0]);
    b[3][0] = (-e(1, 0) * c[3] + e(1, 1) * c[1] - e(1, 2) * c[0]);
    b[3][1] = (e(0, 0) * c[3] - e(0, 1) * c[1] + e(0, 2) * c[0]);
    b[3][2] = (-e(3, 0) * s[3] + e(3, 1) * s[1] - e(3, 2) * s[0]);
    b[3][3] = (e(2, 0) * s[3] - e(2, 1) * s[1] + e(2, 2) * s[0]);
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        // Narrowing to float comes last, after the scaling by 1 / det in double.
        for (int column = 0; column < 4; ++column) r(row, column) = static_cast<float>(b[row][column] * inv);
    }
    return r;
}

Matrix4x4 Matrix4x4::Transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) r(row, column) = (*this)(column, row);
    }
    return r;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // The product is built apart from the operands, so m = m * n is fine. Applied to a vector, b
    // acts before a.
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int i = 0; i < 4; ++i) sum += a(row, i) * b(i, column);
            r(row, column) = sum;
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
    Vector4 r;
    for (int row = 0; row < 4; ++row) {
        // Unlike MultiplyPoint, this uses the given w and returns the resulting w undivided.
        r[row] = a(row, 0) * v.x + a(row, 1) * v.y + a(row, 2) * v.z + a(row, 3) * v.w;
    }
    return r;
}

std::string Matrix4x4::ToString() const {
    std::string out;
    char buffer[64];
    for (int row = 0; row < 4; ++row) {
        std::snprintf(buffer, sizeof buffer, "%.5f\t%.5f\t%.5f\t%.5f\n", static_cast<double>((*this)(row, 0)),
                      static_cast<double>((*this)(row, 1)), static_cast<double>((*this)(row, 2)),
                      static_cast<double>((*this)(row, 3)));
        out += buffer;
    }
    return out;
}

// The stream operators print through ToString, so the stream's own precision setting has no effect
// on the numbers.
std::ostream& operator<<(std::ostream& os, const Vector2& v) { return os << v.ToString(); }
std::ostream& operator<<(std::ostream& os, const Vector3& v) { return os << v.ToString(); }
std::ostream& operator<<(std::ostream& os, const Vector4& v) { return os << v.ToString(); }
std::ostream& operator<<(std::ostream& os, const Color& c) { return os << c.ToString(); }
std::ostream& operator<<(std::ostream& os, const Color32& c) { return os << c.ToString(); }
std::ostream& operator<<(std::ostream& os, const Rect& r) { return os << r.ToString(); }
std::ostream& operator<<(std::ostream& os, const Quaternion& q) { return os << q.ToString(); }
std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) { return os << m.ToString(); }

}  // namespace engine
