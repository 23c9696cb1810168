/*
 * Keeps a number inside a range and mirrors it in the anchors of a fill and a handle. Pointer
 * presses and drags become a share of the track, then a value, and end in Set like the direct
 * setters. Set clamps, stores, redraws and then tells the listeners.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::SetMinValue(float value) {
    _minValue = value;
    Set(_value, true);
    // Needed even after Set, which returns early when the value still fits: with value 5, raising
    // the maximum from 10 to 20 moves the share from 0.5 to 0.25.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
    UpdateVisuals();
}

float Slider::Clamp(float value) const {
    // The bounds may be given in reverse order, so they are sorted before clamping.
    float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
    value = Mathf::Clamp(value, lo, hi);
    return _wholeNumbers ? Mathf::Round(value) : value;
}

void Slider::Set(float value, bool notify) {
    float clamped = Clamp(value);
    // An unchanged value stops here, so listeners hear real changes only.
    if (clamped == _value) return;
    _value = clamped;
    UpdateVisuals();
    if (notify) _onValueChanged.Invoke(_value);
}

float Slider::NormalizedValue() const {
    if (Mathf::Approximately(_minValue, _maxValue)) return 0;
    return Mathf::InverseLerp(_minValue, _maxValue, _value);
}

void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(_minValue, _maxValue, value)); }

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect = Ref<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float share = NormalizedValue();
    if (auto* fill = _fillRect.Get()) {
        fill->SetAnchors({0, 0}, {share, 1});
        fill->SetSizeDelta(Vector2::Zero());
        fill->SetAnchoredPosition(Vector2::Zero());
    }
    if (auto* handle = _handleRect.Get()) {
        // Both anchors share one x, and the size delta is left alone so the handle keeps its own
        // width.
        handle->SetAnchors({share, 0}, {share, 1});
        handle->SetAnchoredPosition(Vector2::Zero());
    }
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    // Measured along the fill's parent when there is one (the fill area), else the slider.
    RectTransform* area = dynamic_cast<RectTransform*>(GetTransform());
    if (auto* fill = _fillRect.Get())
        if (auto* parent = dynamic_cast<RectTransform*>(fill->Parent())) area = parent;
    Vector2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, screenPoint, local)) return;
    Rect r = area->Rect();
    if (r.width <= 0) return;
    // With a left edge of -100 and a width of 200, a local x of 50 gives 150 / 200 = 0.75.
    SetNormalizedValue((local.x - r.XMin()) / r.width);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.Button == 0 && IsInteractable()) SetFromPointer(data.Position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (data.Button == 0 && IsInteractable()) SetFromPointer(data.Position);
}

}  // namespace engine
