/*
 * Counts frames until half a second of real time has passed, shows their average rate and starts
 * again.
 */
#include "game/devtools/UIDebugFramerate.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace Game {

void UIDebugFramerate::Awake() {
#ifdef NDEBUG
    GetGameObject()->SetActive(false);
#endif
    _prevTime = engine::Time::RealtimeSinceStartup();
}

void UIDebugFramerate::Update() {
    ++_frameCount;
    const double now = engine::Time::RealtimeSinceStartup();
    const double elapsed = now - _prevTime;
    if (elapsed < ReportInterval) return;
    // Divides by the measured span, not the nominal interval: 16 frames in 0.52 seconds show 30.8.
    if (auto* text = _text.Get()) text->SetText(engine::Format("FPS: {0:00.0}", _frameCount / elapsed));
    _frameCount = 0;
    _prevTime = now;
}

}  // namespace Game
