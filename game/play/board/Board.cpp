/*
 * Builds a puzzle board from a template, shuffles it, answers queries about its pieces and reacts
 * to finished moves. Create adds the input component, then the board, and Setup wires the two
 * together, seeds the random generator, creates the pieces and shuffles them. Pieces are held as
 * references that can go empty, so nearly all access runs through Pieces() or MovablePieces(),
 * which drop the empty ones. When the input reports a finished move, the board refreshes the match
 * flags and count before it raises its own events.
 */
#include "game/play/board/Board.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Exceptions.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/foundation/core/GameUtils.h"
#include "game/play/presentation/CameraController.h"
#include "game/services/hub/RemoteSettings.h"

namespace Game {

namespace {

// A function-local static is built on first use, so the factory can be set or read during static
// initialisation in any order.
Board::InputControllerFactory& InputFactory() {
    static Board::InputControllerFactory factory;
    return factory;
}

// Clears the factory on application load, so one set earlier has to be set again; until then
// Create adds a plain BoardInputBase.
ENGINE_ON_APPLICATION_LOAD("Game::Board input factory", [] { InputFactory() = nullptr; });

constexpr float RayStartHeight = 1.0f;
constexpr float SortTolerance = 0.1f;

}  // namespace

void Board::SetInputControllerFactory(InputControllerFactory factory) { InputFactory() = std::move(factory); }

Board* Board::Create(const std::string& objname, BoardTemplate* linedBoardTemplate,
                     std::shared_ptr<engine::Texture2D> texture, std::uint32_t randomSeed, bool bTutorial,
                     bool bGrayscaleMode, bool bRotationMode, std::optional<std::string> customBoardTemplateName,
                     std::optional<std::string> customBoardTextureFileName, const std::string& pieceLayerName,
                     bool bPiecePlayBeforeAppear, bool bPieceUseTrail) {
    auto* object = engine::GameObject::Create(objname);
    // The input component has to be on the object before the Board is added, because Board::Awake
    // looks it up with GetComponent.
    if (auto& factory = InputFactory())
        factory(*object);
    else
        object->AddComponent<BoardInputBase>();
    auto* board = object->AddComponent<Board>();
    board->Setup(linedBoardTemplate, std::move(texture), randomSeed, bTutorial, bGrayscaleMode, bRotationMode,
                 std::move(customBoardTemplateName), std::move(customBoardTextureFileName), pieceLayerName,
                 bPiecePlayBeforeAppear, bPieceUseTrail);
    return board;
}

void Board::Terminate(Board* board) {
    if (board) engine::Object::Destroy(board->GetGameObject());
}

void Board::Awake() { _inputController = engine::Ref<BoardInputBase>(GetComponent<BoardInputBase>()); }

void Board::Setup(BoardTemplate* boardTemplate, std::shared_ptr<engine::Texture2D> texture, std::uint32_t randomSeed,
                  bool bTutorial, bool bGrayscaleMode, bool bRotationMode,
                  std::optional<std::string> customBoardTemplateName,
                  std::optional<std::string> customBoardTextureFileName, const std::string& pieceLayerName,
                  bool bPiecePlayBeforeAppear, bool bPieceUseTrail) {
    if (!boardTemplate) throw engine::ArgumentNullException("boardTemplate");
    _grayscaleMode = bGrayscaleMode;
    _customBoardTemplateName = std::move(customBoardTemplateName);
    _customBoardTextureFileName = std::move(customBoardTextureFileName);
    _rotationMode = bRotationMode;

    // Repeats the lookup in case the reference is still empty when Setup is called.
    if (!_inputController) Awake();
    if (auto* input = _inputController.Get()) {
        input->Setup(this, _rotationMode);
        // Input starts switched off; a later SetOperationEnabled(true) is needed before the player
        // can act.
        input->SetOperationEnabled(false);
        // The callbacks capture a reference, not a raw this, so a call that comes after the board
        // is gone does nothing.
        engine::Ref<Board> self(this);
        input->OnPieceMoveComplete = [self](Piece* p1, Piece* p2) {
            if (auto* b = self.Get()) b->OnInputControllerMoveComplete(p1, p2);
        };
        input->OnPieceRotateComplete = [self](Piece* p1) {
            if (auto* b = self.Get()) b->OnInputControllerRotateComplete(p1);
        };
    }

    _texture = std::move(texture);
    int layer = GameUtils::NameToLayer(pieceLayerName);
    if (layer < 0)
        throw engine::ArgumentException("No render layer named \"" + pieceLayerName + "\".", "pieceLayerName");
    // The mask has one bit set: layer 8 gives 1 << 8 = 256, and RaycastPiece tests that same bit
    // on each piece. The negative check above must come first, since shifting by a negative count
    // is undefined.
    _raycastLayerMask = 1u << layer;

    // Seeding has to precede the shuffle, which draws from this generator, so that the seed
    // decides the layout.
    _random.SetSeed(randomSeed);

    const auto& templates = boardTemplate->PieceTemplates();
    _pieces.clear();
    _pieces.reserve(templates.size());
    _validPositions.clear();
    _totalMovablePieceNum = 0;
    for (PieceTemplate* pieceTemplate : templates) {
        auto candidate = boardTemplate->GetPieceAngleCandidate(pieceTemplate->PieceType());
        Piece* piece = Piece::Create(pieceTemplate, _texture, GetTransform(), bGrayscaleMode, candidate, pieceLayerName,
                                     bPieceUseTrail);
        _pieces.emplace_back(piece);
        // Stores the template position, taken before the shuffle moves anything.
        _validPositions.push_back(piece->InitialTemplateInfo()->Position);
        if (piece->IsMovable()) ++_totalMovablePieceNum;
    }

    if (bTutorial)
        ShufflePiecesForTutorial();
    else
        ShufflePieces(_rotationMode);

    if (bPiecePlayBeforeAppear) {
        bool appear = RemoteSettings::GetRemoteValueInt(RemoteConfigKey::appear_animation) >= 1;
        for (Piece* piece : MovablePieces()) {
            // The shuffle moves pieces without calling UpdateMatch itself, so the flags are
            // refreshed here, whether or not the appear effect is switched on.
            piece->UpdateMatch();
            if (appear) piece->PlayBeforeAppear();
        }
    }
}

// Running tweens and a replay are stopped before the pieces they may act on are terminated.
void Board::OnDestroy() {
    _swapAnimation1.Kill();
    _swapAnimation2.Kill();
    if (_replayCancellationTokenSource) {
        _replayCancellationTokenSource->Cancel();
        _replayCancellationTokenSource->Dispose();
        _replayCancellationTokenSource.reset();
    }
    for (auto& piece : _pieces)
        if (auto* p = piece.Get()) Piece::Terminate(p);
    _pieces.clear();
}

bool Board::OperationEnabled() const {
    auto* input = _inputController.Get();
    return input && input->OperationEnabled();
}

void Board::SetOperationEnabled(bool enabled) {
    if (auto* input = _inputController.Get()) input->SetOperationEnabled(enabled);
}

// Returns a fresh list, so a caller can go on looping over it even if the board's own list is
// sorted or cleared meanwhile.
std::vector<Piece*> Board::Pieces() const {
    std::vector<Piece*> pieces;
    pieces.reserve(_pieces.size());
    for (const auto& piece : _pieces)
        if (auto* p = piece.Get()) pieces.push_back(p);
    return pieces;
}

std::vector<Piece*> Board::MovablePieces() const {
    std::vector<Piece*> pieces;
    for (Piece* p : Pieces())
        if (p->IsMovable()) pieces.push_back(p);
    return pieces;
}

bool Board::IsAnyPiecesBusy() const {
    for (Piece* p : Pieces())
        if (p->IsBusy()) return true;
    return false;
}

// Names are compared exactly, and the first match in the current board order wins. Returns null
// when no piece has the name.
Piece* Board::GetPiece(const std::string& pieceName) const {
    for (Piece* p : Pieces())
        if (p->GetGameObject()->Name() == pieceName) return p;
    return nullptr;
}

// Reads the flags as last set by UpdateMatch. A board with no movable pieces counts as all
// matched.
bool Board::IsAllMatch() const {
    for (Piece* p : MovablePieces())
        if (!p->IsMatch()) return false;
    return true;
}

int Board::CountMatchPieces() const {
    int count = 0;
    for (Piece* p : MovablePieces())
        if (p->IsMatch()) ++count;
    return count;
}

// Draws from the same generator as the shuffle, so each successful call advances its sequence.
// With nothing unmatched it returns null and draws nothing.
Piece* Board::FindNotMatchPieceRandomly() {
    std::vector<Piece*> candidates;
    for (Piece* p : MovablePieces())
        if (!p->IsMatch()) candidates.push_back(p);
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(_random.NextInt(static_cast<int>(candidates.size())))];
}

