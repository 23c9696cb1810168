/*
 * Lets the player turn, flip, move and zoom a photo behind a selection frame and cuts out the
 * framed part. Bind wires the parts and comes before Show, which loads the settings and lays out
 * the first view. The photo's position and scale and the frame's position and size are kept in
 * viewport units from the bottom left; gestures and animations change these fields, and SyncView
 * copies them to the rects. CropSelection maps the frame back to photo pixels and samples them.
 * Crop and Cancel both close the view and then report through the callback given to Show.
 */
#include "game/custom_puzzle/cropper/PhotoCropper.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/ImageOps.h"
#include "engine/tween/Ease.h"
#include "engine/ui/events/BackKeyReceiver.h"
#include "game/shell/controls/UIMyButton.h"

namespace Game {

using engine::Vector2;

namespace {

engine::Ref<PhotoCropper> s_instance;
std::optional<int> s_maxTextureSizeOverride;

// Initialising this constant is what registers the reset, which empties both statics so that no
// cropper or size override carries over a load.
const bool s_resetRegistered = [] {
    engine::Application::RegisterOnLoadReset("Game::PhotoCropper", [] {
        s_instance.Reset();
        s_maxTextureSizeOverride.reset();
    });
    return true;
}();

// True when the two share a bit, so a combined direction matches each of its flags.
bool Has(PhotoCropper::Direction set, PhotoCropper::Direction flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

// The inner std::max keeps std::clamp defined when a maximum is below its minimum; the minimum
// then wins. With min 10 and max 3, a value of 5 becomes 10. ClampHolderPosition and the size
// limits rely on this.
Vector2 ClampVector(Vector2 v, Vector2 min, Vector2 max) {
    return {std::clamp(v.x, min.x, std::max(min.x, max.x)), std::clamp(v.y, min.y, std::max(min.y, max.y))};
}

// Values 0 to 3 are counter-clockwise quarter turns; 4 to 7 mirror the photo first and then turn
// it by the value minus 4. The order matters, because the flip tables and RotatedClockwise are
// built on it.
engine::PixelImage Oriented(const engine::PixelImage& image, PhotoCropper::Orientation orientation) {
    const int index = static_cast<int>(orientation);
    engine::PixelImage result = index >= 4 ? engine::FlipHorizontal(image) : image;
    // Counter-clockwise quarter turns are negative clockwise ones.
    return engine::Rotate90(result, -(index % 4));
}

// Bilinear sample at a point in pixel units (0,0 the top-left corner of the top-left pixel).
void Sample(const engine::PixelImage& image, float x, float y, std::uint8_t* out) {
    // Pixel centres lie at half units, hence the 0.5: x = 1.25 gives fx = 0.75, which is a quarter
    // of pixel 0 and three quarters of pixel 1. The clamp repeats the border pixels, so no index
    // leaves the image.
    const float fx = std::clamp(x - 0.5f, 0.0f, static_cast<float>(image.Width - 1));
    const float fy = std::clamp(y - 0.5f, 0.0f, static_cast<float>(image.Height - 1));
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, image.Width - 1), y1 = std::min(y0 + 1, image.Height - 1);
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    for (int c = 0; c < 4; ++c) {
        const float top = image.At(x0, y0)[c] + (image.At(x1, y0)[c] - image.At(x0, y0)[c]) * tx;
        const float bottom = image.At(x0, y1)[c] + (image.At(x1, y1)[c] - image.At(x0, y1)[c]) * tx;
        out[c] = static_cast<std::uint8_t>(std::lround(std::clamp(top + (bottom - top) * ty, 0.0f, 255.0f)));
    }
}

// Clamped before scaling, so a channel outside 0 to 1 cannot wrap; 0.5 becomes 128.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

// Anchors and pivot at the bottom left make the anchored position equal to the viewport
// coordinates used for the photo and the frame. A missing part is skipped.
void Place(engine::RectTransform* rect, Vector2 position, Vector2 size) {
    if (!rect) return;
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
}

}  // namespace

int PhotoCropper::MaxTextureSize() { return s_maxTextureSizeOverride.value_or(engine::ImageLimits{}.MaxSide); }
void PhotoCropper::SetMaxTextureSizeForTests(std::optional<int> size) { s_maxTextureSizeOverride = size; }

PhotoCropper* PhotoCropper::Instance() { return s_instance.Get(); }

bool PhotoCropper::IsOpen() const { return GetGameObject()->ActiveSelf(); }

// Call this once, before Show: each call subscribes the buttons and the back key again. It ends by
// deactivating the object, so the cropper starts closed.
void PhotoCropper::Bind(const Parts& parts) {
    _parts = parts;
    s_instance = engine::Ref<PhotoCropper>(this);
    auto self = engine::Ref<PhotoCropper>(this);
    auto on = [this](UIMyButton* button, std::function<void()> action) {
        if (button) button->OnTapObservable().Subscribe([action](const engine::Unit&) { action(); }).AddTo(this);
    };
    on(parts.ConfirmButton, [self] {
        if (auto* cropper = self.Get()) cropper->Crop();
    });
    on(parts.CancelButton, [self] {
        if (auto* cropper = self.Get()) cropper->Cancel();
    });
    on(parts.RotateButton, [self] {
        if (auto* cropper = self.Get()) cropper->Rotate90Clockwise();
    });
    on(parts.FlipHorizontalButton, [self] {
        if (auto* cropper = self.Get()) cropper->FlipHorizontal();
    });
    on(parts.FlipVerticalButton, [self] {
        if (auto* cropper = self.Get()) cropper->FlipVertical();
    });
    auto* back = GetGameObject()->GetComponent<engine::BackKeyReceiver>();
    if (!back) back = GetGameObject()->AddComponent<engine::BackKeyReceiver>();
    back->SetPriority(1000);
    back->OnBack().AddListener([self] {
        if (auto* cropper = self.Get()) cropper->Cancel();
    });
    GetGameObject()->SetActive(false);
}

void PhotoCropper::ReadViewportSize() {
    if (_parts.Viewport) _viewportSize = _parts.Viewport->Size();
}

// Sets up a fresh session. A null image is only logged: the view stays as it was and onCrop is not
// called. The order of the steps matters, since the size limits need the photo's size and
// SetOrientation needs the photo, the limits and the base frame.
void PhotoCropper::Show(std::shared_ptr<engine::Texture2D> image, CropResult onCrop, std::optional<Settings> settings,
                        ImageResizePolicy croppedImageResizePolicy) {
    if (!image) {
        engine::Log::Error("Image is null!");
        return;
    }
    GetGameObject()->SetActive(true);
    _cropCallback = std::move(onCrop);
    _imageResizePolicy = std::move(croppedImageResizePolicy);
    const Settings s = settings.value_or(_defaultSettings);
    _photo = std::move(image);
    _originalImageSize = Vector2(static_cast<float>(_photo->Width()), static_cast<float>(_photo->Height()));
    _orientedImageSize = _originalImageSize;
    _markTextureNonReadable = s.markTextureNonReadable;
    _imageBackground = s.imageBackground;
    _guidelinesVisibility = s.guidelinesVisibility;
    for (auto* element : _parts.OvalMaskElements) element->SetActive(s.ovalSelection);
    for (auto* line : _parts.Guidelines) line->SetActive(_guidelinesVisibility == Visibility::AlwaysVisible);

    // A ratio of zero or less means no limit on that side, expressed as a bound too extreme to
    // matter. Bounds given the wrong way round are swapped.
    _minAspectRatio = s.selectionMinAspectRatio <= 0 ? 0.000001f : s.selectionMinAspectRatio;
    _maxAspectRatio = s.selectionMaxAspectRatio <= 0 ? 1000000.0f : s.selectionMaxAspectRatio;
    if (_minAspectRatio > _maxAspectRatio) std::swap(_minAspectRatio, _maxAspectRatio);

    const float shorter = std::min(_originalImageSize.x, _originalImageSize.y);
    const float longer = std::max(_originalImageSize.x, _originalImageSize.y);
    _minSize = s.selectionMinSize;
    _maxSize = s.selectionMaxSize;
    // If either side is below 1, both sides take the default. An 800x600 photo gets a minimum of
    // 60x60 and a maximum of 1600x1600.
    if (_minSize.x < 1 || _minSize.y < 1) _minSize = Vector2(0.1f * shorter, 0.1f * shorter);
    if (_maxSize.x < 1 || _maxSize.y < 1) _maxSize = Vector2(2 * longer, 2 * longer);
    // The minimum ends up at least 1 and the maximum at least the minimum, which also keeps the
    // division in ApplyAspectRatioAndClamp away from zero.
    _minSize = ClampVector(_minSize, {1, 1}, {longer, longer});
    _maxSize = ClampVector(_maxSize, _minSize, {2 * longer, 2 * longer});

    ReadViewportSize();
    // The frame rests at 90% of the viewport: 1000x1600 gives 900x1440.
    _selectionBaseSize = _viewportSize * 0.9f;
    _currentOrientation = Orientation::Normal;
    _pixelPerfectSelection = s.pixelPerfectSelection;
    SetOrientation(s.initialOrientation);
    // visibleButtons is a bit set: 1 shows the horizontal flip, 2 the vertical flip and 4 the
    // rotation.
    if (_parts.FlipHorizontalButton)
        _parts.FlipHorizontalButton->GetGameObject()->SetActive((s.visibleButtons & 1) != 0);
    if (_parts.FlipVerticalButton) _parts.FlipVerticalButton->GetGameObject()->SetActive((s.visibleButtons & 2) != 0);
    if (_parts.RotateButton) _parts.RotateButton->GetGameObject()->SetActive((s.visibleButtons & 4) != 0);

    // SetOrientation worked from whatever selection size was held before this Show, so the frame
    // is now set from the base size. This has to follow SetOrientation, which computes the current
    // limits that the clamp uses.
    UpdateSelection({0, 0}, _selectionBaseSize, Direction::None);
    CentreSelection();
    if (_pixelPerfectSelection) MakePixelPerfectSelection();
    ResetView();
}

// Changes only the field. Show and SetOrientation follow it with ResetView, which brings the rects
// up to date.
void PhotoCropper::CentreSelection() { _selectionPosition = (_viewportSize - _selectionSize) * 0.5f; }

// Clamps first, then repairs the ratio by growing the side that is too short; if that passes the
// maximum, the other side shrinks instead. With a minimum ratio of 2:3, 400x900 becomes 600x900,
// but under a maximum width of 500 it becomes 500x750.
Vector2 PhotoCropper::ApplyAspectRatioAndClamp(Vector2 size) const {
    size = ClampVector(size, _currMinSize, _currMaxSize);
    const float a = size.x / size.y;
    if (a < _minAspectRatio) {
        size.x = size.y * _minAspectRatio;
        if (size.x > _currMaxSize.x) {
            size.y = _currMaxSize.x / _minAspectRatio;
            size.x = _currMaxSize.x;
            if (size.y > _currMaxSize.y) size = _currMaxSize;
        }
    } else if (a > _maxAspectRatio) {
        size.y = size.x / _maxAspectRatio;
        if (size.y > _currMaxSize.y) {
            size.x = _currMaxSize.y * _maxAspectRatio;
            size.y = _currMaxSize.y;
            if (size.x > _currMaxSize.x) size = _currMaxSize;
        }
    }
    return size;
}

// Applies the limits while the edges named by pivot stay in place. Say x is 100 and a width of 300
// is raised to 360: with Right, x becomes 40 and the right edge stays at 400; with Left, x stays
// 100; with neither, x becomes 70 and the centre stays at 250.
void PhotoCropper::UpdateSelection(Vector2 position, Vector2 size, Direction pivot) {
    const Vector2 applied = ApplyAspectRatioAndClamp(size);
    const Vector2 delta = applied - size;
    if (Has(pivot, Direction::Right))
        position.x -= delta.x;
    else if (!Has(pivot, Direction::Left))
        position.x -= delta.x * 0.5f;
    if (Has(pivot, Direction::Top))
        position.y -= delta.y;
    else if (!Has(pivot, Direction::Bottom))
        position.y -= delta.y * 0.5f;
    _selectionPosition = position;
    _selectionSize = applied;
    SyncView();
}

void PhotoCropper::MakePixelPerfectSelection() {
    // The minimum is rounded up because rounding the size to the nearest unit could fall below it:
    // with a minimum of 60.4, a size of 60.4 would round to 60 and is raised to 61.
    const Vector2 minSize(std::ceil(_currMinSize.x), std::ceil(_currMinSize.y));
    Vector2 size(std::floor(_selectionSize.x + 0.5f), std::floor(_selectionSize.y + 0.5f));
    size = ClampVector(size, minSize, _orientedImageSize);
    Vector2 position(std::floor(_selectionPosition.x + 0.5f), std::floor(_selectionPosition.y + 0.5f));
    position = ClampVector(position, {0, 0}, _orientedImageSize - size);
    _selectionSize = size;
    _selectionPosition = position;
    SyncView();
}

bool PhotoCropper::IsQuarterTurned(Orientation orientation) { return static_cast<int>(orientation) % 2 == 1; }

PhotoCropper::Orientation PhotoCropper::RotatedClockwise(Orientation orientation, int amount) {
    const int index = static_cast<int>(orientation);
    const int group = index / 4 * 4;
    // The group keeps the mirrored state while the turn wraps within 0 to 3. Since % can be
    // negative in C++, 4 is added before the second %: index 0 turned by 1 gives -1, then 3; index
    // 4 gives 7.
    return static_cast<Orientation>(group + (((index % 4 - amount) % 4) + 4) % 4);
}

// Mirroring a turned photo equals mirroring it first and turning it the opposite way, so each flip
// is again one of the eight orientations. One turn and then a mirror is the same as a mirror and
// then three turns. The tables are indexed by the enum's value and must follow its order.
PhotoCropper::Orientation PhotoCropper::FlippedHorizontally(Orientation orientation) {
    static constexpr Orientation Map[] = {
        Orientation::FlipHorizontal, Orientation::Transverse, Orientation::FlipVertical, Orientation::Transpose,
        Orientation::Normal,         Orientation::Rotate270,  Orientation::Rotate180,    Orientation::Rotate90};
    return Map[static_cast<int>(orientation)];
}

PhotoCropper::Orientation PhotoCropper::FlippedVertically(Orientation orientation) {
    static constexpr Orientation Map[] = {
        Orientation::FlipVertical, Orientation::Transpose, Orientation::FlipHorizontal, Orientation::Transverse,
        Orientation::Rotate180,    Orientation::Rotate90,  Orientation::Normal,         Orientation::Rotate270};
    return Map[static_cast<int>(orientation)];
}

void PhotoCropper::RotateClockwise(int amount) {
    if (amount % 4 == 0) return;
    SetOrientation(RotatedClockwise(_currentOrientation, amount));
}
void PhotoCropper::FlipHorizontal() { SetOrientation(FlippedHorizontally(_currentOrientation)); }
void PhotoCropper::FlipVertical() { SetOrientation(FlippedVertically(_currentOrientation)); }

// The image is built anew from the original photo, so repeated turns do not add up on an already
// changed copy. Without a photo nothing happens.
void PhotoCropper::SetOrientation(Orientation orientation) {
    if (!_photo) return;
    // The frame's sides swap only when the photo goes between upright and sideways; a half turn or
    // a flip keeps them. It compares with the old orientation, so _currentOrientation is stored
    // only near the end.
    const bool quarterChange = IsQuarterTurned(orientation) != IsQuarterTurned(_currentOrientation);
    _orientedImage = std::make_shared<engine::Texture2D>(Oriented(_photo->Image(), orientation), _photo->Name());
    _orientedImageSize =
        IsQuarterTurned(orientation) ? Vector2(_originalImageSize.y, _originalImageSize.x) : _originalImageSize;
    if (_parts.ImageHolder) _parts.ImageHolder->SetTexture(_orientedImage);
    // Limits are recomputed before UpdateSelection uses them, because a turn changes which photo
    // side caps which frame side. The maximum is also held to the base frame, unless the minimum
    // is larger.
    _currMinSize = ClampVector(_minSize, {0, 0}, _orientedImageSize);
    _currMaxSize = ClampVector(_maxSize, _currMinSize, _selectionBaseSize);
    const Vector2 size = quarterChange ? Vector2(_selectionSize.y, _selectionSize.x) : _selectionSize;
    UpdateSelection((_viewportSize - size) * 0.5f, size, Direction::None);
    CentreSelection();
    if (_pixelPerfectSelection) MakePixelPerfectSelection();
    _currentOrientation = orientation;
    ResetView();
}

// Drops any animation, fits the whole photo into the viewport, then scales it at once to cover the
// frame. A 2000x1000 photo in a 1000x1600 viewport first gets scale min(0.5, 1.6) = 0.5 and is
// centred at y = 550; for a 900x1440 frame it then grows to 1.44.
void PhotoCropper::ResetView() {
    if (_orientedImageSize.x <= 0 || _orientedImageSize.y <= 0) return;
    _animation.reset();
    _minImageScale = std::min(_viewportSize.x / _orientedImageSize.x, _viewportSize.y / _orientedImageSize.y);
    _holderScale = _minImageScale;
    const Vector2 scaled = _orientedImageSize * _minImageScale;
    for (int axis = 0; axis < 2; ++axis) {
        const float view = axis == 0 ? _viewportSize.x : _viewportSize.y;
        const float photo = axis == 0 ? scaled.x : scaled.y;
        float& position = axis == 0 ? _holderPosition.x : _holderPosition.y;
        position = photo < view ? (view - photo) * 0.5f : std::clamp(position, view - photo, 0.0f);
    }
    FitImageHolderToSelection(true, true, true);
}

// The target is the smallest scale at which the photo covers the frame on both axes, hence the
// larger ratio. bExpand allows growing to it and bShrink allows shrinking to it; with both set the
// scale lands exactly on it. AutoZoom runs even if the scale does not change, which brings the
// frame back to its base size.
void PhotoCropper::FitImageHolderToSelection(bool bShrink, bool bExpand, bool isInstantZoom) {
    if (_orientedImageSize.x <= 0 || _orientedImageSize.y <= 0) return;
    const float target = std::max(_selectionSize.x / _orientedImageSize.x, _selectionSize.y / _orientedImageSize.y);
    float scale = _holderScale;
    if (bExpand && scale < target) scale = target;
    if (bShrink && scale > target) scale = target;
    AutoZoom(scale, isInstantZoom);
}

// Keeps the photo's edges outside the frame. For a frame from 50 to 950 and a photo 1800 wide, x
// may run from -850 to 50. A photo smaller than the frame cannot cover it, and its right and top
// edges are then lined up with the frame's.
Vector2 PhotoCropper::ClampHolderPosition(Vector2 position, float scale, Vector2 selectionPosition,
                                          Vector2 selectionSize) const {
    const Vector2 photo = _orientedImageSize * scale;
    const Vector2 selectionEnd = selectionPosition + selectionSize;
    return ClampVector(position, selectionEnd - photo, selectionPosition);
}

// Moves the frame to its centred base size and the photo to the given scale, at once or as an
// animation that LateUpdate plays. Start values are the current ones, so replacing a running
// animation continues from where it stands.
void PhotoCropper::AutoZoom(float zoomAmount, bool instantZoom) {
    Animation a;
    a.FinalSelectionSize = ApplyAspectRatioAndClamp(_selectionBaseSize);
    a.FinalSelectionPosition = (_viewportSize - a.FinalSelectionSize) * 0.5f;
    a.FinalScale = zoomAmount;
    const Vector2 centre = _selectionPosition + _selectionSize * 0.5f;
    const Vector2 finalCentre = a.FinalSelectionPosition + a.FinalSelectionSize * 0.5f;
    // This carries the photo point at the frame's centre to the final centre. With the holder at
    // 0, centre 300, final centre 500 and the scale doubled, the result is 0 + 200 - 300 = -100,
    // and the point lands at -100 + 600 = 500.
    Vector2 position =
        _holderPosition + (finalCentre - centre) - (centre - _holderPosition) * (zoomAmount / _holderScale - 1);
    a.FinalHolderPosition = ClampHolderPosition(position, zoomAmount, a.FinalSelectionPosition, a.FinalSelectionSize);
    a.StartHolderPosition = _holderPosition;
    a.StartScale = _holderScale;
    a.StartSelectionPosition = _selectionPosition;
    a.StartSelectionSize = _selectionSize;
    _animation.reset();
    if (instantZoom || AutoZoomDuration <= 0) {
        _holderPosition = a.FinalHolderPosition;
        _holderScale = a.FinalScale;
        _selectionPosition = a.FinalSelectionPosition;
        _selectionSize = a.FinalSelectionSize;
        _currentSelectionHandler = -1;
        SyncView();
        return;
    }
    _animation = a;
}

void PhotoCropper::ZoomImageHolder(float zoomAmount, Vector2 pivot) {
    // The floor keeps the scale above zero, since later steps divide by it.
    const float scale = std::max(zoomAmount, 0.01f);
    // The photo pixel under the pivot, which must stay there. With the holder at 100, scale 1 and
    // pivot 300 this is 200; at scale 2 the holder moves to -100, and pixel 200 is still at 300.
    // The result is not clamped to the frame.
    const Vector2 p = (pivot - _holderPosition) / _holderScale;
    _holderPosition = _holderPosition - p * (scale - _holderScale);
    _holderScale = scale;
    SyncView();
}

void PhotoCropper::SetImageHolderPosition(Vector2 position) {
    _holderPosition = position;
    SyncView();
}

// A gesture on the photo takes over: the animation is dropped so it cannot overwrite the gesture,
// and clearing the handle makes a later StopModifySelectionWith for it do nothing.
void PhotoCropper::StartImageHolderAction() {
    _animation.reset();
    _currentSelectionHandler = -1;
    _isImageHolderBusy = true;
}
void PhotoCropper::EndImageHolderAction() { _isImageHolderBusy = false; }

// A negative handle means none. Handles wait until the photo gesture and the animation are over,
// as both change the same fields. StartModifySelectionWith does not test this itself.
bool PhotoCropper::CanModifySelectionWith(int handle) const {
    return handle >= 0 && !_isImageHolderBusy && !_animation.has_value();
}

void PhotoCropper::StartModifySelectionWith(int handle) {
    _currentSelectionHandler = handle;
    if (_guidelinesVisibility == Visibility::OnDrag)
        for (auto* line : _parts.Guidelines) line->SetActive(true);
}

void PhotoCropper::StopModifySelectionWith(int handle) {
    if (_currentSelectionHandler != handle) return;
    _currentSelectionHandler = -1;
    if (_guidelinesVisibility == Visibility::OnDrag)
        for (auto* line : _parts.Guidelines) line->SetActive(false);
    if (_pixelPerfectSelection) MakePixelPerfectSelection();
    // The frame goes back to its base size and the photo zooms with it: a handle drag zooms in on
    // the chosen area.
    const Vector2 finalSize = ApplyAspectRatioAndClamp(_selectionBaseSize);
    // The smaller ratio keeps the whole chosen area inside the final frame: a 450x720 selection
    // going to 900x1440 doubles the scale, and so does 450x300. The size is read after the pixel
    // rounding above.
    const float zoom = std::min(finalSize.x / _selectionSize.x, finalSize.y / _selectionSize.y) * _holderScale;
    AutoZoom(zoom, false);
}

// Turns a screen point into viewport units from the bottom left. If a viewport 1000 wide covers
// 500 on screen, a touch 100 from its left edge gives 200. An empty world rect uses a factor of 1
// to avoid dividing by zero.
Vector2 PhotoCropper::GetTouchPosition(Vector2 screenPos) const {
    if (!_parts.Viewport) return screenPos;
    const engine::Rect world = _parts.Viewport->WorldRect();
    const Vector2 size = _parts.Viewport->Size();
    const float sx = world.width > 0 ? size.x / world.width : 1;
    const float sy = world.height > 0 ? size.y / world.height : 1;
    return {(screenPos.x - world.x) * sx, (screenPos.y - world.y) * sy};
}

// The size comes from the frame in viewport units, not from the photo pixels beneath it. Each side
// is cut to a whole number, held to the photo's displayed size and never below 1.
void PhotoCropper::GetCropSize(int& width, int& height) const {
    const auto limit = [](float selection, float photo) {
        int value = static_cast<int>(selection);
        if (value < 1) return 1;
        return std::min(value, std::max(1, static_cast<int>(photo)));
    };
    width = limit(_selectionSize.x, _orientedImageSize.x * _holderScale);
    height = limit(_selectionSize.y, _orientedImageSize.y * _holderScale);
}

std::shared_ptr<engine::Texture2D> PhotoCropper::CropSelection() {
    int width = 0, height = 0;
    GetCropSize(width, height);
    if (_imageResizePolicy) _imageResizePolicy(width, height);
    // The policy may set any size, so each side is raised to at least 1 again.
    return CropSelection(std::max(width, 1), std::max(height, 1));
}

std::shared_ptr<engine::Texture2D> PhotoCropper::CropSelection(int width, int height) {
    if (!IsOpen()) {
        engine::Log::Error("Cropper is not visible!");
        return nullptr;
    }
    if (!_orientedImage) {
        engine::Log::Error("Cropper is not initialized!");
        return nullptr;
    }
    width = std::max(width, 1);
    height = std::max(height, 1);
    const int m = MaxTextureSize();
    if (width > m || height > m) {
        // Fits the height first and, if the width is still too large, fits the width instead. With
        // a limit of 1000, 4000x2000 first gives a width of 2000 and then ends as 1000x500. The
        // long long keeps the products from overflowing int.
        int newWidth = static_cast<int>(static_cast<long long>(m) * width / height);
        int newHeight = m;
        if (newWidth > m) {
            newHeight = static_cast<int>(static_cast<long long>(m) * height / width);
            newWidth = m;
        }
        engine::Log::Info(std::to_string(width) + "x" + std::to_string(height) + " is too large, using " +
                          std::to_string(newWidth) + "x" + std::to_string(newHeight) + " instead...");
        width = std::max(newWidth, 1);
        height = std::max(newHeight, 1);
    }
    // An exception while the image is built is logged and becomes nullptr, which Crop reports as a
    // failed crop.
    try {
        const engine::PixelImage& source = _orientedImage->Image();
        // The selection in the oriented photo's pixels, y from the top row.
        const float left = (_selectionPosition.x - _holderPosition.x) / _holderScale;
        const float bottom = (_selectionPosition.y - _holderPosition.y) / _holderScale;
        const float regionWidth = _selectionSize.x / _holderScale;
        const float regionHeight = _selectionSize.y / _holderScale;
        // The frame counts y from the bottom and image rows from the top. In a photo 1000 high, a
        // region 300 high that starts 200 above the bottom has its top at row 500.
        const float top = static_cast<float>(source.Height) - (bottom + regionHeight);
        const std::uint8_t background[4] = {Byte(_imageBackground.r), Byte(_imageBackground.g),
                                            Byte(_imageBackground.b), Byte(_imageBackground.a)};
        engine::PixelImage output(width, height);
        for (int y = 0; y < height; ++y) {
            // Samples at the centre of each output pixel: 100 photo rows shrunk to 50 put the
            // first sample 1 row below top.
            const float sy = top + (static_cast<float>(y) + 0.5f) * regionHeight / static_cast<float>(height);
            for (int x = 0; x < width; ++x) {
                const float sx = left + (static_cast<float>(x) + 0.5f) * regionWidth / static_cast<float>(width);
                std::uint8_t* out = output.At(x, y);
                // Where the frame reaches past the photo, the background shows.
                if (sx < 0 || sy < 0 || sx >= static_cast<float>(source.Width) ||
                    sy >= static_cast<float>(source.Height)) {
                    std::copy(background, background + 4, out);
                    continue;
                }
                Sample(source, sx, sy, out);
                // An opaque background makes the whole result opaque; the sampled colour is not
                // blended.
                if (background[3] == 255) out[3] = 255;
            }
        }
        return std::make_shared<engine::Texture2D>(std::move(output), "CroppedImage");
    } catch (const std::exception& e) {
        engine::Log::Exception(e);
        return nullptr;
    }
}

// The selection is cut before Hide, which drops the oriented image and closes the view. The
// callback is moved out first because Hide clears it, and runs last so that it can call Show
// without Hide wiping the new session. Without a callback nothing is cut.
void PhotoCropper::Crop() {
    if (_cropCallback) {
        auto cropped = CropSelection();
        auto callback = std::move(_cropCallback);
        auto photo = _photo;
        Hide();
        callback(cropped != nullptr, photo, cropped);
        return;
    }
    Hide();
}

// Uses the same order as Crop, and reports false with no image. Once the callback is spent,
// another Cancel only hides again.
void PhotoCropper::Cancel() {
    auto callback = std::move(_cropCallback);
    auto photo = _photo;
    Hide();
    if (callback) callback(false, photo, nullptr);
}

// Ends the session without telling anyone, so Crop and Cancel take the callback out beforehand.
// Dropping the photo also makes SetOrientation do nothing until the next Show.
void PhotoCropper::Hide() {
    GetGameObject()->SetActive(false);
    _photo.reset();
    _orientedImage.reset();
    if (_parts.ImageHolder) _parts.ImageHolder->SetTexture(nullptr);
    _cropCallback = nullptr;
    _imageResizePolicy = nullptr;
    _animation.reset();
    _isImageHolderBusy = false;
    _currentSelectionHandler = -1;
}

void PhotoCropper::OnDisable() { _animation.reset(); }

void PhotoCropper::Update() {
    if (_parts.Viewport && _parts.Viewport->Size() != _viewportSize) _shouldRefreshViewport = true;
}

// Applies a viewport change noticed in Update, then advances the zoom. After a resize the maximum
// must follow the new base frame before ResetView, whose instant AutoZoom puts the frame at its
// new size and cancels a running animation.
void PhotoCropper::LateUpdate() {
    if (_shouldRefreshViewport) {
        _shouldRefreshViewport = false;
        ReadViewportSize();
        _selectionBaseSize = _viewportSize * 0.9f;
        _currMaxSize = ClampVector(_maxSize, _currMinSize, _selectionBaseSize);
        ResetView();
    }
    if (!_animation) return;
    Animation& a = *_animation;
    a.Elapsed += engine::Time::UnscaledDeltaTime();
    if (a.Elapsed < AutoZoomDuration) {
        // One eased fraction drives all four values, so the photo and the frame move together.
        const float t = static_cast<float>(engine::EvaluateEase(engine::Ease::OutCubic, a.Elapsed / AutoZoomDuration));
        _holderPosition = a.StartHolderPosition + (a.FinalHolderPosition - a.StartHolderPosition) * t;
        _holderScale = a.StartScale + (a.FinalScale - a.StartScale) * t;
        _selectionPosition = a.StartSelectionPosition + (a.FinalSelectionPosition - a.StartSelectionPosition) * t;
        _selectionSize = a.StartSelectionSize + (a.FinalSelectionSize - a.StartSelectionSize) * t;
        SyncView();
        return;
    }
    // The exact end values are set, so no rounding from the easing remains. They are read before
    // the reset because a refers into _animation.
    _holderPosition = a.FinalHolderPosition;
    _holderScale = a.FinalScale;
    _selectionPosition = a.FinalSelectionPosition;
    _selectionSize = a.FinalSelectionSize;
    _animation.reset();
    _currentSelectionHandler = -1;
    SyncView();
}

// Copies the state to the rects and must follow each change to it, because nothing else here moves
// them.
void PhotoCropper::SyncView() {
    if (_parts.ImageHolder)
        Place(static_cast<engine::RectTransform*>(_parts.ImageHolder->GetTransform()), _holderPosition,
              _orientedImageSize * _holderScale);
    Place(_parts.Selection, _selectionPosition, _selectionSize);
    const Vector2 end = _selectionPosition + _selectionSize;
    const Vector2 view = _viewportSize;
    // Four shades surround the frame without overlapping: left and right take the full height,
    // below and above only the frame's width. For a 900x1440 frame at (50, 80) in 1000x1600, the
    // sides are 50x1600 and the others 900x80. The std::max stops negative sizes when the frame
    // passes the viewport's edge.
    Place(_parts.Shades[0], {0, 0}, {std::max(0.0f, _selectionPosition.x), view.y});
    Place(_parts.Shades[1], {end.x, 0}, {std::max(0.0f, view.x - end.x), view.y});
    Place(_parts.Shades[2], {_selectionPosition.x, 0}, {_selectionSize.x, std::max(0.0f, _selectionPosition.y)});
    Place(_parts.Shades[3], {_selectionPosition.x, end.y}, {_selectionSize.x, std::max(0.0f, view.y - end.y)});
    // Handles must be listed as bottom left, bottom right, top left, top right.
    const Vector2 corners[4] = {_selectionPosition, {end.x, _selectionPosition.y}, {_selectionPosition.x, end.y}, end};
    for (int i = 0; i < 4; ++i)
        if (auto* handle = _parts.Handles[static_cast<std::size_t>(i)]) {
            const Vector2 size = handle->SizeDelta();
            // Place puts the pivot at the bottom left, so half the handle's size is taken off to
            // centre it on the corner.
            Place(handle, corners[i] - size * 0.5f, size);
        }
}

}  // namespace Game
