#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class UIMyButton;

// Turns a photo into a custom puzzle's picture: the photo lies under a fixed selection frame, the
// player pans, zooms, turns or mirrors it and confirms; what lies under the frame is resampled to
// the caller's size. Geometry is in viewport units with the origin at the viewport's lower-left
// corner: the photo holder has a lower-left position and a uniform scale over the oriented photo's
// pixel size; the selection has a lower-left position and a size. One cropper exists (made by the
// scene assembly); it is hidden while not in use.
class PhotoCropper : public engine::Component {
public:
    enum class Direction { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8 };
    enum class Button { None = 0, FlipHorizontal = 1, FlipVertical = 2, Rotate90Degrees = 4 };
    enum class Visibility { Hidden = 0, OnDrag = 1, AlwaysVisible = 2 };
    // Mirrored or not, then turned counter-clockwise by 0, 90, 180 or 270 degrees.
    enum class Orientation {
        Normal = 0,
        Rotate90 = 1,
        Rotate180 = 2,
        Rotate270 = 3,
        FlipHorizontal = 4,
        Transpose = 5,
        FlipVertical = 6,
        Transverse = 7
    };

    struct Settings {
        bool pixelPerfectSelection = false;
        bool ovalSelection = false;
        bool markTextureNonReadable = true;
        engine::Color imageBackground = engine::Color(0, 0, 0, 1);
        int visibleButtons = 7;  // Button flags
        Visibility guidelinesVisibility = Visibility::AlwaysVisible;
        Orientation initialOrientation = Orientation::Normal;
        // Below 1 on either side: chosen from the photo's size.
        engine::Vector2 selectionMinSize;
        engine::Vector2 selectionMaxSize;
        // 0 or less: unlimited.
        float selectionMinAspectRatio = 0;
        float selectionMaxAspectRatio = 0;
        float selectionInitialPaddingLeft = 0.1f;
        float selectionInitialPaddingTop = 0.1f;
        float selectionInitialPaddingRight = 0.1f;
        float selectionInitialPaddingBottom = 0.1f;
    };

    // (a texture was made, the photo, the texture or nullptr)
    using CropResult =
        std::function<void(bool, std::shared_ptr<engine::Texture2D>, std::shared_ptr<engine::Texture2D>)>;
    using ImageResizePolicy = std::function<void(int& width, int& height)>;

    // The overlay's parts, made by the scene assembly.
    struct Parts {
        engine::RectTransform* Viewport = nullptr;
        engine::RawImage* ImageHolder = nullptr;
        engine::RectTransform* Selection = nullptr;
        // Dimming over the photo outside the selection: left, right, bottom, top.
        std::array<engine::RectTransform*, 4> Shades{};
        // Corner handles: lower-left, lower-right, upper-left, upper-right.
        std::array<engine::RectTransform*, 4> Handles{};
        std::vector<engine::GameObject*> Guidelines;
        std::vector<engine::GameObject*> OvalMaskElements;
        UIMyButton* ConfirmButton = nullptr;
        UIMyButton* CancelButton = nullptr;
        UIMyButton* RotateButton = nullptr;
        UIMyButton* FlipHorizontalButton = nullptr;
        UIMyButton* FlipVerticalButton = nullptr;
    };

    ENGINE_CLONEABLE(PhotoCropper)

    // The refit animation's length (an out-cubic ease).
    static constexpr float AutoZoomDuration = 0.3f;
    static constexpr float SelectionSnapToEdgeThreshold = 5.0f;
    // The largest side a texture may have; output past it is scaled down keeping its aspect.
    static int MaxTextureSize();
    static void SetMaxTextureSizeForTests(std::optional<int> size);

    static PhotoCropper* Instance();
    bool IsOpen() const;
    void Bind(const Parts& parts);

    void Show(std::shared_ptr<engine::Texture2D> image, CropResult onCrop = nullptr,
              std::optional<Settings> settings = std::nullopt, ImageResizePolicy croppedImageResizePolicy = nullptr);
    void Crop();
    void Cancel();
    void Hide();
    std::shared_ptr<engine::Texture2D> CropSelection();
    std::shared_ptr<engine::Texture2D> CropSelection(int width, int height);
    // The output size before the resize policy's say.
    void GetCropSize(int& width, int& height) const;

    void Rotate90Clockwise() { RotateClockwise(1); }
    void Rotate180Clockwise() { RotateClockwise(2); }
    void Rotate270Clockwise() { RotateClockwise(3); }
    void RotateClockwise(int amount);
    void FlipHorizontal();
    void FlipVertical();
    void SetOrientation(Orientation orientation);
    static Orientation RotatedClockwise(Orientation orientation, int amount);
    static Orientation FlippedHorizontally(Orientation orientation);
    static Orientation FlippedVertically(Orientation orientation);
    static bool IsQuarterTurned(Orientation orientation);

