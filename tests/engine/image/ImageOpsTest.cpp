/*
 * Pins the pixel arithmetic of resizing, cropping, greyscale, flips, quarter turns and fills on
 * pictures small enough to work out by hand. Most tests build an input, run one operation and
 * compare the raw RGBA bytes with an expected picture, so rounding counts as well as placement.
 * Arguments outside the allowed range must throw ArgumentOutOfRangeException.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/image/ImageOps.h"
#include "tests/engine/image/TestPictures.h"

using namespace engine;
using namespace imagetest;

namespace {

const Color32 Red{255, 0, 0, 255};
const Color32 Blue{0, 0, 255, 255};
const Color32 Clear{0, 0, 0, 0};

// Six distinct pixels, 3 wide and 2 high:  a b c / d e f.
const Color32 a{1, 0, 0, 255}, b{2, 0, 0, 255}, c{3, 0, 0, 255}, d{4, 0, 0, 255}, e{5, 0, 0, 255}, f{6, 0, 0, 255};

}  // namespace

TEST(ImageOps, ResizeShrinksByAreaAverage) {
    // 2 x 2 cells shrink to one pixel each, exactly.
    PixelImage checker = MakeChecker(8, 8, 2, Red, Blue);
    PixelImage small = Resize(checker, 4, 4);
    EXPECT_EQ(small.Pixels, MakeChecker(4, 4, 1, Red, Blue).Pixels);

    // 3 -> 2 covers the middle pixel half by each output: 0,90,180 -> 30,150.
    PixelImage row = MakeImage(3, 1, {{0, 0, 0, 255}, {90, 90, 90, 255}, {180, 180, 180, 255}});
    // Each output spans 1.5 source pixels: (0 * 1 + 90 * 0.5) / 1.5 = 30 and (90 * 0.5 + 180 * 1)
    // / 1.5 = 150.
    EXPECT_EQ(Resize(row, 2, 1).Pixels, MakeImage(2, 1, {{30, 30, 30, 255}, {150, 150, 150, 255}}).Pixels);

    // A thumbnail of a fine checker is its mean grey, not an aliased pattern.
    PixelImage fine = MakeChecker(64, 64, 1, {0, 0, 0, 255}, {200, 200, 200, 255});
    PixelImage thumb = Resize(fine, 5, 3);
    // Neither 64 / 5 nor 64 / 3 is whole, so cells at the borders of an output pixel count in
    // part; the tolerance of 3 leaves room for that around the mean of 100.
    for (std::size_t i = 0; i < thumb.Pixels.size(); ++i) EXPECT_NEAR(thumb.Pixels[i], i % 4 == 3 ? 255 : 100, 3) << i;
}

TEST(ImageOps, ResizeGrowsBilinearlyAndKeepsFlatColour) {
    PixelImage row = MakeImage(2, 1, {{0, 0, 0, 255}, {200, 100, 40, 255}});
    // Output centres fall at -0.25, 0.25, 0.75 and 1.25 in source pixels. The outer two hold the
    // edge colour, and the inner two mix: 0.25 * 200 = 50 and 0.75 * 200 = 150.
    EXPECT_EQ(Resize(row, 4, 1).Pixels,
              MakeImage(4, 1, {{0, 0, 0, 255}, {50, 25, 10, 255}, {150, 75, 30, 255}, {200, 100, 40, 255}}).Pixels);

    PixelImage flat(7, 5);
    Fill(flat, Color32{12, 34, 56, 78});
    // The sizes shrink both sides, grow both, go down to one pixel, and change the height alone.
    // Weights that do not add up to one would shift the flat colour.
    for (auto [w, h] : {std::pair{3, 2}, {11, 9}, {1, 1}, {7, 12}}) {
        PixelImage expected(w, h);
        Fill(expected, Color32{12, 34, 56, 78});
        EXPECT_EQ(Resize(flat, w, h).Pixels, expected.Pixels) << w << " x " << h;
    }

    PixelImage gradient = MakeGradient(9, 4, false);
    EXPECT_EQ(Resize(gradient, 9, 4).Pixels, gradient.Pixels);
    EXPECT_THROW(Resize(gradient, 0, 4), ArgumentOutOfRangeException);
    EXPECT_THROW(Resize(gradient, 4, -1), ArgumentOutOfRangeException);
}

TEST(ImageOps, ResizeWeighsColourByAlpha) {
    // A transparent neighbour must not darken the red: colour stays, alpha halves.
    PixelImage edge = MakeImage(2, 1, {Red, Clear});
    // Weighted by alpha, red is (255 * 255 + 0 * 0) / (255 + 0) = 255, while alpha is the plain
    // mean 127.5, rounded up to 128.
    EXPECT_EQ(PixelAt(Resize(edge, 1, 1), 0, 0), (Color32{255, 0, 0, 128}));
    PixelImage empty = MakeImage(2, 1, {Clear, Color32{90, 90, 90, 0}});
    // With a total alpha of zero there is no weight to divide by; the result is clear black and
    // the hidden grey is dropped.
    EXPECT_EQ(PixelAt(Resize(empty, 1, 1), 0, 0), Clear);
}

TEST(ImageOps, CropCopiesTheRectangleOrRefusesOutside) {
    PixelImage gradient = MakeGradient(10, 8, false);
    PixelImage part = Crop(gradient, {3, 2, 4, 5});
    ASSERT_EQ(part.Width, 4);
    ASSERT_EQ(part.Height, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(PixelAt(part, x, y), PixelAt(gradient, x + 3, y + 2));
    EXPECT_EQ(Crop(gradient, {0, 0, 10, 8}).Pixels, gradient.Pixels);

    // The last two rows guard the bounds check itself: 5 + INT_MAX does not fit in an int, so a
    // check that adds X and Width as ints would overflow.
    for (PixelRect outside : std::vector<PixelRect>{{-1, 0, 2, 2},
                                                    {0, -1, 2, 2},
                                                    {9, 0, 2, 2},
                                                    {0, 7, 2, 2},
                                                    {0, 0, 0, 2},
                                                    {0, 0, 2, 0},
                                                    {5, 0, INT_MAX, 1},
                                                    {INT_MAX, 0, 1, 1}}) {
        EXPECT_THROW(Crop(gradient, outside), ArgumentOutOfRangeException)
            << outside.X << "," << outside.Y << " " << outside.Width << "x" << outside.Height;
        EXPECT_THROW(Fill(gradient, outside, Red), ArgumentOutOfRangeException);
    }
}

TEST(ImageOps, GrayscaleUsesLumaWeightsAndKeepsAlpha) {
    // The weights add up to 1, so white stays 255. The last pixel is converted even though its
    // alpha is 0.
    PixelImage colours =
        MakeImage(5, 1, {{255, 0, 0, 10}, {0, 255, 0, 20}, {0, 0, 255, 30}, {255, 255, 255, 255}, {10, 20, 30, 0}});
    // 0.299*255 = 76.2, 0.587*255 = 149.7, 0.114*255 = 29.1, 2.99 + 11.74 + 3.42 = 18.15.
    EXPECT_EQ(
        ToGrayscale(colours).Pixels,
        MakeImage(5, 1,
                  {{76, 76, 76, 10}, {150, 150, 150, 20}, {29, 29, 29, 30}, {255, 255, 255, 255}, {18, 18, 18, 0}})
            .Pixels);
}

TEST(ImageOps, FlipsAndQuarterTurns) {
    PixelImage image = MakeImage(3, 2, {a, b, c, d, e, f});
    EXPECT_EQ(FlipVertical(image).Pixels, MakeImage(3, 2, {d, e, f, a, b, c}).Pixels);
    EXPECT_EQ(FlipHorizontal(image).Pixels, MakeImage(3, 2, {c, b, a, f, e, d}).Pixels);

    struct Case {
        int times;
        int width;
        std::vector<Color32> expected;
    };
    // Positive counts turn clockwise, and counts repeat every four: -1 equals 3, and -6 equals 2.
    // The remainder of a negative int is negative or zero in C++ (-6 % 4 = -2), so it has to be
    // brought into 0 to 3. Odd counts swap the sides, 3 x 2 to 2 x 3.
    for (const Case& t : std::vector<Case>{{1, 2, {d, a, e, b, f, c}},
                                           {2, 3, {f, e, d, c, b, a}},
                                           {3, 2, {c, f, b, e, a, d}},
                                           {-1, 2, {c, f, b, e, a, d}},
                                           {4, 3, {a, b, c, d, e, f}},
                                           {-6, 3, {f, e, d, c, b, a}}}) {
        PixelImage turned = Rotate90(image, t.times);
        EXPECT_EQ(turned.Width, t.width) << t.times;
        EXPECT_EQ(turned.Pixels, MakeImage(t.width, 6 / t.width, t.expected).Pixels) << t.times;
    }
}

TEST(ImageOps, FillPaintsTheWholePictureOrARectangle) {
    PixelImage image(4, 3);
    Fill(image, Blue);
    // Columns 1 to 2 of rows 1 to 2 turn red, which are entries 5, 6, 9 and 10 of the list; the
    // rest keeps the earlier blue.
    Fill(image, {1, 1, 2, 2}, Red);
    EXPECT_EQ(image.Pixels,
              MakeImage(4, 3, {Blue, Blue, Blue, Blue, Blue, Red, Red, Blue, Blue, Red, Red, Blue}).Pixels);
}
