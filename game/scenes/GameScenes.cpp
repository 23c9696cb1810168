/*
 * Builds the pieces a dialog or backdrop page starts from and ties each scene name to the function
 * that builds it. DialogCard comes first: the card it returns goes to DialogTitle for its heading
 * and then serves as parent for the dialog's own controls. UseBackdrop expects an object that
 * already has its Image. The functions keep no state of their own between calls.
 */
#include "game/scenes/GameScenes.h"

// Scene registration and the page kit both scenes build with. The scenes themselves are in
// StartScene.cpp and GameScene.cpp, the home screens' pages in HomePages.cpp.

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/scenes/ScenePages.h"
#include "game/scenes/SceneSounds.h"
#if PUZZLE_DEVELOPMENT_BUILD
#include "game/devtools/checker/Checker.h"
#include "game/devtools/preview/PreviewPanels.h"
#include "game/devtools/test_scenes/AdsTest.h"
#endif
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UISimpleDialog.h"

#if PUZZLE_DEVELOPMENT_BUILD
#include "game/devtools/capture/Creative.h"
#include "game/devtools/capture/HomePuzzleTest.h"
#include "game/devtools/capture/Screenshot.h"
#include "game/devtools/capture/TrailScreenShot.h"
#endif

namespace Game::GameScenes {

using namespace HomeUiKit;
using namespace Theme;
using engine::Color;
namespace FontSize = Theme::FontSize;

// The returned object is the card, for parenting controls. The page behind it carries the
// UISimpleDialog, which goes out through dialogOut; that pointer is written unchecked, so it must
// not be null.
engine::GameObject* DialogCard(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                               UISimpleDialog** dialogOut) {
    auto* page = Page(name, parent, Scrim, true);
    *dialogOut = page->GetComponent<UISimpleDialog>();
    return ShadowedCard("Card", page->GetTransform(), {270, 480}, size, Paper);
}

engine::Text* DialogTitle(engine::GameObject* card, const std::string& text, Color band) {
    const auto size = RectOf(card)->SizeDelta();
    // The band is 80 high with its centre 40 below the card's top, so it ends flush with it. On a
    // 420 by 300 card the centre is y 260 and the band covers 220 to 300, which leaves 220 for
    // content.
    auto* bar = Card("Title", card->GetTransform(), {size.x / 2, size.y - 40}, {size.x, 80}, band, PanelTop);
    return Label(bar, text, FontSize::Title, Paper);
}

void UseBackdrop(engine::GameObject* page) {
    auto* image = page->GetComponent<engine::Image>();
    image->SetSprite(Picture(BackdropPicture));
    // White tint shows the picture in its own colours. Without a sprite the earlier colour stays
    // as a plain background.
    if (image->GetSprite()) image->SetColor(Color(1, 1, 1, 1));
}

void Register() {
    engine::SceneManager::RegisterScene(StartSceneName, BuildStartScene);
    engine::SceneManager::RegisterScene(GameSceneName, BuildGameScene);
#if PUZZLE_DEVELOPMENT_BUILD
    engine::SceneManager::RegisterScene(RoomDecoSceneName, BuildRoomDecoScene);
    // The wrapper drops the scene argument, which the builder does not take, and places the audio
    // map before building.
    engine::SceneManager::RegisterScene(DevTools::Creative::SceneName, [](engine::Scene&) {
        SceneSounds::PlaceAudioMap();
        DevTools::BuildCreativeScene();
    });
    engine::SceneManager::RegisterScene(DevTools::Screenshot::SceneName, [](engine::Scene&) {
        SceneSounds::PlaceAudioMap();
        DevTools::BuildScreenshotScene();
    });
    engine::SceneManager::RegisterScene(DevTools::TrailScreenShot::SceneName,
                                        [](engine::Scene&) { DevTools::BuildTrailScreenShotScene(); });
    engine::SceneManager::RegisterScene(DevTools::HomePuzzleTest::SceneName, BuildHomePuzzleTestScene);
    engine::SceneManager::RegisterScene(DevTools::CheckerSceneName, DevTools::BuildCheckerScene);
    engine::SceneManager::RegisterScene(DevTools::AdsTestSceneName, DevTools::BuildAdsTestScene);
    engine::SceneManager::RegisterScene(DevTools::SampleSceneName, DevTools::BuildSampleScene);
    // BuildLevelPages is passed in, so this developer scene shows the same level pages as the
    // game.
    engine::SceneManager::RegisterScene(DevTools::UIDevLevelListSceneName, [](engine::Scene& s) {
        DevTools::BuildUIDevLevelListScene(s, BuildLevelPages);
    });
    engine::SceneManager::RegisterScene(DevTools::UIDevOldSceneName, DevTools::BuildUIDevOldScene);
    engine::SceneManager::RegisterScene(DevTools::UIDevSceneName, DevTools::BuildUIDevScene);
    engine::SceneManager::RegisterScene(DevTools::UIDevDailyBonusSceneName, DevTools::BuildUIDevDailyBonusScene);
    engine::SceneManager::RegisterScene(DevTools::UIDevDialogSceneName, DevTools::BuildUIDevDialogScene);
#endif
}

}  // namespace Game::GameScenes
