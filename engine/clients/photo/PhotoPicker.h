#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/image/ImageCodec.h"
#include "engine/render/Texture2D.h"

namespace engine {

enum class PhotoSource { Library, Camera };

// What a pick hands back. The photo is the caller's from here on: nobody else keeps it, so it
// goes when the caller lets go.
struct PhotoPickResult {
    std::shared_ptr<Texture2D> Photo;
    // Empty when a photo came; "cancelled" when the player gave up; otherwise why nothing came
    // (for the camera on a desktop, "not available").
    std::string Error;

    bool Succeeded() const { return Photo != nullptr; }
    static PhotoPickResult Cancelled() { return {nullptr, "cancelled"}; }
};

// The device's photo library and camera, as the phone's picker plugin offers them.
class PhotoPicker {
public:
    static constexpr const char* NotAvailable = "not available";
    // Photos are decoded within the engine's image limits and then shrunk to this longest side,
    // so the cropper never holds more than a phone camera's picture.
    static constexpr int MaxPhotoSide = 4096;

    virtual ~PhotoPicker() = default;
    virtual bool IsSourceAvailable(PhotoSource source) const = 0;
    // Completes once with a photo, a cancel or an error; cancelling the token cancels the pick.
    virtual Task<PhotoPickResult> PickAsync(PhotoSource source, CancellationToken ct) = 0;
    // A photo handed to the game without a pick (a file dropped on a desktop window, a picture
    // shared to the app); the next library pick takes it at once.
    virtual bool HasOfferedPhoto() const { return false; }

    // JPEG or PNG bytes to a photo within the limits above. ImageFormatException for anything
    // else or a picture past the engine's image limits.
    static std::shared_ptr<Texture2D> DecodePhoto(std::span<const std::uint8_t> bytes, std::string name = {});
    static std::shared_ptr<Texture2D> CapPhoto(PixelImage image, std::string name = {});

    // The picker the game uses: a FakePhotoPicker with nothing to give until one is set
    // (ResetEngineState puts that back).
    static std::shared_ptr<PhotoPicker> Current();
    static void SetCurrent(std::shared_ptr<PhotoPicker> picker);
};

}  // namespace engine
