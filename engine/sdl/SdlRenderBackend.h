#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/RenderBackend.h"
#include "engine/sdl/SdlTtfFont.h"

struct SDL_Renderer;

namespace engine::sdl {

// Replays draw lists with SDL_RenderGeometry: onto a window's renderer for Present, and through
// SDL's software renderer onto a surface for RenderToImage (captures, screenshots, pixel tests),
// which needs no window. Textures are uploaded when their revision changes; text lines are drawn
// by SDL_ttf once and kept as textures while they are in use. On the software renderer the head of
// a list that repeats from frame to frame (a board's resting pieces) is drawn once into a texture
// and copied while it stays the same, and sprite rectangles of one colour are filled; the pixels
// are those of drawing it texel by texel.
class SdlRenderBackend : public RenderBackend {
public:
    // `window` is not owned and may be nullptr (off-screen only; Present then only records the
    // list). `font` draws text runs; nullptr: the installed fonts.
    explicit SdlRenderBackend(SDL_Renderer* window, std::shared_ptr<SdlTtfFont> font = nullptr);
    ~SdlRenderBackend() override;
    SdlRenderBackend(const SdlRenderBackend&) = delete;
    SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

    // Draws `list` onto the window and shows it; with the unpaced frame limit on and the
    // application running unpaced, only one frame per 1/60 s is drawn and the others are only
    // recorded (LastList, SaveScreenshot). A paced frame is always drawn.
    void Present(const DrawList& list) override;
    std::optional<PixelImage> RenderToImage(const DrawList& list) override;

    // Off by default; the game window turns it on (showing a frame costs milliseconds of drawing).
    void SetUnpacedFrameLimit(bool on);
    // Frames drawn onto the window and shown, of those presented.
    int ShownFrameCount() const;
    // On by default; off draws every command of every list (for comparing the two).
    void SetLayerCaching(bool on);
    // On by default: on the software renderer a sprite rectangle of one colour (a nine-sliced
    // shape's middle) is drawn as a fill of it; off copies it texel by texel (for comparing).
    void SetUniformFills(bool on);

    const std::shared_ptr<SdlTtfFont>& TextFont() const;
    const DrawList& LastList() const;
    // The last presented frame, drawn again off screen at its size over black, written as PNG (IOException
    // on failure, InvalidOperationException before the first frame).
    void SaveScreenshot(const std::string& path);

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine::sdl
