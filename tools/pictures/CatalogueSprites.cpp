/*
 * Paints the catalogue's thumbnails, banners and shape icons in code, from theme colours,
 * generated pictures and the skin and pack files under a content folder. CatalogueSpriteNames
 * derives resource names from the game's enums, and GenerateCatalogueSprite takes such a name
 * apart and picks a painter by its folder, so the prefixes in the two must agree. The painters
 * layer back to front, and what they draw themselves goes through Put, which clips and blends.
 * Variety comes from the bits of SeedOf, not from a random generator. Missing files and unknown
 * names surface as exceptions.
 */
#include "tools/pictures/CatalogueSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/EnumNames.h"
#include "engine/base/Utf.h"
#include "engine/image/ImageOps.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/theme/Theme.h"
#include "tools/pictures/PictureGenerator.h"

namespace picturegen {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Channels run from 0 to 255 but stay fractional, so chained mixes lose nothing until Put stores
// bytes.
struct Rgb {
    double R, G, B;
};

Rgb FromTheme(const engine::Color& c) { return {c.r * 255.0, c.g * 255.0, c.b * 255.0}; }
Rgb Mix(Rgb a, Rgb b, double t) { return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t}; }

// Callers may draw past the edges, since outside pixels are dropped here. `alpha` weighs the new
// colour against the old one: 100 blended towards 201 at 0.5 gives 150.5, stored as 150. The clamp
// matters because converting an out-of-range double to a byte is undefined. The pixel ends up
// opaque whatever `alpha` was.
void Put(engine::PixelImage& image, int x, int y, Rgb c, double alpha = 1.0) {
    if (x < 0 || y < 0 || x >= image.Width || y >= image.Height) return;
    auto* p = image.At(x, y);
    const auto blend = [&](std::uint8_t& dst, double src) {
        dst = static_cast<std::uint8_t>(std::clamp(dst + (src - dst) * alpha, 0.0, 255.0));
    };
    blend(p[0], c.R);
    blend(p[1], c.G);
    blend(p[2], c.B);
    p[3] = 255;
}

// 5x7 capitals and digits, one string of 35 cells per glyph, rows top to bottom.
constexpr std::string_view GlyphChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// Must keep the order of GlyphChars, because GlyphIndex returns a position there that DrawText
// uses here: 'B' is 1 and '0' is 26.
constexpr std::array<std::string_view, 36> Glyphs{
    ".###.#...##...#######...##...##...#", "####.#...##...#####.#...##...#####.", ".#####....#....#....#....#.....####",
    "####.#...##...##...##...##...#####.", "######....#....####.#....#....#####", "######....#....####.#....#....#....",
    ".#####....#....#..###...##...#.####", "#...##...##...#######...##...##...#", ".###...#....#....#....#....#...###.",
    "..###...#....#....#....#.#..#..##..", "#...##..#.#.#..##...#.#..#..#.#...#", "#....#....#....#....#....#....#####",
    "#...###.###.#.##.#.##...##...##...#", "#...###..##.#.##..###...##...##...#", ".###.#...##...##...##...##...#.###.",
    "####.#...##...#####.#....#....#....", ".###.#...##...##...##.#.##..#..##.#", "####.#...##...#####.#.#..#..#.#...#",
    ".#####....#.....###.....#....#####.", "#####..#....#....#....#....#....#..", "#...##...##...##...##...##...#.###.",
    "#...##...##...##...##...#.#.#...#..", "#...##...##...##.#.##.#.##.#.#.#.#.", "#...##...#.#.#...#...#.#.#...##...#",
    "#...##...#.#.#...#....#....#....#..", "#####....#...#...#...#...#....#####", ".###.#...##..###.#.###..##...#.###.",
    "..#...##....#....#....#....#...###.", ".###.#...#....#...#...#...#...#####", ".###.#...#....#..##.....##...#.###.",
    "...#...##..#.#.#..#.#####...#....#.", "######....####.....#....##...#.###.", ".###.#....#....####.#...##...#.###.",
    "#####....#...#...#...#....#....#...", ".###.#...##...#.###.#...##...#.###.", ".###.#...##...#.####....#....#.###.",
};

