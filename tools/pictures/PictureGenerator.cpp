/*
 * Paints pictures on a floating-point RGB Canvas and converts them to bytes at the end, in
 * Canvas::ToImage. SeedOf hashes the name, the hash seeds one Rng, and that generator is handed by
 * reference through the scene painters, so a draw added, removed or moved shifts the later draws
 * and repaints existing pictures. Painters work from back to front: Sky fills the canvas, then
 * Hills, Town or Sea cover its lower part, while StainedGlass and Garden fill it on their own. The
 * noise functions keep no state and depend on nothing but coordinates and seed.
 */
#include "tools/pictures/PictureGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace picturegen {

namespace {

// Channels are nominally 0 to 1, but nothing limits them while painting; values outside the range
// survive until ToImage clamps them.
struct Rgb {
    float R = 0, G = 0, B = 0;
};

// Linear blend without a clamp: t = 0 gives a, t = 1 gives b, and a t outside that range
// extrapolates.
Rgb Mix(const Rgb& a, const Rgb& b, float t) {
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}
Rgb Scale(const Rgb& a, float k) { return {a.R * k, a.G * k, a.B * k}; }

// The hue counts in turns and wraps, so palette offsets may be negative or exceed 1: -0.1 becomes
// 0.9. For h = 0.5, s = v = 1 the sector is 3, c = x = 1 and m = 0, which gives cyan {0, 1, 1}.
Rgb Hsv(float h, float s, float v) {
    h = h - std::floor(h);
    const float c = v * s;
    const float x = c * (1 - std::fabs(std::fmod(h * 6.0f, 2.0f) - 1));
    const float m = v - c;
    Rgb rgb;
    // The % 6 matters when rounding lifts a tiny negative hue to exactly 1.0: sector 6 then folds
    // back to 0, which is red.
    switch (static_cast<int>(h * 6.0f) % 6) {
        case 0: rgb = {c, x, 0}; break;
        case 1: rgb = {x, c, 0}; break;
        case 2: rgb = {0, c, x}; break;
        case 3: rgb = {0, x, c}; break;
        case 4: rgb = {x, 0, c}; break;
        default: rgb = {c, 0, x}; break;
    }
    return {rgb.R + m, rgb.G + m, rgb.B + m};
}

// xorshift32: small, fast and the same everywhere.
class Rng {
public:
    // Xorshift maps zero to zero for ever, so a zero seed is swapped for a non-zero constant.
    explicit Rng(std::uint32_t seed) : _s(seed ? seed : 0x9E3779B9u) {}
    std::uint32_t Next() {
        _s ^= _s << 13;
        _s ^= _s >> 17;
        _s ^= _s << 5;
        return _s;
    }
    // Keeps the upper 24 bits, which a float holds exactly, so the result can reach 0 but stays
    // below 1. A full 32-bit value could round up to 1.
    float Unit() { return static_cast<float>(Next() >> 8) / 16777216.0f; }
    float Range(float a, float b) { return a + (b - a) * Unit(); }
    // Both ends are included: Int(3, 5) takes Next() % 3 and yields 3, 4 or 5. It needs b >= a,
    // since b = a - 1 would make the divisor zero.
    int Int(int a, int b) { return a + static_cast<int>(Next() % static_cast<std::uint32_t>(b - a + 1)); }

private:
    std::uint32_t _s;
};

// Gives a lattice point its fixed value in 0 to below 1. The casts to unsigned make negative
// coordinates and overflow wrap in a defined way.
float Hash2(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFF) / 16777216.0f;
}

// The slope is zero at t = 0 and t = 1, so neighbouring noise cells meet without a visible crease;
// 0.25 maps to about 0.156.
float Smooth(float t) { return t * t * (3 - 2 * t); }

