/*
 * Sizes the orthographic puzzle camera to the board and publishes it through one shared reference
 * that MainCamera reads. Awake registers the camera and OnDestroy withdraws it. The Setup
 * overloads narrow down to one aspect ratio, which CalcFit turns into a size and a z; the board
 * size must be set before Setup to count.
 */
#include "game/play/CameraController.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"

namespace Game {

namespace {

engine::Ref<engine::Camera>& PuzzleCamera() {
    static engine::Ref<engine::Camera> camera;
    return camera;
}

ENGINE_ON_APPLICATION_LOAD("Game::CameraController camera", [] { PuzzleCamera().Reset(); });

}  // namespace

engine::Camera* CameraController::MainCamera() { return PuzzleCamera().Get(); }

void CameraController::Awake() {
    if (auto* camera = GetComponent<engine::Camera>()) PuzzleCamera() = engine::Ref<engine::Camera>(camera);
}

void CameraController::OnDestroy() {
    // Clears the shared reference only if it still names this camera, so a controller that
    // registered later keeps its own.
    if (PuzzleCamera().Get() == GetComponent<engine::Camera>()) PuzzleCamera().Reset();
}

engine::Camera* CameraController::Camera() const { return GetComponent<engine::Camera>(); }

// For a 10 x 15 board at aspect 0.5 the banner takes 0.15 * 17 / 0.85 = 3, the height is 20, and
// the fit is size 10 with z -1.5. At aspect 2 the width decides: 12 * 2 / 2 = 12, with z 0.
CameraController::Fit CameraController::CalcFit(const engine::Vector2& boardSize, float screenAspect) {
    const float w = boardSize.x, h = boardSize.y;
    const float banner = _bannerHeightRate * (h + _frameOffset) / (1.0f - _bannerHeightRate);
    const bool portrait = screenAspect > 1.0f;
    const float vertical = portrait ? (h + _frameOffset) * _heightRatio : (h + _frameOffset) + banner;
    const float horizontal = (w + _frameOffset) * screenAspect * 0.5f;
    const float size = std::max(std::max(horizontal, vertical * 0.5f), _minSize);
    return {size, portrait ? 0.0f : -banner * 0.5f};
}

void CameraController::Setup() {
    Setup(static_cast<float>(engine::Screen::Height()), static_cast<float>(engine::Screen::Width()));
}

void CameraController::Setup(float screenHeight, float screenWidth) { Setup(screenHeight / screenWidth); }

void CameraController::Setup(float screenAspect) {
    Fit fit = CalcFit(_boardSize, screenAspect);
    if (auto* camera = Camera()) camera->SetOrthographicSize(fit.OrthographicSize);
    engine::Transform* transform = GetTransform();
    engine::Vector3 p = transform->Position();
    transform->SetPosition({p.x, p.y, fit.CameraZ});
}

// Layers outside 0 to 31 are ignored, as the mask has 32 bits.
void CameraController::AddCullingMask(int addLayer) {
    if (auto* camera = Camera(); camera && addLayer >= 0 && addLayer < 32)
        camera->SetCullingMask(camera->CullingMask() | (1u << addLayer));
}

void CameraController::RemoveCullingMask(int removeLayer) {
    if (auto* camera = Camera(); camera && removeLayer >= 0 && removeLayer < 32)
        camera->SetCullingMask(camera->CullingMask() & ~(1u << removeLayer));
}

}  // namespace Game
