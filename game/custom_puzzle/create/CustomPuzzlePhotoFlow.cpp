#include "game/custom_puzzle/create/CustomPuzzlePhotoFlow.h"

#include "engine/async/FrameWaits.h"
#include "engine/base/Log.h"
#include "engine/clients/photo/PhotoPicker.h"
#include "engine/core/GameObject.h"
#include "engine/storage/FileSystem.h"
#include "game/custom_puzzle/cropper/CustomPuzzleCropPolicy.h"
#include "game/custom_puzzle/cropper/PhotoCropper.h"
#include "game/custom_puzzle/template_choice/UICustomPuzzlePreviewDialog.h"
#include "game/custom_puzzle/template_choice/UICustomPuzzleTemplateDialog.h"
#include "game/play/level/BoardTemplateDefinition.h"
#include "game/play/level/PiecePattern.h"
#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"
#include "game/shell/home/HomeController.h"

namespace Game {

namespace {

struct CropOutcome {
    bool Made = false;
    std::shared_ptr<engine::Texture2D> Picture;
};

PhotoCropper::Settings CustomPuzzleCropSettings() {
    PhotoCropper::Settings settings;
    settings.selectionMinAspectRatio = CustomPuzzleCropPolicy::AspectRatio;
    settings.selectionMaxAspectRatio = CustomPuzzleCropPolicy::AspectRatio;
    // The picture is encoded as JPEG next, so it must stay readable.
    settings.markTextureNonReadable = false;
    settings.visibleButtons = static_cast<int>(PhotoCropper::Button::Rotate90Degrees) |
                              static_cast<int>(PhotoCropper::Button::FlipHorizontal);
    return settings;
}

}  // namespace

void CustomPuzzlePhotoFlow::SetHomeController(HomeController* controller) {
    _home = engine::Ref<HomeController>(controller);
}

bool CustomPuzzlePhotoFlow::HomeIsIdle() const {
    auto* home = _home.Get();
    if (!home) return true;
    const auto state = home->CurrentState();
    return state != HomeController::State::Load && state != HomeController::State::PlayingGame;
}

void CustomPuzzlePhotoFlow::Update() {
    if (_running || !HomeIsIdle()) return;
    if (!engine::PhotoPicker::Current()->HasOfferedPhoto()) return;
    RunOfferedAsync(Self(this), GetCancellationTokenOnDestroy()).Forget();
}

engine::Task<void> CustomPuzzlePhotoFlow::RunOfferedAsync(Self self, engine::CancellationToken ct) {
    auto running = RunAsync(self, ct);
    co_await running;
}

engine::Task<CustomPuzzlePhotoFlow::Outcome> CustomPuzzlePhotoFlow::RunAsync(Self self, engine::CancellationToken ct) {
    auto* flow = self.Get();
    if (!flow || flow->_running) co_return Outcome::Cancelled;
    flow->_running = true;
    auto picking = engine::PhotoPicker::Current()->PickAsync(engine::PhotoSource::Library, ct);
    engine::PhotoPickResult picked = co_await picking;
    flow = self.Get();
    if (!flow) co_return Outcome::Cancelled;
    if (!picked.Succeeded()) {
        engine::Log::Info("No photo for a custom puzzle: " + picked.Error);
        flow->_running = false;
        flow->_lastOutcome = Outcome::NoPhoto;
        co_return Outcome::NoPhoto;
    }
    // The flow owns the photo from here: it goes when this frame of the flow lets go of it.
    auto running = RunWithPhotoAsync(self, std::move(picked.Photo), ct);
    Outcome outcome = Outcome::Failed;
    try {
        outcome = co_await running;
    } catch (const engine::OperationCanceledException&) {
        outcome = Outcome::Cancelled;
    }
    if (auto* done = self.Get()) {
        done->_running = false;
        done->_lastOutcome = outcome;
    }
    co_return outcome;
}

engine::Task<CustomPuzzlePhotoFlow::Outcome> CustomPuzzlePhotoFlow::RunWithPhotoAsync(
    Self self, std::shared_ptr<engine::Texture2D> photo, engine::CancellationToken ct) {
    auto* cropper = PhotoCropper::Instance();
    if (!cropper) {
        engine::Log::Error("The photo cropper is missing from the scene.");
        co_return Outcome::Failed;
    }
    auto cropped = std::make_shared<engine::TaskCompletionSource<CropOutcome>>();
    cropper->Show(
        std::move(photo),
        [cropped](bool made, std::shared_ptr<engine::Texture2D>, std::shared_ptr<engine::Texture2D> picture) {
            cropped->TrySetResult(CropOutcome{made, std::move(picture)});
        },
        CustomPuzzleCropSettings(), CustomPuzzleCropPolicy::Resize);
    auto cropping = cropped->GetTask();
    CropOutcome crop = co_await cropping;
    if (!crop.Made || !crop.Picture) co_return Outcome::Cancelled;

    const std::string fileName = CustomPuzzleTextureFileUtility::GetUniqueFileName();
    const std::string textureName = CustomPuzzleTextureFileUtility::StemOf(fileName);
    auto* templates = UICustomPuzzleTemplateDialog::Instance();
    if (!templates) {
        engine::Log::Error("The custom puzzle template dialog is missing from the scene.");
        co_return Outcome::Failed;
    }
    templates->Show(textureName, crop.Picture);
    auto choosing = engine::WaitWhile(
        [d = engine::Ref<UICustomPuzzleTemplateDialog>(templates)] {
            auto* dialog = d.Get();
            return dialog && dialog->IsShow();
        },
        ct);
    co_await choosing;
    templates = UICustomPuzzleTemplateDialog::Instance();
    if (!templates || templates->Result() != UICustomPuzzleTemplateDialog::ResultType::Create)
        co_return Outcome::Cancelled;
    const PieceShapeType shape = templates->SelectedPieceShapeType();
    const int count = templates->SelectedPieceCount();
    const std::string templateName = BoardTemplateDefinition::GetBoardTemplateName(shape, count);

    try {
        // The picture itself stays whole for the preview and the game; the thumbnail is a copy.
        CustomPuzzleTextureFileUtility::SaveDataAndTextureToLocal(fileName, *crop.Picture, templateName, false, false);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The custom puzzle could not be kept: ") + e.what());
        co_return Outcome::Failed;
    }
    if (auto* flow = self.Get()) flow->_lastFileName = fileName;

    auto* preview = UICustomPuzzlePreviewDialog::Instance();
    if (!preview) co_return Outcome::Kept;
    preview->Show(crop.Picture, textureName, templateName, true, false,
                  UICustomPuzzlePreviewDialog::TitleType::Created);
    auto previewing = engine::WaitWhile(
        [d = engine::Ref<UICustomPuzzlePreviewDialog>(preview)] {
            auto* dialog = d.Get();
            return dialog && dialog->IsShow();
        },
        ct);
    co_await previewing;
    preview = UICustomPuzzlePreviewDialog::Instance();
    if (!preview || preview->Result() != UICustomPuzzlePreviewDialog::ResultType::Play) co_return Outcome::Kept;

    const Difficulty difficulty =
        PiecePattern::HasInfo(shape, count) ? PiecePattern::GetDifficulty(shape, count) : Difficulty::Normal;
    auto info = LevelInfo::CustomPuzzle(difficulty, false, false, fileName);
    auto* flow = self.Get();
    if (!flow) co_return Outcome::Kept;
    if (flow->StartGame) {
        flow->StartGame(info);
    } else if (auto* home = flow->_home.Get()) {
        home->ChangeStateToPlayingGame(info);
    } else {
        engine::Log::Warning("Nothing starts the custom puzzle " + fileName);
        co_return Outcome::Kept;
    }
    co_return Outcome::Played;
}

}  // namespace Game
