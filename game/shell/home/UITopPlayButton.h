#pragma once

#include "engine/core/Component.h"
#include "engine/rx/Observable.h"
#include "engine/tween/Sequence.h"
#include "game/foundation/catalogue/Enums.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Game {

class UIMyButton;

// The play button of a home-puzzle card: the level it starts in its label, a marker for Hard and
// for Expert, and a glow-then-sparkle effect for a level gained.
class UITopPlayButton : public engine::Component {
public:
    static constexpr float GlowDuration = 0.9f;
    static constexpr float PopScale = 1.3f;
    static constexpr float PopUpDuration = 0.1f;
    static constexpr float PopDownDuration = 0.2f;

    struct Parts {
        UIMyButton* Button = nullptr;
        engine::Text* LevelText = nullptr;
        engine::GameObject* LevelUpSparkle = nullptr;
        engine::GameObject* LevelUpGlow = nullptr;
        engine::GameObject* HardActive = nullptr;
        engine::GameObject* ExpertActive = nullptr;
    };
    // Starts with the effects and both markers hidden.
    void Bind(const Parts& parts);

    engine::Observable<engine::Unit> OnTapObservable() const;
    void SetLevel(int level, Game::Difficulty difficulty);
    void HideEffect();
    void PlayLevelUpEffect();

    UIMyButton* Button() const;
    const Parts& Bound() const { return _parts; }

protected:
    void OnDestroy() override;

private:
    Parts _parts;
    engine::Ref<UIMyButton> _uiMyButton;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::GameObject> _levelUpSparkle, _levelUpGlow, _hardActive, _expertActive;
    engine::Sequence _levelUp;
};

}  // namespace Game
