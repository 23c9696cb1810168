#pragma once
// Builds the skin screen in the game's theme under a canvas of the 540 x 960 reference layout.
namespace engine {
class Transform;
}

namespace Game {

class UISkin;

class SkinScreenBuilder {
public:
    static UISkin* Create(engine::Transform* canvas);
};

}  // namespace Game
