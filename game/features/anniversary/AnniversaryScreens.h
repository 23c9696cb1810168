#pragma once
// Builds the anniversary event's page and its skin dialog in the game's theme.
namespace engine {
class Transform;
}

namespace Game::AnniversaryScreens {

void Build(engine::Transform* homeCanvas, engine::Transform* dialogCanvas);

}  // namespace Game::AnniversaryScreens
