#pragma once
// Builds the anniversary event's page and its skin dialog in the game's theme.
namespace engine {
class Transform;
}

namespace Game {
class UILimitedLevel;
}

namespace Game::AnniversaryScreens {

void Build(engine::Transform* homeCanvas, engine::Transform* dialogCanvas);
// The limited level's ad offer, hidden, under a dialog canvas. The game scene holds none; the
// dialog preview panel builds it.
UILimitedLevel* BuildLimitedLevel(engine::Transform* dialogCanvas);

}  // namespace Game::AnniversaryScreens
