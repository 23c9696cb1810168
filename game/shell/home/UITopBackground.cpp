/*
 * Turns one canvas group's alpha and raycast blocking on and off as a pair, and IsShow reads the
 * alpha back instead of a separate flag, giving false when the group is gone.
 */
#include "game/shell/home/UITopBackground.h"

#include "engine/ui/CanvasGroup.h"

namespace Game {

void UITopBackground::Setup(engine::CanvasGroup* canvasGroup) {
    _canvasGroup = engine::Ref<engine::CanvasGroup>(canvasGroup);
    Hide();
}

void UITopBackground::Show() {
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(1);
        group->SetBlocksRaycasts(true);
    }
}

void UITopBackground::Hide() {
    if (auto* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
    }
}

bool UITopBackground::IsShow() const {
    auto* group = _canvasGroup.Get();
    return group && group->Alpha() > 0;
}

}  // namespace Game
