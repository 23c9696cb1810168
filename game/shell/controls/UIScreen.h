#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/tween/Tween.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace Game {

// A full-screen colour over everything, which blocks taps while the screen changes beneath it.
// One fade runs at a time: each call stops the one before.
class UIScreen : public SceneSingleton<UIScreen> {
public:
    static constexpr float Duration = 0.2f;

    // The overlay's group and full-screen image, made by the scene.
    void Setup(engine::CanvasGroup* canvasGroup, engine::Image* bgImage);

    // Blocks taps at once, then covers the screen with `color` in Duration. Cancelling `ct` stops
    // the fade where it is and ends the wait as cancelled; so does a later FadeIn or FadeOutAsync.
    engine::Task<void> FadeOutAsync(engine::CancellationToken ct);
    engine::Task<void> FadeOutAsync(engine::Color color, engine::CancellationToken ct);
    // Stops blocking taps at once and uncovers the screen from where it is, without waiting.
    void FadeIn();

    float Alpha() const;
    bool IsBlocking() const;

protected:
    void OnDestroy() override;

private:
    engine::Tween FadeTo(float alpha);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _bgImage;
    engine::Tween _fade;
};

}  // namespace Game
