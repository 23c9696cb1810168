#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/events/Event.h"
#include "game/foundation/save_data/BoardData.h"
#include "game/play/board/BoardInputBase.h"
#include "game/play/board/BoardTemplate.h"
#include "game/play/board/Piece.h"
#include "game/play/board/XorShiftRandom.h"

namespace Game {

// The puzzle in play: the pieces cut from one picture by one template, their slots, groups and
// angles, the seeded shuffle, the match test, the timed moves, hints and replay, and the
// snapshot of a board in play. The game board stands at the scene origin, unrotated, so a
// piece's position on the board and in the world are the same numbers.
class Board : public engine::Component {
public:
    ENGINE_CLONEABLE(Board)

    // Adds the input controller to a new board object. The board input plugs its controller in
    // here; without one a board gets the plain BoardInputBase.
    using InputControllerFactory = std::function<BoardInputBase*(engine::GameObject& boardObject)>;
    static void SetInputControllerFactory(InputControllerFactory factory);

    static Board* Create(const std::string& objname, BoardTemplate* linedBoardTemplate,
                         std::shared_ptr<engine::Texture2D> texture, std::uint32_t randomSeed, bool bTutorial,
                         bool bGrayscaleMode, bool bRotationMode, std::optional<std::string> customBoardTemplateName,
                         std::optional<std::string> customBoardTextureFileName, const std::string& pieceLayerName,
                         bool bPiecePlayBeforeAppear, bool bPieceUseTrail);
    void Setup(BoardTemplate* boardTemplate, std::shared_ptr<engine::Texture2D> texture, std::uint32_t randomSeed,
               bool bTutorial, bool bGrayscaleMode, bool bRotationMode,
               std::optional<std::string> customBoardTemplateName,
               std::optional<std::string> customBoardTextureFileName, const std::string& pieceLayerName,
               bool bPiecePlayBeforeAppear, bool bPieceUseTrail);
    static void Terminate(Board* board);

    // Raised after every completed player swap, turn or hint, after that move's match events.
    engine::Event<> OnPieceMoveComplete;
    engine::Event<Piece*> OnPieceMatch;

    int TotalMovablePieceNum() const { return _totalMovablePieceNum; }
    int MatchPieceNum() const { return _matchPieceNum; }
    void SetMatchPieceNum(int num) { _matchPieceNum = num; }
    int Moves() const { return _moves; }
    bool RotationMode() const { return _rotationMode; }
    void SetRotationMode(bool mode) { _rotationMode = mode; }
    bool GrayscaleMode() const { return _grayscaleMode; }
    void SetGrayscaleMode(bool mode) { _grayscaleMode = mode; }
    const std::optional<std::string>& CustomBoardTemplateName() const { return _customBoardTemplateName; }
    void SetCustomBoardTemplateName(std::optional<std::string> name) { _customBoardTemplateName = std::move(name); }
    const std::optional<std::string>& CustomBoardTextureFileName() const { return _customBoardTextureFileName; }
    void SetCustomBoardTextureFileName(std::optional<std::string> name) {
        _customBoardTextureFileName = std::move(name);
    }
    bool OperationEnabled() const;
    void SetOperationEnabled(bool enabled);
    // A piece is moving or turning.
    bool IsAnyPiecesBusy() const;
    BoardInputBase* InputController() const { return _inputController.Get(); }

    // Pieces in board order (template order until SortPieces); destroyed ones are skipped.
    std::vector<Piece*> Pieces() const;
    Piece* GetPiece(const std::string& pieceName) const;
    bool IsAllMatch() const;
    int CountMatchPieces() const;
    Piece* FindNotMatchPieceRandomly();
    Piece* RaycastPieceByPosition(const engine::Vector3& worldPosition) const;
    Piece* RaycastPieceByMouse() const;
    Piece* RaycastPiece(const engine::Ray& ray, float maxDistance) const;
    void SortPieces();
    engine::Vector2 CalcSize() const;
    std::string GetTextureName() const;
    // The picture of the board and every piece: for a board built while its picture decoded.
    void SetPicture(std::shared_ptr<engine::Texture2D> texture);
    void RecreateTrailSkin();
    void SwapImmediately(Piece* piece1, Piece* piece2);
    void ShufflePieces(bool bRotate);
    // Throws engine::Exception naming the first of "Piece.001", "Piece.005", "Piece.003" and
    // "Piece.004" that is missing, or a pair that could not be traded back by the player.
    void ShufflePiecesForTutorial();
    void AddIdleBeginListener(std::function<void()> action);
    void AddIdleEndListener(std::function<void()> action);