float ValueNoise(float x, float y, std::uint32_t seed) {
    const int xi = static_cast<int>(std::floor(x));
    const int yi = static_cast<int>(std::floor(y));
    const float tx = Smooth(x - xi);
    const float ty = Smooth(y - yi);
    const float a = Hash2(xi, yi, seed), b = Hash2(xi + 1, yi, seed);
    const float c = Hash2(xi, yi + 1, seed), d = Hash2(xi + 1, yi + 1, seed);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Adds octaves of finer, weaker noise, each with its own seed so that they don't repeat one
// another. Dividing by the summed weights (0.9375 for four octaves) brings the result back to 0 to
// 1, which the thresholds in the painters count on. It needs at least one octave, or the division
// is 0 by 0.
float Fbm(float x, float y, std::uint32_t seed, int octaves = 4) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x, y, seed + static_cast<std::uint32_t>(i) * 101u) * amp;
        norm += amp;
        x *= 2.03f;
        y *= 2.03f;
        amp *= 0.5f;
    }
    return sum / norm;
}

// Pixels lie row by row and start black. At does no bounds check, so its callers loop inside the
// canvas; the shape methods go through Blend, which drops pixels outside, so shapes may hang over
// the edges.
class Canvas {
public:
    Canvas(int w, int h) : W(w), H(h), _px(static_cast<std::size_t>(w) * h) {}
    int W, H;
    Rgb& At(int x, int y) { return _px[static_cast<std::size_t>(y) * W + x]; }

    void Blend(int x, int y, const Rgb& c, float a) {
        if (x < 0 || y < 0 || x >= W || y >= H) return;
        Rgb& p = At(x, y);
        p = Mix(p, c, a);
    }
    // Coverage falls from 1 to 0 over one pixel at the rim, which smooths it: with r = 7, a pixel
    // centre 7.2 away gets 0.3 of the colour. The extra pixel in the bounding box makes room for
    // that rim.
    void Circle(float cx, float cy, float r, const Rgb& c, float a = 1) {
        const int x0 = std::max(0, static_cast<int>(cx - r - 1)), x1 = std::min(W - 1, static_cast<int>(cx + r + 1));
        const int y0 = std::max(0, static_cast<int>(cy - r - 1)), y1 = std::min(H - 1, static_cast<int>(cy + r + 1));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
                const float cover = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
                if (cover > 0) Blend(x, y, c, a * cover);
            }
    }
    // Corners are cut to whole pixels and both ends are painted, so a span from 10 to 19 covers
    // ten columns. Edges are hard, without the smoothing Circle has.
    void Rect(float x0f, float y0f, float x1f, float y1f, const Rgb& c, float a = 1) {
        const int x0 = std::max(0, static_cast<int>(x0f)), x1 = std::min(W - 1, static_cast<int>(x1f));
        const int y0 = std::max(0, static_cast<int>(y0f)), y1 = std::min(H - 1, static_cast<int>(y1f));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) Blend(x, y, c, a);
    }
    // Scanline fill by the even-odd rule: for each row it gathers where the outline crosses the
    // row's centre and fills between pairs of crossings. The last point joins the first, and
    // either winding direction works.
    void Polygon(const std::vector<std::array<float, 2>>& pts, const Rgb& c, float a = 1) {
        float minY = 1e9f, maxY = -1e9f;
        for (auto& p : pts) minY = std::min(minY, p[1]), maxY = std::max(maxY, p[1]);
        const int y0 = std::max(0, static_cast<int>(minY)), y1 = std::min(H - 1, static_cast<int>(maxY));
        std::vector<float> xs;
        for (int y = y0; y <= y1; ++y) {
            const float sy = y + 0.5f;
            xs.clear();
            for (std::size_t i = 0; i < pts.size(); ++i) {
                const auto& p = pts[i];
                const auto& q = pts[(i + 1) % pts.size()];
                // The test is half-open, so a horizontal edge never counts and the division by
                // q[1] - p[1] can't be by zero. A vertex shared by two edges is also counted
                // consistently, which keeps the number of crossings even.
                if ((p[1] <= sy) != (q[1] <= sy)) xs.push_back(p[0] + (sy - p[1]) / (q[1] - p[1]) * (q[0] - p[0]));
            }
            std::sort(xs.begin(), xs.end());
            // Adding 0.5 fills the pixels whose centres lie between the crossings: 2.3 to 5.8
            // fills columns 2 to 5.
            for (std::size_t i = 0; i + 1 < xs.size(); i += 2)
                for (int x = std::max(0, static_cast<int>(xs[i] + 0.5f));
                     x < std::min(W, static_cast<int>(xs[i + 1] + 0.5f)); ++x)
                    Blend(x, y, c, a);
        }
    }

    // Adds grain of at most half of `grain` either way, the same to the three channels, so
    // brightness shifts and hue hardly does. A grain of 0.04 moves a channel by about 5 of 255
    // levels. The clamp must follow the grain, or the byte cast could overflow.
    engine::PixelImage ToImage(std::uint32_t seed, float grain) const {
        engine::PixelImage image(W, H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const Rgb& p = _px[static_cast<std::size_t>(y) * W + x];
                const float n = (Hash2(x, y, seed ^ 0x51u) - 0.5f) * grain;
                auto* out = image.At(x, y);
                out[0] = static_cast<std::uint8_t>(std::clamp(p.R + n, 0.0f, 1.0f) * 255.0f + 0.5f);
                out[1] = static_cast<std::uint8_t>(std::clamp(p.G + n, 0.0f, 1.0f) * 255.0f + 0.5f);
                out[2] = static_cast<std::uint8_t>(std::clamp(p.B + n, 0.0f, 1.0f) * 255.0f + 0.5f);
                out[3] = 255;
            }
        return image;
    }

