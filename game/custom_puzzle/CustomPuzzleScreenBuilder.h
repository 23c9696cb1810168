#pragma once

// Builds the custom puzzle screen in the game's theme, hidden, under the home canvas.

namespace engine {
class Transform;
}

namespace Game {

class UICustomPuzzle;

namespace CustomPuzzleScreenBuilder {

UICustomPuzzle* Create(engine::Transform* canvas);

}  // namespace CustomPuzzleScreenBuilder
}  // namespace Game
