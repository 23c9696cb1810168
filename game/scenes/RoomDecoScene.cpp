// The developer scene of the room decoration game (`puzzle --scene RoomDeco`): the room on its
// own camera and lighting, the room screen with its chest, the room list and the room view, and
// the developer controls of the room model. No path of the game opens it.
#if PUZZLE_DEVELOPMENT_BUILD

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/devtools/MetaGameDebugController.h"
#include "game/features/room_deco/MetaGameController.h"
#include "game/features/room_deco/RoomDecoScreens.h"
#include "game/features/room_deco/RoomStage.h"
#include "game/features/room_deco/UIHomeMeta.h"
#include "game/features/room_deco/UIRoomList.h"
#include "game/foundation/save_data/MetaGameDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/scenes/ScenePages.h"
#include "game/scenes/SceneSounds.h"
#include "game/shell/controls/HomeUiKit.h"

namespace Game::GameScenes {

namespace {

using namespace HomeUiKit;
using namespace Theme;

// Moves between the screens by their results: the room screen's close opens the room list, a
// room picked there is viewed, and back or close returns to the room screen.
class RoomDecoSceneFlow : public engine::Component {
public:
    void Setup(const RoomDecoScreens& screens) { _screens = screens; }

protected:
    void Update() override {
        auto* meta = _screens.HomeMeta;
        auto* list = _screens.RoomList;
        auto* view = _screens.RoomView;
        auto* controller = MetaGameController::Instance();
        if (!meta || !list || !view || !controller) return;
        if (meta->IsShow() && meta->Result == UIHomeMeta::ResultType::Close) {
            meta->Hide();
            list->Show();
        } else if (list->IsShow() && list->Result == UIRoomList::ResultType::Back) {
            list->Hide();
            meta->Show();
        } else if (list->IsShow() && list->Result == UIRoomList::ResultType::SelectRoom) {
            list->Hide();
            controller->CreateRoom(false, list->SelectedRoomKey);
            view->Show(list->SelectedRoomNo);
        } else if (view->IsShow() && view->Result == UIRoomView::ResultType::Close) {
            view->HideImmediately();
            controller->CreateRoom(false, SaveData::MetaGameDataSaver::Instance().Data().CurrentRoomKey);
            meta->Show();
        }
    }

private:
    RoomDecoScreens _screens;
};

// Small buttons above the bottom bar for the room model's developer operations, clear of the room
// list's cards and the decorate button.
void BuildDeveloperControls(engine::Transform* canvas, DevTools::MetaGameDebugController* debug, UIHomeMeta* meta) {
    engine::Ref<DevTools::MetaGameDebugController> debugRef(debug);
    engine::Ref<UIHomeMeta> metaRef(meta);
    auto refresh = [metaRef] {
        if (auto* m = metaRef.Get(); m && m->IsShow() && !m->IsBusy()) m->Show();
    };
    struct Control {
        const char* Name;
        float X;
        std::function<void()> Action;
    };
    const Control controls[] = {
        {"+20 stars", 95,
         [refresh] {
             SaveData::PlayerDataSaver::Instance().Data().StarNum += 20;
             SaveData::PlayerDataSaver::Instance().Save();
             refresh();
         }},
        {"Free prop", 270,
         [debugRef] {
             if (auto* d = debugRef.Get()) d->UnlockRoomPropAsync();
         }},
        {"Reset rooms", 445,
         [debugRef, refresh] {
             if (auto* d = debugRef.Get()) d->ResetAllRoom();
             refresh();
         }},
    };
    auto* strip = Rect("DeveloperControls", canvas, {270, 215}, {540, 56});
    for (const auto& c : controls) {
        auto* button = Button(c.Name, strip->GetTransform(), {c.X, 28}, {160, 48}, Muted, c.Name, FontSize::Small);
        auto action = c.Action;
        button->OnTapObservable().Subscribe([action](const engine::Unit&) { action(); }).AddTo(button);
    }
}

}  // namespace

void BuildRoomDecoScene(engine::Scene&) {
    SceneSounds::PlaceAudioMap();
    RoomStage stage = BuildRoomStage();
    auto* debug =
        engine::GameObject::Create("MetaGameDebugController")->AddComponent<DevTools::MetaGameDebugController>();
    debug->Setup(stage.Environment, stage.Provider);
    // The room as the debug controller opens it (first opening, lighting, camera), at once, so the
    // first frame already shows it.
    debug->Initialize();

    RoomDecoScreens screens = BuildRoomDecoScreens(20);
    auto* devCanvas = HomeUiKit::ScreenCanvas("DeveloperCanvas", 21);
    BuildDeveloperControls(devCanvas->GetTransform(), debug, screens.HomeMeta);
    engine::GameObject::Create("RoomDecoSceneFlow")->AddComponent<RoomDecoSceneFlow>()->Setup(screens);
    screens.HomeMeta->Show();
}

}  // namespace Game::GameScenes

#endif