// Returns the nearest hit among active pieces on the board's layer, or null. At equal distance the
// piece earlier in board order wins, because the comparison is strict.
Piece* Board::RaycastPiece(const engine::Ray& ray, float maxDistance) const {
    Piece* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (Piece* p : Pieces()) {
        auto* object = p->GetGameObject();
        // Layers outside 0 to 31 are rejected first, as shifting a 32-bit mask by such a count is
        // undefined.
        if (!object->ActiveInHierarchy() || object->Layer() < 0 || object->Layer() >= 32) continue;
        if (!((_raycastLayerMask >> object->Layer()) & 1u)) continue;
        PieceCollider* collider = p->ActiveCollider();
        if (!collider) continue;
        if (auto distance = collider->Raycast(ray, maxDistance); distance && *distance < bestDistance) {
            bestDistance = *distance;
            best = p;
        }
    }
    return best;
}

Piece* Board::RaycastPieceByPosition(const engine::Vector3& worldPosition) const {
    // Only x and z of the given position matter: the ray starts at height 1 and points straight
    // down.
    engine::Ray ray{{worldPosition.x, RayStartHeight, worldPosition.z}, engine::Vector3::Down()};
    return RaycastPiece(ray, _raycastDistance);
}

Piece* Board::RaycastPieceByMouse() const {
    engine::Camera* camera = CameraController::MainCamera();
    if (!camera) return nullptr;
    engine::Vector3 mouse = engine::Input::MousePosition();
    return RaycastPiece(camera->ScreenPointToRay({mouse.x, mouse.y}), _raycastDistance);
}

