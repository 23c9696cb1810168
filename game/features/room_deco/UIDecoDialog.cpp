/*
 * Runs the dialog where stars go towards the room's next prop, together with the decorate button
 * and its progress slider. Show reads stars and progress from the saved data, and ShowButtons
 * derives from them what is visible. Taps on the buttons only set Result; a decorate tap does so
 * after a star check and a short count-down behind the touch guard. The saved stars and unlocks
 * are read here but never changed.
 */
#include "game/features/room_deco/UIDecoDialog.h"

#include "engine/async/FrameWaits.h"
#include "engine/base/Format.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/features/room_deco/MetaGameController.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/save_data/MetaGameDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/shell/effects/UIHighlightLayer.h"

namespace Game {

using SaveData::MetaGameDataSaver;
using SaveData::PlayerDataSaver;

namespace {

// The number of unlocked props is also the index of the next one: with 3 unlocked, prices[3] is
// the price of the fourth. Empty when the count is negative or past the last price.
std::optional<int> NextPrice() {
    const int unlocked = MetaGameController::GetCurRoomUnlockedCount();
    const auto& prices = Global::NeedStarForUnlockRoomPropMap;
    if (unlocked < 0 || unlocked >= static_cast<int>(prices.size())) return std::nullopt;
    return prices[static_cast<std::size_t>(unlocked)];
}

float CurrentRate() { return MetaGameController::GetUnlockRate(MetaGameDataSaver::Instance().Data().CurrentRoomKey); }

}  // namespace

// ---- UIDecoButton ----

void UIDecoButton::Setup(engine::Slider* slider, engine::ParticleBurst* particles) {
    _slider = engine::Ref<engine::Slider>(slider);
    _particleSystem = engine::Ref<engine::ParticleBurst>(particles);
}

// Jumps without raising the slider's change event. A full value hides the slider, and a lower one
// brings it back.
void UIDecoButton::SetSlideValue(float value) {
    auto* slider = _slider.Get();
    if (!slider) return;
    slider->SetValueWithoutNotify(value);
    slider->GetGameObject()->SetActive(value < 1);
}

engine::Vector3 UIDecoButton::GetHandlePosition() const { return GetTransform()->Position(); }

// The first call places the slider without animation, and later calls animate only a rise. Going
// from 0.3 to 0.4 waits 0.6 s, plays the particles, then moves the slider over 0.3 s while the
// button pulses. A fall, say from 0.9 to 0, jumps at once.
void UIDecoButton::SetRate() {
    const float rate = CurrentRate();
    if (!_isInitialized) {
        _isInitialized = true;
        _sliderValue = rate;
        SetSlideValue(rate);
        return;
    }
    // Returns before the Kill below, so a repeated call with the same rate does not cut off a
    // running animation.
    if (engine::Mathf::Approximately(rate, _sliderValue)) return;
    _sliderValue = rate;
    // Two live sequences would both drive the slider and the button's scale.
    _sliderTween.Kill();
    auto* slider = _slider.Get();
    if (!slider) return;
    if (rate >= 1) {
        slider->GetGameObject()->SetActive(false);
        return;
    }
    slider->GetGameObject()->SetActive(true);
    // A pulse killed midway leaves the button slightly shrunk, and the next one would start from
    // that size.
    GetTransform()->SetLocalScale({1, 1, 1});
    if (rate < slider->Value()) {
        SetSlideValue(rate);
        return;
    }
    engine::Ref<engine::Slider> sliderRef(slider);
    engine::Ref<engine::ParticleBurst> particles = _particleSystem;
    // Taken from what the slider shows, not from the last target, so a move that was cut short
    // carries on without a jump.
    const float from = slider->Value();
    auto move = engine::Tweens::FromTo<float>(
        [sliderRef](float value) {
            if (auto* s = sliderRef.Get()) s->SetValueWithoutNotify(value);
        },
        from, rate, 0.3);
    // Two yoyo loops of 0.1 s shrink the button to 0.95 and bring it back, ending within the 0.3 s
    // slider move.
    auto pulse = engine::Tweens::Scale(GetTransform(), 0.95f, 0.1)
                     .SetLoops(2, engine::LoopType::Yoyo)
                     .SetEase(engine::Ease::OutBack);
    _sliderTween = engine::Tweens::CreateSequence();
    _sliderTween.AppendInterval(0.6)
        .AppendCallback([particles] {
            if (auto* p = particles.Get()) p->Play();
        })
        .Append(move)
        .Join(pulse)
        .SetLink(GetGameObject());
}

void UIDecoButton::OnDestroy() {
    _sliderTween.Kill();
    UIMyButton::OnDestroy();
}

// ---- UIDecoDialog ----

void UIDecoDialog::Bind(const Parts& p) {
    // The parts are kept as engine::Ref and checked at each use, so the dialog works with some of
    // them missing.
    _dialog = engine::Ref<UISimpleDialog>(p.Dialog);
    _window = engine::Ref<engine::RectTransform>(p.Window);
    _decorateButton = engine::Ref<UIDecoButton>(p.DecorateButton);
    _decorateNotificationBadge = engine::Ref<engine::GameObject>(p.DecorateNotificationBadge);
    _newRoomButton = engine::Ref<UIMyButton>(p.NewRoomButton);
    _touchGuardPanel = engine::Ref<engine::GameObject>(p.TouchGuardPanel);
    _needStarCount = engine::Ref<engine::Text>(p.NeedStarCount);
    _ownStarText = engine::Ref<engine::Text>(p.OwnStarText);
    _buttonEffect = engine::Ref<engine::GameObject>(p.ButtonEffect);
    _newRoomBadge = engine::Ref<engine::GameObject>(p.NewRoomBadge);
    _newRoomAnimator = engine::Ref<engine::Animator>(p.NewRoomAnimator);
    _comingSoon = engine::Ref<engine::GameObject>(p.ComingSoon);
    _gaugeRoot = engine::Ref<engine::GameObject>(p.GaugeRoot);
    _gaugeImage = engine::Ref<engine::Image>(p.GaugeImage);
    _percentText = engine::Ref<engine::Text>(p.PercentText);
    _notEnoughAnimator = engine::Ref<engine::Animator>(p.NotEnoughAnimator);
    _tutorialHighlightRect = engine::Ref<engine::RectTransform>(p.TutorialHighlightRect);
    if (auto* guard = _touchGuardPanel.Get()) guard->SetActive(false);
    if (auto* effect = _buttonEffect.Get()) effect->SetActive(false);
    // ShowButtons replaces the height but keeps this width.
    if (auto* window = _window.Get()) _defaultWindowSize = window->SizeDelta();

    // Lets Bind run again without one tap reaching two handlers.
    _subscriptions.Clear();
    Self self(this);
    // Builds the tap handler for one result. It holds a Ref instead of the raw pointer, so a tap
    // arriving after the dialog is gone does nothing.
    auto setResult = [self](ResultType result) {
        return [self, result](const engine::Unit&) {
            if (auto* dialog = self.Get()) dialog->Result = result;
        };
    };
    if (p.CloseButton) _subscriptions.Add(p.CloseButton->OnTapObservable().Subscribe(setResult(ResultType::Close)));
    if (p.BackgroundCloseButton)
        _subscriptions.Add(p.BackgroundCloseButton->OnTapObservable().Subscribe(setResult(ResultType::Close)));
    if (p.NewRoomButton)
        _subscriptions.Add(p.NewRoomButton->OnTapObservable().Subscribe(setResult(ResultType::NewRoom)));
    if (p.RoomListButton)
        _subscriptions.Add(p.RoomListButton->OnTapObservable().Subscribe(setResult(ResultType::RoomList)));
    if (p.DecorateButton)
        _subscriptions.Add(p.DecorateButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
            auto* dialog = self.Get();
            if (!dialog) return;
            OnTapDecorateButton(self, dialog->GetCancellationTokenOnDestroy()).Forget();
        }));
    if (p.Dialog)
        p.Dialog->OnClose = [self] {
            if (auto* dialog = self.Get()) dialog->OnCloseClick();
        };
}