    void OnInputControllerMoveComplete(Piece* piece1, Piece* piece2);
    void OnInputControllerRotateComplete(Piece* piece1);
    void onPieceMoveComplete(Piece* piece1, Piece* piece2);

    // Timed moves. Each ends cancelled when the board is destroyed.
    engine::Task<void> SwapAsync(engine::Ref<Piece> piece1, engine::Ref<Piece> piece2, float duration, bool bFixAngle1,
                                 bool bRecordHistory);
    engine::Tween RotateNext(Piece* piece, float duration);
    engine::Task<void> CancelAsync(engine::Ref<Piece> piece, float duration);
    // Fails with "hint target piece is not found" or "hint swap target piece is not found".
    engine::Task<void> ExecuteHintAsync(engine::Ref<Board> board);
    engine::Task<void> PlayAppearAsync();
    void PlayPieceAppear(engine::Ref<Piece> piece, float delay, engine::CancellationToken ct);
    engine::Task<void> ReplayAsync();
    void CancelReplay();
    bool InReplay() const { return _bInReplay; }

    // The board in play.
    std::vector<SaveData::PieceData> ConvertToPieceDataList() const;
    std::vector<SaveData::HistoryOfSwapData> ConvertToHistoryOfSwapDataList() const;
    void ApplyMoves(int moves) { _moves = moves; }
    // True when the list was applied; a list that fails IsValid changes nothing.
    bool ApplyPieceDataList(const std::optional<std::vector<SaveData::PieceData>>& pieceDataList);
    bool IsValid(const std::optional<std::vector<SaveData::PieceData>>& pieceDataList) const;
    void ApplyHistoryOfSwapDataList(
        const std::optional<std::vector<SaveData::HistoryOfSwapData>>& historyOfSwapDataList);
    const std::vector<std::pair<engine::Ref<Piece>, engine::Ref<Piece>>>& HistoryOfSwap() const {
        return _historyOfSwap;
    }

    static constexpr float PlayerSwapDuration = 0.3f;
    static constexpr float CancelDuration = 0.3f;
    static constexpr float TurnDuration = 0.2f;
    float HintDuration() const { return _hintDuration; }
    float ReplayDuration() const { return _replayDuration; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Task<void> PieceAppearAsync(engine::Ref<Piece> piece, float delay, engine::CancellationToken ct);
    engine::Task<void> SwapCoreAsync(engine::Ref<Piece> piece1, engine::Ref<Piece> piece2, float duration,
                                     bool bFixAngle1, bool bRecordHistory, engine::CancellationToken stopToken);
    std::vector<Piece*> MovablePieces() const;
    void PutEveryPieceHome();

    engine::Ref<BoardInputBase> _inputController;
    std::vector<engine::Ref<Piece>> _pieces;
    XorShiftRandom _random;
    int _totalMovablePieceNum = 0;
    int _matchPieceNum = 0;
    bool _rotationMode = false;
    bool _grayscaleMode = false;
    std::optional<std::string> _customBoardTemplateName;
    std::optional<std::string> _customBoardTextureFileName;
    std::shared_ptr<engine::Texture2D> _texture;
    int _moves = 0;
    std::vector<engine::Vector3> _validPositions;
    std::vector<std::pair<engine::Ref<Piece>, engine::Ref<Piece>>> _historyOfSwap;
    bool _bInReplay = false;
    std::optional<engine::CancellationTokenSource> _replayCancellationTokenSource;
    engine::Tween _swapAnimation1;
    engine::Tween _swapAnimation2;
    engine::Tween _rotationAnimation;
    std::uint32_t _raycastLayerMask = 0;
    float _raycastDistance = 20.0f;
    float _hintDuration = 0.75f;
    float _replayDuration = 0.5f;
};

}  // namespace Game