// Small letters share the capitals' glyphs. Anything else gives -1, which DrawText skips while
// still advancing, so a space simply leaves a gap.
int GlyphIndex(char c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    const auto at = GlyphChars.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// Draws `text` centred on (cx, cy), each cell `scale` pixels, with a drop shadow.
void DrawText(engine::PixelImage& image, const std::string& text, int cx, int cy, int scale, Rgb ink, Rgb shadow) {
    // Five columns plus one empty one. The last gap is taken off the width so that the text
    // centres on its ink: "AB" at scale 2 is 2 * 12 - 2 = 22 pixels wide and starts 11 left of
    // `cx`.
    const int advance = 6 * scale;
    const int width = static_cast<int>(text.size()) * advance - scale;
    const int left = cx - width / 2;
    const int top = cy - 7 * scale / 2;
    // The whole shadow goes down before any ink; drawn letter by letter, a shadow could darken the
    // ink of the letter before it.
    for (int pass = 0; pass < 2; ++pass) {
        const int offset = pass == 0 ? std::max(1, scale / 2) : 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const int glyph = GlyphIndex(text[i]);
            if (glyph < 0) continue;
            for (int cell = 0; cell < 35; ++cell) {
                if (Glyphs[static_cast<std::size_t>(glyph)][static_cast<std::size_t>(cell)] != '#') continue;
                // Cells count along the rows, so cell 7 is column 2 of row 1.
                const int gx = left + static_cast<int>(i) * advance + (cell % 5) * scale + offset;
                const int gy = top + (cell / 5) * scale + offset;
                for (int y = 0; y < scale; ++y)
                    for (int x = 0; x < scale; ++x)
                        Put(image, gx + x, gy + y, pass == 0 ? shadow : ink, pass == 0 ? 0.6 : 1.0);
            }
        }
    }
}

// "MasterpiecePainting" -> {"Masterpiece", "Painting"}; digits stay with the word before them.
std::vector<std::string> Words(const std::string& name) {
    // A capital opens a new word unless the current one is still empty, so "Pack_One" gives "Pack"
    // and "One" without a blank between them. Capitals in a row become single-letter words.
    // Doubled or trailing separators leave empty words, which the erase at the end removes.
    std::vector<std::string> words;
    for (char c : name) {
        if (c == '_' || c == ' ') {
            words.emplace_back();
            continue;
        }
        if (words.empty() || (c >= 'A' && c <= 'Z' && !words.back().empty())) words.emplace_back();
        words.back() += c;
    }
    std::erase_if(words, [](const std::string& w) { return w.empty(); });
    return words;
}

// Lines of at most `perLine` characters, words kept whole where they fit.
std::vector<std::string> Lines(const std::string& label, std::size_t perLine) {
    std::vector<std::string> lines;
    for (const auto& word : Words(label)) {
        // The 1 is the joining space. With `perLine` 19, "Masterpiece" and "Painting" need 11 + 1
        // + 8 = 20 and go on two lines. A word longer than the limit gets a line of its own and is
        // not split.
        if (!lines.empty() && lines.back().size() + 1 + word.size() <= perLine)
            lines.back() += " " + word;
        else
            lines.push_back(word);
    }
    return lines;
}

const std::array<engine::Color, 9>& TilePalette() {
    namespace T = Game::Theme;
    // Built on the first call, not at program start. GenerateLabelledTile picks an entry by seed
    // modulo the size, so adding or reordering colours repaints existing tiles.
    static const std::array<engine::Color, 9> palette{T::Blue, T::Green, T::Orange, T::Red,     T::Gold,
                                                      T::Gem,  T::Hard,  T::Expert, T::Backdrop};
    return palette;
}

std::vector<std::string> PrefixedNames(std::string_view prefix, const std::vector<std::string>& members) {
    std::vector<std::string> names;
    for (const auto& member : members) names.push_back(std::string(prefix) + member);
    return names;
}

// Names come in the order of EnumValues. Since callers spell out `E`, the parameter type selects
// the matching instance when they pass plain `&IsNotNone`.
template <class E>
std::vector<std::string> MemberNames(bool (*keep)(E)) {
    std::vector<std::string> names;
    for (E value : engine::EnumValues<E>())
        if (keep(value)) names.push_back(engine::EnumName(value));
    return names;
}