void Board::SortPieces() {
    std::stable_sort(_pieces.begin(), _pieces.end(), [](const engine::Ref<Piece>& ra, const engine::Ref<Piece>& rb) {
        Piece* a = ra.Get();
        Piece* b = rb.Get();
        if (!a || !b) return a != nullptr && b == nullptr;
        engine::Vector3 pa = a->GetTransform()->Position(), pb = b->GetTransform()->Position();
        if (std::fabs(pb.z - pa.z) > SortTolerance) return pa.z > pb.z;
        if (std::fabs(pa.x - pb.x) > SortTolerance) return pa.x < pb.x;
        return false;
    });
}

// Measures the template bounds, so shuffling does not change the result. Extents are half sizes:
// centres at x 0 and 2 with extents of 1 span -1 to 3, a width of 4.
engine::Vector2 Board::CalcSize() const {
    auto pieces = Pieces();
    // Without this exit the infinite start values would end up in the result.
    if (pieces.empty()) return {0, 0};
    constexpr float inf = std::numeric_limits<float>::infinity();
    float minX = inf, maxX = -inf, minZ = inf, maxZ = -inf;
    for (Piece* p : pieces) {
        const auto& b = p->InitialTemplateBounds();
        minX = std::min(minX, b.Center.x - b.Extents.x);
        maxX = std::max(maxX, b.Center.x + b.Extents.x);
        minZ = std::min(minZ, b.Center.z - b.Extents.z);
        maxZ = std::max(maxZ, b.Center.z + b.Extents.z);
    }
    return {maxX - minX, maxZ - minZ};
}

std::string Board::GetTextureName() const { return _texture ? _texture->Name() : std::string(); }

void Board::SetPicture(std::shared_ptr<engine::Texture2D> texture) {
    _texture = std::move(texture);
    for (auto& ref : _pieces)
        if (auto* piece = ref.Get()) piece->SetPicture(_texture);
}

void Board::RecreateTrailSkin() {
    for (Piece* p : Pieces()) p->RecreateTrailSkin();
}

// Both pieces must be non-null. The slots are exchanged first, and the positions are then read
// from the new slots, so slot and position agree afterwards. The first slot is saved because the
// next line overwrites it.
void Board::SwapImmediately(Piece* piece1, Piece* piece2) {
    auto slot1 = piece1->CurrentTemplateInfo();
    piece1->SetCurrentTemplateInfo(piece2->CurrentTemplateInfo());
    piece2->SetCurrentTemplateInfo(slot1);
    piece1->SetPosition(piece1->CurrentTemplateInfo()->Position);
    piece2->SetPosition(piece2->CurrentTemplateInfo()->Position);
}

