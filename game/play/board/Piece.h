#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Tween.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/save_data/BoardData.h"
#include "game/play/board/PieceColliders.h"
#include "game/play/board/PieceTemplate.h"
#include "game/play/board/PieceTemplateInfo.h"

namespace Game {

// One piece of a board: its home slot, the slot it stands in now, its swap group and angle.
class Piece : public engine::Component {
public:
    ENGINE_CLONEABLE(Piece)

    // Makes the piece object that Create copies. The scene's object template map replaces the
    // default (BuildDefaultObject under a new object) when it provides its own.
    using ObjectSource = std::function<engine::GameObject*(engine::Transform* parent)>;
    static void SetObjectSource(ObjectSource source);
    static void BuildDefaultObject(engine::GameObject& object);
    // Starts the trail of the selected trail skin under `trailParent`; the trail loader plugs in
    // here. Without one, pieces have no trail.
    using TrailSetup = std::function<void(Piece& piece, engine::Transform* trailParent)>;
    static void SetTrailSetup(TrailSetup setup);

    static Piece* Create(PieceTemplate* pieceTemplate, std::shared_ptr<engine::Texture2D> texture,
                         engine::Transform* parent, bool bGrayscaleMode, PieceAngleCandidate angleCandidate,
                         const std::string& layerName, bool bUseTrail);
    void Setup(PieceTemplate* pieceTemplate, std::shared_ptr<engine::Texture2D> texture, bool bGrayscaleMode,
               PieceAngleCandidate angleCandidate, const std::string& layerName, bool bUseTrail);
    static void Terminate(Piece* piece);

    Game::PieceType PieceType() const { return _pieceType; }
    int AngleIndex() const { return _angleIndex; }
    const PieceBounds& InitialTemplateBounds() const { return _initialTemplateBounds; }
    engine::Vector3 Position() const;
    void SetPosition(const engine::Vector3& position);
    const std::shared_ptr<PieceTemplateInfo>& InitialTemplateInfo() const { return _initialTemplateInfo; }
    const std::shared_ptr<PieceTemplateInfo>& CurrentTemplateInfo() const { return _currentTemplateInfo; }
    void SetCurrentTemplateInfo(std::shared_ptr<PieceTemplateInfo> info) { _currentTemplateInfo = std::move(info); }
    // Busy while a swap, slide back or hint moves it, and while it turns.
    bool IsBusy() const { return _isBusy || IsTurning(); }
    void SetIsBusy(bool busy) { _isBusy = busy; }
    bool IsTurning() const;
    bool IsMatch() const { return _isMatch; }
    void SetIsMatch(bool match) { _isMatch = match; }
    void SetColliderEnabled(bool enabled);
    bool IsMovable() const { return _pieceType != Game::PieceType::Fixed; }

    void UpdateMatch();
    bool CalcMatch(const Piece& piece) const;

    // The picture both looks show (the mesh UVs pick the part); a board built before its picture
    // had decoded gets it here.
    void SetPicture(std::shared_ptr<engine::Texture2D> texture);

    // Animation requests; the look they give is the presentation's business.
    void PlayIdle() { SetAnimationState(0); }
    void PlaySelect() { SetAnimationState(1); }
    void PlayPress() { SetAnimationState(2); }
    void PlayDown() { SetAnimationState(3); }
    void PlayHold() { SetAnimationState(4); }
    void PlayNotify() { SetAnimationState(6); }
    void PlayAlreadyMatch() { SetAnimationTrigger("AlreadyMatch"); }
    void PlayBeforeAppear() { SetAnimationTrigger("BeforeAppear"); }
    void PlayAppear() { SetAnimationTrigger("Appear"); }
    int AnimationState() const { return _animationState; }
    // Select, press, down and hold show the look a little larger, over its neighbours.
    bool IsLookRaised() const { return _animationState >= 1 && _animationState <= 4; }
    const std::string& LastAnimationTrigger() const { return _lastTrigger; }

    void SetY(float y);

    void RotateRandom(int randomValue);
    // ArgumentOutOfRangeException outside the angle list.
    void SetAngleIndex(int angleIndex);
    float CalcAngle(int angleIndex) const;
    int AngleCount() const;
    // The present angle about the vertical axis, in [0, 360).
    float CurrentAngle() const;
    engine::Tween RotateToNext(float duration);

    void ApplyPieceData(const SaveData::PieceData& pieceData);
    SaveData::PieceData ConvertToToPieceData() const;

    void RecreateTrailSkin();
    bool IsFlatShown() const;
    bool IsLinedShown() const;
    engine::MeshRenderer* FlatRenderer() const { return _flatMeshRenderer.Get(); }
    engine::MeshRenderer* LinedRenderer() const { return _linedMeshRenderer.Get(); }
    PieceCollider* ActiveCollider() const;
    engine::Transform* TrailParent() const { return _pieceTrailParent.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetAnimationState(int state);
    void SetAnimationTrigger(const std::string& trigger);
    void ShowLook(bool flat);
    const std::vector<float>& AngleList() const;

    engine::Ref<engine::MeshRenderer> _flatMeshRenderer;
    engine::Ref<engine::MeshRenderer> _linedMeshRenderer;
    engine::Ref<Game::MeshCollider> _meshCollider;
    engine::Ref<Game::BoxCollider> _boxCollider;
    engine::Ref<engine::Transform> _pieceTrailParent;
    engine::Ref<engine::Transform> _visual;
    std::shared_ptr<engine::Material> _flatMaterial;
    std::shared_ptr<engine::Material> _linedMaterial;
    Game::PieceType _pieceType = Game::PieceType::Fixed;
    PieceBounds _initialTemplateBounds;
    bool _bBoxCollider = false;
    int _angleIndex = 0;
    engine::Tween _rotationAnimation;
    engine::Tween _lookAnimation;
    std::shared_ptr<PieceTemplateInfo> _initialTemplateInfo;
    std::shared_ptr<PieceTemplateInfo> _currentTemplateInfo;
    bool _isBusy = false;
    bool _isMatch = false;
    int _animationState = 0;
    std::string _lastTrigger;
};

}  // namespace Game
