#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/image/PixelImage.h"

// Deterministic pictures and hand-built PNG files for the image tests.
namespace imagetest {

using Bytes = std::vector<std::uint8_t>;

// Red across, green down, blue along the diagonal; alpha varies too unless `opaque`.
inline engine::PixelImage MakeGradient(int width, int height, bool opaque = true) {
    engine::PixelImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = image.At(x, y);
            p[0] = static_cast<std::uint8_t>(width > 1 ? x * 255 / (width - 1) : 0);
            p[1] = static_cast<std::uint8_t>(height > 1 ? y * 255 / (height - 1) : 0);
            p[2] = static_cast<std::uint8_t>((x + y) * 255 / (width + height));
            p[3] = opaque ? 255 : static_cast<std::uint8_t>((x * 7 + y * 13) % 256);
        }
    return image;
}

inline engine::PixelImage MakeChecker(int width, int height, int cell, engine::Color32 first, engine::Color32 second) {
    engine::PixelImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            engine::Color32 c = ((x / cell + y / cell) % 2 == 0) ? first : second;
            std::uint8_t* p = image.At(x, y);
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return image;
}

// Pixels of a small picture given row by row as RGBA quadruples.
inline engine::PixelImage MakeImage(int width, int height, const std::vector<engine::Color32>& pixels) {
    engine::PixelImage image(width, height);
    for (int i = 0; i < width * height; ++i) {
        engine::Color32 c = pixels[static_cast<std::size_t>(i)];
        std::uint8_t* p = &image.Pixels[static_cast<std::size_t>(i) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
    return image;
}

inline engine::Color32 PixelAt(const engine::PixelImage& image, int x, int y) {
    const std::uint8_t* p = image.At(x, y);
    return {p[0], p[1], p[2], p[3]};
}

inline void AppendBigEndian32(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

inline void AppendChunk(Bytes& out, const char* type, const Bytes& data) {
    AppendBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    AppendBigEndian32(out, static_cast<std::uint32_t>(crc32(0, &out[typeAt], static_cast<uInt>(data.size() + 4))));
}

// A PNG file written chunk by chunk, so tests can make kinds and faults our encoder never writes.
// Colour types: 0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA. `scanlines` carry a filter byte
// before each row, already in pass order when interlaced.
inline Bytes BuildPng(std::uint32_t width, std::uint32_t height, std::uint8_t bitDepth, std::uint8_t colourType,
                      std::uint8_t interlace, const Bytes& scanlines, const Bytes& palette = {},
                      const Bytes& transparency = {}) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    AppendBigEndian32(header, width);
    AppendBigEndian32(header, height);
    header.insert(header.end(), {bitDepth, colourType, 0, 0, interlace});
    AppendChunk(out, "IHDR", header);
    if (!palette.empty()) AppendChunk(out, "PLTE", palette);
    if (!transparency.empty()) AppendChunk(out, "tRNS", transparency);
    uLongf packedSize = compressBound(static_cast<uLong>(scanlines.size()));
    Bytes packed(packedSize);
    compress(packed.data(), &packedSize, scanlines.data(), static_cast<uLong>(scanlines.size()));
    packed.resize(packedSize);
    AppendChunk(out, "IDAT", packed);
    AppendChunk(out, "IEND", {});
    return out;
}

// Offset of the first chunk of `type` (its length field), or npos.
inline std::size_t FindChunk(const Bytes& png, const char* type) {
    for (std::size_t at = 8; at + 8 <= png.size();) {
        std::uint32_t length = (std::uint32_t{png[at]} << 24) | (std::uint32_t{png[at + 1]} << 16) |
                               (std::uint32_t{png[at + 2]} << 8) | png[at + 3];
        if (std::memcmp(&png[at + 4], type, 4) == 0) return at;
        at += 12 + length;
    }
    return std::string::npos;
}

}  // namespace imagetest
