/*
 * Shows or hides one of two logos, portrait or landscape, through the alpha of the canvas group
 * given to Bind.
 */
#include "game/shell/effects/UICaptureLogo.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/core/DeviceUtilities.h"

namespace Game {

void UICaptureLogo::Bind(engine::CanvasGroup* canvasGroup, engine::GameObject* portraitLogo,
                         engine::GameObject* landscapeLogo) {
    _canvasGroup = engine::Ref<engine::CanvasGroup>(canvasGroup);
    _portraitLogo = engine::Ref<engine::GameObject>(portraitLogo);
    _landscapeLogo = engine::Ref<engine::GameObject>(landscapeLogo);
    Hide();
}

// Orientation is read on each call, so a device turned since the last Show gets the matching logo.
// Hide changes alpha only and leaves the chosen logo active.
void UICaptureLogo::Show() {
    const bool portrait = DeviceUtilities::IsPortrait();
    if (auto* logo = _portraitLogo.Get()) logo->SetActive(portrait);
    if (auto* logo = _landscapeLogo.Get()) logo->SetActive(!portrait);
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(1);
}

void UICaptureLogo::Hide() {
    if (auto* group = _canvasGroup.Get()) group->SetAlpha(0);
}

}  // namespace Game