private:
    std::vector<Rgb> _px;
};

// One base hue per picture; painters ask for colours as offsets from it, so a scene's parts keep
// their hue relations whatever the base is.
struct Palette {
    float BaseHue;
    Rgb Colour(float offset, float s, float v) const { return Hsv(BaseHue + offset, s, v); }
};

// Paints down to the bottom of the canvas, below the horizon too, so it must run before the
// painter of the ground. `horizon` is a fraction of the height and must be above zero, as it
// divides.
void Sky(Canvas& c, Rng& rng, const Palette& pal, float horizon) {
    const Rgb top = pal.Colour(rng.Range(0.45f, 0.65f), 0.7f, 0.55f);
    const Rgb bottom = pal.Colour(rng.Range(-0.1f, 0.15f), 0.55f, 1.0f);
    const std::uint32_t seed = rng.Next();
    for (int y = 0; y < c.H; ++y)
        for (int x = 0; x < c.W; ++x) {
            const float t = std::clamp(y / (horizon * c.H), 0.0f, 1.0f);
            Rgb col = Mix(top, bottom, t);
            const float cloud = Fbm(x / 90.0f, y / 40.0f, seed);
            // Noise above 0.55 turns to cloud, fading in: 0.65 mixes in 0.24 white, and the cap is
            // 0.8. The unequal divisors above stretch the clouds sideways.
            if (cloud > 0.55f) col = Mix(col, Rgb{1, 1, 1}, std::min(1.0f, (cloud - 0.55f) * 3.0f) * 0.8f);
            c.At(x, y) = col;
        }
    // A sun with rings, off centre so the sky's halves differ.
    const float sx = rng.Range(0.15f, 0.85f) * c.W, sy = rng.Range(0.08f, 0.3f) * c.H, sr = rng.Range(30, 60);
    // The discs shrink from 2.4 to 1.35 times the sun's radius and overlap, so their 12% tints add
    // up to about 40% next to the sun.
    for (int i = 4; i >= 1; --i) c.Circle(sx, sy, sr * (1 + i * 0.35f), pal.Colour(0.1f, 0.4f, 1.0f), 0.12f);
    c.Circle(sx, sy, sr, pal.Colour(0.12f, 0.8f, 1.0f));
    for (int k = 0; k < 7; ++k)
        c.Circle(sx + rng.Range(-sr, sr) * 0.5f, sy + rng.Range(-sr, sr) * 0.5f, sr * 0.12f,
                 pal.Colour(0.05f, 0.9f, 0.95f));
    // Birds.
    for (int b = rng.Int(3, 8); b > 0; --b) {
        const float bx = rng.Unit() * c.W, by = rng.Range(0.05f, horizon * 0.8f) * c.H, s = rng.Range(6, 14);
        c.Polygon({{bx - s, by}, {bx, by + s * 0.4f}, {bx + s, by}, {bx, by + s * 0.15f}}, Rgb{0.1f, 0.1f, 0.15f});
    }
}

