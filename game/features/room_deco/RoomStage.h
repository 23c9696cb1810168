#pragma once
// The 3-D side of the room game as a scene holds it: the room camera with its framing, the
// provider the rooms are placed under, the two environments with their lights, the controller.
namespace engine {
class Camera;
}

namespace Game {

class EnvironmentController;
class FramingController;
class MetaGameController;
class PositionConverter;
class RoomProvider;

struct RoomStage {
    MetaGameController* Controller = nullptr;
    RoomProvider* Provider = nullptr;
    FramingController* Framing = nullptr;
    engine::Camera* Camera = nullptr;
    EnvironmentController* Environment = nullptr;
    PositionConverter* Converter = nullptr;
};

// Builds the objects in the active scene; no room is created yet and the puzzle game's lighting
// is in force until the room is shown.
RoomStage BuildRoomStage();

}  // namespace Game
