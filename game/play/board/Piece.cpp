/*
 * Makes pieces from template pieces and runs their looks, colliders, angle and match state. Create
 * takes an object from the installed source, or builds the default one, and Setup then ties it to
 * its template; matching, saving and restoring need the slot info that Setup stores. A fixed piece
 * shows the flat look from the start, while a movable one shows the lined look until it matches.
 * Moving or turning a piece does not refresh its match state, so callers run UpdateMatch
 * afterwards.
 */
#include "game/play/board/Piece.h"

#include <cmath>

#include "engine/base/Exceptions.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/core/GameUtils.h"

namespace Game {

namespace {

// Shared by all pieces. Either may be empty: without Source, Create builds the default object, and
// without Trail no trail is started.
struct PieceHooks {
    Piece::ObjectSource Source;
    Piece::TrailSetup Trail;
};

PieceHooks& Hooks() {
    static PieceHooks hooks;
    return hooks;
}

// Drops callables from an earlier load, which could still refer to objects of that load.
ENGINE_ON_APPLICATION_LOAD("Game::Piece hooks", [] { Hooks() = PieceHooks{}; });

// Compared with a squared distance, so the reach is about 0.316 units: 0.3 away gives 0.09 and
// matches, 0.35 gives 0.1225 and does not.
constexpr float MatchDistanceSqr = 0.1f;
constexpr float TurnHeight = 2.0f;
constexpr float AppearSeconds = 0.3f;

// fmod keeps the sign, so -90 stays -90 and then becomes 270.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360 in float, which would break the [0,
    // 360) range.
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    return wrapped;
}

}  // namespace

void Piece::SetObjectSource(ObjectSource source) { Hooks().Source = std::move(source); }
void Piece::SetTrailSetup(TrailSetup setup) { Hooks().Trail = std::move(setup); }

// The child names and their nesting must agree with the paths Awake searches for.
void Piece::BuildDefaultObject(engine::GameObject& object) {
    // The looks sit on a child so that their animation can scale or lift them while the
    // piece's own position and colliders stay put.
    auto* visual = engine::GameObject::Create("Visual", object.GetTransform());
    engine::GameObject::Create("Flat", visual->GetTransform())->AddComponent<engine::MeshRenderer>();
    engine::GameObject::Create("Lined", visual->GetTransform())->AddComponent<engine::MeshRenderer>();
    engine::GameObject::Create("TrailParent", object.GetTransform());
    object.AddComponent<Game::MeshCollider>();
    object.AddComponent<Game::BoxCollider>();
    // Added last, so that the children and colliders are already there if the piece wakes at once.
    object.AddComponent<Piece>();
}

Piece* Piece::Create(PieceTemplate* pieceTemplate, std::shared_ptr<engine::Texture2D> texture,
                     engine::Transform* parent, bool bGrayscaleMode, PieceAngleCandidate angleCandidate,
                     const std::string& layerName, bool bUseTrail) {
    engine::GameObject* object = nullptr;
    if (Hooks().Source) {
        object = Hooks().Source(parent);
    } else {
        object = engine::GameObject::Create("Piece", parent);
        BuildDefaultObject(*object);
    }
    // A source that returns null and one whose object lacks a Piece end in the same exception.
    auto* piece = object ? object->GetComponent<Piece>() : nullptr;
    if (!piece) throw engine::Exception("The piece object template has no Piece.");
    piece->Setup(pieceTemplate, std::move(texture), bGrayscaleMode, angleCandidate, layerName, bUseTrail);
    return piece;
}

// Parts are found by path, and a missing one just leaves its reference empty. That is why the
// other methods test each reference before use.
void Piece::Awake() {
    auto* root = GetTransform();
    if (auto* visual = root->Find("Visual")) _visual = engine::Ref<engine::Transform>(visual);
    if (auto* flat = root->Find("Visual/Flat"))
        _flatMeshRenderer =
            engine::Ref<engine::MeshRenderer>(flat->GetGameObject()->GetComponent<engine::MeshRenderer>());
    if (auto* lined = root->Find("Visual/Lined"))
        _linedMeshRenderer =
            engine::Ref<engine::MeshRenderer>(lined->GetGameObject()->GetComponent<engine::MeshRenderer>());
    if (auto* trail = root->Find("TrailParent")) _pieceTrailParent = engine::Ref<engine::Transform>(trail);
    _meshCollider = engine::Ref<Game::MeshCollider>(GetComponent<Game::MeshCollider>());
    _boxCollider = engine::Ref<Game::BoxCollider>(GetComponent<Game::BoxCollider>());
}

