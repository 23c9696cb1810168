#pragma once

#include "engine/render/Texture2D.h"

namespace Game {

// The bilinear resampler the custom puzzle thumbnails are made with. It reads each target pixel
// from the four source pixels around x * (w - 1) / newWidth, so the last source row and column
// are never sampled at full weight; the thumbnails stored on players' devices look like that.
class TextureScaler {
public:
    // Resizes `tex` in place. ArgumentOutOfRangeException for a source under 2 x 2 pixels (the
    // sampling needs two of each) or a target side under 1.
    static void Resize(engine::Texture2D& tex, int newWidth, int newHeight);
    static engine::PixelImage Resize(const engine::PixelImage& image, int newWidth, int newHeight);

    struct Color {
        float R = 0, G = 0, B = 0, A = 0;
    };
    // c1 + (c2 - c1) * value per channel, not clamped.
    static Color ColorLerpUnclamped(const Color& c1, const Color& c2, float value);
};

}  // namespace Game
