#pragma once
// The frame time and rate in the lower right corner, smoothed over the last frames, as an overlay
// any development run can switch on (`puzzle --fps`).
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Game::DevTools {

class FPSDisplay : public engine::Component {
public:
    static constexpr float Smoothing = 0.1f;

    struct LabelRect {
        int X = 0, Y = 0, Width = 0, Height = 0;  // screen pixels, y from the top
    };

    // An overlay object kept across scene loads, on a canvas of its own above every screen.
    static FPSDisplay* Place();

    void Setup(engine::Text* text) { _text = engine::Ref<engine::Text>(text); }

    // Folds one frame's delta time into the smoothed frame time.
    void AddFrame(float frameDelta) { deltaTime += (frameDelta - deltaTime) * Smoothing; }
    float DeltaTime() const { return deltaTime; }
    // "16.7 ms (60 fps)".
    static std::string Label(float smoothedDelta);
    // The label's place on a screen of this size: 400 pixels in from the right, 50 up from the bottom.
    static LabelRect RectFor(int screenWidth, int screenHeight);

protected:
    void Update() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Text> _text;
    float deltaTime = 0;
};

}  // namespace Game::DevTools
