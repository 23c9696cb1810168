/*
 * Holds the process-wide current picker, the size cap for photos, and the scripted picker's pick
 * logic. Decoded bytes go through CapPhoto to become a texture. The scripted picker serves queued
 * results first and otherwise leaves the pick open for Give to complete.
 */
#include "engine/clients/photo/PhotoPicker.h"

#include <algorithm>

#include "engine/clients/photo/FakePhotoPicker.h"
#include "engine/core/Application.h"
#include "engine/image/ImageOps.h"

namespace engine {

namespace {

// A function-local static is built on first use, so it is ready whatever order the program's
// statics start in.
std::shared_ptr<PhotoPicker>& CurrentPicker() {
    static std::shared_ptr<PhotoPicker> picker;
    return picker;
}

ENGINE_ON_APPLICATION_LOAD("engine::PhotoPicker", [] { CurrentPicker().reset(); });

}  // namespace

std::shared_ptr<Texture2D> PhotoPicker::CapPhoto(PixelImage image, std::string name) {
    const int longest = std::max(image.Width, image.Height);
    if (longest > MaxPhotoSide) {
        const double scale = static_cast<double>(MaxPhotoSide) / longest;
        // Both sides share one scale: 8192x2048 becomes 4096x1024. The floor of 1 matters for thin
        // strips, as 8192x1 would otherwise get height 0.
        const int width = std::max(1, static_cast<int>(image.Width * scale));
        const int height = std::max(1, static_cast<int>(image.Height * scale));
        image = Resize(image, width, height);
    }
    return std::make_shared<Texture2D>(std::move(image), std::move(name));
}

std::shared_ptr<Texture2D> PhotoPicker::DecodePhoto(std::span<const std::uint8_t> bytes, std::string name) {
    return CapPhoto(DecodeImage(bytes), std::move(name));
}

std::shared_ptr<PhotoPicker> PhotoPicker::Current() {
    auto& picker = CurrentPicker();
    // Also covers a reset or a SetCurrent with null: the next call makes a fresh fake.
    if (!picker) picker = std::make_shared<FakePhotoPicker>();
    return picker;
}

void PhotoPicker::SetCurrent(std::shared_ptr<PhotoPicker> picker) { CurrentPicker() = std::move(picker); }

// ---- fake ----

Task<PhotoPickResult> FakePhotoPicker::PickAsync(PhotoSource source, CancellationToken ct) {
    // Counts picks refused for their source too.
    ++_pickCount;
    if (!IsSourceAvailable(source)) co_return PhotoPickResult{nullptr, NotAvailable};
    if (!_queued.empty()) {
        PhotoPickResult next = std::move(_queued.front());
        _queued.pop_front();
        // The flag belongs to the queue, not to one entry, and drops when the last result is
        // taken.
        _offered = _offered && !_queued.empty();
        co_return next;
    }
    auto waiting = std::make_shared<TaskCompletionSource<PhotoPickResult>>();
    if (_waiting) _waiting->TrySetResult(PhotoPickResult::Cancelled());
    _waiting = waiting;
    auto registration = ct.Register([waiting] { waiting->TrySetCanceled(); });
    auto task = waiting->GetTask();
    PhotoPickResult result = co_await task;
    co_return result;
}

void FakePhotoPicker::Give(PhotoPickResult result) {
    if (IsPicking()) {
        // Detached before completing, so a pick started in response keeps its own slot.
        auto waiting = std::move(_waiting);
        waiting->TrySetResult(std::move(result));
        return;
    }
    _queued.push_back(std::move(result));
}

}  // namespace engine
