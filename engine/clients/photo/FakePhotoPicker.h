#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "engine/clients/photo/PhotoPicker.h"

namespace engine {

// A scripted picker for tests: each pick takes the next queued result; with none queued the pick
// waits until one is given (or the pick is cancelled).
class FakePhotoPicker : public PhotoPicker {
public:
    bool IsSourceAvailable(PhotoSource source) const override {
        return source == PhotoSource::Library || CameraAvailable;
    }
    Task<PhotoPickResult> PickAsync(PhotoSource source, CancellationToken ct) override;

    // Hands over a decoded picture, capped as a real pick is.
    void GivePhoto(PixelImage image, std::string name = "photo") { Give({CapPhoto(std::move(image), name), {}}); }
    void Give(PhotoPickResult result);
    // Queued for the next pick and offered, as a desktop offers a dropped file.
    void OfferPhoto(PixelImage image, std::string name = "photo") {
        _queued.push_back({CapPhoto(std::move(image), std::move(name)), {}});
        _offered = true;
    }
    bool HasOfferedPhoto() const override { return _offered && !_queued.empty(); }
    bool IsPicking() const { return _waiting && !_waiting->IsCompleted(); }
    int PickCount() const { return _pickCount; }

    bool CameraAvailable = false;

private:
    std::deque<PhotoPickResult> _queued;
    std::shared_ptr<TaskCompletionSource<PhotoPickResult>> _waiting;
    int _pickCount = 0;
    bool _offered = false;
};

}  // namespace engine
