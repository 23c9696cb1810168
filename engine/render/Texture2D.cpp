/*
 * Holds decoded pixels with an id and a revision, and teaches Resources to load picture files as
 * textures or sprites. Replacing the image goes through SetImage, which bumps the revision;
 * SetPixel leaves that to Apply. The revision also decides when the cached grey copy is stale.
 */
#include "engine/render/Texture2D.h"

#include <atomic>
#include <filesystem>
#include <functional>

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/ImageOps.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {

// Atomic, so textures made on different threads get different ids.
std::uint64_t NextTextureId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

std::string TextureName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

std::shared_ptr<Texture2D> LoadTextureFile(const std::string& file, const std::string& path) {
    try {
        return std::make_shared<Texture2D>(LoadImageFile(file), TextureName(path));
    } catch (const Exception& e) {
        // A broken picture is a missing one to the caller; the log says why.
        Log::Warning("Picture " + file + " could not be loaded: " + e.what());
        return nullptr;
    }
}

}  // namespace

Texture2D::Texture2D() : _textureId(NextTextureId()) {}

Texture2D::Texture2D(int width, int height) : _textureId(NextTextureId()) {
    if (width < 0) throw ArgumentOutOfRangeException("width");
    if (height < 0) throw ArgumentOutOfRangeException("height");
    _image = PixelImage(width, height);
}

Texture2D::Texture2D(PixelImage image, std::string name)
    : Object(std::move(name)), _image(std::move(image)), _textureId(NextTextureId()) {}

std::shared_ptr<Texture2D> Texture2D::FromBytes(std::span<const std::uint8_t> bytes, std::string name) {
    return std::make_shared<Texture2D>(DecodeImage(bytes), std::move(name));
}

// Decoding finishes before SetImage runs, so a throw leaves pixels and revision untouched.
void Texture2D::LoadImage(std::span<const std::uint8_t> bytes) { SetImage(DecodeImage(bytes)); }

void Texture2D::SetImage(PixelImage image) {
    _image = std::move(image);
    Apply();
}

Color32 Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) throw IndexOutOfRangeException();
    const std::uint8_t* p = _image.At(x, y);
    return {p[0], p[1], p[2], p[3]};
}

// Doesn't bump the revision, so a grey copy already cached is still returned until Apply().
void Texture2D::SetPixel(int x, int y, Color32 colour) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) throw IndexOutOfRangeException();
    std::uint8_t* p = _image.At(x, y);
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

// Makes a new texture with its own id instead of updating the old one, so holders of an earlier
// copy keep it unchanged.
std::shared_ptr<Texture2D> Texture2D::Grayscale() const {
    if (!_grayscale || _grayscaleOf != _revision) {
        _grayscale = std::make_shared<Texture2D>(ToGrayscale(_image), Name() + " (gray)");
        _grayscaleOf = _revision;
    }
    return _grayscale;
}

void Texture2D::Install() {
    static bool installed = false;  // registrations outlive engine resets
    if (installed) return;
    installed = true;
    // The first callable loads in one go and gives null when an Exception is caught. The second
    // decodes at once and returns a function that builds the object later; an exception from
    // LoadImageFile goes on to its caller.
    Resources::RegisterLoader(
        typeid(Texture2D), {".png", ".jpg", ".jpeg"},
        [](const std::string& file, const std::string& path) -> std::shared_ptr<Object> {
            return LoadTextureFile(file, path);
        },
        [](const std::string& file, const std::string& path) {
            // Shared, so copies of the returned function don't copy pixels. Running it moves the
            // pixels out, so only the first run gets them.
            auto image = std::make_shared<PixelImage>(LoadImageFile(file));
            return std::function<std::shared_ptr<Object>()>(
                [image, name = TextureName(path)] { return std::make_shared<Texture2D>(std::move(*image), name); });
        });
    Resources::RegisterLoader(
        typeid(Sprite), {".png", ".jpg", ".jpeg"},
        [](const std::string& file, const std::string& path) -> std::shared_ptr<Object> {
            auto texture = LoadTextureFile(file, path);
            // Without a rect, Create covers the whole texture, pivot at the centre, 100 pixels per
            // unit.
            return texture ? Sprite::Create(texture) : nullptr;
        },
        [](const std::string& file, const std::string& path) {
            auto image = std::make_shared<PixelImage>(LoadImageFile(file));
            return std::function<std::shared_ptr<Object>()>([image, name = TextureName(path)] {
                return Sprite::Create(std::make_shared<Texture2D>(std::move(*image), name));
            });
        });
}

}  // namespace engine
