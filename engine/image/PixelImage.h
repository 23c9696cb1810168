#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Decoded pixels, 8-bit RGBA, rows top to bottom, no padding between rows.
struct PixelImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;  // Width * Height * 4 bytes

    PixelImage() = default;
    PixelImage(int width, int height)
        : Width(width), Height(height), Pixels(static_cast<std::size_t>(width) * height * 4) {}

    bool Empty() const { return Width <= 0 || Height <= 0; }
    std::uint8_t* At(int x, int y) { return &Pixels[(static_cast<std::size_t>(y) * Width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &Pixels[(static_cast<std::size_t>(y) * Width + x) * 4]; }
};

}  // namespace engine
