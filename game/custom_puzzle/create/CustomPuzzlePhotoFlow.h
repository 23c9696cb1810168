#pragma once

#include <functional>
#include <optional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/custom_puzzle/UICustomPuzzle.h"
#include "game/custom_puzzle/create/UIPhotoListDialog.h"

namespace Game {

class HomeController;

// The photo half of the custom puzzle screen's create flow: pick a photo, crop it to the 2:3
// frame at 800 pixels wide, choose the template; and the preview dialog the screen's create and
// open flows show. The screen keeps, lists and plays the puzzle. A photo the device offers on its
// own (a file dropped on the window, `--photo`) opens the custom puzzle screen and its create flow
// while the home screens show.
class CustomPuzzlePhotoFlow : public engine::Component {
public:
    ENGINE_CLONEABLE(CustomPuzzlePhotoFlow)

    void SetHomeController(HomeController* controller);

    // Fills the screen's two slots and the preview dialog's sharing hooks.
    static void WireScreen(UICustomPuzzle* screen);

    // Pick, crop, name, choose the template; none when the player gave up on the way. The photo
    // is this flow's and goes once cropped; the crop is the caller's.
    static engine::Task<std::optional<UICustomPuzzle::NewPuzzle>> CreateNewPuzzleAsync(engine::CancellationToken ct);
    static engine::Task<UICustomPuzzle::PreviewChoice> ShowPreviewAsync(UICustomPuzzle::PreviewRequest request,
                                                                        engine::CancellationToken ct);

    // Whether a pick shows the list of picture files, and which: none on a device whose picker
    // has its own screen. Unset, a desktop picker's pictures folder is listed.
    using PhotoListSource = std::function<std::optional<UIPhotoListDialog::Source>()>;
    static void SetPhotoListSource(PhotoListSource source);
    static std::optional<UIPhotoListDialog::Source> PhotoList();

protected:
    void Update() override;

private:
    engine::Ref<HomeController> _home;
    // The screen was asked to open for an offered photo and has not taken it yet.
    bool _opening = false;
};

}  // namespace Game