bool UIDecoDialog::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

// The guard panel's active flag is itself the busy state; there is no separate one to keep in
// step.
bool UIDecoDialog::IsBusy() const {
    auto* guard = _touchGuardPanel.Get();
    return guard && guard->ActiveSelf();
}

void UIDecoDialog::SetOwnStar(int stars) {
    _ownStar = stars;
    if (auto* text = _ownStarText.Get()) text->SetText(engine::Format("{0}", stars));
}

void UIDecoDialog::Show() {
    Result = ResultType::None;
    // Must precede ShowButtons, which compares _ownStar with the price for the notification badge.
    SetOwnStar(PlayerDataSaver::Instance().Data().StarNum);
    if (auto* gauge = _gaugeImage.Get()) gauge->SetFillAmount(CurrentRate());
    if (auto* text = _percentText.Get())
        text->SetText(engine::Format("{0}/{1}", MetaGameController::GetCurRoomUnlockedCount(), Room::propsSize));
    ShowButtons();
    if (auto* dialog = _dialog.Get()) dialog->Show();
}

void UIDecoDialog::Hide() {
    if (auto* effect = _buttonEffect.Get()) effect->SetActive(false);
    if (auto* dialog = _dialog.Get()) dialog->HideImmediately();
}

// Three cases. Room unfinished: gauge and decorate button. Finished with another room to come:
// new-room button with its effect, badge and animation. Finished and last: the same button visible
// but not tappable, plus the coming-soon notice.
void UIDecoDialog::ShowButtons() {
    const bool all = MetaGameController::IsUnlockAll();
    const bool last = MetaGameDataSaver::Instance().Data().IsLastRoom();
    const auto price = NextPrice();
    const bool gauge = !all;
    if (auto* root = _gaugeRoot.Get()) root->SetActive(gauge);
    if (auto* button = _newRoomButton.Get()) {
        button->GetGameObject()->SetActive(all);
        button->SetInteractable(!last);
    }
    // The price may be empty even in an unfinished room, and then there is nothing to offer.
    const bool decorate = !all && price.has_value();
    if (auto* button = _decorateButton.Get()) button->GetGameObject()->SetActive(decorate);
    const bool next = all && !last;
    if (auto* effect = _buttonEffect.Get()) effect->SetActive(next);
    if (auto* badge = _newRoomBadge.Get()) badge->SetActive(next);
    if (auto* animator = _newRoomAnimator.Get()) animator->SetEnabled(next);
    if (auto* soon = _comingSoon.Get()) soon->SetActive(all && last);
    if (auto* window = _window.Get())
        window->SetSizeDelta({_defaultWindowSize.x, gauge ? WindowHeightWithGauge : WindowHeightWithoutGauge});
    // Past this point the price is known to be set, so it can be dereferenced.
    if (!decorate) return;
    if (auto* text = _needStarCount.Get()) text->SetText(engine::Format("{0}", *price));
    if (auto* badge = _decorateNotificationBadge.Get()) badge->SetActive(_ownStar >= *price);
}

