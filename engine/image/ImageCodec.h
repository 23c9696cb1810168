#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/image/ImageFormatException.h"
#include "engine/image/PixelImage.h"

namespace engine {

enum class ImageFormat { Unknown, Png, Jpeg };

struct ImageSize {
    int Width = 0;
    int Height = 0;
    friend bool operator==(const ImageSize&, const ImageSize&) = default;
};

// Pictures come from downloads and players' files, so their declared size is checked before
// any pixel memory is taken.
struct ImageLimits {
    int MaxSide = 8192;
    std::int64_t MaxPixels = std::int64_t{8192} * 8192;
};

// Throws ImageFormatException when a side is 0 or the size goes past `limits`.
void CheckImageSize(ImageSize size, const ImageLimits& limits = {});

// Decided by the leading signature bytes alone.
ImageFormat SniffImageFormat(std::span<const std::uint8_t> bytes);

// Every decoder returns RGBA8 rows top to bottom, or throws ImageFormatException.
PixelImage DecodeImage(std::span<const std::uint8_t> bytes, const ImageLimits& limits = {});
PixelImage DecodeJpeg(std::span<const std::uint8_t> bytes, const ImageLimits& limits = {});
PixelImage DecodePng(std::span<const std::uint8_t> bytes, const ImageLimits& limits = {});

// The declared size from the header, without decoding pixels and without applying limits
// (callers decide with CheckImageSize). Throws ImageFormatException on an unreadable header.
ImageSize ReadImageSize(std::span<const std::uint8_t> bytes);

// JPEG drops alpha; quality 1..100 (ArgumentOutOfRangeException otherwise), 4:2:0 chroma.
std::vector<std::uint8_t> EncodeJpeg(const PixelImage& image, int quality = 90);
// Lossless; a fully opaque picture is stored without its alpha channel.
std::vector<std::uint8_t> EncodePng(const PixelImage& image);
std::vector<std::uint8_t> EncodeImage(const PixelImage& image, ImageFormat format, int jpegQuality = 90);

// IOException when the file cannot be read, ImageFormatException when its bytes are not a picture.
PixelImage LoadImageFile(const std::string& path, const ImageLimits& limits = {});
// Written to a temporary name in the same folder, flushed to disk, then renamed over `path`, so
// a crash leaves either the old file or the new one. IOException on failure.
void SaveImageFile(const std::string& path, const PixelImage& image, ImageFormat format, int jpegQuality = 90);

}  // namespace engine
