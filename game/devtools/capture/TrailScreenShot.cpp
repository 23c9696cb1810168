/*
 * Photographs skins one at a time by walking the SkinKey values, putting each skin under a shared
 * root, letting it play for a set time and saving what the capture camera sees. The three commands
 * start one of two detached coroutines, and _isCapture lets only one of them run, since they share
 * the root and the turn state. Update turns the root for the rotate mode while the coroutine
 * waits. DestroyTrail empties and resets the root between skins and when the component goes.
 */
#include "game/devtools/capture/TrailScreenShot.h"

#include <cmath>

#include "engine/async/FrameWaits.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/core/DebugOptionRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ScreenCapture.h"
#include "engine/tween/Tweens.h"
#include "game/devtools/capture/CaptureNames.h"
#include "game/devtools/debug_options/UIDebugOptionsPanel.h"
#include "game/play/presentation/PieceTrail.h"
#include "game/play/presentation/SkinTemplates.h"

namespace Game::DevTools {

namespace {

// Both ends are included.
bool InRange(SkinKey key, int first, int last) {
    const int n = static_cast<int>(key);
    return n >= first && n <= last;
}

// Templates are registered before the lookup, as the path is only useful once its template exists.
// A skin without a template gives null, which the recorders turn into an exception naming the key.
engine::GameObject* Instantiate(SkinKey key, engine::Transform* parent) {
    SkinTemplates::RegisterTemplates();
    const std::string path = SkinTemplates::TrailPath(key);
    if (!engine::Resources::HasTemplate(path)) return nullptr;
    return engine::Resources::InstantiateTemplate(path, parent);
}

// Removes the noise of widening a float: 0.2f becomes about 0.200000003 as a double, times 1000
// rounds to 200, and the result is 0.2.
double WholeMilliseconds(double seconds) { return std::round(seconds * 1000) / 1000; }

}  // namespace

// Like SceneLastKey, a process-wide value that the component copies when it is constructed; set it
// before the scene is built.
std::string& TrailScreenShot::SceneStartCommand() {
    static std::string command;
    return command;
}

SkinKey& TrailScreenShot::SceneLastKey() {
    static SkinKey key = SkinKey::SuccessEffectLast;
    return key;
}

void TrailScreenShot::Start() {
    UIDebugOptionsPanel::ShowCorner(false);
    // The commands, as the overlay's and the command line's actions while the scene lives.
    Self self(this);
    auto& registry = engine::DebugOptionRegistry::Instance();
    auto add = [&](std::string name, std::string label, void (TrailScreenShot::*command)()) {
        registry.Add({"Capture",
                      std::move(name),
                      std::move(label),
                      engine::DebugOptionKind::Action,
                      nullptr,
                      nullptr,
                      {},
                      [self, command] {
                          // The registered action holds a Ref, so using it after the component is
                          // destroyed does nothing.
                          if (auto* shot = self.Get()) (shot->*command)();
                      }});
    };
    add("CaptureTrailRotate", "Capture: Trail Rotate", &TrailScreenShot::CaptureTrailRotate);
    add("CaptureTrailMoving", "Capture: Trail Moving", &TrailScreenShot::CaptureTrailMoving);
    add("CaptureSuccessEffect", "Capture: SuccessEffect", &TrailScreenShot::CaptureSuccessEffect);
    // Text that matches none of the three names starts nothing, and the scene waits for a command.
    if (StartCommand == "TrailRotate") CaptureTrailRotate();
    if (StartCommand == "TrailMoving") CaptureTrailMoving();
    if (StartCommand == "SuccessEffect") CaptureSuccessEffect();
}

void TrailScreenShot::OnDestroy() { DestroyTrail(); }

void TrailScreenShot::Update() {
    // The full turn of the rotate mode, added to the root's rotation rather than the shortest way.
    if (_turnLeft <= 0) return;
    auto* root = _animRootTrans.Get();
    if (!root) return;
    // The last step is cut to what remains, so the turn adds up to 360 degrees at any frame rate.
    // A turn of 360 in 0.2 seconds runs at 1800 degrees a second, so a frame of 0.016 seconds adds
    // 28.8.
    const float step = std::min(_turnLeft, _turnSpeed * engine::Time::DeltaTime());
    _turnLeft -= step;
    root->SetLocalRotation(root->LocalRotation() * engine::Quaternion::Euler(0, step, 0));
}

void TrailScreenShot::CaptureTrailRotate() {
    if (_isCapture) return;
    // Raised before the coroutine starts, so a second command is refused from this point on, even
    // before the first skin appears.
    _isCapture = true;
    RecordTrailEffect(Self(this), AnimMode::Rotate, GetCancellationTokenOnDestroy()).Forget();
}

void TrailScreenShot::CaptureTrailMoving() {
    if (_isCapture) return;
    _isCapture = true;
    RecordTrailEffect(Self(this), AnimMode::Moving, GetCancellationTokenOnDestroy()).Forget();
}

void TrailScreenShot::CaptureSuccessEffect() {
    if (_isCapture) return;
    _isCapture = true;
    RecordSuccessEffect(Self(this), GetCancellationTokenOnDestroy()).Forget();
}

// Each pass of the loop builds, plays, shoots and clears one trail. The component is fetched again
// after every wait, because a pointer from before it may be dead.
engine::Task<void> TrailScreenShot::RecordTrailEffect(Self self, AnimMode animMode, engine::CancellationToken ct) {
    for (SkinKey key : engine::EnumValues<SkinKey>()) {
        if (!InRange(key, 402, 498)) continue;
        auto* shot = self.Get();
        // Leaves the loop instead of returning, so that the flag below is cleared and another
        // command can run. A LastKey below the range therefore ends the recording with no
        // pictures.
        if (!shot || static_cast<int>(key) > static_cast<int>(shot->LastKey)) break;
        auto frame = engine::NextFrame(ct);
        co_await frame;
        shot = self.Get();
        if (!shot || ct.IsCancellationRequested()) co_return;
        auto* root = shot->_animRootTrans.Get();
        auto* object = root ? Instantiate(key, root) : nullptr;
        auto* trail = object ? object->GetComponentInChildren<PieceTrail>(true) : nullptr;
        if (!trail) {
            // Nothing later in this recording would remove the instance once the exception leaves,
            // so it is destroyed first.
            if (object) engine::Object::Destroy(object);
            throw engine::Exception("PieceTrail not found." + engine::EnumName(key));
        }
        object->SetActive(true);
        if (animMode == AnimMode::Rotate) {
            // The trail is enabled only once its object stands at the start point, so the jump
            // there is not part of the trail.
            object->GetTransform()->SetPosition(shot->_rotateStartPoint);
            trail->SetEnabled(true);
            // Hands the motion to Update. The object is off the root's centre, 2.5 units by
            // default, so turning the root carries it round a circle.
            shot->_turnLeft = 360;
            shot->_turnSpeed = 360 / shot->_trailMoveDuration;
        } else {
            object->GetTransform()->SetPosition(shot->_movePoint0);
            trail->SetEnabled(true);
            // By default this covers 6 units in 0.2 seconds, and the capture delay is also 0.2, so
            // the shot falls around the end of the move.
            engine::Tweens::Move(object->GetTransform(), shot->_movePoint1, shot->_trailMoveDuration);
        }
        auto waiting = engine::Delay(WholeMilliseconds(shot->_trailCaptureDelay), ct);
        co_await waiting;
        shot = self.Get();
        if (!shot) co_return;
        shot->CaptureScreenShot(CaptureNames::Skin(key));
        auto after = engine::NextFrame(ct);
        co_await after;
        // The skin is kept for one frame after the shot; the frame after this one separates it
        // from the next skin.
        if (auto* s = self.Get()) s->DestroyTrail();
        auto settle = engine::NextFrame(ct);
        co_await settle;
    }
    // Reached when the walk ends or breaks off, but not when an exception leaves the loop.
    if (auto* shot = self.Get()) shot->_isCapture = false;
}

// Follows the same steps as RecordTrailEffect for another key range, but the effect stays at the
// root's centre and the waiting time is looked up per key.
engine::Task<void> TrailScreenShot::RecordSuccessEffect(Self self, engine::CancellationToken ct) {
    for (SkinKey key : engine::EnumValues<SkinKey>()) {
        if (!InRange(key, 501, 598)) continue;
        auto* shot = self.Get();
        if (!shot || static_cast<int>(key) > static_cast<int>(shot->LastKey)) break;
        auto frame = engine::NextFrame(ct);
        co_await frame;
        shot = self.Get();
        if (!shot || ct.IsCancellationRequested()) co_return;
        auto* root = shot->_animRootTrans.Get();
        auto* object = root ? Instantiate(key, root) : nullptr;
        auto* particles = object ? object->GetComponentInChildren<engine::ParticleBurst>(true) : nullptr;
        if (!particles) {
            if (object) engine::Object::Destroy(object);
            throw engine::Exception("GameObject not found." + engine::EnumName(key));
        }
        object->GetTransform()->SetLocalPosition({0, 0, 0});
        // The moment is counted from Play below. A key without one is an error, since a shared
        // default could miss the effect.
        const auto moment = CaptureNames::SuccessEffectCaptureTime(key);
        if (!moment) throw engine::Exception("SuccessEffectCaptureTimeInfoDic not found." + engine::EnumName(key));
        object->SetActive(true);
        particles->Play();
        auto waiting = engine::Delay(WholeMilliseconds(*moment), ct);
        co_await waiting;
        shot = self.Get();
        if (!shot) co_return;
        shot->CaptureScreenShot(CaptureNames::Skin(key));
        auto after = engine::NextFrame(ct);
        co_await after;
        if (auto* s = self.Get()) s->DestroyTrail();
        auto settle = engine::NextFrame(ct);
        co_await settle;
    }
    if (auto* shot = self.Get()) shot->_isCapture = false;
}

// Draws through the capture camera and not the screen. The count goes up only after the capture
// call has returned, so a throw leaves it unchanged.
void TrailScreenShot::CaptureScreenShot(const std::string& filePath) {
    auto* camera = _camera.Get();
    if (!camera) throw engine::InvalidOperationException("The skin capture has no camera");
    engine::Log::Info("Skin capture: " + engine::ScreenCapture::CaptureCamera(*camera, filePath));
    ++_captured;
}

void TrailScreenShot::DestroyTrail() {
    auto* root = _animRootTrans.Get();
    if (!root) return;
    // Counts down because an immediate destroy shortens the child list: going up, the child after
    // each removed one would be skipped.
    for (int i = root->ChildCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(root->GetChild(i)->GetGameObject());
    // Stops a turn still in progress and undoes its rotation, so the next skin starts from the
    // same pose.
    _turnLeft = 0;
    root->SetLocalRotation(engine::Quaternion::Identity());
}

TrailScreenShot* BuildTrailScreenShotScene() {
    auto* cameraObject = engine::GameObject::Create("CaptureCamera");
    cameraObject->GetTransform()->SetPosition({0.0f, 10.0f, 0.0f});
    cameraObject->GetTransform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // Transparent where nothing is drawn: the pictures keep their alpha.
    camera->SetBackgroundColor(engine::Color(0, 0, 0, 0));
    camera->SetOrthographicSize(4);
    auto* root = engine::GameObject::Create("AnimRoot");
    auto* shot = engine::GameObject::Create("TrailScreenShot")->AddComponent<TrailScreenShot>();
    // Both references are needed before a recording begins: without the root the first skin is
    // reported as not found, and without the camera CaptureScreenShot throws.
    shot->_camera = engine::Ref<engine::Camera>(camera);
    shot->_animRootTrans = engine::Ref<engine::Transform>(root->GetTransform());
    return shot;
}

}  // namespace Game::DevTools
