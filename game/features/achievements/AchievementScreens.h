#pragma once
// Builds the achievements page and the dialog after an event's completion, in the game's theme.
namespace engine {
class Transform;
}

namespace Game::AchievementScreens {

// The page on the home canvas, the dialog on the dialog canvas (over the result screen).
void Build(engine::Transform* homeCanvas, engine::Transform* dialogCanvas);

}  // namespace Game::AchievementScreens
