/*
 * Stores references to the page parts it is given and, on start, shows each one that still exists;
 * Setup has to run before Start, or the references are empty and those steps are skipped.
 */
#include "game/devtools/capture/HomePuzzleTest.h"

#include "game/shell/headers/UITopFooter.h"
#include "game/shell/home/UITop.h"
#include "game/shell/home/UITopBackground.h"

namespace Game::DevTools {

void HomePuzzleTest::Setup(const Parts& parts) {
    _testTemplate = engine::Ref<engine::GameObject>(parts.TestTemplate);
    _footer = engine::Ref<UITopFooter>(parts.Footer);
    _topBackground = engine::Ref<UITopBackground>(parts.TopBackground);
    _top = engine::Ref<UITop>(parts.Top);
}

void HomePuzzleTest::Start() {
    // Set before the parts are checked, so it turns true even when one of them is missing.
    _started = true;
    if (auto* testTemplate = _testTemplate.Get()) testTemplate->SetActive(false);
    if (auto* footer = _footer.Get()) {
        footer->Show();
        footer->TurnOnTopToggle();
    }
    if (auto* background = _topBackground.Get()) background->Show();
    // Nobody waits for the page: it runs until the scene goes.
    if (auto* top = _top.Get())
        top->Show(HomePuzzleNo, Difficulty::Normal, LatestLevel, false, GetCancellationTokenOnDestroy()).Forget();
}

}  // namespace Game::DevTools
