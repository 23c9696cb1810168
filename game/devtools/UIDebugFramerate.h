#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Game {

// "FPS: 29.9" twice a second of real time; switches itself off outside debug builds.
class UIDebugFramerate : public engine::Component {
public:
    static constexpr double ReportInterval = 0.5;

    void Setup(engine::Text* text) { _text = engine::Ref<engine::Text>(text); }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::Text> _text;
    int _frameCount = 0;
    double _prevTime = 0;
};

}  // namespace Game