// Layers run from far to near, each painting from its ridge to the bottom over the one before.
// With a horizon of 0.4, four layers and 768 rows, the base lines go from 307 down to about 549
// while the colours darken.
void Hills(Canvas& c, Rng& rng, const Palette& pal, float horizon, int layers) {
    for (int layer = 0; layer < layers; ++layer) {
        const float depth = static_cast<float>(layer) / layers;
        const float baseY = (horizon + depth * (1 - horizon) * 0.7f) * c.H;
        const float amp = rng.Range(40, 110) * (1 - depth * 0.5f);
        const std::uint32_t seed = rng.Next();
        const Rgb colour =
            pal.Colour(0.25f + rng.Range(-0.12f, 0.12f) + layer * 0.07f, 0.55f + depth * 0.3f, 0.85f - depth * 0.45f);
        const Rgb stripe = pal.Colour(0.3f + layer * 0.11f, 0.6f, 0.95f - depth * 0.3f);
        const float freq = rng.Range(90, 200);
        for (int x = 0; x < c.W; ++x) {
            // The noise is never negative, so a ridge stands at or above baseY and no gap opens
            // between the hills and the ground line.
            const float top = baseY - Fbm(x / freq, static_cast<float>(layer) * 3.1f, seed, 5) * amp * 2;
            for (int y = std::max(0, static_cast<int>(top)); y < c.H; ++y) {
                Rgb col = colour;
                // Field rows and speckles give every patch of hill its own texture.
                const float rows = std::sin((y - top) * 0.25f + x * 0.02f * (layer + 1));
                // The row pattern is measured from the ridge, so stripes follow the hill's outline
                // instead of lying level.
                if (rows > 0.7f) col = Mix(col, stripe, 0.5f);
                const float speck = Fbm(x / 12.0f, y / 12.0f, seed + 7, 2);
                col = Scale(col, 0.8f + speck * 0.4f);
                c.At(x, y) = col;
            }
        }
        // Trees along the ridge.
        for (int t = rng.Int(4, 12); t > 0; --t) {
            const float tx = rng.Unit() * c.W;
            // Repeats the ridge formula with the same seed and frequency, so a tree stands on the
            // ridge. Change both together, or trees float or sink.
            const float top = baseY - Fbm(tx / freq, static_cast<float>(layer) * 3.1f, seed, 5) * amp * 2;
            const float h = rng.Range(25, 60) * (0.6f + depth);
            const Rgb leaf = pal.Colour(0.3f + rng.Range(-0.05f, 0.05f), 0.7f, 0.35f + rng.Unit() * 0.25f);
            c.Rect(tx - h * 0.06f, top - h * 0.3f, tx + h * 0.06f, top + 4, Rgb{0.35f, 0.22f, 0.1f});
            c.Polygon({{tx - h * 0.3f, top - h * 0.2f}, {tx, top - h}, {tx + h * 0.3f, top - h * 0.2f}}, leaf);
        }
    }
}

