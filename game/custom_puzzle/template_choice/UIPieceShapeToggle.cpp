/*
 * Drives one carousel item: its thumbnail, count, mark and the way it grows and lights up near the
 * centre. Show may be called again to give the item another shape and count, and every Update
 * measures the distance from the centre afresh. A tap is only reported through OnTapped; the item
 * becomes selected when TurnOn is called, which reports through OnSelected.
 */
#include "game/custom_puzzle/template_choice/UIPieceShapeToggle.h"

#include <algorithm>
#include <cmath>

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Toggle.h"
#include "game/custom_puzzle/template_choice/UIPieceShapeScroll.h"
#include "game/foundation/theme/Theme.h"
#include "game/shell/controls/UIMyToggle.h"

namespace Game {

namespace {

// Works from a Ref to the image and a token, not from the toggle, so it can outlive the item that
// started it.
engine::Task<void> LoadShapeImage(engine::Ref<engine::Image> image, PieceShapeType shapeType,
                                  engine::CancellationToken ct) {
    const std::string name = "PieceShapeThumbnails/PieceShape_" + engine::EnumName(shapeType);
    auto loading = engine::Resources::LoadAsync<engine::Sprite>(name, ct);
    auto sprite = co_await loading;
    // Checked before the null test, so a cancelled load ends quietly instead of throwing for a
    // missing sprite.
    if (ct.IsCancellationRequested()) co_return;
    if (!sprite) throw engine::Exception("sprite not found." + engine::EnumName(shapeType));
    if (auto* target = image.Get()) target->SetSprite(sprite);
}

engine::Color DifficultyColour(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Hard: return Theme::Hard;
        case Difficulty::Expert: return Theme::Expert;
        default: return Theme::Green;
    }
}

}  // namespace

void UIPieceShapeToggle::Bind(const Parts& parts, UIPieceShapeScroll* scroll) {
    _parts = parts;
    _scroll = engine::Ref<UIPieceShapeScroll>(scroll);
    if (_parts.Toggle) {
        auto self = engine::Ref<UIPieceShapeToggle>(this);
        _parts.Toggle->OnTapObservable()
            .Subscribe([self](const engine::Unit&) {
                auto* item = self.Get();
                // The pair is read at tap time, so an item shown again with another shape reports
                // the new one.
                if (item && item->OnTapped) item->OnTapped(item->_shapeType, item->_pieceCount);
            })
            .AddTo(this);
    }
}

void UIPieceShapeToggle::Show(PieceShapeType shapeType, int count, Difficulty difficulty, bool isDefaultOn,
                              bool isRecommend) {
    // A change of count alone keeps the thumbnail. The first-load flag is needed because the first
    // shape may equal the field's initial value, which would otherwise skip the load.
    const bool reload = _isFirstLoad || shapeType != _shapeType;
    _shapeType = shapeType;
    if (reload) {
        _isFirstLoad = false;
        LoadImage();
    }
    _pieceCount = count;
    _difficulty = difficulty;
    if (_parts.CountText) _parts.CountText->SetText("\u00D7" + std::to_string(count));
    // Sets the look without notifying; announcing a selection is left to TurnOn.
    if (_parts.Toggle) _parts.Toggle->Toggle()->SetIsOnWithoutNotify(isDefaultOn);
    _isRecommended = isRecommend;
    if (_parts.Recommended) _parts.Recommended->SetActive(isRecommend);
}

void UIPieceShapeToggle::LoadImage() {
    // The older load is cancelled first, so a slow one for the previous shape cannot overwrite the
    // new thumbnail.
    if (_loadImageCancellationTokenSource) _loadImageCancellationTokenSource->Cancel();
    _loadImageCancellationTokenSource = std::make_shared<engine::CancellationTokenSource>();
    if (!_parts.Image) return;
    LoadShapeImage(engine::Ref<engine::Image>(_parts.Image), _shapeType, _loadImageCancellationTokenSource->Token())
        .Forget();
}

void UIPieceShapeToggle::TurnOn() {
    if (_parts.Toggle) _parts.Toggle->Toggle()->SetIsOn(true);
    // Called directly and not through the toggle's change, so the selection is reported even when
    // the toggle was already on.
    if (OnSelected) OnSelected(_shapeType, _pieceCount, _difficulty);
}

bool UIPieceShapeToggle::IsOn() const { return _parts.Toggle && _parts.Toggle->Toggle()->IsOn(); }

// Runs from 1 at the centre down to 0 at FocusDistance and stays 0 beyond it; a negative offset
// counts as full focus.
float UIPieceShapeToggle::GetFocusNormalizedTime(float scrollBaseOffsetX) {
    if (scrollBaseOffsetX < 0) return 1;
    return 1 - std::min(scrollBaseOffsetX / FocusDistance, 1.0f);
}

void UIPieceShapeToggle::Refresh() {
    auto* scroll = _scroll.Get();
    auto* carousel = scroll ? scroll->Carousel() : nullptr;
    // Without a carousel the last offset is kept, so the item holds its present size and tint.
    if (carousel)
        _scrollBaseOffsetX =
            carousel->OffsetFromCentre(dynamic_cast<const engine::RectTransform*>(GetGameObject()->GetTransform()));
    _focusState = "Focus" + engine::EnumName(_difficulty);
    _focusTime = GetFocusNormalizedTime(_scrollBaseOffsetX);
    if (auto* focus = _parts.Focus) {
        engine::Color colour = DifficultyColour(_difficulty);
        colour.a = _focusTime;
        focus->SetColor(colour);
    }
    // From 0.85 at the edge to 1 at the centre; halfway, a focus of 0.5 gives 0.925.
    const float scale = 0.85f + 0.15f * _focusTime;
    GetGameObject()->GetTransform()->SetLocalScale({scale, scale, 1});
}

void UIPieceShapeToggle::Update() { Refresh(); }

void UIPieceShapeToggle::OnDestroy() {
    // Stops a load still under way from setting a sprite for an item that is gone.
    if (_loadImageCancellationTokenSource) _loadImageCancellationTokenSource->Cancel();
}

}  // namespace Game
