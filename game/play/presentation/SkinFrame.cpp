/*
 * Moves a frame's renderers, inactive ones included, to the UI layer and a given sorting order.
 */
#include "game/play/presentation/SkinFrame.h"

#include "engine/core/GameObject.h"
#include "engine/render/WorldRenderer.h"
#include "game/foundation/core/GameUtils.h"

namespace Game {

void SkinFrame::ChangeForUI(int orderInLayer) {
    const int layer = GameUtils::NameToLayer("UI");
    for (auto* renderer : GetGameObject()->GetComponentsInChildren<engine::WorldRenderer>(true)) {
        // A negative layer leaves the layers alone; the order is still set.
        if (layer >= 0) renderer->GetGameObject()->SetLayer(layer);
        renderer->SetSortingOrder(orderInLayer);
    }
}

}  // namespace Game