// Builds houses from left to right, starting up to 30 pixels off the canvas so the first may be
// cut. Each step is at least 42 pixels, so the loop ends. The street is painted afterwards, from
// the base line down.
void Town(Canvas& c, Rng& rng, const Palette& pal, float ground) {
    const float baseY = ground * c.H;
    float x = -rng.Range(0, 30);
    while (x < c.W) {
        const float w = rng.Range(40, 95), h = rng.Range(80, 300);
        const Rgb wall = pal.Colour(rng.Range(-0.5f, 0.5f), rng.Range(0.35f, 0.8f), rng.Range(0.45f, 0.95f));
        c.Rect(x, baseY - h, x + w, baseY, wall);
        // Roofs alternate between pitched and flat with a parapet.
        if (rng.Unit() < 0.5f)
            c.Polygon({{x - 4, baseY - h}, {x + w * 0.5f, baseY - h - rng.Range(20, 55)}, {x + w + 4, baseY - h}},
                      pal.Colour(rng.Range(0.0f, 0.1f), 0.8f, 0.6f));
        else
            c.Rect(x - 3, baseY - h - 8, x + w + 3, baseY - h, Scale(wall, 0.6f));
        const Rgb lit = pal.Colour(0.15f, 0.7f, 1.0f), dark = Scale(wall, 0.35f);
        // Windows stop 24 pixels above the ground to leave room for the door. A house 80 high and
        // 40 wide gets two rows of two.
        for (float wy = baseY - h + 14; wy < baseY - 24; wy += 22)
            for (float wx = x + 7; wx < x + w - 12; wx += 16)
                c.Rect(wx, wy, wx + 9, wy + 12, rng.Unit() < 0.45f ? lit : dark);
        c.Rect(x + w * 0.4f, baseY - 26, x + w * 0.6f, baseY, Scale(wall, 0.3f));
        x += w + rng.Range(2, 14);
    }
    // Street with markings.
    c.Rect(0, baseY, static_cast<float>(c.W), static_cast<float>(c.H), Rgb{0.25f, 0.25f, 0.28f});
    for (float mx = rng.Range(0, 30); mx < c.W; mx += 60)
        c.Rect(mx, baseY + 40, mx + 30, baseY + 46, Rgb{0.95f, 0.9f, 0.3f});
    for (int k = rng.Int(3, 7); k > 0; --k) {
        // Cars stay 60 pixels below the houses and 20 above the bottom edge, so the street has to
        // be taller than 80; at 768 rows and ground 0.75 it is 192.
        const float cx = rng.Unit() * c.W, cy = baseY + rng.Range(60, (c.H - baseY) - 20);
        const Rgb body = pal.Colour(rng.Range(-0.5f, 0.5f), 0.85f, 0.9f);
        c.Rect(cx - 26, cy - 12, cx + 26, cy + 6, body);
        c.Rect(cx - 14, cy - 24, cx + 12, cy - 12, Scale(body, 0.8f));
        c.Circle(cx - 16, cy + 8, 7, Rgb{0.05f, 0.05f, 0.05f});
        c.Circle(cx + 16, cy + 8, 7, Rgb{0.05f, 0.05f, 0.05f});
    }
}

// Gives each pixel the colour of its nearest site, with dark leading where two sites are almost
// equally near. It tests the sites for each pixel, up to about 51 million distances at the default
// size.
void StainedGlass(Canvas& c, Rng& rng, const Palette& pal) {
    const int cells = rng.Int(70, 130);
    std::vector<std::array<float, 2>> sites(cells);
    std::vector<Rgb> colours(cells);
    for (int i = 0; i < cells; ++i) {
        sites[i] = {rng.Unit() * c.W, rng.Unit() * c.H};
        // Hue drifts down the picture, so far-apart cells never look alike.
        const float drift = sites[i][1] / c.H * 0.6f + sites[i][0] / c.W * 0.2f;
        colours[i] = pal.Colour(drift + rng.Range(-0.08f, 0.08f), rng.Range(0.55f, 0.95f), rng.Range(0.55f, 1.0f));
    }
    for (int y = 0; y < c.H; ++y)
        for (int x = 0; x < c.W; ++x) {
            float best = 1e18f, second = 1e18f;
            int bestIndex = 0;
            for (int i = 0; i < cells; ++i) {
                const float dx = x - sites[i][0], dy = y - sites[i][1];
                const float d = dx * dx + dy * dy;
                // The old best has to move to `second` before it is overwritten; the leading needs
                // both distances.
                if (d < best)
                    second = best, best = d, bestIndex = i;
                else if (d < second)
                    second = d;
            }
            // Compares true distances, not squares, so lines don't thin out between distant sites.
            // Crossing straight from one site to the next, the difference changes by 2 per pixel,
            // so the 2.5 limit gives a line about 2.5 pixels wide.
            const float edge = std::sqrt(second) - std::sqrt(best);
            Rgb col = colours[bestIndex];
            col = Scale(col, 0.75f + 0.25f * std::min(1.0f, std::sqrt(best) / 40.0f));
            c.At(x, y) = edge < 2.5f ? Rgb{0.08f, 0.07f, 0.06f} : col;
        }
    for (int k = rng.Int(3, 6); k > 0; --k) {
        const float cx = rng.Unit() * c.W, cy = rng.Unit() * c.H, r = rng.Range(25, 70);
        for (int ring = 0; ring < 4; ++ring)
            c.Circle(cx, cy, r * (1 - ring * 0.22f), pal.Colour(ring * 0.17f + k * 0.1f, 0.8f, 1.0f), 0.7f);
    }
}

