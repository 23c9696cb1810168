/*
 * Runs a capture loop on one component: build a board from the settings, wait until its pieces all
 * match, show the result, tear the board down and build again. The settings live in one shared
 * record that is checked as it is filled, and the component copies it when constructed, so it has
 * to be filled before the scene is built. Loop, solver and key actions are coroutines that hold a
 * Ref and fetch component and board again after a wait, since either can go meanwhile. The board
 * reference ties them together: once it is empty, solver and loop stop waiting on it.
 */
#include "game/devtools/capture/Creative.h"

#include <algorithm>
#include <filesystem>

#include "engine/async/FrameWaits.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/image/ImageCodec.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/devtools/capture/SceneSettingValues.h"
#include "game/devtools/debug_options/UIDebugOptionsPanel.h"
#include "game/foundation/core/DeviceUtilities.h"
#include "game/foundation/feedback/AudioManager.h"
#include "game/foundation/feedback/AudioMap.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/board/Board.h"
#include "game/play/board/BoardTemplate.h"
#include "game/play/board/BoardTemplateLoader.h"
#include "game/play/board/Piece.h"
#include "game/play/level/BoardTemplateDefinition.h"
#include "game/play/level/LevelBuilder.h"
#include "game/play/presentation/CameraController.h"
#include "game/play/presentation/ObjectTemplateMap.h"
#include "game/play/presentation/PieceConfetti.h"
#include "game/play/presentation/PlayPresentation.h"
#include "game/play/presentation/SkinFrameController.h"
#include "game/play/presentation/UIBackground.h"
#include "game/shell/PlayScreenBuilder.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/dialogs/UIResult.h"

