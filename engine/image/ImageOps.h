#pragma once

#include "engine/base/Exceptions.h"
#include "engine/base/Math.h"
#include "engine/image/PixelImage.h"

namespace engine {

// A pixel rectangle, x and y from the top-left corner.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Area average on each axis that shrinks, bilinear on each axis that grows; colour is weighted by
// alpha so transparent pixels do not darken edges. ArgumentOutOfRangeException for sizes < 1.
PixelImage Resize(const PixelImage& image, int width, int height);

// ArgumentOutOfRangeException when the rectangle is empty or reaches outside the picture.
PixelImage Crop(const PixelImage& image, PixelRect rect);

// Luma 0.299 R + 0.587 G + 0.114 B, rounded; alpha kept.
PixelImage ToGrayscale(const PixelImage& image);

PixelImage FlipVertical(const PixelImage& image);
// Mirrored left to right.
PixelImage FlipHorizontal(const PixelImage& image);

// Quarter turns clockwise; negative turns go counter-clockwise.
PixelImage Rotate90(const PixelImage& image, int times = 1);

void Fill(PixelImage& image, Color32 colour);
// ArgumentOutOfRangeException when the rectangle reaches outside the picture.
void Fill(PixelImage& image, PixelRect rect, Color32 colour);

}  // namespace engine
