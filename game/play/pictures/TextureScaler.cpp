/*
 * Resamples a picture to a new size by blending the four source pixels around each target
 * position. Resize turns the bytes into floats with the bottom row first, walks the target from
 * the bottom as well, and rounds each blended channel back to a byte. The overload for textures
 * runs the same code and swaps the result in.
 */
#include "game/play/pictures/TextureScaler.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Exceptions.h"

namespace Game {

namespace {

// Rows are counted from the bottom, as the stored thumbnails were made.
struct FloatPixels {
    int Width = 0;
    int Height = 0;
    std::vector<TextureScaler::Color> Colors;
    const TextureScaler::Color& At(int x, int yFromBottom) const {
        // The cast comes before the multiplication, so the index is worked out in size_t and not
        // in int.
        return Colors[static_cast<std::size_t>(yFromBottom) * Width + x];
    }
};

FloatPixels ToFloat(const engine::PixelImage& image) {
    FloatPixels pixels{image.Width, image.Height, {}};
    pixels.Colors.reserve(static_cast<std::size_t>(image.Width) * image.Height);
    for (int y = image.Height - 1; y >= 0; --y)
        for (int x = 0; x < image.Width; ++x) {
            const std::uint8_t* p = image.At(x, y);
            pixels.Colors.push_back({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
        }
    return pixels;
}

// Clamps first, so a value slightly outside 0 to 1 cannot wrap round in the byte. Halves round up:
// 0.5 gives 127.5 and so 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

TextureScaler::Color TextureScaler::ColorLerpUnclamped(const Color& c1, const Color& c2, float value) {
    return {c1.R + (c2.R - c1.R) * value, c1.G + (c2.G - c1.G) * value, c1.B + (c2.B - c1.B) * value,
            c1.A + (c2.A - c1.A) * value};
}

engine::PixelImage TextureScaler::Resize(const engine::PixelImage& image, int newWidth, int newHeight) {
    // Each axis blends a pair of neighbours; with one pixel there is no pair, and the highest
    // start index, size minus 2, would be -1.
    if (image.Width < 2 || image.Height < 2)
        throw engine::ArgumentOutOfRangeException("image", "A picture of " + std::to_string(image.Width) + " x " +
                                                               std::to_string(image.Height) +
                                                               " pixels is too small to resample.");
    if (newWidth < 1 || newHeight < 1)
        throw engine::ArgumentOutOfRangeException("newWidth", "The target size must be at least 1 x 1.");
    const FloatPixels src = ToFloat(image);
    // The step in source pixels for one target pixel. From width 5 to 8 it is 1 / (8 / 4) = 0.5,
    // so target column 7 samples at 3.5, between source columns 3 and 4.
    const float ratioX = 1.0f / (static_cast<float>(newWidth) / static_cast<float>(src.Width - 1));
    const float ratioY = 1.0f / (static_cast<float>(newHeight) / static_cast<float>(src.Height - 1));
    engine::PixelImage target(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        // Rounding may land a hair short of the last pair; the pair is then the last one.
        const int yFloor = std::min(static_cast<int>(std::floor(static_cast<float>(y) * ratioY)), src.Height - 2);
        // Measured from the limited floor: at position 4.0 in a height of 5 the floor is held at 3
        // and the weight is 1.0, which yields row 4 exactly.
        const float yLerp = static_cast<float>(y) * ratioY - static_cast<float>(yFloor);
        // Turns the count from the bottom back into the image's own row order: y = 0 fills the
        // last row.
        std::uint8_t* row = target.At(0, newHeight - 1 - y);
        for (int x = 0; x < newWidth; ++x) {
            const int xFloor = std::min(static_cast<int>(std::floor(static_cast<float>(x) * ratioX)), src.Width - 2);
            const float xLerp = static_cast<float>(x) * ratioX - static_cast<float>(xFloor);
            // With rows counted from the bottom, top is the pair at yFloor and bottom the pair one
            // row further up the picture; yLerp runs from the first to the second.
            const Color top = ColorLerpUnclamped(src.At(xFloor, yFloor), src.At(xFloor + 1, yFloor), xLerp);
            const Color bottom = ColorLerpUnclamped(src.At(xFloor, yFloor + 1), src.At(xFloor + 1, yFloor + 1), xLerp);
            const Color c = ColorLerpUnclamped(top, bottom, yLerp);
            std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
            p[0] = ToByte(c.R);
            p[1] = ToByte(c.G);
            p[2] = ToByte(c.B);
            p[3] = ToByte(c.A);
        }
    }
    return target;
}

void TextureScaler::Resize(engine::Texture2D& tex, int newWidth, int newHeight) {
    // The result is a separate image, so a size that is refused throws before the texture is
    // changed.
    tex.SetImage(Resize(tex.Image(), newWidth, newHeight));
}

}  // namespace Game
