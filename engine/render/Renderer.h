#pragma once

#include <memory>
#include <optional>

#include "engine/image/PixelImage.h"
#include "engine/render/CanvasEmitter.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
class Texture2D;

// Builds the frame's draw list in the Render phase and hands it to the backend: the first screen
// camera's clear, the canvases placed behind the cameras, every screen camera by depth (its
// renderers back to front), then the overlay canvases; canvases in sort order. Cameras with a
// target texture draw into it each frame instead (when the backend can render off screen).
class Renderer {
public:
    // Hooks the Render phase (lazily done by the first registration too) and the texture loader.
    static void Install();
    static void Uninstall();

    // Raw pointers: an emitter unregisters itself before it goes (OnDisable / destructor).
    static void RegisterCanvasEmitter(CanvasEmitter* emitter);
    static void UnregisterCanvasEmitter(CanvasEmitter* emitter);

    // nullptr: a NullRenderBackend (the default).
    static void SetBackend(std::shared_ptr<RenderBackend> backend);
    static RenderBackend& Backend();

    // The list as the next frame would draw it, for the current screen size.
    static void BuildDrawList(DrawList& list);
    // The list presented last frame.
    static const DrawList& LastDrawList();

    // Renders the whole screen now, off screen, into a new opaque texture (the share capture),
    // as the next frame would draw it; nullptr when the backend cannot render off screen.
    static std::shared_ptr<Texture2D> CaptureToTexture();
    // Renders one camera alone (its clear and renderers, no canvases) at its pixel size (its
    // target texture's, else the screen's); nullopt when the backend cannot.
    static std::optional<PixelImage> RenderCamera(Camera& camera);
    // One camera's part of a frame: its clear (when asked and it clears) and its renderers.
    static void EmitCamera(const Camera& camera, DrawList& list, bool withClear = true);
    // A camera's clear: its colour, its skybox gradient, or nothing.
    static void EmitClear(const Camera& camera, DrawList& list);
};

}  // namespace engine
