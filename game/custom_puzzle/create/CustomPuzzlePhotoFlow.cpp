/*
 * Takes a photo through picking, cropping and template choice to a NewPuzzle, and shows the
 * preview dialog for the screen. WireScreen puts the two static flows into the screen's slots, so
 * they need no instance of this component. The flows are coroutines that open a dialog, wait until
 * it is no longer shown and then read its result; giving up at a step ends in none. Update watches
 * for a photo the picker was offered, brings up the custom puzzle screen and starts the same
 * create flow, which then takes that photo from the picker.
 */
#include "game/custom_puzzle/create/CustomPuzzlePhotoFlow.h"

#include <algorithm>

#include "engine/async/FrameWaits.h"
#include "engine/base/Log.h"
#include "engine/clients/photo/DesktopPhotoPicker.h"
#include "engine/clients/photo/PhotoPicker.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/custom_puzzle/CustomPuzzleDialogs.h"
#include "game/custom_puzzle/CustomPuzzleSharing.h"
#include "game/custom_puzzle/cropper/CustomPuzzleCropPolicy.h"
#include "game/custom_puzzle/cropper/PhotoCropper.h"
#include "game/custom_puzzle/template_choice/UICustomPuzzlePreviewDialog.h"
#include "game/custom_puzzle/template_choice/UICustomPuzzleTemplateDialog.h"
#include "game/play/level/BoardTemplateDefinition.h"
#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "game/shell/home/HomeController.h"

