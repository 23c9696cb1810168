#pragma once

namespace engine {

class DrawList;

enum class CanvasPlacement {
    Overlay,        // over every camera's drawing (the usual UI)
    BehindCameras,  // before the cameras draw (a full-screen background picture)
};

// Something that draws screen-space UI into the frame's draw list: the UI layer's canvases.
// Register with Renderer::RegisterCanvasEmitter while active and unregister before going away.
// Emitters draw in ascending SortOrder; equal orders keep registration order.
class CanvasEmitter {
public:
    virtual ~CanvasEmitter() = default;
    virtual int SortOrder() const = 0;
    virtual void EmitDraws(DrawList& list) = 0;
    virtual CanvasPlacement Placement() const { return CanvasPlacement::Overlay; }
};

}  // namespace engine
