#pragma once
// Pictures of the skins: every trail in motion and every success effect at its moment, each drawn
// by a camera of its own over a transparent clear and saved with its alpha as
// "Screenshot/<SkinKey>.png". A recording runs one at a time; a second command while one runs is
// ignored, and a failed one (a missing skin) leaves the commands refused until the scene restarts.
#include <string>

#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "game/foundation/catalogue/Enums.h"

namespace engine {
class Camera;
}

namespace Game::DevTools {

class TrailScreenShot : public engine::Component {
public:
    using Self = engine::Ref<TrailScreenShot>;
    enum class AnimMode { Moving = 0, Rotate = 1 };
    static constexpr const char* SceneName = "TrailScreenShot";

    // What the scene gives it.
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> _animRootTrans;
    engine::Vector3 _movePoint0{-3, 0, 0};
    engine::Vector3 _movePoint1{3, 0, 0};
    engine::Vector3 _rotateStartPoint{2.5f, 0, 0};
    float _trailMoveDuration = 0.2f;
    float _trailCaptureDelay = 0.2f;
    // Ours: the command run when the scene starts ("TrailRotate", "TrailMoving", "SuccessEffect"
    // or empty), and the last key of each walk (the whole range by default).
    std::string StartCommand = SceneStartCommand();
    SkinKey LastKey = SceneLastKey();
    // What the command line sets for the next scene (`--scene-setting command=TrailMoving`,
    // `lastKey=Trail03`).
    static std::string& SceneStartCommand();
    static SkinKey& SceneLastKey();

    bool IsCapture() const { return _isCapture; }
    int CapturedCount() const { return _captured; }

    // The scene's commands ("Capture: Trail Rotate", "Capture: Trail Moving", "Capture: SuccessEffect").
    void CaptureTrailRotate();
    void CaptureTrailMoving();
    void CaptureSuccessEffect();

    static engine::Task<void> RecordTrailEffect(Self self, AnimMode animMode, engine::CancellationToken ct);
    static engine::Task<void> RecordSuccessEffect(Self self, engine::CancellationToken ct);
    void CaptureScreenShot(const std::string& filePath);
    void DestroyTrail();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float _turnLeft = 0;  // degrees of the running turn still to go
    float _turnSpeed = 0;
    bool _isCapture = false;
    int _captured = 0;
};

// The capture camera over a transparent clear, the root the skins go under, the recorder.
TrailScreenShot* BuildTrailScreenShotScene();

}  // namespace Game::DevTools
