// The developer scene of the top page on its own (`puzzle --scene HomePuzzleTest`): the game
// scene's top page, backdrop and tab bar, built here as the game scene builds them, and the
// HomePuzzleTest object that opens them. No home controller drives them: the tabs and the play
// button answer nothing. No path of the game opens it.
#if PUZZLE_DEVELOPMENT_BUILD

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/devtools/capture/HomePuzzleTest.h"
#include "game/scenes/ScenePages.h"
#include "game/scenes/SceneSounds.h"
#include "game/shell/PlayScreenBuilder.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/home/UITopBackground.h"

namespace Game::GameScenes {

using namespace HomeUiKit;
using namespace Theme;

void BuildHomePuzzleTestScene(engine::Scene&) {
    SceneSounds::PlaceAudioMap();
    auto* homeCanvas = HomeUiKit::ScreenCanvas("HomeCanvas", 10);
    auto* home = homeCanvas->GetTransform();
    auto* dialogCanvas = HomeUiKit::ScreenCanvas("DialogCanvas", PlayScreenBuilder::DialogOrder);
    auto* top = BuildTopPage(home, dialogCanvas->GetTransform());
    auto* footer = BuildFooter(home);
    // The top page's tap-play hint points at the play button through this layer.
    BuildHighlightLayer(HomeUiKit::ScreenCanvas("HighlightCanvas", 15)->GetTransform());
    // Where the card sits, for laying out a take; gone once the scene runs.
    auto* testTemplate = Fill("TestTemplate", home);
    auto* placeholder = ShadowedCard("Card", testTemplate->GetTransform(), {270, 510}, {450, 640}, Pale);
    Label(placeholder, "Home puzzle", FontSize::Title, Muted);

    DevTools::HomePuzzleTest::Parts parts;
    parts.TestTemplate = testTemplate;
    parts.Footer = footer;
    parts.TopBackground = homeCanvas->GetGameObject()->GetComponentInChildren<UITopBackground>(true);
    parts.Top = top;
    engine::GameObject::Create("HomePuzzleTest")->AddComponent<DevTools::HomePuzzleTest>()->Setup(parts);
}

}  // namespace Game::GameScenes

#endif
