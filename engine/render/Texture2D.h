#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/base/Math.h"
#include "engine/core/Object.h"
#include "engine/image/PixelImage.h"

namespace engine {

// A picture in memory, shared by everything that shows it (hold std::shared_ptr<Texture2D>; the
// pixels go when the last holder lets go). Pixels are RGBA8, top row first. Every change bumps
// Revision() so a backend knows to upload the texture again.
class Texture2D : public Object {
public:
    Texture2D();
    // Transparent black pixels. ArgumentOutOfRangeException for a negative side.
    Texture2D(int width, int height);
    explicit Texture2D(PixelImage image, std::string name = {});

    // Decodes JPEG or PNG bytes; throws ImageFormatException for anything else.
    static std::shared_ptr<Texture2D> FromBytes(std::span<const std::uint8_t> bytes, std::string name = {});
    // Replaces the pixels with decoded JPEG or PNG bytes. On ImageFormatException the texture
    // keeps what it had.
    void LoadImage(std::span<const std::uint8_t> bytes);

    int Width() const { return _image.Width; }
    int Height() const { return _image.Height; }
    const PixelImage& Image() const { return _image; }
    void SetImage(PixelImage image);

    // x from the left, y from the top row. IndexOutOfRangeException outside the picture.
    Color32 GetPixel(int x, int y) const;
    // Call Apply() after a batch of SetPixel so the change is uploaded.
    void SetPixel(int x, int y, Color32 colour);
    void Apply() { ++_revision; }

    // Starts at 1 and grows with every change; never goes back.
    std::uint64_t Revision() const { return _revision; }
    // Unique for the life of the process (unlike addresses), so backends can key caches on it.
    std::uint64_t TextureId() const { return _textureId; }

    // A grey copy of the current pixels (alpha kept), made on first ask and again after a change.
    std::shared_ptr<Texture2D> Grayscale() const;

    // Registers the .png/.jpg/.jpeg loader with Resources. Safe to call more than once.
    static void Install();

private:
    PixelImage _image;
    std::uint64_t _revision = 1;
    std::uint64_t _textureId;
    mutable std::shared_ptr<Texture2D> _grayscale;
    mutable std::uint64_t _grayscaleOf = 0;  // the revision _grayscale was made from
};

}  // namespace engine
