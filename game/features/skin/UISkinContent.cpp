/*
 * Drives one skin cell: a toggle, a picture and a few objects switched on and off to show the
 * state of one skin key. Bind stores the widgets and has to come before Initialize, which takes
 * the key, hooks up the toggle, starts the picture load and ends in RefreshButton. From then on
 * the skin record is the source and the toggle mirrors it, while a tap leaves the cell through
 * OnToggleSelected and changes nothing here. The coroutines are static and hold a Ref, which they
 * resolve again after each wait because the cell may be destroyed meanwhile.
 */
#include "game/features/skin/UISkinContent.h"

#include "engine/async/FrameWaits.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/save_data/PlayerDataSaver.h"

namespace Game {

namespace {

SaveData::SkinData& Skins() { return SaveData::PlayerDataSaver::Instance().Data().SkinData; }

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (auto* o = object.Get()) o->SetActive(active);
}

}  // namespace

void UISkinContent::Bind(const Parts& parts) {
    _toggle = engine::Ref<engine::Toggle>(parts.Toggle);
    _skinImage = engine::Ref<engine::Image>(parts.SkinImage);
    _skinShadow = engine::Ref<engine::GameObject>(parts.SkinShadow);
    _fakeSelectedImage = engine::Ref<engine::GameObject>(parts.FakeSelectedImage);
    _backLightEffect = engine::Ref<engine::GameObject>(parts.BackLightEffect);
    _emptyCaption = engine::Ref<engine::GameObject>(parts.EmptyCaption);
    _activeObjectWhenLock.clear();
    for (auto* object : parts.ActiveObjectsWhenLock) _activeObjectWhenLock.emplace_back(object);
    SetActive(_fakeSelectedImage, false);
    SetActive(_backLightEffect, false);
}

void UISkinContent::Initialize(Game::SkinKey skinKey) {
    _skinKey = skinKey;
    if (auto* toggle = _toggle.Get()) {
        // Set silently: on a repeated Initialize the old listener is still attached here and would
        // report the change as a tap.
        toggle->SetIsOnWithoutNotify(Skins().IsSelectedSkin(skinKey));
        Self self(this);
        // Clearing first lets Initialize run again for another key; otherwise one tap would raise
        // OnToggleSelected once per earlier call.
        toggle->OnValueChanged().RemoveAllListeners();
        (void)toggle->OnValueChanged().AddListener([self](bool on) {
            auto* cell = self.Get();
            // The toggle also reports going off, for instance when another one in its group goes
            // on; just the cell that went on reports a selection.
            if (!cell || !on || cell->IsLock()) return;
            if (cell->OnToggleSelected) cell->OnToggleSelected(cell->_skinKey);
        });
    }
    SetActive(_emptyCaption, !SkinThumbnail::HasThumbnail(skinKey));
    if (SkinThumbnail::HasThumbnail(skinKey)) {
        if (auto* image = _skinImage.Get()) image->GetGameObject()->SetActive(true);
        SetActive(_skinShadow, true);
        LoadThumbnailAsync(Self(this), skinKey, GetCancellationTokenOnDestroy()).Forget();
    } else {
        if (auto* image = _skinImage.Get()) image->GetGameObject()->SetActive(false);
        SetActive(_skinShadow, false);
    }
    RefreshButton();
}

engine::Task<void> UISkinContent::LoadThumbnailAsync(Self self, Game::SkinKey key, engine::CancellationToken ct) {
    auto loading = SkinThumbnail::LoadAsync(key, ct);
    auto sprite = co_await loading;
    auto* cell = self.Get();
    // The cell may have taken another key during the load. If A is requested and then B, a late
    // picture for A is dropped here instead of covering B's.
    if (!cell || ct.IsCancellationRequested() || cell->_skinKey != key) co_return;
    if (auto* image = cell->_skinImage.Get()) {
        image->SetSprite(sprite);
        // A missing picture shows an empty cell rather than a flat block of colour.
        image->SetColor(sprite ? engine::Color(1, 1, 1, 1) : engine::Color(1, 1, 1, 0));
    }
}

void UISkinContent::RefreshButton() {
    const SkinState state = Skins().GetSkinState(_skinKey);
    if (auto* toggle = _toggle.Get()) {
        toggle->SetInteractable(state != SkinState::Lock);
        toggle->SetIsOnWithoutNotify(state == SkinState::Selected);
    }
    for (const auto& object : _activeObjectWhenLock) SetActive(object, state == SkinState::Lock);
}

// Reads the toggle, not the record, so the answer is as old as the last RefreshButton. The page's
// random draw relies on this: a skin already unlocked in the record still counts as locked until
// its cell refreshes. A missing toggle counts as locked.
bool UISkinContent::IsLock() const {
    auto* toggle = _toggle.Get();
    return !toggle || !toggle->Interactable();
}

bool UISkinContent::IsSelected() const {
    auto* toggle = _toggle.Get();
    return toggle && toggle->IsOn();
}

bool UISkinContent::IsFakeSelected() const {
    auto* object = _fakeSelectedImage.Get();
    return object && object->ActiveSelf();
}

std::shared_ptr<engine::Sprite> UISkinContent::SkinSprite() const {
    auto* image = _skinImage.Get();
    return image ? image->GetSprite() : nullptr;
}

engine::Task<void> UISkinContent::FakeSelectedAsync(Self self, int millisecondsDuration, engine::CancellationToken ct) {
    auto* cell = self.Get();
    if (!cell) co_return;
    SetActive(cell->_fakeSelectedImage, true);
    auto waiting = engine::Delay(millisecondsDuration / 1000.0, ct);
    co_await waiting;
    if (auto* again = self.Get()) SetActive(again->_fakeSelectedImage, false);
}

engine::Task<void> UISkinContent::UnlockAsync(Self self, engine::CancellationToken ct) {
    auto* cell = self.Get();
    if (!cell) co_return;
    // Refreshing first removes the lock objects and makes the toggle tappable before the light
    // behind the cell comes on for one second.
    cell->RefreshButton();
    SetActive(cell->_backLightEffect, true);
    auto waiting = engine::Delay(1.0, ct);
    co_await waiting;
    if (auto* again = self.Get()) SetActive(again->_backLightEffect, false);
}

}  // namespace Game