void Piece::Setup(PieceTemplate* pieceTemplate, std::shared_ptr<engine::Texture2D> texture, bool bGrayscaleMode,
                  PieceAngleCandidate angleCandidate, const std::string& layerName, bool bUseTrail) {
    if (!pieceTemplate) throw engine::ArgumentNullException("pieceTemplate");
    if (!_flatMeshRenderer && !_meshCollider) Awake();  // made outside a scene's activation
    _pieceType = pieceTemplate->PieceType();
    engine::Vector3 home = pieceTemplate->GetTransform()->LocalPosition();
    _initialTemplateInfo = std::make_shared<PieceTemplateInfo>(engine::Vector3{home.x, 0.0f, home.z}, angleCandidate);
    // Both start as the same object. A later change of slot must replace the current pointer, not
    // edit what it points to, or the home slot would move too.
    _currentTemplateInfo = _initialTemplateInfo;

    if (auto* flat = _flatMeshRenderer.Get()) flat->SetMesh(pieceTemplate->Mesh());
    if (auto* lined = _linedMeshRenderer.Get())
        lined->SetMesh(pieceTemplate->LinedMesh() ? pieceTemplate->LinedMesh() : pieceTemplate->Mesh());

    // The template's box, if it has one, decides the picking shape; otherwise the flat mesh is
    // used. The flag must be set before SetColliderEnabled, which chooses by it.
    if (auto* templateBox = pieceTemplate->BoxCollider()) {
        _bBoxCollider = true;
        if (auto* box = _boxCollider.Get()) {
            box->SetCenter(templateBox->Center());
            box->SetSize(templateBox->Size());
        }
    } else {
        _bBoxCollider = false;
        if (auto* meshCollider = _meshCollider.Get()) meshCollider->SetSharedMesh(pieceTemplate->Mesh());
    }
    SetColliderEnabled(true);

    // Each look works on its own copy, and both show the whole picture: the mesh UVs pick the part.
    _linedMaterial = std::make_shared<engine::Material>(texture);
    // Only the lined look goes grey, so in grayscale mode a piece gains its colour when it
    // matches.
    _linedMaterial->SetGrayscale(bGrayscaleMode);
    _flatMaterial = std::make_shared<engine::Material>(texture);
    if (auto* lined = _linedMeshRenderer.Get()) lined->SetMaterial(_linedMaterial);
    if (auto* flat = _flatMeshRenderer.Get()) flat->SetMaterial(_flatMaterial);

    // Fixed pieces get no trail even when one is asked for.
    if (bUseTrail && IsMovable() && Hooks().Trail) Hooks().Trail(*this, _pieceTrailParent.Get());

    SetPosition(_initialTemplateInfo->Position);
    // Comes after the trail hook, so that objects the hook has put under the piece get the layer
    // too.
    GameUtils::ChangeLayersRecursively(GetTransform(), layerName);
    _initialTemplateBounds = pieceTemplate->RendererBounds();
    // Agrees with _isMatch starting as false. UpdateMatch switches looks only on a change, so a
    // different start would stay wrong.
    ShowLook(!IsMovable());
    // ConvertToToPieceData saves the piece under this name, which ties saved data to the template
    // piece.
    GetGameObject()->SetName(pieceTemplate->GetGameObject()->Name());
}

// Before Setup there are no materials and the call does nothing. The first material gets a copy of
// the pointer, as the move empties it.
void Piece::SetPicture(std::shared_ptr<engine::Texture2D> texture) {
    if (_linedMaterial) _linedMaterial->SetTexture(texture);
    if (_flatMaterial) _flatMaterial->SetTexture(std::move(texture));
}

void Piece::Terminate(Piece* piece) {
    if (piece) engine::Object::Destroy(piece->GetGameObject());
}

