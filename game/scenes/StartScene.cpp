// The start scene: the start-up view (logo, progress, error line with its retry, version,
// the store notice) and the start-up flow that drives it.
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/scenes/ScenePages.h"
#include "game/scenes/SceneSounds.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/home/Loading.h"
#include "game/shell/home/Startup.h"

namespace Game::GameScenes {

using namespace HomeUiKit;
using namespace Theme;
using engine::Color;
namespace FontSize = Theme::FontSize;

void BuildStartScene(engine::Scene&) {
    SceneSounds::PlaceAudioMap();
    auto* canvas = HomeUiKit::ScreenCanvas("StartCanvas", 0);
    auto* root = canvas->GetTransform();
    UseBackdrop(Box("Background", root, {270, 480}, {540, 960}, Backdrop));
    Icon("Logo", root, {270, 800}, 80, Icons::Gem);
    auto* title = Rect("Title", root, {270, 700}, {500, 120});
    Label(title, "Picture Swap", FontSize::Display, Paper);
    auto* spinner = Icon("Spinner", root, {270, 480}, 80, Icons::Gear, Color(1, 1, 1, 0.9f))->GetGameObject();
    auto* progress = Rect("Progress", root, {270, 360}, {520, 50});
    auto* progressText = Label(progress, "", FontSize::Button, Paper);
    auto* error = Rect("Error", root, {270, 270}, {520, 90});
    auto* errorText = Label(error, "", FontSize::Small, Color(1, 0.8f, 0.76f, 1));
    auto* retry = Button("RetryButton", root, {270, 180}, {220, 76}, Orange, "Retry", FontSize::Button);
    auto* version = Rect("Version", root, {270, 30}, {520, 40});
    auto* versionText = Label(version, "", FontSize::Caption, Color(1, 1, 1, 0.75f));
    auto* notice = Rect("Notice", root, {270, 585}, {520, 100});
    auto* noticeText = Label(notice, "", FontSize::Small, Color(1, 0.9f, 0.6f, 1));
    auto* noticeOk = Button("NoticeOkButton", root, {270, 95}, {220, 70}, Orange, "OK", FontSize::Button);

    auto* object = engine::GameObject::Create("Startup");
    auto* loading = object->AddComponent<Startup::Loading>();
    loading->Setup({spinner->GetTransform(), progressText, versionText, errorText, retry, noticeText, noticeOk});
    object->AddComponent<Startup::Startup>()->SetLoading(loading);
}

}  // namespace Game::GameScenes