// The markers that open and close the skin ranges, and None, name no skin.
bool IsSkin(Game::SkinKey key) {
    // The test goes by spelling, so a real skin whose name ended in "First" or "Last" would be
    // left out of the catalogue.
    const std::string name = engine::EnumName(key);
    return key != Game::SkinKey::None && !name.ends_with("First") && !name.ends_with("Last");
}
template <class E>
bool IsNotNone(E value) {
    return value != E::None;
}
// Lets each member through, so a new shape in the enum also needs an outline in InsideShape, which
// throws for names it doesn't know.
bool AnyShape(Game::PieceShapeType) { return true; }

// Inside test of a piece shape in unit coordinates ([-1, 1] both ways, y down).
bool InsideShape(const std::string& shape, double x, double y) {
    // Even-odd test: counts the edges that a ray from the point towards positive x crosses. For
    // the triangle at (0, 0), the right edge is met at x = 0.49 and the left one lies behind, so
    // one crossing means inside. Comparing both ends with the same strict `>` counts a shared
    // corner once and skips level edges, which would otherwise divide by zero.
    const auto inPolygon = [&](std::initializer_list<std::array<double, 2>> points) {
        bool inside = false;
        const std::vector<std::array<double, 2>> p(points);
        for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
            if ((p[i][1] > y) != (p[j][1] > y) &&
                x < (p[j][0] - p[i][0]) * (y - p[i][1]) / (p[j][1] - p[i][1]) + p[i][0])
                inside = !inside;
        }
        return inside;
    };
    if (shape == "Square") return std::abs(x) <= 0.8 && std::abs(y) <= 0.8;
    if (shape == "Diamond") return std::abs(x) + std::abs(y) <= 0.9;
    if (shape == "Circle") return x * x + y * y <= 0.85 * 0.85;
    if (shape == "Triangle") return inPolygon({{0.0, -0.85}, {0.9, 0.7}, {-0.9, 0.7}});
    if (shape == "Hexagon") {
        return inPolygon(
            {{0.85, 0.0}, {0.425, -0.736}, {-0.425, -0.736}, {-0.85, 0.0}, {-0.425, 0.736}, {0.425, 0.736}});
    }
    if (shape == "Trapezoid") return inPolygon({{-0.45, -0.6}, {0.45, -0.6}, {0.9, 0.6}, {-0.9, 0.6}});
    if (shape == "Jigsaw") {
        // The knob circles start at 0.78 - 0.2 = 0.58, just within the body's edge at 0.6, so they
        // join it without a gap. The hole is centred on the left edge, so only its right half cuts
        // into the body.
        const bool body = std::abs(x) <= 0.6 && std::abs(y) <= 0.6;
        const bool knobRight = (x - 0.78) * (x - 0.78) + y * y <= 0.2 * 0.2;
        const bool knobTop = x * x + (y + 0.78) * (y + 0.78) <= 0.2 * 0.2;
        const bool holeLeft = (x + 0.6) * (x + 0.6) + y * y <= 0.2 * 0.2;
        return (body && !holeLeft) || knobRight || knobTop;
    }
    throw std::runtime_error("no outline for piece shape " + shape);
}

// Throws on a file that can't be opened and, through the parser, on malformed JSON.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// An RGBA colour of a skin file: four numbers from 0 to 1.
struct Rgba {
    Rgb C;
    double A;
};
// Fewer than three numbers throw; a missing fourth means opaque. [1, 0.5, 0] becomes 255, 127.5, 0
// with alpha 1.
Rgba ColourOf(const nlohmann::json& value) {
    return {{value.at(0).get<double>() * 255, value.at(1).get<double>() * 255, value.at(2).get<double>() * 255},
            value.size() > 3 ? value.at(3).get<double>() : 1.0};
}

void FillRect(engine::PixelImage& image, int x0, int y0, int x1, int y1, Rgb c, double alpha = 1.0) {
    // `x1` and `y1` are excluded, so the rectangle is exactly x1 - x0 by y1 - y0 pixels and an
    // empty range paints nothing.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) Put(image, x, y, c, alpha);
}

