/*
 * Resamples, cuts, mirrors, turns, greys and fills RGBA8 pictures. Fill writes into the picture it
 * is given; the other operations leave their input alone and return a new one. Resize builds one
 * weight table per axis, then runs a horizontal and a vertical pass on premultiplied floats, going
 * back to bytes only at the end. Crop and the rectangle Fill share one bounds check, made before
 * any pixel is touched.
 */
#include "engine/image/ImageOps.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"

namespace engine {

namespace {

void CheckRectInside(const PixelImage& image, PixelRect rect) {
    // The far edges are compared by subtraction, because X + Width could overflow an int for a
    // huge rectangle. In a picture 10 wide, X 7 with Width 4 fails since 7 > 10 - 4. An empty
    // picture rejects every rectangle.
    if (rect.Width <= 0 || rect.Height <= 0 || rect.X < 0 || rect.Y < 0 || rect.X > image.Width - rect.Width ||
        rect.Y > image.Height - rect.Height)
        throw ArgumentOutOfRangeException("rect", "The rectangle (" + std::to_string(rect.X) + ", " +
                                                      std::to_string(rect.Y) + ", " + std::to_string(rect.Width) +
                                                      " x " + std::to_string(rect.Height) +
                                                      ") is empty or not inside the " + std::to_string(image.Width) +
                                                      " x " + std::to_string(image.Height) + " picture.");
}

// For each output index, the source indices it reads and their weights (summing to 1).
struct AxisWeights {
    // Holds one entry more than there are output indices, so the entries of output i run from
    // start[i] up to but not including start[i + 1].
    std::vector<int> start;  // per output index, offset into `source` and `weight`
    std::vector<int> source;
    std::vector<float> weight;
};

// Shrinking 3 to 2 gives spans 0..1.5 and 1.5..3: output 0 takes source 0 at 2/3 and source 1 at
// 1/3, output 1 takes source 1 at 1/3 and source 2 at 2/3.
AxisWeights BuildAxisWeights(int sourceSize, int targetSize) {
    AxisWeights axis;
    axis.start.reserve(static_cast<std::size_t>(targetSize) + 1);
    double scale = static_cast<double>(sourceSize) / targetSize;
    for (int i = 0; i < targetSize; ++i) {
        axis.start.push_back(static_cast<int>(axis.source.size()));
        if (sourceSize > targetSize) {
            // Shrinking: the average of the source span this output pixel covers, edges by coverage.
            double low = static_cast<double>(i) * sourceSize / targetSize;
            // The same expression yields the next index's low, so neighbouring spans meet exactly,
            // with no gap or overlap.
            double high = static_cast<double>(i + 1) * sourceSize / targetSize;
            int first = static_cast<int>(std::floor(low));
            int last = std::min(sourceSize, static_cast<int>(std::ceil(high)));
            for (int j = first; j < last; ++j) {
                double covered = std::min(high, j + 1.0) - std::max(low, static_cast<double>(j));
                // Drops slivers that exist only through rounding at a span's edge.
                if (covered > 1e-9) {
                    axis.source.push_back(j);
                    axis.weight.push_back(static_cast<float>(covered / scale));
                }
            }
        } else {
            // Growing (or same size): bilinear between the two nearest pixel centres.
            double position = std::clamp((i + 0.5) * scale - 0.5, 0.0, sourceSize - 1.0);
            // Growing 2 to 4, output 1 lands at 1.5 * 0.5 - 0.5 = 0.25, so it takes 0.75 of source
            // 0 and 0.25 of source 1. Outputs 0 and 3 land at -0.25 and 1.25 and are clamped to
            // the border pixels.
            int first = static_cast<int>(std::floor(position));
            double fraction = position - first;
            // One source is enough on a pixel centre, and at the last pixel first + 1 would index
            // past the row. An axis that keeps its size always comes here with weight 1, a plain
            // copy.
            if (fraction < 1e-9 || first + 1 >= sourceSize) {
                axis.source.push_back(first);
                axis.weight.push_back(1.0f);
            } else {
                axis.source.push_back(first);
                axis.weight.push_back(static_cast<float>(1.0 - fraction));
                axis.source.push_back(first + 1);
                axis.weight.push_back(static_cast<float>(fraction));
            }
        }
    }
    // Closing entry, so the last output index has an end as well.
    axis.start.push_back(static_cast<int>(axis.source.size()));
    return axis;
}

// Clamps before rounding, so a slight float overshoot past 255 cannot wrap round to a small byte.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f))); }

}  // namespace

PixelImage Resize(const PixelImage& image, int width, int height) {
    if (width < 1) throw ArgumentOutOfRangeException("width", "The new width must be at least 1.");
    if (height < 1) throw ArgumentOutOfRangeException("height", "The new height must be at least 1.");
    if (image.Empty()) throw ArgumentException("The picture has no pixels.", "image");
    // An unchanged size skips the premultiplied round trip, which would wipe the colour stored
    // under fully transparent pixels.
    if (width == image.Width && height == image.Height) return image;

    AxisWeights columns = BuildAxisWeights(image.Width, width);
    AxisWeights rows = BuildAxisWeights(image.Height, height);

    // Horizontal pass into premultiplied floats, one row of the source height at a time.
    std::vector<float> horizontal(static_cast<std::size_t>(width) * image.Height * 4);
    std::vector<float> premultiplied(static_cast<std::size_t>(image.Width) * 4);
    for (int y = 0; y < image.Height; ++y) {
        const std::uint8_t* in = image.At(0, y);
        for (int x = 0; x < image.Width; ++x) {
            // Alpha is 0..1 as a factor here, but the fourth channel below keeps it as 0..255. Red
            // 200 at alpha 128 is stored as about 100.4 and comes back to 200 when multiplied by
            // 255 / 128.
            float alpha = in[x * 4 + 3] / 255.0f;
            premultiplied[x * 4 + 0] = in[x * 4 + 0] * alpha;
            premultiplied[x * 4 + 1] = in[x * 4 + 1] * alpha;
            premultiplied[x * 4 + 2] = in[x * 4 + 2] * alpha;
            premultiplied[x * 4 + 3] = in[x * 4 + 3];
        }
        float* out = &horizontal[static_cast<std::size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int k = columns.start[x]; k < columns.start[x + 1]; ++k) {
                const float* p = &premultiplied[static_cast<std::size_t>(columns.source[k]) * 4];
                float w = columns.weight[k];
                for (int c = 0; c < 4; ++c) sum[c] += p[c] * w;
            }
            std::memcpy(out + x * 4, sum, sizeof sum);
        }
    }