// Needs no Sky, as the grass covers the whole canvas. Path, flowers and butterflies then go on top
// in that order.
void Garden(Canvas& c, Rng& rng, const Palette& pal) {
    const std::uint32_t seed = rng.Next();
    const Rgb grassA = pal.Colour(0.3f, 0.65f, 0.45f), grassB = pal.Colour(0.22f, 0.7f, 0.75f);
    for (int y = 0; y < c.H; ++y)
        for (int x = 0; x < c.W; ++x) {
            const float n = Fbm(x / 60.0f, y / 60.0f, seed, 4);
            c.At(x, y) = Scale(Mix(grassA, grassB, n), 0.7f + 0.5f * static_cast<float>(y) / c.H);
        }
    // A winding path.
    const float pathPhase = rng.Range(0, 6.28f);
    for (int y = 0; y < c.H; ++y) {
        const float cx = c.W * (0.5f + 0.3f * std::sin(y / 140.0f + pathPhase));
        // x / 6 and y / 6 are integer divisions, so the path is shaded in blocks of 6 by 6 pixels,
        // like paving.
        for (int x = static_cast<int>(cx - 22); x < cx + 22; ++x)
            c.Blend(x, y, Scale(Rgb{0.85f, 0.75f, 0.55f}, 0.8f + 0.2f * Hash2(x / 6, y / 6, seed)), 0.9f);
    }
    for (int f = rng.Int(70, 120); f > 0; --f) {
        const float fx = rng.Unit() * c.W, fy = rng.Unit() * c.H, r = rng.Range(6, 22);
        const Rgb petal = pal.Colour(rng.Range(-0.5f, 0.5f), rng.Range(0.5f, 0.95f), 1.0f);
        const int petals = rng.Int(5, 8);
        const float turn = rng.Range(0, 6.28f);
        for (int p = 0; p < petals; ++p) {
            // Spaces the petals evenly round the circle; the centre disc is drawn last to cover
            // their inner ends.
            const float a = turn + p * 6.2832f / petals;
            c.Circle(fx + std::cos(a) * r * 0.7f, fy + std::sin(a) * r * 0.7f, r * 0.45f, petal);
        }
        c.Circle(fx, fy, r * 0.35f, pal.Colour(0.13f, 0.9f, 0.95f));
    }
    // Butterflies.
    for (int b = rng.Int(3, 7); b > 0; --b) {
        const float bx = rng.Unit() * c.W, by = rng.Unit() * c.H;
        const Rgb wing = pal.Colour(rng.Range(-0.5f, 0.5f), 0.9f, 0.95f);
        c.Circle(bx - 9, by - 5, 9, wing);
        c.Circle(bx + 9, by - 5, 9, wing);
        c.Circle(bx - 6, by + 7, 6, Scale(wing, 0.7f));
        c.Circle(bx + 6, by + 7, 6, Scale(wing, 0.7f));
        c.Rect(bx - 1.5f, by - 12, bx + 1.5f, by + 12, Rgb{0.1f, 0.05f, 0.05f});
    }
}