    engine::Vector2 ApplyAspectRatioAndClamp(engine::Vector2 size) const;
    void UpdateSelection(engine::Vector2 position, engine::Vector2 size, Direction pivot);
    void ResetView();
    void FitImageHolderToSelection(bool bShrink, bool bExpand, bool isInstantZoom);
    // Zooms the holder to `zoomAmount` (at least 0.01) keeping the photo point under `pivot`
    // (viewport units) in place.
    void ZoomImageHolder(float zoomAmount, engine::Vector2 pivot);
    void SetImageHolderPosition(engine::Vector2 position);

    void StartImageHolderAction();
    void EndImageHolderAction();
    bool IsImageHolderBusy() const { return _isImageHolderBusy; }
    bool IsAnimating() const { return _animation.has_value(); }
    // Handle drags: one at a time, and only while the photo is still.
    bool CanModifySelectionWith(int handle) const;
    void StartModifySelectionWith(int handle);
    void StopModifySelectionWith(int handle);
    bool UsingSelectionHandler() const { return _currentSelectionHandler >= 0; }
    // A screen point in viewport units.
    engine::Vector2 GetTouchPosition(engine::Vector2 screenPos) const;

    engine::RectTransform* Viewport() const { return _parts.Viewport; }
    engine::Vector2 ViewportSize() const { return _viewportSize; }
    engine::Vector2 OriginalImageSize() const { return _originalImageSize; }
    engine::Vector2 OrientedImageSize() const { return _orientedImageSize; }
    engine::Vector2 SelectionPosition() const { return _selectionPosition; }
    engine::Vector2 SelectionSize() const { return _selectionSize; }
    engine::Vector2 SelectionBaseSize() const { return _selectionBaseSize; }
    engine::Vector2 ImageHolderPosition() const { return _holderPosition; }
    float ImageHolderScale() const { return _holderScale; }
    float MinImageScale() const { return _minImageScale; }
    engine::Vector2 CurrentMinSize() const { return _currMinSize; }
    engine::Vector2 CurrentMaxSize() const { return _currMaxSize; }
    float MinAspectRatio() const { return _minAspectRatio; }
    float MaxAspectRatio() const { return _maxAspectRatio; }
    Orientation CurrentOrientation() const { return _currentOrientation; }
    const std::shared_ptr<engine::Texture2D>& OrientedImage() const { return _orientedImage; }
    const std::shared_ptr<engine::Texture2D>& Photo() const { return _photo; }
    const Settings& DefaultSettings() const { return _defaultSettings; }

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Animation {
        float Elapsed = 0;
        engine::Vector2 StartHolderPosition, FinalHolderPosition;
        float StartScale = 1, FinalScale = 1;
        engine::Vector2 StartSelectionPosition, FinalSelectionPosition;
        engine::Vector2 StartSelectionSize, FinalSelectionSize;
    };
    void AutoZoom(float zoomAmount, bool instantZoom);
    engine::Vector2 ClampHolderPosition(engine::Vector2 position, float scale, engine::Vector2 selectionPosition,
                                        engine::Vector2 selectionSize) const;
    void CentreSelection();
    void MakePixelPerfectSelection();
    void SyncView();
    void ReadViewportSize();

    Parts _parts;
    Settings _defaultSettings;
    std::shared_ptr<engine::Texture2D> _photo;
    std::shared_ptr<engine::Texture2D> _orientedImage;
    CropResult _cropCallback;
    ImageResizePolicy _imageResizePolicy;
    bool _pixelPerfectSelection = false;
    bool _markTextureNonReadable = true;
    engine::Color _imageBackground = engine::Color(0, 0, 0, 1);
    Visibility _guidelinesVisibility = Visibility::AlwaysVisible;
    bool _isImageHolderBusy = false;
    int _currentSelectionHandler = -1;
    Orientation _currentOrientation = Orientation::Normal;
    std::optional<Animation> _animation;

    engine::Vector2 _viewportSize;
    engine::Vector2 _originalImageSize;
    engine::Vector2 _orientedImageSize;
    engine::Vector2 _holderPosition;
    float _holderScale = 1;
    engine::Vector2 _selectionPosition;
    engine::Vector2 _selectionSize;
    engine::Vector2 _minSize, _maxSize, _currMinSize, _currMaxSize, _selectionBaseSize;
    float _minAspectRatio = 0.000001f;
    float _maxAspectRatio = 1000000.0f;
    float _minImageScale = 1;
    bool _shouldRefreshViewport = false;
};

}  // namespace Game
