#pragma once

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace Game {

// The puzzle camera: fits its orthographic size to the board area and the screen's shape and, in
// landscape, keeps room for the banner ad below the board.
class CameraController : public engine::Component {
public:
    ENGINE_CLONEABLE(CameraController)

    // The puzzle camera the board's picking and the board input use; none until one is made.
    static engine::Camera* MainCamera();

    // With the screen's current pixel size.
    void Setup();
    void Setup(float screenHeight, float screenWidth);
    // `screenAspect` is height over width, above 1 in portrait.
    void Setup(float screenAspect);

    void AddCullingMask(int addLayer);
    void RemoveCullingMask(int removeLayer);

    const engine::Vector2& BoardSize() const { return _boardSize; }
    void SetBoardSize(const engine::Vector2& size) { _boardSize = size; }

    // The orthographic size and camera z that Setup(screenAspect) gives for a board of `boardSize`.
    struct Fit {
        float OrthographicSize;
        float CameraZ;
    };
    static Fit CalcFit(const engine::Vector2& boardSize, float screenAspect);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static constexpr float _heightRatio = 1.2467532f;
    static constexpr float _minSize = 2.0f;
    static constexpr float _frameOffset = 2.0f;
    static constexpr float _bannerHeightRate = 0.15f;

    engine::Camera* Camera() const;

    engine::Vector2 _boardSize{10.0f, 15.0f};
};

}  // namespace Game