void Disc(engine::PixelImage& image, double cx, double cy, double r, Rgb c, double alpha) {
    for (int y = static_cast<int>(cy - r - 1); y <= static_cast<int>(cy + r + 1); ++y)
        for (int x = static_cast<int>(cx - r - 1); x <= static_cast<int>(cx + r + 1); ++x) {
            // Distance is taken from the pixel's centre, and the outermost pixel of the radius
            // fades to soften the rim: with r = 4, a centre 3.5 away gets half the alpha.
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (d <= r) Put(image, x, y, c, alpha * std::clamp(r - d, 0.0, 1.0));
        }
}

// `picture` copied with its top-left corner at (x, y).
void Blit(engine::PixelImage& image, const engine::PixelImage& picture, int x, int y) {
    for (int py = 0; py < picture.Height; ++py)
        for (int px = 0; px < picture.Width; ++px) {
            const auto* p = picture.At(px, py);
            // The source's own alpha is the blend weight, so transparent parts of the picture
            // leave the ground visible.
            Put(image, x + px, y + py, {double(p[0]), double(p[1]), double(p[2])}, p[3] / 255.0);
        }
}

// The square middle of a portrait picture, at `size`.
engine::PixelImage SquareOf(const engine::PixelImage& picture, int size) {
    // For a 256 x 384 picture this cuts the 256 square that starts 64 pixels down, then scales it.
    const int side = std::min(picture.Width, picture.Height);
    const auto square = engine::Crop(picture, {(picture.Width - side) / 2, (picture.Height - side) / 2, side, side});
    return engine::Resize(square, size, size);
}

engine::PixelImage Tile(int size, Rgb colour) {
    engine::PixelImage image(size, size);
    FillRect(image, 0, 0, size, size, colour);
    return image;
}

// The puzzle piece every skin preview shows: a square of a fixed picture.
engine::PixelImage PreviewPicture(int size) { return SquareOf(GeneratePicture("SkinPreview", 256, 384), size); }

engine::PixelImage FrameThumbnail(const nlohmann::json& frame, int size) {
    auto image = Tile(size, FromTheme(Game::Theme::Pale));
    const int inner = size * 60 / 100;
    const int left = (size - inner) / 2;
    // The frame's width is in board units; a board about four units across fills the tile.
    const int width = static_cast<int>(std::round(frame.value("width", 0.0) * size / 5.0));
    // The colours are read only for a frame with some width, so a frameless skin may omit them.
    if (width > 0) {
        const Rgba outer = ColourOf(frame.at("outer"));
        const Rgba line = ColourOf(frame.at("inner"));
        // The inner line lies over the part of the frame next to the picture, a quarter of its
        // width but at least 2 pixels.
        const int lineWidth = std::max(2, width / 4);
        FillRect(image, left - width, left - width, left + inner + width, left + inner + width, outer.C, outer.A);
        FillRect(image, left - lineWidth, left - lineWidth, left + inner + lineWidth, left + inner + lineWidth, line.C,
                 line.A);
        if (frame.value("corners", false)) {
            // Each pair holds the near and far start of a `width`-sized square, which puts one in
            // each of the frame's four corners.
            for (int cx : {left - width, left + inner})
                for (int cy : {left - width, left + inner}) FillRect(image, cx, cy, cx + width, cy + width, line.C);
        }
    } else {
        // Without a frame the picture gets a shadow instead, shifted 3 right and 5 down so that it
        // shows along two sides.
        FillRect(image, left + 3, left + 5, left + inner + 3, left + inner + 5, FromTheme(Game::Theme::Line));
    }
    Blit(image, PreviewPicture(inner), left, left);
    return image;
}

