/*
 * Makes a single pass over the canvases found at start, so a canvas created or switched to camera
 * mode later isn't given the camera by this component.
 */
#include "game/foundation/core/UICameraSupporter.h"

#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"

namespace Game {

void UICameraSupporter::Start() {
    const int uiLayer = engine::LayerMask::NameToLayer("UI");
    for (auto* canvas : engine::FindObjectsByType<engine::Canvas>()) {
        if (canvas->GetRenderMode() != engine::RenderMode::ScreenSpaceCamera) continue;
        if (canvas->GetGameObject()->Layer() != uiLayer) continue;
        canvas->SetWorldCamera(_uiCamera.Get());
    }
}

}  // namespace Game
