#pragma once

#include <functional>
#include <optional>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace Game {

// The puzzle camera: fits its orthographic size to the board area and the shape of the play area
// (the part of the screen the board may use) and, in landscape, keeps room for the banner ad
// below the board. The view is mapped onto the play area, so nothing over the screen's edges
// (the in-play header) covers the board; when the window changes size it fits again.
class CameraController : public engine::Component {
public:
    ENGINE_CLONEABLE(CameraController)

    // The screen pixels the board may use; none: the whole screen.
    using PlayAreaSource = std::function<std::optional<engine::Rect>()>;

    // The puzzle camera the board's picking and the board input use; none until one is made.
    static engine::Camera* MainCamera();

    void SetPlayAreaSource(PlayAreaSource source) { _playAreaSource = std::move(source); }
    // The source's area cut to the screen; the whole screen without a source or when what is
    // left is empty.
    engine::Rect PlayArea() const;

    // With the play area's current pixel size.
    void Setup();
    void Setup(float screenHeight, float screenWidth);
    // `screenAspect` is height over width, above 1 in portrait. The view goes onto the current
    // play area.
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
    void LateUpdate() override;
    void OnDestroy() override;

private:
    static constexpr float _heightRatio = 1.2467532f;
    static constexpr float _minSize = 2.0f;
    static constexpr float _frameOffset = 2.0f;
    static constexpr float _bannerHeightRate = 0.15f;

    engine::Camera* Camera() const;

    engine::Vector2 _boardSize{10.0f, 15.0f};
    struct FittedView {
        engine::Vector2 Screen;
        engine::Rect Area;
    };
    static engine::Vector2 ScreenSize();

    PlayAreaSource _playAreaSource;
    // What the last fit was made for (none before the first): when either changes, the view
    // is fitted again.
    std::optional<FittedView> _fitted;
};

}  // namespace Game