engine::PixelImage TrailThumbnail(const nlohmann::json& skin, int size) {
    auto image = Tile(size, FromTheme(Game::Theme::Pale));
    const int piece = size * 30 / 100;
    // Centre of the piece, and also the end point of the trail's curve. A skin without "trail"
    // shows the piece alone.
    const double hx = size * 0.72, hy = size * 0.3;
    if (skin.contains("trail")) {
        const auto& trail = skin.at("trail");
        const Rgba start = ColourOf(trail.at("start"));
        const Rgba end = ColourOf(trail.at("end"));
        const double radius = std::max(4.0, trail.value("width", 0.4) * size / 6.0);
        // The way the piece came: a curve from the lower left, oldest (the trail's end colour) first.
        const double ax = size * 0.12, ay = size * 0.85, bx = size * 0.2, by = size * 0.25;
        // The 241 discs overlap into a continuous band, and going from oldest to newest keeps the
        // fresh end on top.
        for (int i = 0; i <= 240; ++i) {
            const double t = i / 240.0;  // 0 oldest, 1 at the piece
            const double u = 1 - t;
            // A quadratic Bézier curve: it starts at (ax, ay), is pulled towards (bx, by) without
            // touching it, and ends at the piece.
            const double x = u * u * ax + 2 * u * t * bx + t * t * hx;
            const double y = u * u * ay + 2 * u * t * by + t * t * hy;
            const Rgb c = Mix(end.C, start.C, t);
            const double a = end.A + (start.A - end.A) * t;
            // The disc grows from 35% of the radius to its full size. Alpha is halved because
            // overlapping discs add up, and its floor of 0.05 keeps a tail visible even when the
            // end colour is fully transparent.
            Disc(image, x, y, radius * (0.35 + 0.65 * t), c, std::clamp(a, 0.05, 1.0) * 0.5);
        }
    }
    const int px = static_cast<int>(hx) - piece / 2, py = static_cast<int>(hy) - piece / 2;
    // A 3-pixel card edge sets the piece off from the trail beneath it.
    FillRect(image, px - 3, py - 3, px + piece + 3, py + piece + 3, FromTheme(Game::Theme::Paper));
    Blit(image, PreviewPicture(piece), px, py);
    return image;
}

engine::PixelImage EffectThumbnail(const nlohmann::json& skin, int size) {
    auto image = Tile(size, Mix(FromTheme(Game::Theme::Ink), FromTheme(Game::Theme::Backdrop), 0.5));
    const int piece = size * 34 / 100;
    const double c = size / 2.0;
    const int left = static_cast<int>(c) - piece / 2;
    Blit(image, PreviewPicture(piece), left, left);
    if (skin.contains("particles")) {
        const auto& p = skin.at("particles");
        const Rgba start = ColourOf(p.at("start"));
        const Rgba end = ColourOf(p.at("end"));
        // Bounded both ways, so that a tiny count still reads as a burst and a huge one doesn't
        // merge into a blob.
        const int count = std::clamp(p.value("count", 16), 6, 40);
        const double startSize = p.value("startSize", 0.3) * size / 8.0;
        const double endSize = p.value("endSize", 0.05) * size / 8.0;
        // Taken from the text of the particle settings, so editing any of them can also change the
        // scatter.
        const std::uint32_t seed = SeedOf(p.dump());
        // The burst as one moment of its flight: each particle at its own distance out.
        for (int i = 0; i < count; ++i) {
            // Even spacing around the circle plus a nudge of 0 to 0.35 radians from three seed
            // bits. The modulo keeps the shift below the seed's 32 bits.
            const double angle = 2 * Pi * i / count + ((seed >> (i % 24)) & 7) * 0.05;
            for (int step = 0; step < 5; ++step) {
                // Five dots along each spoke. The last factor gives the spoke a reach of 0.6 to
                // 0.96, so the burst's rim is uneven.
                const double t = (step + 1) / 5.0 * (0.6 + ((seed >> (i % 16)) & 3) * 0.12);
                // Starts just beyond half the piece's width. At size 256 the farthest dots lie
                // about 141 pixels from the centre, past the tile's edge at 128, and Put clips
                // them.
                const double r = piece * 0.55 + t * size * 0.38;
                const Rgb colour = Mix(start.C, end.C, t);
                // The end alpha counts as at least 0.35, because a burst fading to nothing would
                // lose its outer dots in a still picture.
                const double alpha = start.A + (std::max(end.A, 0.35) - start.A) * t;
                Disc(image, c + std::cos(angle) * r, c + std::sin(angle) * r,
                     std::max(1.5, startSize + (endSize - startSize) * t), colour, alpha);
            }
        }
    }
    return image;
}

}  // namespace

