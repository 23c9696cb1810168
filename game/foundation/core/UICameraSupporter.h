#pragma once

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace Game {

// Hands the UI camera to the scene's camera-space canvases on the "UI" layer when it starts.
class UICameraSupporter : public engine::Component {
public:
    ENGINE_CLONEABLE(UICameraSupporter)

    void SetUICamera(engine::Camera* camera) { _uiCamera = engine::Ref<engine::Camera>(camera); }

protected:
    void Start() override;

private:
    engine::Ref<engine::Camera> _uiCamera;
};

}  // namespace Game