    PixelImage result(width, height);
    std::vector<float> sum(static_cast<std::size_t>(width) * 4);
    for (int y = 0; y < height; ++y) {
        // The accumulator is shared by all output rows, so it must start each one at zero.
        std::fill(sum.begin(), sum.end(), 0.0f);
        for (int k = rows.start[y]; k < rows.start[y + 1]; ++k) {
            const float* in = &horizontal[static_cast<std::size_t>(rows.source[k]) * width * 4];
            float w = rows.weight[k];
            for (int i = 0; i < width * 4; ++i) sum[i] += in[i] * w;
        }
        std::uint8_t* out = result.At(0, y);
        for (int x = 0; x < width; ++x) {
            float alpha = sum[x * 4 + 3];
            std::uint8_t a = ToByte(alpha);
            // Alpha below 0.5 rounds to 0. Such a pixel becomes all zeros, which also keeps the
            // division below away from zero.
            if (a == 0) {
                std::memset(out + x * 4, 0, 4);
                continue;
            }
            // Divides by the unrounded alpha, since the colour sums were weighted with that value
            // and not with the rounded byte.
            float unpremultiply = 255.0f / alpha;
            for (int c = 0; c < 3; ++c) out[x * 4 + c] = ToByte(sum[x * 4 + c] * unpremultiply);
            out[x * 4 + 3] = a;
        }
    }
    return result;
}

PixelImage Crop(const PixelImage& image, PixelRect rect) {
    CheckRectInside(image, rect);
    PixelImage result(rect.Width, rect.Height);
    // Rows have no padding, so each cropped row is one contiguous copy.
    for (int y = 0; y < rect.Height; ++y)
        std::memcpy(result.At(0, y), image.At(rect.X, rect.Y + y), static_cast<std::size_t>(rect.Width) * 4);
    return result;
}

PixelImage ToGrayscale(const PixelImage& image) {
    PixelImage result = image;
    // The weights sum to 1000, so white gives (255000 + 500) / 1000 = 255 and the result fits a
    // byte. Pure red gives (76245 + 500) / 1000 = 76.
    for (std::size_t i = 0; i + 3 < result.Pixels.size(); i += 4) {
        std::uint8_t* p = &result.Pixels[i];
        // Integer weights in thousandths, so the same input gives the same grey on every machine.
        auto luma = static_cast<std::uint8_t>((299u * p[0] + 587u * p[1] + 114u * p[2] + 500u) / 1000u);
        p[0] = p[1] = p[2] = luma;
    }
    return result;
}

PixelImage FlipVertical(const PixelImage& image) {
    PixelImage result(image.Width, image.Height);
    for (int y = 0; y < image.Height; ++y)
        std::memcpy(result.At(0, y), image.At(0, image.Height - 1 - y), static_cast<std::size_t>(image.Width) * 4);
    return result;
}

// Copies pixel by pixel, because reversing a row's bytes would also reverse the channels within
// each pixel.
PixelImage FlipHorizontal(const PixelImage& image) {
    PixelImage result(image.Width, image.Height);
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x) std::memcpy(result.At(x, y), image.At(image.Width - 1 - x, y), 4);
    return result;
}

PixelImage Rotate90(const PixelImage& image, int times) {
    // The remainder of a negative number is negative in C++, so 4 is added before the second
    // remainder: -1 becomes 3 and 5 becomes 1.
    int turns = ((times % 4) + 4) % 4;
    if (turns == 0) return image;
    int w = image.Width, h = image.Height;
    // Odd quarter turns swap width and height.
    PixelImage result = turns == 2 ? PixelImage(w, h) : PixelImage(h, w);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // In a picture 3 wide and 2 high, one turn sends the top-left pixel to (1, 0), the
            // top-right of the 2 by 3 result; three turns send it to (0, 2), the bottom-left.
            std::uint8_t* out = turns == 1   ? result.At(h - 1 - y, x)
                                : turns == 2 ? result.At(w - 1 - x, h - 1 - y)
                                             : result.At(y, w - 1 - x);
            std::memcpy(out, image.At(x, y), 4);
        }
    return result;
}

void Fill(PixelImage& image, Color32 colour) {
    // The rectangle overload throws for an empty rectangle, so an empty picture returns here and
    // is a no-op.
    if (image.Empty()) return;
    Fill(image, PixelRect{0, 0, image.Width, image.Height}, colour);
}

// Overwrites all four channels, alpha included; nothing is blended.
void Fill(PixelImage& image, PixelRect rect, Color32 colour) {
    CheckRectInside(image, rect);
    const std::uint8_t rgba[4] = {colour.r, colour.g, colour.b, colour.a};
    for (int y = rect.Y; y < rect.Y + rect.Height; ++y)
        for (int x = rect.X; x < rect.X + rect.Width; ++x) std::memcpy(image.At(x, y), rgba, 4);
}

}  // namespace engine