engine::PixelImage GenerateSkinThumbnail(const std::string& skinKey, const std::filesystem::path& content, int size) {
    // Backgrounds are generated from the key alone and must be handled before the reads below,
    // which expect a JSON file.
    if (skinKey.starts_with("Bg")) return SquareOf(GenerateBackground(skinKey), size);
    if (skinKey.starts_with("Frame"))
        return FrameThumbnail(ReadJson(content / "SkinFrames" / ("Skin_" + skinKey + ".json")), size);
    // Read before the prefix is checked, so an unknown key normally fails on the missing file; the
    // last throw is reached only if such a file exists.
    const auto skin = ReadJson(content / "Skin" / (skinKey + ".json"));
    if (skinKey.starts_with("Trail")) return TrailThumbnail(skin, size);
    if (skinKey.starts_with("SuccessEffect")) return EffectThumbnail(skin, size);
    throw std::runtime_error("not a skin: " + skinKey);
}

engine::PixelImage GeneratePackThumbnail(const std::string& packKey, const std::filesystem::path& content, int size) {
    const auto list = ReadText(content / ("PuzzlePack_" + packKey + "_0.txt"));
    // Uses the first line whose second comma-separated field isn't blank, so short lines and blank
    // names are passed over. A line "1, Abc, 2" yields the picture "Abc".
    for (const auto& line : engine::Split(list, '\n')) {
        const auto fields = engine::Split(line, ',');
        if (fields.size() >= 2 && !engine::Trim(fields[1]).empty())
            return SquareOf(GeneratePicture(std::string(engine::Trim(fields[1]))), size);
    }
    throw std::runtime_error("no picture in the level list of pack " + packKey);
}

engine::PixelImage GenerateLabelledTile(const std::string& label, const std::string& seed, int width, int height) {
    engine::PixelImage image(width, height);
    // Different bits of one number choose colour, motif, centre and period, so these vary largely
    // independently while a given seed value fixes them together.
    const std::uint32_t s = SeedOf(seed);
    const auto& palette = TilePalette();
    const Rgb base = FromTheme(palette[s % palette.size()]);
    const Rgb light = Mix(base, FromTheme(Game::Theme::Paper), 0.35);
    const Rgb dark = Mix(base, FromTheme(Game::Theme::Ink), 0.35);
    const int motif = static_cast<int>((s >> 8) % 3);
    // The rings' centre falls between 25% and 74% of the width, and likewise of the height below,
    // so it stays well inside the tile.
    const double cx = width * (0.25 + ((s >> 12) % 50) / 100.0);
    const double cy = height * (0.25 + ((s >> 18) % 50) / 100.0);
    const double period = 18.0 + (s >> 24) % 14;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Shades downwards, reaching at most half of the way to the dark tone at the bottom.
            Rgb c = Mix(base, dark, static_cast<double>(y) / height * 0.5);
            double wave = 0;
            if (motif == 0) wave = std::sin(std::hypot(x - cx, y - cy) / period * 2 * Pi);         // rings
            if (motif == 1) wave = std::sin((x + y) / period * 2 * Pi);                            // stripes
            if (motif == 2) wave = std::sin(x / period * 2 * Pi) * std::sin(y / period * 2 * Pi);  // dots
            // The cut turns the smooth wave into sharp bands. For rings and stripes a sine exceeds
            // 0.55 during about 31% of each period, so the base colour dominates.
            if (wave > 0.55) c = Mix(c, light, 0.6);
            Put(image, x, y, c);
        }
    }
    // A rounded frame in the card colour keeps tiles apart on a page.
    const int border = std::max(2, std::min(width, height) / 40);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x < border || y < border || x >= width - border || y >= height - border)
                Put(image, x, y, FromTheme(Game::Theme::Paper), 0.85);

    // Allows 12 pixels a character, the advance at scale 2, inside a margin of two borders on each
    // side. A 256-pixel square has a border of 6 and so fits 19 characters.
    const std::size_t perLine = std::max<std::size_t>(4, static_cast<std::size_t>((width - 4 * border) / 12));
    const auto lines = Lines(label, perLine);
    // Starting at 1 avoids a division by zero when the label has no words.
    std::size_t longest = 1;
    for (const auto& line : lines) longest = std::max(longest, line.size());
    // The widest line sets the scale, up to 4, and the next step lowers it if the lines stack too
    // high. "Masterpiece" over "Painting" on a 256 square gives 232 / 66 = 3, and the height would
    // allow 256 / 20 = 12, so 3 stays. The floor of 1 applies even where the text doesn't fit.
    int scale = std::max(1, std::min<int>(4, static_cast<int>((width - 4 * border) / (6 * longest))));
    scale = std::min(scale, std::max(1, height / (9 * static_cast<int>(lines.size()) + 2)));
    const int lineHeight = 9 * scale;
    // Centre of the first line, placed so that the block as a whole is centred: two lines of 27
    // pixels sit at 115 and 142 on a 256-pixel tile.
    const int first = height / 2 - lineHeight * (static_cast<int>(lines.size()) - 1) / 2;
    for (std::size_t i = 0; i < lines.size(); ++i)
        DrawText(image, lines[i], width / 2, first + static_cast<int>(i) * lineHeight, scale,
                 FromTheme(Game::Theme::Paper), FromTheme(Game::Theme::Ink));
    return image;
}

