#pragma once

#include <optional>

#include "engine/image/PixelImage.h"
#include "engine/render/DrawList.h"

namespace engine {

// What draws a frame's list: the SDL renderer in the game, a recorder in tests.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Draws the frame to the screen (or wherever the backend's frames go).
    virtual void Present(const DrawList& list) = 0;
    // Draws `list` into a fresh picture of its size, off screen. nullopt when this backend cannot.
    virtual std::optional<PixelImage> RenderToImage(const DrawList& list) = 0;
};

// Keeps the last presented list and counts frames; renders nothing (RenderToImage gives a
// picture cleared to the list's first clear colour, or transparent).
class NullRenderBackend : public RenderBackend {
public:
    void Present(const DrawList& list) override;
    std::optional<PixelImage> RenderToImage(const DrawList& list) override;

    const DrawList& LastList() const { return _last; }
    int PresentCount() const { return _presents; }

private:
    DrawList _last;
    int _presents = 0;
};

}  // namespace engine
