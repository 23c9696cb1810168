#pragma once

#include "engine/base/Math.h"
#include "engine/render/Camera.h"
#include "game/foundation/core/SceneSingleton.h"

namespace Game {

// Turns a point of the room into a point of the user interface (to put a marker over a prop).
class PositionConverter : public SceneSingleton<PositionConverter> {
public:
    // Without a user-interface camera the canvases are in screen pixels, which the point then is.
    void SetCameras(engine::Camera* roomCamera, engine::Camera* uiCamera);
    engine::Vector3 RoomToUIPoint(const engine::Vector3& roomPoint) const;

private:
    engine::Ref<engine::Camera> _roomCamera;
    engine::Ref<engine::Camera> _uiCamera;
};

}  // namespace Game
