#pragma once
// The developer play scene for recording footage: one chosen puzzle, dressed with chosen skins
// and camera fit, played by hand or solved by hint swaps; on completion it celebrates, shows the
// result screen in its reduced form and builds the same puzzle again. R reloads the scene, S saves
// a screenshot, H makes one hint swap and A solves the board.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/devtools/capture/CaptureNames.h"
#include "game/foundation/catalogue/Enums.h"

namespace engine {
class Camera;
class Texture2D;
}  // namespace engine

namespace Game {
class Board;
class Piece;
}  // namespace Game

namespace Game::DevTools {

// What a scene editor would set, with its defaults; the command line sets them by name
// (`--scene-setting level=12`) or from a JSON object file (`--scene-config FILE`).
struct CreativeSettings {
    int Level = 1;
    CreativePuzzleType PuzzleType = CreativePuzzleType::Level;
    Game::Difficulty Difficulty = Game::Difficulty::Normal;
    SkinKey Background = SkinKey::Bg11;
    SkinKey SkinFrame = SkinKey::FrameNone;
    SkinKey SkinConfetti = SkinKey::SuccessEffect00;
    SkinKey SkinTrail = SkinKey::TrailNone;
    // A JPEG or PNG file whose picture replaces the level's (empty: the level's own picture).
    std::string Texture;
    bool GrayscaleMode = false;
    bool RotationMode = false;
    // A JPEG or PNG file shown as the backdrop's picture over the backdrop skin (empty: the skin).
    std::string BgTexture;
    CreativeCameraType CameraType = CreativeCameraType::Manual;
    // The board template a `Custom` board is cut by, by its name ("Pieces_24_K").
    std::string LinedBoardTemplate = "Pieces_15_A";
    // Ours: solve each board by hint swaps as soon as it is in play (headless runs).
    bool AutoSolve = false;
    // Ours: close the result screen by itself after this many seconds; below 0 waits for a tap.
    double AutoCloseResult = -1;

    // One field by its name ("level", "puzzleType", "cameraType", ...); ArgumentException for an
    // unknown name or a value that does not fit. A picture file is read here, so a missing or
    // broken one is refused at once; its path is kept absolute.
    void Set(const std::string& name, const std::string& value);
    // Every member of a JSON object, as Set takes them.
    void SetFromJsonText(const std::string& text);

    // The settings the next developer play scene starts with.
    static CreativeSettings& Scene();
};

class CreativeCameraController {
public:
    // The puzzle camera (the one the board picks with).
    static engine::Camera* MainCamera();
    static void SetupExpand(const Board& board);
    static void SetupFull(const Board& board);
    static void SetupExpandWithFrame(const Board& board);
};

class Creative : public engine::Component {
public:
    using Self = engine::Ref<Creative>;
    enum class State { None = 0, LoadLevel = 1, InGame = 2, Result = 3 };

    static constexpr const char* SceneName = "Creative";

    CreativeSettings Settings = CreativeSettings::Scene();

    State CurrentState() const { return _state; }
    Board* CurrentBoard() const;
    // Boards completed since the scene started.
    int CompletedCount() const { return _completed; }
    // The screenshot's path under the capture folder.
    std::string ScreenshotName() const {
        return CaptureNames::Creative(Settings.PuzzleType, Settings.Level, Settings.Difficulty);
    }

    // One hint swap; nothing without a board; never fails outward.
    static engine::Task<void> ResolveOnePiece(Self self);
    // Hint swaps until the board is complete.
    static engine::Task<void> ResolveAllPiece(Self self);
    void TerminateBoard();
    void OnPieceMatch(Piece* piece);
    void OnPieceMoveComplete() {}

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override { TerminateBoard(); }

private:
    static engine::Task<void> RunAsync(Self self, engine::CancellationToken ct);
    static engine::Task<void> LoadLevelAsync(Self self, engine::CancellationToken ct);
    static engine::Task<void> ResultAsync(Self self, engine::CancellationToken ct);
    // The free board: `settings.LinedBoardTemplate` over `texture` (none: no picture), seed 1.
    static engine::Task<engine::Ref<Board>> CreateCustomBoard(CreativeSettings settings,
                                                              std::shared_ptr<engine::Texture2D> texture);

    engine::Ref<Board> _board;
    // The pictures the settings name, read on the first build; each board takes a copy of _texture.
    std::shared_ptr<engine::Texture2D> _texture;
    std::shared_ptr<engine::Texture2D> _bgTexture;
    State _state = State::None;
    int _completed = 0;
    bool _solving = false;
    bool _reloading = false;
};

// The scene's objects: camera, backdrop, result screen, the Creative object.
Creative* BuildCreativeScene();

}  // namespace Game::DevTools