// Shuffles each piece type on its own, so a piece only ever lands in a slot held by its own type.
// In a group of four, k runs 3, 2, 1, and each step tries to trade piece k with a randomly drawn
// one.
void Board::ShufflePieces(bool bRotate) {
    for (PieceType type : {PieceType::Type1, PieceType::Type2, PieceType::Type3, PieceType::Type4, PieceType::Type5}) {
        std::vector<Piece*> group;
        for (Piece* p : Pieces())
            if (p->PieceType() == type) group.push_back(p);
        for (int k = static_cast<int>(group.size()) - 1; k >= 1; --k) {
            int j = _random.NextInt(k);
            Piece* pk = group[static_cast<std::size_t>(k)];
            Piece* pj = group[static_cast<std::size_t>(j)];
            // A swap that would put either piece home at angle 0 is skipped.
            if (pk->CalcMatch(*pj) || pj->CalcMatch(*pk)) continue;
            SwapImmediately(pk, pj);
            if (bRotate) {
                // These draws come from the same generator, so one seed gives different later
                // swaps with rotation on and off. A skipped pair is not turned here.
                pk->RotateRandom(_random.NextInt(10000));
                pj->RotateRandom(_random.NextInt(10000));
            }
        }
    }
}

// Uses fixed trades and no random draws, so the layout does not depend on the seed.
void Board::ShufflePiecesForTutorial() {
    auto require = [this](const char* name) {
        Piece* piece = GetPiece(name);
        if (!piece) throw engine::Exception(std::string("Tutorial board template has no piece ") + name + ".");
        return piece;
    };
    // Both pairs are checked in full before the first swap, so a failure leaves every piece in its
    // slot and the lookups below cannot return null.
    for (auto [first, second] : {std::pair{"Piece.001", "Piece.005"}, std::pair{"Piece.003", "Piece.004"}}) {
        Piece* a = require(first);
        Piece* b = require(second);
        // Only pieces of one swap group can be traded back by the player.
        if (!a->IsMovable() || a->PieceType() != b->PieceType())
            throw engine::Exception(std::string("Tutorial pieces ") + first + " and " + second +
                                    " are not in one swap group.");
    }
    SwapImmediately(GetPiece("Piece.001"), GetPiece("Piece.005"));
    SwapImmediately(GetPiece("Piece.003"), GetPiece("Piece.004"));
}

// The listener is dropped without notice if the board has no input component.
void Board::AddIdleBeginListener(std::function<void()> action) {
    if (auto* input = _inputController.Get()) input->OnNotifyBegin.AddListener(std::move(action));
}

void Board::AddIdleEndListener(std::function<void()> action) {
    if (auto* input = _inputController.Get()) input->OnNotifyEnd.AddListener(std::move(action));
}

void Board::OnInputControllerMoveComplete(Piece* piece1, Piece* piece2) {
    ++_moves;
    onPieceMoveComplete(piece1, piece2);
}

// A turn goes through the same refresh with no second piece, and it does not add to the move
// count.
void Board::OnInputControllerRotateComplete(Piece* piece1) { onPieceMoveComplete(piece1, nullptr); }

// Refreshes every movable piece, then raises OnPieceMatch only for moved pieces that went from
// unmatched to matched. If 7 pieces match and a swap brings two more home, the count is already 9
// when the two match events fire, followed by one OnPieceMoveComplete.
void Board::onPieceMoveComplete(Piece* piece1, Piece* piece2) {
    // Listeners may destroy pieces, so the pointers are held as references and fetched again
    // before each event.
    engine::Ref<Piece> ref1(piece1), ref2(piece2);
    // The old states must be read before the loop below overwrites them.
    bool wasMatch1 = piece1 && piece1->IsMatch();
    bool wasUnmatched2 = !piece2 || !piece2->IsMatch();
    _matchPieceNum = 0;
    for (Piece* p : MovablePieces()) {
        p->UpdateMatch();
        if (p->IsMatch()) ++_matchPieceNum;
    }
    if (auto* input = _inputController.Get()) input->CancelNotify();
    if (auto* p1 = ref1.Get(); p1 && !wasMatch1 && p1->IsMatch()) OnPieceMatch.Invoke(p1);
    if (auto* p2 = ref2.Get(); p2 && wasUnmatched2 && p2->IsMatch()) OnPieceMatch.Invoke(p2);
    OnPieceMoveComplete.Invoke();
}

}  // namespace Game