namespace Game {

namespace {

// What the cropper's callback reports, carried to the waiting coroutine. Picture can be null, so
// both fields are checked.
struct CropOutcome {
    bool Made = false;
    std::shared_ptr<engine::Texture2D> Picture;
};

PhotoCropper::Settings CustomPuzzleCropSettings() {
    PhotoCropper::Settings settings;
    // Equal minimum and maximum lock the selection to one shape.
    settings.selectionMinAspectRatio = CustomPuzzleCropPolicy::AspectRatio;
    settings.selectionMaxAspectRatio = CustomPuzzleCropPolicy::AspectRatio;
    // The picture is encoded as JPEG next, so it must stay readable.
    settings.markTextureNonReadable = false;
    // The buttons are bit flags: only the ones joined here are shown.
    settings.visibleButtons = static_cast<int>(PhotoCropper::Button::Rotate90Degrees) |
                              static_cast<int>(PhotoCropper::Button::FlipHorizontal);
    return settings;
}

// Without a message dialog in the scene the text goes to the log.
void ShowMessageOnly(const std::string& message) {
    if (auto* dialog = UIMessageDialog::Instance())
        dialog->ShowMessageAndCloseDialog(message, nullptr);
    else
        engine::Log::Info(message);
}

// Made on first use and shared by the static methods. An empty function means the desktop default
// in PhotoList().
CustomPuzzlePhotoFlow::PhotoListSource& ListSource() {
    static CustomPuzzlePhotoFlow::PhotoListSource source;
    return source;
}

// Closes the list however the pick ends, a cancelled token included.
struct ListCloser {
    // A Ref, since the list may be destroyed before the coroutine ends. While it is empty the
    // destructor does nothing.
    engine::Ref<UIPhotoListDialog> List;
    ~ListCloser() {
        if (auto* list = List.Get()) list->Hide();
    }
};

}  // namespace

void CustomPuzzlePhotoFlow::SetPhotoListSource(PhotoListSource source) { ListSource() = std::move(source); }

// A source that was set decides alone, even when it answers none. Otherwise only a desktop picker
// gives a list.
std::optional<UIPhotoListDialog::Source> CustomPuzzlePhotoFlow::PhotoList() {
    if (ListSource()) return ListSource()();
    auto desktop = std::dynamic_pointer_cast<engine::DesktopPhotoPicker>(engine::PhotoPicker::Current());
    if (!desktop) return std::nullopt;
    UIPhotoListDialog::Source source;
    source.Folder = engine::DesktopPhotoPicker::PicturesFolder();
    source.Files = desktop->ListPictureFiles();
    std::sort(source.Files.begin(), source.Files.end());
    // The source may outlive the picker, so its callbacks hold it weakly. Deliver then answers
    // with an error text and Cancel does nothing.
    std::weak_ptr<engine::DesktopPhotoPicker> weak = desktop;
    source.Deliver = [weak](const std::string& path) {
        auto picker = weak.lock();
        return picker ? picker->DeliverFile(path) : std::string("the photo picker is gone");
    };
    source.Cancel = [weak] {
        if (auto picker = weak.lock()) picker->CancelPick();
    };
    return source;
}

void CustomPuzzlePhotoFlow::SetHomeController(HomeController* controller) {
    _home = engine::Ref<HomeController>(controller);
}

// A null screen skips only the slots; the preview dialog's hooks are set either way.
void CustomPuzzlePhotoFlow::WireScreen(UICustomPuzzle* screen) {
    if (screen) {
        screen->CreateNewPuzzleAsync = [](engine::CancellationToken ct) { return CreateNewPuzzleAsync(ct); };
        screen->ShowPreviewAsync = [](UICustomPuzzle::PreviewRequest request, engine::CancellationToken ct) {
            return ShowPreviewAsync(std::move(request), ct);
        };
    }
    UICustomPuzzlePreviewDialog::Hooks hooks;
    // Maintenance is asked for at each call of the hook, while the site address below is read
    // once, at wiring.
    hooks.IsShareEnabled = [] { return !CustomPuzzleSharing::IsMaintenance(); };
    hooks.ShowMaintenanceMessage = &ShowMessageOnly;
    hooks.OpenReport = [](const std::string& textureName) {
        if (auto* report = UIReportDialog::Instance())
            report->Show(textureName);
        else
            engine::Log::Warning("The report dialog is missing from the scene.");
    };
    // The upload policy is a page of the site that also shows shared puzzles.
    hooks.MakerWebAddress = CustomPuzzleSharing::ShareSite();
    UICustomPuzzlePreviewDialog::SetHooks(std::move(hooks));
}

// Runs each frame and returns until home and screen are ready; the photo stays in the picker
// meanwhile. From the home state, for example, one frame asks for the custom puzzle state, later
// ones wait for the screen to show, and then the create flow starts.
void CustomPuzzlePhotoFlow::Update() {
    auto picker = engine::PhotoPicker::Current();
    // With no photo on offer the flag is cleared, so the next one can open the screen again.
    if (!picker || !picker->HasOfferedPhoto()) {
        _opening = false;
        return;
    }
    auto* home = _home.Get();
    auto* screen = UICustomPuzzle::Instance();
    // A create flow already under way is left to finish before another starts.
    if (!home || !screen || screen->IsCreating()) return;
    const auto state = home->CurrentState();
    if (state == HomeController::State::Load || state == HomeController::State::PlayingGame) return;
    if (state != HomeController::State::CustomPuzzle) {
        // The photo waits in the picker until the screen's create flow picks it.
        if (!_opening) home->ChangeStateToCustomPuzzle(std::nullopt);
        // Keeps the state change from being asked for again on each frame until the new state is
        // reached.
        _opening = true;
        return;
    }
    // A result other than None means the screen is already being left, so no flow is started on
    // it.
    if (!screen->IsShow() || screen->Result() != UICustomPuzzle::ResultType::None) return;
    _opening = false;
    if (!screen->CanAddMyPuzzle()) {
        // Taken and let go, so the same photo does not ask again every frame.
        picker->PickAsync(engine::PhotoSource::Library, {}).Forget();
        screen->ShowMessageDialog(ShellHooks::Localize("CUSTOM_PUZZLE_NO_MORE_MESSAGE"));
        return;
    }
    screen->StartCreate().Forget();
}

engine::Task<std::optional<UICustomPuzzle::NewPuzzle>> CustomPuzzlePhotoFlow::CreateNewPuzzleAsync(
    engine::CancellationToken ct) {
    auto picker = engine::PhotoPicker::Current();
    // A photo already offered is taken at once; otherwise the list shows while the pick waits.
    ListCloser closer;
    if (!picker->HasOfferedPhoto()) {
        if (auto files = PhotoList()) {
            if (auto* list = UIPhotoListDialog::Instance()) {
                list->Show(std::move(*files));
                closer.List = engine::Ref<UIPhotoListDialog>(list);
            }
        }
    }
    engine::PhotoPickResult picked;
    // Another round needs a failure that is no cancel, a list still shown and a live token. A text
    // file chosen from the list, for example, shows its error and the pick starts again. Without a
    // list there is one round only.
    for (;;) {
        auto picking = picker->PickAsync(engine::PhotoSource::Library, ct);
        picked = co_await picking;
        auto* list = closer.List.Get();
        if (picked.Succeeded() || !list || !list->IsShow() ||
            picked.Error == engine::PhotoPickResult::Cancelled().Error || ct.IsCancellationRequested())
            break;
        // A file that is no photo leaves the list up for another choice.
        list->ShowPickError(picked.Error);
    }
    if (auto* list = closer.List.Get()) list->Hide();
    // Emptied because this coroutine lives on through cropping and template choice. Otherwise the
    // closer would hide the list again at the very end, even if it had been opened anew.
    closer.List = {};
    if (!picked.Succeeded()) {
        engine::Log::Info("No photo for a custom puzzle: " + picked.Error);
        co_return std::nullopt;
    }
    auto* cropper = PhotoCropper::Instance();
    if (!cropper) {
        engine::Log::Error("The photo cropper is missing from the scene.");
        co_return std::nullopt;
    }
    if (cropper->IsOpen()) co_return std::nullopt;
    // On only while the cropper is open; its callback turns it off. The early returns for a
    // missing or busy cropper come before this line, so they leave it untouched.
    engine::Input::SetMultiTouchEnabled(true);
    // Turns the cropper's callback into something to await. It is shared, so the callback can
    // still complete it if the coroutine is gone.
    auto cropped = std::make_shared<engine::TaskCompletionSource<CropOutcome>>();
    // The photo goes with the cropper's hold on it: nothing here keeps it.
    cropper->Show(
        std::move(picked.Photo),
        [cropped](bool made, std::shared_ptr<engine::Texture2D>, std::shared_ptr<engine::Texture2D> picture) {
            engine::Input::SetMultiTouchEnabled(false);
            cropped->TrySetResult(CropOutcome{made, std::move(picture)});
        },
        CustomPuzzleCropSettings(), CustomPuzzleCropPolicy::Resize);
    auto cropping = cropped->GetTask();
    CropOutcome crop = co_await cropping;
    // The wait for the crop takes no token, so a cancellation is noticed here, after the callback.
    if (!crop.Made || !crop.Picture || ct.IsCancellationRequested()) co_return std::nullopt;

    // The name comes first: the template dialog's preview shuffles by it, as the game will.
    const std::string fileName = CustomPuzzleTextureFileUtility::GetUniqueFileName();
    // The dialog gets the name's stem, while the NewPuzzle carries the full file name.
    const std::string textureName = CustomPuzzleTextureFileUtility::StemOf(fileName);
    auto* templates = UICustomPuzzleTemplateDialog::Instance();
    if (!templates) {
        engine::Log::Error("The custom puzzle template dialog is missing from the scene.");
        co_return std::nullopt;
    }
    // The picture is shared with the dialog, not moved, as it is still needed for the result.
    templates->Show(textureName, crop.Picture);
    // The wait also ends when the dialog is destroyed, because the Ref then gives null.
    auto choosing = engine::WaitWhile(
        [d = engine::Ref<UICustomPuzzleTemplateDialog>(templates)] {
            auto* dialog = d.Get();
            return dialog && dialog->IsShow();
        },
        ct);
    co_await choosing;
    // Fetched again, since the pointer from before the wait may no longer be valid. Any result but
    // Create counts as giving up.
    templates = UICustomPuzzleTemplateDialog::Instance();
    if (!templates || templates->Result() != UICustomPuzzleTemplateDialog::ResultType::Create) co_return std::nullopt;
    UICustomPuzzle::NewPuzzle made;
    made.Picture = std::move(crop.Picture);
    made.TemplateName = BoardTemplateDefinition::GetBoardTemplateName(templates->SelectedPieceShapeType(),
                                                                      templates->SelectedPieceCount());
    made.FileName = fileName;
    co_return made;
}

engine::Task<UICustomPuzzle::PreviewChoice> CustomPuzzlePhotoFlow::ShowPreviewAsync(
    UICustomPuzzle::PreviewRequest request, engine::CancellationToken ct) {
    auto* preview = UICustomPuzzlePreviewDialog::Instance();
    if (!preview) {
        engine::Log::Error("The custom puzzle preview dialog is missing from the scene.");
        co_return UICustomPuzzle::PreviewChoice::None;
    }
    // The title is passed on by number, so TitleType has to number its titles as PreviewTitle
    // does: Created 0, MyPuzzle 1, Friend 2.
    preview->Show(std::move(request.Picture), request.TextureName, request.TemplateName, request.ShareButton,
                  request.ReportMenu, static_cast<UICustomPuzzlePreviewDialog::TitleType>(request.Title));
    auto previewing = engine::WaitWhile(
        [d = engine::Ref<UICustomPuzzlePreviewDialog>(preview)] {
            auto* dialog = d.Get();
            return dialog && dialog->IsShow();
        },
        ct);
    co_await previewing;
    // Looked up again after the wait; a dialog that has gone counts as no choice.
    preview = UICustomPuzzlePreviewDialog::Instance();
    if (!preview) co_return UICustomPuzzle::PreviewChoice::None;
    // Maps the dialog's result to the screen's own type. Closing without a choice leads to None
    // below.
    switch (preview->Result()) {
        case UICustomPuzzlePreviewDialog::ResultType::Play: co_return UICustomPuzzle::PreviewChoice::Play;
        case UICustomPuzzlePreviewDialog::ResultType::Share: co_return UICustomPuzzle::PreviewChoice::Share;
        case UICustomPuzzlePreviewDialog::ResultType::None: break;
    }
    co_return UICustomPuzzle::PreviewChoice::None;
}

}  // namespace Game
