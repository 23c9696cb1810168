/*
 * Fits an orthographic camera to a board and maps its view onto the part of the screen the board
 * may use. Every Setup overload ends in Setup(screenAspect), which takes size and z from CalcFit,
 * the viewport from PlayArea, and records screen and area in _fitted. LateUpdate compares that
 * record with the present values and fits again when they differ. SetBoardSize only stores the
 * size, so it has to come before Setup.
 */
#include "game/play/presentation/CameraController.h"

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
    // Clears the shared reference only while it still names this object's camera, so a controller
    // that took over later keeps its own.
    if (PuzzleCamera().Get() == GetComponent<engine::Camera>()) PuzzleCamera().Reset();
}

engine::Camera* CameraController::Camera() const { return GetComponent<engine::Camera>(); }

CameraController::Fit CameraController::CalcFit(const engine::Vector2& boardSize, float screenAspect) {
    const float w = boardSize.x, h = boardSize.y;
    // Solves for a strip that is 15% of the total height, itself included. In landscape a 10 x 15
    // board gives 15 + 2 = 17, a strip of 0.15 * 17 / 0.85 = 3 and a total of 20. The size is then
    // 10 and z is -1.5, so the view runs from -11.5 to 8.5 with the 3 spare units at the bottom.
    const float banner = _bannerHeightRate * (h + _frameOffset) / (1.0f - _bannerHeightRate);
    const bool portrait = screenAspect > 1.0f;
    const float vertical = portrait ? (h + _frameOffset) * _heightRatio : (h + _frameOffset) + banner;
    // The aspect turns the width into a half height. At aspect 2 the same board needs 12 * 2 * 0.5
    // = 12, more than the vertical half of about 10.6, so the width decides.
    const float horizontal = (w + _frameOffset) * screenAspect * 0.5f;
    const float size = std::max(std::max(horizontal, vertical * 0.5f), _minSize);
    return {size, portrait ? 0.0f : -banner * 0.5f};
}

engine::Vector2 CameraController::ScreenSize() {
    return {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

engine::Rect CameraController::PlayArea() const {
    const engine::Rect screen(engine::Vector2(0, 0), ScreenSize());
    if (!_playAreaSource) return screen;
    std::optional<engine::Rect> area = _playAreaSource();
    if (!area) return screen;
    engine::Rect cut =
        engine::Rect::MinMaxRect(std::max(area->XMin(), 0.0f), std::max(area->YMin(), 0.0f),
                                 std::min(area->XMax(), screen.width), std::min(area->YMax(), screen.height));
    return cut.width >= 1.0f && cut.height >= 1.0f ? cut : screen;
}

void CameraController::LateUpdate() {
    // Without a first Setup there is nothing to keep up to date, and a window without size has no
    // usable aspect.
    if (!_fitted || engine::Screen::Width() <= 0 || engine::Screen::Height() <= 0) return;
    if (_fitted->Screen != ScreenSize() || _fitted->Area != PlayArea()) Setup();
}

void CameraController::Setup() {
    engine::Rect area = PlayArea();
    Setup(area.height, area.width);
}

void CameraController::Setup(float screenHeight, float screenWidth) { Setup(screenHeight / screenWidth); }

void CameraController::Setup(float screenAspect) {
    Fit fit = CalcFit(_boardSize, screenAspect);
    const engine::Vector2 screen = ScreenSize();
    const float screenWidth = screen.x, screenHeight = screen.y;
    const engine::Rect area = PlayArea();
    _fitted = FittedView{screen, area};
    if (auto* camera = Camera()) {
        camera->SetOrthographicSize(fit.OrthographicSize);
        if (screenWidth > 0 && screenHeight > 0)
            camera->SetViewportRect(
                {area.x / screenWidth, area.y / screenHeight, area.width / screenWidth, area.height / screenHeight});
    }
    engine::Transform* transform = GetTransform();
    engine::Vector3 p = transform->Position();
    transform->SetPosition({p.x, p.y, fit.CameraZ});
}

void CameraController::AddCullingMask(int addLayer) {
    // The range check keeps the shift within the 32 bits of the mask; other layers are ignored.
    if (auto* camera = Camera(); camera && addLayer >= 0 && addLayer < 32)
        camera->SetCullingMask(camera->CullingMask() | (1u << addLayer));
}

void CameraController::RemoveCullingMask(int removeLayer) {
    if (auto* camera = Camera(); camera && removeLayer >= 0 && removeLayer < 32)
        camera->SetCullingMask(camera->CullingMask() & ~(1u << removeLayer));
}

}  // namespace Game
