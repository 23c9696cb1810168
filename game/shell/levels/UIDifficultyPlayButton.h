#pragma once
// A play button bound to one level and difficulty, with that difficulty's decoration.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "game/foundation/catalogue/Enums.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Game {
class UIMyButton;

class UIDifficultyPlayButton : public engine::Component {
public:
    struct Parts {
        UIMyButton* Button = nullptr;
        engine::Text* LevelText = nullptr;
        std::array<engine::GameObject*, 3> Decorations{};  // Normal, Hard, Expert
    };
    // Hides the three decorations.
    void Setup(const Parts& parts);
    // Any other difficulty value leaves the label as it was.
    void SetLevel(int level, Game::Difficulty difficulty);
    engine::Observable<engine::Unit> OnTapObservable() const;
    int Level() const { return _level; }
    Game::Difficulty Difficulty() const { return _difficulty; }
    bool IsDecorationShown(Game::Difficulty difficulty) const;
    std::string LevelText() const;

private:
    engine::Ref<UIMyButton> _button;
    engine::Ref<engine::Text> _levelText;
    std::array<engine::Ref<engine::GameObject>, 3> _decorations;
    int _level = 0;
    Game::Difficulty _difficulty = Game::Difficulty::Normal;
};

}  // namespace Game
