#pragma once
// Builds the events' screens in the game's theme; the scene assembly calls it.
namespace engine {
class Transform;
}

namespace Game::EventScreens {

// The event level list page, on the home canvas.
void Build(engine::Transform* homeCanvas);

}  // namespace Game::EventScreens
