#pragma once
// The gift box on a gift day's calendar piece, and its flight into the gift dialog: a pulse, then
// a curved path to the dialog's box anchor with a wobble, growing to twice its size, drawn over
// everything while it flies.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace Game {

class GiftAnimator : public engine::Component {
public:
    // Height of the path's middle point towards the viewer, and the speed, in flight units.
    static constexpr float JumpPower = 1.0f;
    static constexpr float JumpSpeed = 5.0f;
    static constexpr int MovingSortingOrder = 222;
    // Reference-canvas pixels per flight unit: a box 250 px from the anchor flies for 0.5 s.
    static constexpr float PixelsPerUnit = 100.0f;
    static constexpr double PulseSeconds = 0.1;

    using Self = engine::Ref<GiftAnimator>;

    // `layer`: the box's own canvas, which sorts over the dialogs only while the box flies.
    void Setup(engine::Image* box, engine::Image* shadow, engine::Canvas* layer);
    // Back where it stood, upright, at its size and order, box opaque, shadow at 0.23.
    void Show();
    void Hide();
    bool IsFlying() const { return _flying; }
    // The flight to the gift dialog's box anchor; the box is hidden when it lands. Cancelling the
    // token stops the flight where it is.
    static engine::Task<void> JumpToHideAsync(Self self, engine::CancellationToken ct);
    // The flight's length in seconds for a distance in reference pixels (the pulse not counted).
    static double FlightSeconds(float referencePixels);

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> _boxSprite;
    engine::Ref<engine::Image> _shadowSprite;
    engine::Ref<engine::Canvas> _layer;
    engine::Vector3 _defaultLocalPosition{0, 0, 0};
    engine::Vector3 _defaultLocalScale{1, 1, 1};
    int _defaultSortingOrder = 0;
    bool _flying = false;
};

}  // namespace Game
