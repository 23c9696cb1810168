#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace Game {

// The older home header: the player's stars over all level groups and their gems, in plain
// digits, with its own gem claim. Hidden until shown.
class UITopHeader : public SceneSingleton<UITopHeader> {
public:
    static constexpr int EffectNum = 15;
    static constexpr float AfterClaimWait = 0.5f;

    struct Parts {
        engine::CanvasGroup* CanvasGroup = nullptr;
        engine::Text* StarNumText = nullptr;
        engine::Text* OwnGemText = nullptr;
        engine::RectTransform* GemIconRect = nullptr;
    };
    // Starts hidden.
    void Setup(const Parts& parts);

    // Reads the counts from the player's records.
    void Show();
    void Hide();
    bool IsVisible() const;

    // Flies gemCount gems from startPos to the gem icon, counting the text up as they land. The
    // gems are the player's already: a claim the effect refuses shows the sum at once. Ends half a
    // second after the last gem.
    engine::Task<void> PlayGemAcquireAnim(engine::Vector3 startPos, int gemCount);
    int OwnGem() const { return _ownGem; }

private:
    static engine::Task<void> WaitForClaimAsync(engine::CancellationToken token);
    void WriteGem();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Text> _startNumText, _ownGemText;
    engine::Ref<engine::RectTransform> _gemIconRect;
    int _ownGem = 0;
};

}  // namespace Game
