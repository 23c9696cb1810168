/*
 * Maps a world point seen by the room camera into the interface camera's world by way of screen
 * pixels; with no room camera, the input comes back unconverted.
 */
#include "game/features/room_deco/PositionConverter.h"

#include "engine/render/Camera.h"

namespace Game {

void PositionConverter::SetCameras(engine::Camera* roomCamera, engine::Camera* uiCamera) {
    _roomCamera = engine::Ref<engine::Camera>(roomCamera);
    _uiCamera = engine::Ref<engine::Camera>(uiCamera);
}

engine::Vector3 PositionConverter::RoomToUIPoint(const engine::Vector3& roomPoint) const {
    auto* room = _roomCamera.Get();
    if (!room) return roomPoint;
    const engine::Vector3 screen = room->WorldToScreenPoint(roomPoint);
    auto* ui = _uiCamera.Get();
    return ui ? ui->ScreenToWorldPoint(screen) : screen;
}

}  // namespace Game
