#pragma once
// Inside the scene assembly only: the page kit the two scenes share, the builders of the home
// screens' pages and the scenes' own build functions. GameScenes.h is the public face.
#include <string>

#include "engine/base/Math.h"
#include "game/foundation/theme/Theme.h"
#include "game/shell/controls/HomeUiKit.h"

namespace engine {
class Canvas;
class GameObject;
class Scene;
class Text;
class Transform;
}  // namespace engine

namespace Game {
class UISimpleDialog;
class UITop;
class UITopFooter;
}  // namespace Game

namespace Game::GameScenes {

// ---- page kit (GameScenes.cpp) ----

// A centred dialog card with its shadow over a dimmed screen.
engine::GameObject* DialogCard(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                               UISimpleDialog** dialogOut);
// The dialog's title, in a coloured band across the card's top.
engine::Text* DialogTitle(engine::GameObject* card, const std::string& text, engine::Color band = Theme::Blue);
// The whole page under the home screens' sky.
void UseBackdrop(engine::GameObject* page);

// ---- home pages (HomePages.cpp) ----

// The top page with its quit dialog (on the dialog canvas); its buttons are wired by the scene.
UITop* BuildTopPage(engine::Transform* canvas, engine::Transform* dialogCanvas);
// The level group list, the level lists, the level dialog and the medal dialogs.
void BuildLevelPages(engine::Transform* canvas);
// The tab bar; its tabs are wired by the scene.
UITopFooter* BuildFooter(engine::Transform* canvas);
// The darkening with a hole that points the player at one control (the tap-play tutorial).
void BuildHighlightLayer(engine::Transform* canvas);

// ---- the scenes (StartScene.cpp, GameScene.cpp) ----

void BuildStartScene(engine::Scene& scene);
void BuildGameScene(engine::Scene& scene);
// Development builds only: the room decoration game on its own.
void BuildRoomDecoScene(engine::Scene& scene);
// Development builds only: the top page, its backdrop and the tab bar, opened by HomePuzzleTest.
void BuildHomePuzzleTestScene(engine::Scene& scene);

}  // namespace Game::GameScenes