// Stops both tweens so that they do not go on driving a piece that is being destroyed.
void Piece::OnDestroy() {
    _rotationAnimation.Kill();
    _lookAnimation.Kill();
    _flatMaterial.reset();
    _linedMaterial.reset();
}

engine::Vector3 Piece::Position() const { return GetTransform()->LocalPosition(); }
void Piece::SetPosition(const engine::Vector3& position) { GetTransform()->SetLocalPosition(position); }

// Works on the world position, whereas SetPosition and Position are local to the parent.
void Piece::SetY(float y) {
    engine::Vector3 p = GetTransform()->Position();
    GetTransform()->SetPosition({p.x, y, p.z});
}

bool Piece::IsTurning() const { return _rotationAnimation.IsActive() && !_rotationAnimation.IsComplete(); }

// At most one of the two colliders is on, and for a fixed piece neither, whatever is asked.
void Piece::SetColliderEnabled(bool enabled) {
    if (auto* box = _boxCollider.Get()) box->SetEnabled(enabled && IsMovable() && _bBoxCollider);
    if (auto* mesh = _meshCollider.Get()) mesh->SetEnabled(enabled && IsMovable() && !_bBoxCollider);
}

PieceCollider* Piece::ActiveCollider() const {
    if (auto* box = _boxCollider.Get(); box && box->Enabled()) return box;
    if (auto* mesh = _meshCollider.Get(); mesh && mesh->Enabled()) return mesh;
    return nullptr;
}

// Asks whether the given piece stands in this piece's home slot, so it also works for two
// different pieces. Height counts: under an unscaled parent at height 0, a turning piece lifted by
// 2 is 4 away in squared distance and cannot match.
bool Piece::CalcMatch(const Piece& piece) const {
    engine::Vector3 d = piece.Position() - _initialTemplateInfo->Position;
    return d.SqrMagnitude() <= MatchDistanceSqr && piece.AngleIndex() == 0;
}

void Piece::UpdateMatch() {
    if (!IsMovable()) return;
    bool match = CalcMatch(*this);
    // The looks are switched only when the result changes, so frequent calls cost little.
    if (match == _isMatch) return;
    _isMatch = match;
    ShowLook(match);
}

void Piece::ShowLook(bool flat) {
    if (auto* r = _flatMeshRenderer.Get()) r->GetGameObject()->SetActive(flat);
    if (auto* r = _linedMeshRenderer.Get()) r->GetGameObject()->SetActive(!flat);
}

bool Piece::IsFlatShown() const {
    auto* r = _flatMeshRenderer.Get();
    return r && r->GetGameObject()->ActiveSelf();
}

bool Piece::IsLinedShown() const {
    auto* r = _linedMeshRenderer.Get();
    return r && r->GetGameObject()->ActiveSelf();
}

void Piece::SetAnimationState(int state) {
    _animationState = state;
    if (auto* visual = _visual.Get()) {
        // Select, press, down and hold lift the look a little so the piece under the finger reads.
        float scale = IsLookRaised() ? 1.05f : 1.0f;
        // A piece waiting to appear has scale 0, and a state change must not bring it into view
        // early.
        if (_lastTrigger != "BeforeAppear") visual->SetLocalScale({scale, 1.0f, scale});
    }
}