namespace Game::DevTools {

namespace {

// A picture file the scene will show: read now, so a wrong path or a broken file is refused
// where it is given. Empty clears the picture.
std::string CheckPictureFile(const std::string& name, const std::string& value) {
    if (value.empty()) return {};
    // The path is fixed against the working directory of this moment. With "/work" as that
    // directory, "shots/../cat.png" becomes "/work/cat.png", and a later change of directory does
    // not matter.
    const auto path = std::filesystem::absolute(value).lexically_normal().string();
    // The decoded image is thrown away; only the check counts here. LoadPicture reads the file
    // again when the first board is built.
    try {
        (void)engine::LoadImageFile(path);
    } catch (const std::exception& e) {
        throw engine::ArgumentException("The scene setting " + name + " needs a JPEG or PNG file, and '" + value +
                                        "' is not one: " + e.what());
    }
    return path;
}

// Returns the name unchanged on an exact match. The loop doubles as the collector for the error
// text: when it runs out without a match, it has gathered each template name, so the message can
// list them.
std::string CheckTemplateName(const std::string& name, const std::string& value) {
    std::string known;
    for (const auto& row : BoardTemplateDefinition::Rows()) {
        if (row.TemplateName == value) return value;
        known += (known.empty() ? "" : ", ") + row.TemplateName;
    }
    throw engine::ArgumentException("The scene setting " + name + " has no board template '" + value +
                                    "'; the templates: " + known);
}

// Names the texture after the file without folder or extension: "/work/cat.png" gives "cat". A
// file that vanished after CheckPictureFile accepted it fails here, inside LoadLevelAsync.
std::shared_ptr<engine::Texture2D> LoadPicture(const std::string& path) {
    return std::make_shared<engine::Texture2D>(engine::LoadImageFile(path),
                                               std::filesystem::path(path).stem().string());
}

// A load from inside an object's Update would tear its scene down under it: the next frame's
// start, before any object runs, is the safe moment.
engine::Task<void> ReloadNextFrame(std::string name) {
    // The name is a by-value parameter, so the coroutine owns it across this wait even though
    // Update has long returned.
    auto frame = engine::NextFrame();
    co_await frame;
    engine::SceneManager::LoadScene(name);
}

// Takes a pointer to an AudioMap getter, so callers name a sound without checking for the map
// themselves. With no map, or no clip in it, nothing plays.
void PlaySound(const std::shared_ptr<engine::AudioClip>& (AudioMap::*clip)() const) {
    if (auto* map = AudioMap::Instance())
        if (const auto& sound = (map->*clip)()) AudioManager::Instance().PlayOneShot(sound);
}

}  // namespace

// ---- settings ----

CreativeSettings& CreativeSettings::Scene() {
    // Built on the first call and then shared by the whole program. Creative copies it into its
    // own Settings, so a change made here reaches only components constructed afterwards.
    static CreativeSettings settings;
    return settings;
}

// Names match exactly, including case. Each branch parses before it assigns, so a value that is
// refused leaves the field as it was.
void CreativeSettings::Set(const std::string& name, const std::string& value) {
    if (name == "level") {
        Level = SceneSettingValues::ParseInt(name, value);
    } else if (name == "puzzleType") {
        PuzzleType = SceneSettingValues::ParseEnum<CreativePuzzleType>(name, value);
    } else if (name == "difficulty") {
        Difficulty = SceneSettingValues::ParseEnum<Game::Difficulty>(name, value);
    } else if (name == "background") {
        Background = SceneSettingValues::ParseEnum<SkinKey>(name, value);
    } else if (name == "skinFrame") {
        SkinFrame = SceneSettingValues::ParseEnum<SkinKey>(name, value);
    } else if (name == "skinConfetti") {
        SkinConfetti = SceneSettingValues::ParseEnum<SkinKey>(name, value);
    } else if (name == "skinTrail") {
        SkinTrail = SceneSettingValues::ParseEnum<SkinKey>(name, value);
    } else if (name == "texture") {
        Texture = CheckPictureFile(name, value);
    } else if (name == "grayscaleMode") {
        GrayscaleMode = SceneSettingValues::ParseBool(name, value);
    } else if (name == "rotationMode") {
        RotationMode = SceneSettingValues::ParseBool(name, value);
    } else if (name == "bgTexture") {
        BgTexture = CheckPictureFile(name, value);
    } else if (name == "cameraType") {
        CameraType = SceneSettingValues::ParseEnum<CreativeCameraType>(name, value);
    } else if (name == "linedBoardTemplate") {
        LinedBoardTemplate = CheckTemplateName(name, value);
    } else if (name == "autoSolve") {
        AutoSolve = SceneSettingValues::ParseBool(name, value);
    } else if (name == "autoCloseResult") {
        // Parsed as a whole number though the field is a double: "3" closes the result after 3
        // seconds, "0" closes it after a zero delay, and "-1" leaves it open for a tap.
        AutoCloseResult = SceneSettingValues::ParseInt(name, value);
    } else {
        throw engine::ArgumentException("Unknown scene setting '" + name + "'");
    }
}

// Members go through Set one at a time with no rollback: if one throws, the fields set by earlier
// calls keep their new values.
void CreativeSettings::SetFromJsonText(const std::string& text) {
    SceneSettingValues::ApplyJson(text,
                                  [this](const std::string& name, const std::string& value) { Set(name, value); });
}

// ---- camera ----

engine::Camera* CreativeCameraController::MainCamera() { return CameraController::MainCamera(); }

namespace {

// Fits the camera's orthographic size to the board and the screen as they are at this call;
// nothing here follows a later resize. Without a camera, or when the fit gives no value, the
// camera keeps its current size.
void SetHalfHeight(CreativeCameraType type, const Board& board) {
    auto* camera = CreativeCameraController::MainCamera();
    if (!camera) return;
    const auto size = board.CalcSize();
    if (auto fit = CreativeCameraFit::For(type, engine::Screen::Width(), engine::Screen::Height(), size.x, size.y))
        camera->SetOrthographicSize(*fit);
}

}  // namespace

void CreativeCameraController::SetupExpand(const Board& board) { SetHalfHeight(CreativeCameraType::Expand, board); }
void CreativeCameraController::SetupFull(const Board& board) { SetHalfHeight(CreativeCameraType::Full, board); }
void CreativeCameraController::SetupExpandWithFrame(const Board& board) {
    SetHalfHeight(CreativeCameraType::ExpandWithFrame, board);
}

// ---- the scene object ----

Board* Creative::CurrentBoard() const { return _board.Get(); }

// The loop is started and not awaited. It gets a Ref and the destroy token, so it can notice that
// the component is gone instead of using a dead pointer.
void Creative::Start() {
    UIDebugOptionsPanel::ShowCorner(false);
    RunAsync(Self(this), GetCancellationTokenOnDestroy()).Forget();
}

void Creative::Update() {
    // GetKey stays true while R is held, so the flag is what keeps one press from queueing a load
    // on every frame until the scene goes.
    if (engine::Input::GetKey(engine::KeyCode::R) && !_reloading) {
        _reloading = true;
        ReloadNextFrame(engine::SceneManager::GetActiveScene().Name()).Forget();
        return;
    }
    // Every frame the key is down, to the same file.
    if (engine::Input::GetKey(engine::KeyCode::S)) {
        // A failed capture is logged and the frame goes on, so the H and A keys below still work.
        try {
            engine::Log::Info("Screenshot: " + engine::ScreenCapture::CaptureScreenshot(ScreenshotName()));
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Screenshot failed: ") + e.what());
        }
    }
    // GetKeyDown fires once per press, unlike the held keys above, so one press of H asks for one
    // hint.
    if (engine::Input::GetKeyDown(engine::KeyCode::H)) ResolveOnePiece(Self(this)).Forget();
    if (engine::Input::GetKeyDown(engine::KeyCode::A)) ResolveAllPiece(Self(this)).Forget();
}

// Can be called repeatedly: the second call finds an empty reference and does nothing. Clearing
// the reference also ends the solver's loop and the wait in RunAsync, which both treat a missing
// board as finished.
void Creative::TerminateBoard() {
    if (auto* board = _board.Get()) LevelBuilder::Terminate(board);
    _board = {};
}

void Creative::OnPieceMatch(Piece* piece) {
    if (!piece) return;
    // One unit up from the piece, towards the camera that looks down from y = 10: a piece at (2,
    // 0, 3) gets its confetti at (2, 1, 3).
    const auto at = piece->GetTransform()->Position() + engine::Vector3{0, 1, 0};
    PieceConfetti::CreateEffectAsync(Settings.SkinConfetti, at).Forget();
    PlaySound(&AudioMap::Fix);
}

engine::Task<void> Creative::ResolveOnePiece(Self self) {
    auto* creative = self.Get();
    if (!creative || !creative->_board.Get()) co_return;
    try {
        auto* board = creative->_board.Get();
        auto hint = board->ExecuteHintAsync(engine::Ref<Board>(board));
        co_await hint;
    } catch (const std::exception& e) {
        engine::Log::Info(std::string("ResolveOnePiece: ") + e.what());
    }
}

// The flag admits one solver at a time, so pressing A during an automatic solve changes nothing.
engine::Task<void> Creative::ResolveAllPiece(Self self) {
    auto* creative = self.Get();
    if (!creative || creative->_solving) co_return;
    creative->_solving = true;
    try {
        for (;;) {
            // Looked up afresh each round, because the waits below give the scene time to drop the
            // component or its board.
            creative = self.Get();
            auto* board = creative ? creative->_board.Get() : nullptr;
            if (!board || board->IsAllMatch()) break;
            // The frame waits also keep the loop from hogging the thread: if a hint failed at
            // once, its error would be swallowed and, without a wait, the loop would spin forever
            // inside one frame.
            auto frame = engine::NextFrame();
            co_await frame;
            auto hint = ResolveOnePiece(self);
            co_await hint;
            auto after = engine::NextFrame();
            co_await after;
        }
    } catch (const std::exception& e) {
        engine::Log::Info(std::string("ResolveAllPiece: ") + e.what());
    }
    // Reached after a normal end and after a logged error alike. If the flag stayed set, neither A
    // nor AutoSolve could solve the next board.
    if (auto* still = self.Get()) still->_solving = false;
}

// Settings and texture come by value, so the coroutine keeps its own copies while it waits for the
// template.
engine::Task<engine::Ref<Board>> Creative::CreateCustomBoard(CreativeSettings settings,
                                                             std::shared_ptr<engine::Texture2D> texture) {
    // Registration comes first because the lookup below asks Resources for the registered name.
    BoardTemplateLoader::RegisterTemplates();
    const std::string resourceName = BoardTemplateLoader::ResourceName(settings.LinedBoardTemplate);
    if (!engine::Resources::HasTemplate(resourceName))
        throw engine::Exception("LinedBoardTemplate " + settings.LinedBoardTemplate + " not found");
    // The template is instantiated only as a pattern for Board::Create. From here on, each way out
    // has to destroy the copy, or it would stay behind in the scene.
    auto instantiating = engine::Resources::InstantiateTemplateAsync(resourceName);
    auto* copy = co_await instantiating;
    auto* linedBoardTemplate = copy ? copy->GetComponent<BoardTemplate>() : nullptr;
    if (!linedBoardTemplate) {
        if (copy) engine::Object::DestroyImmediate(copy);
        throw engine::Exception("LinedBoardTemplate " + settings.LinedBoardTemplate + " can not instantiate");
    }
    Board* board = nullptr;
    try {
        board = Board::Create("Custom", linedBoardTemplate, std::move(texture), 1, false, settings.GrayscaleMode,
                              settings.RotationMode, std::nullopt, std::nullopt, "Piece", true, true);
    } catch (...) {
        engine::Object::DestroyImmediate(copy);
        throw;
    }
    engine::Object::DestroyImmediate(copy);
    co_return engine::Ref<Board>(board);
}

// One round's setup: remove the old board, dress the scene, build the new board, fit the camera,
// connect the events and wait for the appear animation. Errors are left to travel to RunAsync,
// where they end the loop.
engine::Task<void> Creative::LoadLevelAsync(Self self, engine::CancellationToken ct) {
    auto* creative = self.Get();
    if (!creative) co_return;
    creative->_state = State::LoadLevel;
    creative->TerminateBoard();
    // A copy taken before the first wait, so the whole build works from one set of values even if
    // the component's Settings change or the component goes.
    const CreativeSettings settings = creative->Settings;
    engine::Task<void> changingBackground;
    if (auto* background = UIBackground::Instance()) {
        // The backdrop is made hidden; this scene always has it up.
        background->Show();
        background->HideLoading();
        background->SetLogoEnabled(false);
        // Started without waiting, so the board can build at the same time. The handle is kept
        // because a custom backdrop must wait for this change further down.
        changingBackground = background->ChangeBackground(settings.Background);
        changingBackground.Forget();
    }
    if (auto* frames = creative->GetGameObject()->GetComponent<SkinFrameController>())
        frames->CreateSkinFrame(settings.SkinFrame, {}).Forget();
    // In memory only: the board's pieces take this trail; the stored record keeps its own.
    auto& skins = SaveData::PlayerDataSaver::Instance().Data().SkinData;
    // Unselect first, then select. When the chosen trail is already the selected one, the second
    // call restores it; the other way round it would end up unselected.
    skins.SetSkinState(skins.GetSelectedTrail(), SkinState::UnSelected);
    skins.SetSkinState(settings.SkinTrail, SkinState::Selected);

    // The board gets a copy of the picture, so whatever the board does to it, the next take
    // starts from the file's picture again.
    if (!settings.Texture.empty() && !creative->_texture) creative->_texture = LoadPicture(settings.Texture);
    if (!settings.BgTexture.empty() && !creative->_bgTexture) creative->_bgTexture = LoadPicture(settings.BgTexture);
    // Stays null when no picture was set, and the builders then get no replacement picture.
    std::shared_ptr<engine::Texture2D> customTexture;
    if (const auto& source = creative->_texture) {
        customTexture = std::make_shared<engine::Texture2D>(source->Image(), source->Name());
        customTexture->Apply();
    }

    // The lambda is called on the spot and merely returns a task. It must not become a coroutine
    // itself: the lambda object dies at the end of this statement, and captures read after a
    // suspension would dangle.
    engine::Task<LevelBuilder::BoardRef> building = [&]() -> engine::Task<LevelBuilder::BoardRef> {
        switch (settings.PuzzleType) {
            case CreativePuzzleType::Level:
                return LevelBuilder::CreateLevel(settings.Level, settings.Difficulty, settings.GrayscaleMode,
                                                 settings.RotationMode, customTexture, std::nullopt);
            case CreativePuzzleType::DailyChallenge:
                // The daily challenge takes no difficulty, so that setting has no effect on the
                // board here.
                return LevelBuilder::CreateDailyChallenge(settings.Level, settings.GrayscaleMode, settings.RotationMode,
                                                          customTexture, std::nullopt);
            case CreativePuzzleType::Masterpiece:
                return LevelBuilder::CreatePuzzlePackLevel(settings.Level, settings.Difficulty,
                                                           PuzzlePackKey::MasterpiecePainting, settings.GrayscaleMode,
                                                           settings.RotationMode, customTexture, std::nullopt);
            case CreativePuzzleType::BabyAnimal:
                return LevelBuilder::CreatePuzzlePackLevel(settings.Level, settings.Difficulty,
                                                           PuzzlePackKey::BabyAnimals, settings.GrayscaleMode,
                                                           settings.RotationMode, customTexture, std::nullopt);
            case CreativePuzzleType::Heritage:
                return LevelBuilder::CreatePuzzlePackLevel(settings.Level, settings.Difficulty,
                                                           PuzzlePackKey::WorldHeritage, settings.GrayscaleMode,
                                                           settings.RotationMode, customTexture, std::nullopt);
            case CreativePuzzleType::Custom: return CreateCustomBoard(settings, customTexture);
        }
        // Reached only by a value without a case above. It throws before a task exists, so the
        // error leaves LoadLevelAsync directly.
        throw engine::ArgumentOutOfRangeException(
            "PuzzleType",
            "This scene builds no board of type " + std::to_string(static_cast<int>(settings.PuzzleType)));
    }();
    LevelBuilder::BoardRef built = co_await building;
    creative = self.Get();
    // The scene may have gone while the board was being built. The board is not in _board yet, so
    // TerminateBoard could not find it, and it has to be terminated here.
    if (!creative || ct.IsCancellationRequested()) {
        if (auto* orphan = built.Get()) LevelBuilder::Terminate(orphan);
        co_return;
    }
    auto* board = built.Get();
    if (!board) throw engine::InvalidOperationException("The board could not be built");
    // From this line the component owns the board, and TerminateBoard, also called by OnDestroy,
    // cleans it up.
    creative->_board = built;
    if (creative->_bgTexture) {
        // The skin's picture must not land over this one once it has loaded.
        if (!changingBackground.IsCompleted()) {
            auto changed = engine::WaitUntil([changingBackground] { return changingBackground.IsCompleted(); }, ct);
            co_await changed;
        }
        // The wait above may have outlived the component or the board, so both are fetched again
        // before use.
        creative = self.Get();
        if (!creative) co_return;
        if (auto* background = UIBackground::Instance()) background->SetTexture(creative->_bgTexture);
        board = creative->_board.Get();
        if (!board) co_return;
    }
    // Done on each build, once the board exists, since the fit needs its size. Manual leaves the
    // camera where it is.
    switch (settings.CameraType) {
        case CreativeCameraType::Expand: CreativeCameraController::SetupExpand(*board); break;
        case CreativeCameraType::Full: CreativeCameraController::SetupFull(*board); break;
        case CreativeCameraType::ExpandWithFrame: CreativeCameraController::SetupExpandWithFrame(*board); break;
        case CreativeCameraType::Manual: break;
    }
    // Listeners already on the board are dropped first, so this scene's handlers are the ones that
    // answer. The lambdas hold a Ref, so an event that arrives after the component is gone does
    // nothing.
    board->OnPieceMoveComplete.RemoveAllListeners();
    board->OnPieceMoveComplete.AddListener([self] {
        if (auto* c = self.Get()) c->OnPieceMoveComplete();
    });
    board->OnPieceMatch.RemoveAllListeners();
    board->OnPieceMatch.AddListener([self](Piece* piece) {
        if (auto* c = self.Get()) c->OnPieceMatch(piece);
    });
    auto appearing = board->PlayAppearAsync();
    co_await appearing;
}

engine::Task<void> Creative::ResultAsync(Self self, engine::CancellationToken ct) {
    auto* creative = self.Get();
    if (!creative) co_return;
    creative->_state = State::Result;
    // Input is locked before the pause so the finished puzzle cannot be disturbed while it is on
    // view.
    if (auto* board = creative->_board.Get()) board->SetOperationEnabled(false);
    auto pause = engine::Delay(1.0, ct);
    co_await pause;
    PlaySound(&AudioMap::Complete);
    auto* result = UIResult::Instance();
    if (result) {
        // Not awaited, so the automatic close below can run while the screen is up.
        result->Show(0, 0, 0, 0, 0, DeviceUtilities::IsPortrait(), ct, true).Forget();
        creative = self.Get();
        if (creative && creative->Settings.AutoCloseResult >= 0) {
            auto shown = engine::Delay(creative->Settings.AutoCloseResult, ct);
            co_await shown;
            if (auto* still = UIResult::Instance()) still->OnClose(false);
        }
        // Both paths meet here: it waits for the tap or for the automatic close to take effect. A
        // result screen that no longer exists also ends the wait.
        auto closing = engine::WaitWhile([] { return UIResult::Instance() && UIResult::Instance()->IsShow(); }, ct);
        co_await closing;
    }
    creative = self.Get();
    if (!creative) co_return;
    creative->TerminateBoard();
    // Counted after the board is gone, so whoever sees the number rise finds no current board
    // until the next build.
    ++creative->_completed;
    auto rest = engine::Delay(1.0, ct);
    co_await rest;
}

// Repeats load, play and result until the token is cancelled or the component or board is missing
// after a load. The state moves from LoadLevel to InGame to Result within each round.
engine::Task<void> Creative::RunAsync(Self self, engine::CancellationToken ct) {
    while (!ct.IsCancellationRequested()) {
        // A build failure ends the loop with its error; the scene stays as it is.
        auto loading = LoadLevelAsync(self, ct);
        co_await loading;
        auto* creative = self.Get();
        auto* board = creative ? creative->_board.Get() : nullptr;
        if (!board || ct.IsCancellationRequested()) co_return;
        creative->_state = State::InGame;
        // Play opens only now, after LoadLevelAsync has waited for the appear animation.
        board->SetOperationEnabled(true);
        // Runs beside the wait below, which sees the solver's progress only through IsAllMatch,
        // just as it does for play by hand.
        if (creative->Settings.AutoSolve) ResolveAllPiece(self).Forget();
        auto playing = engine::WaitUntil(
            [self] {
                // Checked repeatedly over time, so it goes through the Ref on each call. A missing
                // component or board counts as done; otherwise the wait would go on for a board
                // that can never be completed.
                auto* c = self.Get();
                auto* b = c ? c->_board.Get() : nullptr;
                return !b || b->IsAllMatch();
            },
            ct);
        co_await playing;
        auto result = ResultAsync(self, ct);
        co_await result;
    }
}

// ---- the scene ----

Creative* BuildCreativeScene() {
    PlayPresentation::Install();
    // Added only when no map exists yet, so a scene that already has one does not get a second.
    if (!ObjectTemplateMap::Instance()) engine::GameObject::Create("Templates")->AddComponent<ObjectTemplateMap>();
    auto* cameraObject = engine::GameObject::Create("PuzzleCamera");
    // Ten units above the origin and pitched 90 degrees, so the camera looks straight down on the
    // board.
    cameraObject->GetTransform()->SetPosition({0.0f, 10.0f, 0.0f});
    cameraObject->GetTransform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(engine::Color(0.88f, 0.9f, 0.93f, 1));
    cameraObject->AddComponent<CameraController>()->Setup();
    UIBackground::Create();

    // One step above the play screen's order, so the result is drawn over that layer.
    auto* canvasObject = HomeUiKit::ScreenCanvas("ScreenCanvas", PlayScreenBuilder::ScreenOrder + 1)->GetGameObject();
    PlayScreenBuilder::CreateResult(canvasObject->GetTransform());

    auto* creativeObject = engine::GameObject::Create("Creative");
    // Must sit on the same object as Creative: LoadLevelAsync looks for it there and silently
    // leaves the frame out when it is missing.
    creativeObject->AddComponent<SkinFrameController>();
    return creativeObject->AddComponent<Creative>();
}

}  // namespace Game::DevTools
