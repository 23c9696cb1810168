#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/catalogue/Enums.h"

namespace engine {
class GameObject;
}

namespace Game {

class UIMyButton;

// Normal, Hard or Expert: three buttons, the chosen one drawn active. Every Set reports, also
// when the choice stays and also when code calls it.
class UIDifficultyToggle : public engine::Component {
public:
    struct Parts {
        UIMyButton* NormalButton = nullptr;
        UIMyButton* HardButton = nullptr;
        UIMyButton* ExpertButton = nullptr;
        engine::GameObject* NormalActive = nullptr;
        engine::GameObject* HardActive = nullptr;
        engine::GameObject* ExpertActive = nullptr;
    };
    void Bind(const Parts& parts);

    void Show(Game::Difficulty selectedDifficulty) { Set(selectedDifficulty); }
    void Set(Game::Difficulty difficulty);
    Game::Difficulty Difficulty() const { return _difficulty; }

    // Skipped while unset.
    std::function<void(Game::Difficulty)> OnChanged;

private:
    engine::Ref<engine::GameObject> _normalActive, _hardActive, _expertActive;
    Game::Difficulty _difficulty = Game::Difficulty::Normal;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace Game