void Piece::SetAnimationTrigger(const std::string& trigger) {
    _lastTrigger = trigger;
    auto* visual = _visual.Get();
    if (!visual) return;
    // A scale tween still running would overwrite the scale set below.
    _lookAnimation.Kill();
    if (trigger == "BeforeAppear") {
        visual->SetLocalScale({0.0f, 1.0f, 0.0f});
    } else if (trigger == "Appear") {
        // Grows from the present scale, which is 0 after BeforeAppear.
        _lookAnimation = engine::Tweens::Scale(visual, engine::Vector3{1.0f, 1.0f, 1.0f}, AppearSeconds);
    } else {
        visual->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

// Before Setup the list for None is used, so the map needs an entry for None as well.
const std::vector<float>& Piece::AngleList() const {
    const auto& map = Global::PieceAngleMap();
    auto candidate = _initialTemplateInfo ? _initialTemplateInfo->AngleCandidate : PieceAngleCandidate::None;
    return map.at(candidate);
}

int Piece::AngleCount() const { return static_cast<int>(AngleList().size()); }

// Accepts any index and wraps it both ways: with four angles, -1 gives 3 and 5 gives 1. The list
// must not be empty.
float Piece::CalcAngle(int angleIndex) const {
    const auto& list = AngleList();
    int n = static_cast<int>(list.size());
    return list[static_cast<std::size_t>(((angleIndex % n) + n) % n)];
}

void Piece::SetAngleIndex(int angleIndex) {
    const auto& list = AngleList();
    if (angleIndex < 0 || angleIndex >= static_cast<int>(list.size()))
        throw engine::ArgumentOutOfRangeException("angleIndex");
    _angleIndex = angleIndex;
    engine::Vector3 euler = GetTransform()->LocalEulerAngles();
    GetTransform()->SetLocalEulerAngles({euler.x, list[static_cast<std::size_t>(angleIndex)], euler.z});
}

// Expects a value of 0 or more: with four angles 7 gives index 3, while -1 stays -1 and
// SetAngleIndex throws.
void Piece::RotateRandom(int randomValue) { SetAngleIndex(randomValue % AngleCount()); }

float Piece::CurrentAngle() const { return Wrap360(GetTransform()->LocalEulerAngles().y); }

engine::Tween Piece::RotateToNext(float duration) {
    // A second request during a turn goes on from the angle reached so far, since the distance
    // below is measured from the actual rotation.
    if (_rotationAnimation.IsActive()) _rotationAnimation.Kill(false);
    const auto& list = AngleList();
    int i = (_angleIndex + 1) % static_cast<int>(list.size());
    // Changed at once, so AngleIndex and saved data already give the target while the piece is
    // still turning.
    _angleIndex = i;
    float target = list[static_cast<std::size_t>(i)];
    float current = CurrentAngle();
    // Keeps the turn in one direction: from 270 to 0 it is 0 + 360 - 270 = 90. Equal angles give
    // 360, so a list with one angle makes a full turn.
    float delta = target > current ? target - current : target + 360.0f - current;
    SetY(TurnHeight);

    engine::Transform* transform = GetTransform();
    // The callbacks hold a reference they can test rather than a raw pointer, because the object
    // may be gone when they run.
    engine::Ref<engine::Transform> handle(transform);
    engine::Quaternion start = transform->LocalRotation();
    // Tweens the added angle, not the rotation itself: blending two rotations takes the shorter
    // way and would run backwards for turns above 180 degrees. Each step starts from `start`, so
    // no error builds up.
    _rotationAnimation = engine::Tweens::FromTo<float>(
        [handle, start](float added) {
            if (auto* t = handle.Get())
                t->SetLocalRotation(start * engine::Quaternion::AngleAxis(added, engine::Vector3::Up()));
        },
        0.0f, delta, duration);
    _rotationAnimation.SetLink(GetGameObject());
    engine::Ref<Piece> self(this);
    _rotationAnimation.OnComplete([self] {
        if (auto* piece = self.Get()) piece->SetY(0.0f);
    });
    return _rotationAnimation;
}

void Piece::ApplyPieceData(const SaveData::PieceData& pieceData) {
    // Needs Setup to have run. A new info object is made because the current one may be the home
    // slot's own.
    _currentTemplateInfo =
        std::make_shared<PieceTemplateInfo>(pieceData.CurrentPosition, _initialTemplateInfo->AngleCandidate);
    SetPosition(pieceData.CurrentPosition);
    // Throws if the saved index lies outside this piece's angle list; the position has already
    // been applied by then.
    SetAngleIndex(pieceData.AngleIndex);
}

SaveData::PieceData Piece::ConvertToToPieceData() const {
    SaveData::PieceData data;
    data.Name = GetGameObject()->Name();
    // Saves the slot, not the transform, so a piece caught in mid-move is stored where it belongs.
    data.CurrentPosition = _currentTemplateInfo->Position;
    data.AngleIndex = _angleIndex;
    return data;
}

void Piece::RecreateTrailSkin() {
    if (IsMovable() && Hooks().Trail) Hooks().Trail(*this, _pieceTrailParent.Get());
}

}  // namespace Game
