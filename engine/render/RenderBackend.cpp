/*
 * Stands in for real drawing: keeps a copy of the presented list and answers off-screen requests
 * with a flat picture.
 */
#include "engine/render/RenderBackend.h"

namespace engine {

void NullRenderBackend::Present(const DrawList& list) {
    _last = list;
    ++_presents;
}

std::optional<PixelImage> NullRenderBackend::RenderToImage(const DrawList& list) {
    PixelImage image(list.Width(), list.Height());
    for (const auto& command : list.Commands()) {
        if (const auto* clear = std::get_if<DrawClear>(&command)) {
            Color32 c(clear->Colour);
            // Four bytes per pixel; testing i + 3 keeps the last write inside the buffer.
            for (std::size_t i = 0; i + 3 < image.Pixels.size(); i += 4) {
                image.Pixels[i] = c.r;
                image.Pixels[i + 1] = c.g;
                image.Pixels[i + 2] = c.b;
                image.Pixels[i + 3] = c.a;
            }
            break;
        }
    }
    return image;
}

}  // namespace engine
