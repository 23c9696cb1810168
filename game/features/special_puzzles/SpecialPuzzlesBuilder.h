#pragma once
// Builds the special puzzles page in the game's theme under the home screens' canvas.
namespace engine {
class Transform;
}

namespace Game {

class UITopMyPuzzle;

class SpecialPuzzlesBuilder {
public:
    static UITopMyPuzzle* Create(engine::Transform* canvas);
};

}  // namespace Game