// Overpaints the sky from the horizon down, so it takes the same horizon as Sky. That must be
// below 1, or the depth t divides by zero.
void Sea(Canvas& c, Rng& rng, const Palette& pal, float horizon) {
    const std::uint32_t seed = rng.Next();
    const Rgb deep = pal.Colour(0.55f, 0.8f, 0.45f), shallow = pal.Colour(0.48f, 0.6f, 0.9f);
    for (int y = static_cast<int>(horizon * c.H); y < c.H; ++y)
        for (int x = 0; x < c.W; ++x) {
            const float t = (y - horizon * c.H) / ((1 - horizon) * c.H);
            Rgb col = Mix(shallow, deep, t);
            // Noise shifts the wave's phase by up to 6 radians, which bends the crests so they
            // don't run as straight lines.
            const float wave = std::sin(x * 0.05f + y * 0.3f + Fbm(x / 50.0f, y / 20.0f, seed) * 6);
            if (wave > 0.85f) col = Mix(col, Rgb{1, 1, 1}, 0.5f);
            c.At(x, y) = col;
        }
    for (int s = rng.Int(2, 4); s > 0; --s) {
        const float sx = rng.Unit() * c.W, sy = horizon * c.H + rng.Range(30, (1 - horizon) * c.H - 40),
                    k = rng.Range(0.6f, 1.4f);
        c.Polygon({{sx - 40 * k, sy}, {sx + 40 * k, sy}, {sx + 28 * k, sy + 16 * k}, {sx - 28 * k, sy + 16 * k}},
                  Rgb{0.45f, 0.25f, 0.12f});
        c.Polygon({{sx, sy - 70 * k}, {sx, sy - 4}, {sx + 38 * k, sy - 8}},
                  pal.Colour(rng.Range(-0.5f, 0.5f), 0.5f, 1.0f));
        c.Polygon({{sx - 3, sy - 60 * k}, {sx - 3, sy - 4}, {sx - 30 * k, sy - 8}}, Rgb{0.97f, 0.97f, 0.95f});
    }
}

}  // namespace

// 32-bit FNV-1a over the bytes. The unsigned char keeps bytes above 127 from being sign-extended.
// Changing it changes the generated pictures and backgrounds.
std::uint32_t SeedOf(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
    return h;
}

engine::PixelImage GeneratePicture(const std::string& name, int width, int height) {
    Canvas c(width, height);
    Rng rng(SeedOf(name));
    const Palette pal{rng.Unit()};
    // The hue is drawn first and the scene second. Another scene would change the divisor and so
    // give many existing names a different one.
    switch (rng.Next() % 5) {
        case 0: {
            const float horizon = rng.Range(0.35f, 0.5f);
            Sky(c, rng, pal, horizon + 0.15f);
            Hills(c, rng, pal, horizon, rng.Int(3, 5));
            break;
        }
        case 1: {
            const float ground = rng.Range(0.6f, 0.75f);
            Sky(c, rng, pal, ground);
            Town(c, rng, pal, ground);
            break;
        }
        case 2: StainedGlass(c, rng, pal); break;
        case 3: Garden(c, rng, pal); break;
        default: {
            const float horizon = rng.Range(0.4f, 0.55f);
            Sky(c, rng, pal, horizon);
            Sea(c, rng, pal, horizon);
            break;
        }
    }
    // The grain is seeded from the name, not from the generator, so it doesn't depend on how many
    // draws the scene took.
    return c.ToImage(SeedOf(name), 0.04f);
}

// The XOR gives a background a different random stream from a picture of the same name. Pale
// colours and marks of just 18% white keep it quiet, and it gets no grain.
engine::PixelImage GenerateBackground(const std::string& name, int width, int height) {
    Canvas c(width, height);
    Rng rng(SeedOf(name) ^ 0xB6u);
    const Palette pal{rng.Unit()};
    const Rgb top = pal.Colour(0, 0.35f, 0.95f), bottom = pal.Colour(0.08f, 0.45f, 0.75f);
    const int pattern = static_cast<int>(rng.Next() % 3);
    const float cell = rng.Range(28, 48);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgb col = Mix(top, bottom, static_cast<float>(y) / height);
            const float u = x / cell, v = y / cell;
            bool mark = false;
            // u and v count cells, so the dot's radius scales with them: 0.18 of a 40-pixel cell
            // is 7.2 pixels. Pattern 1 is diagonal stripes, as u + v is constant along a diagonal,
            // and pattern 2 a checkerboard.
            if (pattern == 0) mark = std::hypot(u - std::floor(u) - 0.5f, v - std::floor(v) - 0.5f) < 0.18f;
            if (pattern == 1) mark = std::fmod(std::fabs(u + v), 1.0f) < 0.2f;
            if (pattern == 2) mark = (static_cast<int>(std::floor(u)) + static_cast<int>(std::floor(v))) % 2 == 0;
            if (mark) col = Mix(col, Rgb{1, 1, 1}, 0.18f);
            c.At(x, y) = col;
        }
    return c.ToImage(SeedOf(name), 0.0f);
}

}  // namespace picturegen