engine::PixelImage GeneratePieceShapeThumbnail(const std::string& shape, int size) {
    engine::PixelImage image(size, size);
    const Rgb paper = FromTheme(Game::Theme::Pale);
    const Rgb ink = FromTheme(Game::Theme::Blue);
    const double stroke = 0.06;
    // Maps a pixel's centre to the shape's coordinates: at size 128, pixel 0 becomes -0.992 and
    // pixel 64 becomes 0.008.
    const auto unit = [&](int v) { return (v + 0.5) / size * 2.0 - 1.0; };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double ux = unit(x), uy = unit(y);
            Put(image, x, y, paper);
            if (!InsideShape(shape, ux, uy)) continue;
            // On the outline when some point a stroke's width away is outside.
            bool edge = false;
            // Probes twelve directions 30 degrees apart and stops at the first that lands outside.
            // The line therefore grows inwards from the outline, about 4 pixels thick at size 128,
            // and the shape keeps its size.
            for (int k = 0; k < 12 && !edge; ++k) {
                const double a = k * Pi / 6;
                edge = !InsideShape(shape, ux + stroke * std::cos(a), uy + stroke * std::sin(a));
            }
            Put(image, x, y, edge ? ink : Mix(paper, ink, 0.12));
        }
    }
    return image;
}

std::vector<std::string> CatalogueSpriteNames() {
    std::vector<std::string> names;
    const auto append = [&](const std::vector<std::string>& more) {
        names.insert(names.end(), more.begin(), more.end());
    };
    append(PrefixedNames("SkinThumbnails/", MemberNames<Game::SkinKey>(&IsSkin)));
    append(PrefixedNames("PuzzlePackThumbnails/PuzzlePack_", MemberNames<Game::PuzzlePackKey>(&IsNotNone)));
    // Used twice, as each event has both a wide banner and a square thumbnail.
    const auto events = MemberNames<Game::EventKey>(&IsNotNone);
    append(PrefixedNames("EventThumbnails/Banner_", events));
    append(PrefixedNames("EventThumbnails/Thumbnail_", events));
    append(PrefixedNames("PieceShapeThumbnails/PieceShape_", MemberNames<Game::PieceShapeType>(&AnyShape)));
    return names;
}

engine::PixelImage GenerateCatalogueSprite(const std::string& resourceName, const std::filesystem::path& content) {
    const auto slash = resourceName.find('/');
    const std::string folder = resourceName.substr(0, slash);
    std::string member = resourceName.substr(slash + 1);
    // Drops the kind before the first underscore: "Banner_Abc" becomes "Abc", while later
    // underscores stay. Skin names carry no such prefix, so a skin key must not contain an
    // underscore or it would lose its beginning.
    if (const auto underscore = member.find('_'); underscore != std::string::npos)
        member = member.substr(underscore + 1);
    if (folder == "PieceShapeThumbnails") return GeneratePieceShapeThumbnail(member, 128);
    // Tests the full name because `member` has already lost "Banner_", and comes before the plain
    // folder test, which would also accept banners. Both event sprites use the key as seed, so
    // they share colour and motif.
    if (resourceName.starts_with("EventThumbnails/Banner_")) return GenerateLabelledTile(member, member, 512, 192);
    if (folder == "SkinThumbnails") return GenerateSkinThumbnail(member, content, 256);
    if (folder == "PuzzlePackThumbnails") return GeneratePackThumbnail(member, content, 256);
    if (folder == "EventThumbnails") return GenerateLabelledTile(member, member, 256, 256);
    throw std::runtime_error("not a catalogue sprite: " + resourceName);
}

}  // namespace picturegen
