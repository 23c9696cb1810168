/*
 * Cuts a picture into a board that stands far from the origin and has a separate camera draw it
 * into a texture for a dialog's image. Show stores the picture and its seed, ChangeBoardTemplate
 * only swaps the cut, and both go through StartBuild, which cancels the build before it and starts
 * a coroutine. Bind has to come before the first Show, because the texture is handed to the camera
 * and the image only at the moment it is made.
 */
#include "game/custom_puzzle/template_choice/UIPuzzleTemplatePreview.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "game/play/board/Board.h"
#include "game/play/level/LevelBuilder.h"
#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"

namespace Game {

namespace {

constexpr const char* PreviewLayer = "UI";

}  // namespace

void UIPuzzleTemplatePreview::Bind(engine::RawImage* image) {
    _image = engine::Ref<engine::RawImage>(image);
    auto* cameraObject = engine::GameObject::Create("TemplatePreviewCamera");
    // Ten units above the board and pitched 90 degrees, the camera looks straight down on it; the
    // shared PreviewOriginX keeps both in line.
    cameraObject->GetTransform()->SetPosition({PreviewOriginX, 10.0f, 0.0f});
    cameraObject->GetTransform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(8.0f);
    camera->SetBackgroundColor(engine::Color(0.93f, 0.95f, 0.98f, 1));
    // The mask holds one bit, so a layer index of 5 gives 32. Boards are built on the same
    // PreviewLayer, and on another layer they would not be drawn.
    camera->SetCullingMask(1u << engine::LayerMask::NameToLayer(PreviewLayer));
    camera->SetEnabled(false);
    _camera = engine::Ref<engine::Camera>(camera);
}

// The camera's picture is made when the preview first shows: the dialogs are built with the
// game, and most players never open them.
void UIPuzzleTemplatePreview::EnsureTarget() {
    if (_target) return;
    _target = std::make_shared<engine::Texture2D>(ImageWidth, ImageHeight);
    if (auto* camera = _camera.Get()) camera->SetTargetTexture(_target);
    if (auto* image = _image.Get()) image->SetTexture(_target);
}

Board* UIPuzzleTemplatePreview::PreviewBoard() const { return _previewBord.Get(); }

void UIPuzzleTemplatePreview::Show(std::string textureName, std::shared_ptr<engine::Texture2D> puzzleTexture,
                                   std::string templateName) {
    _isShow = true;
    _puzzleTexture = std::move(puzzleTexture);
    _textureName = std::move(textureName);
    // Forgetting the template's name makes the same template build again for the new picture;
    // otherwise the coroutine would take it as already built and stop.
    _boardTemplateName.clear();
    // Reads the member, since the parameter was moved from two lines above.
    _randomSeed = CustomPuzzleTextureFileUtility::GetSeedFromTextureName(_textureName);
    EnsureTarget();
    if (auto* camera = _camera.Get()) camera->SetEnabled(true);
    StartBuild(std::move(templateName));
}

void UIPuzzleTemplatePreview::ChangeBoardTemplate(std::string templateName) {
    if (!_puzzleTexture) {
        engine::Log::Error("_puzzleTexture is null.");
        return;
    }
    StartBuild(std::move(templateName));
}

void UIPuzzleTemplatePreview::StartBuild(std::string templateName) {
    // The older coroutine holds a token of this source, so it must be cancelled before the pointer
    // is replaced.
    if (_createTemplateCTSource) _createTemplateCTSource->Cancel();
    _createTemplateCTSource = std::make_shared<engine::CancellationTokenSource>();
    ++_buildCount;
    // Set before the coroutine starts: one that ends without suspending clears the flag itself,
    // and setting it afterwards would leave it true.
    _building = true;
    CreateTemplateAsync(Self(this), std::move(templateName), _puzzleTexture, _createTemplateCTSource->Token()).Forget();
}

engine::Task<void> UIPuzzleTemplatePreview::CreateTemplateAsync(Self self, std::string templateName,
                                                                std::shared_ptr<engine::Texture2D> texture,
                                                                engine::CancellationToken ct) {
    auto* preview = self.Get();
    if (!preview || templateName == preview->_boardTemplateName) {
        if (preview) preview->_building = false;
        co_return;
    }
    preview->DestroyBoard();
    auto building = LevelBuilder::CreatePreviewBoard(texture, templateName,
                                                     static_cast<std::uint32_t>(preview->_randomSeed), PreviewLayer);
    LevelBuilder::BoardRef board;
    try {
        board = co_await building;
    } catch (const std::exception& e) {
        // An error leaves the board empty and falls through, so the checks below still run and the
        // building flag is still cleared.
        engine::Log::Error(std::string("LinedBoardTemplatePrefab ") + templateName + " not found: " + e.what());
    }
    // The component may have been destroyed during the wait, so the earlier raw pointer can't be
    // used again.
    preview = self.Get();
    // A newer build, a hide or the preview's end took over while this one loaded.
    if (!preview || ct.IsCancellationRequested() || !preview->_isShow) {
        // This board was not stored anywhere yet, so it has to be ended here. The building flag is
        // left alone because a newer build may own it.
        if (auto* built = board.Get()) LevelBuilder::Terminate(built);
        co_return;
    }
    preview->_building = false;
    auto* built = board.Get();
    if (!built) co_return;
    preview->_boardTemplateName = templateName;
    preview->_previewBord = board;
    built->GetTransform()->SetPosition({PreviewOriginX, 0, 0});
}

void UIPuzzleTemplatePreview::DestroyBoard() {
    if (auto* board = _previewBord.Get()) LevelBuilder::Terminate(board);
    _previewBord = nullptr;
}

void UIPuzzleTemplatePreview::Hide() {
    _isShow = false;
    if (_createTemplateCTSource) _createTemplateCTSource->Cancel();
    _building = false;
    DestroyBoard();
    _boardTemplateName.clear();
    if (auto* camera = _camera.Get()) camera->SetEnabled(false);
}

// The camera's object was created without a parent, so it doesn't go with this component and is
// destroyed by hand.
void UIPuzzleTemplatePreview::OnDestroy() {
    Hide();
    if (auto* camera = _camera.Get()) engine::Object::Destroy(camera->GetGameObject());
}

}  // namespace Game