// Takes self by value and looks the dialog up again after the wait, since it may be destroyed
// meanwhile. Without a next price the tap does nothing, and with too few stars it only plays the
// notice.
engine::Task<void> UIDecoDialog::OnTapDecorateButton(Self self, engine::CancellationToken ct) {
    auto* dialog = self.Get();
    if (!dialog || dialog->IsBusy()) co_return;
    const auto price = NextPrice();
    if (!price) co_return;
    const int stars = PlayerDataSaver::Instance().Data().StarNum;
    if (stars < *price) {
        if (auto* animator = dialog->_notEnoughAnimator.Get()) animator->SetTrigger("Show");
        co_return;
    }
    const float from = static_cast<float>(dialog->_ownStar);
    dialog->_countDown.Kill();
    // Counts only the text down: with 12 stars and a price of 3 it runs from 12 to 9, while
    // _ownStar stays 12. Adding 0.5 before the cast rounds to the nearest star, so 9.6 reads as
    // 10.
    dialog->_countDown = engine::Tweens::FromTo<float>(
                             [self](float value) {
                                 if (auto* d = self.Get())
                                     if (auto* text = d->_ownStarText.Get())
                                         text->SetText(engine::Format("{0}", static_cast<int>(value + 0.5f)));
                             },
                             from, static_cast<float>(stars - *price), 0.2)
                             .SetLink(dialog->GetGameObject());
    // Makes IsBusy true, so a second tap during the wait is turned away.
    if (auto* guard = dialog->_touchGuardPanel.Get()) guard->SetActive(true);
    // The guard comes down however the wait ends.
    struct GuardDown {
        // Its own reference, so the destructor does not have to go through a dialog that may be
        // gone.
        engine::Ref<engine::GameObject> Panel;
        ~GuardDown() {
            if (auto* panel = Panel.Get()) panel->SetActive(false);
        }
    } guard{dialog->_touchGuardPanel};
    // Longer than the 0.2 s count-down, so the final number is on screen before Result changes.
    auto hold = engine::Delay(0.3, ct);
    co_await hold;
    // Set while the guard is still up; it drops when the coroutine's locals are destroyed just
    // after.
    if (auto* d = self.Get()) d->Result = ResultType::Decorate;
}

// Finishes at once when the layer or the target is missing, so a caller awaiting it is not held
// up. No member is touched after the wait.
engine::Task<void> UIDecoDialog::StartDecorateTutorialAsync(engine::CancellationToken ct) {
    auto* layer = UIHighlightLayer::Instance();
    auto* target = _tutorialHighlightRect.Get();
    if (!layer || !target) co_return;
    auto highlighting = layer->StartHighlightAsync(target, true, 0.8f, {30, 30}, ct);
    co_await highlighting;
}

void UIDecoDialog::StopDecorateTutorial() {
    if (auto* layer = UIHighlightLayer::Instance()) layer->StopHighlight();
}

}  // namespace Game
