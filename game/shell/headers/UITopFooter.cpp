/*
 * Runs the footer's tab bar: it forwards toggle taps to callback slots, plays the show and hide
 * triggers, and moves a pointing hand. Showing the footer does not let taps in; touch stays off
 * until EnableTouch or WaitForTabClickAsync, and the latter turns it off again when the wait ends.
 * The skin tutorial pairs the footer's own guard panel with the shared highlight layer. Setup must
 * come first, since it stores the refs and wires the taps.
 */
#include "game/shell/headers/UITopFooter.h"

#include "engine/async/FrameWaits.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/core/ObjectUtils.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIMyToggle.h"
#include "game/shell/controls/UIPanelAnimator.h"
#include "game/shell/effects/UIHighlightLayer.h"

namespace Game {

namespace {
// Lets the compiler work out the type, so the long list in Setup need not repeat it.
template <class T>
engine::Ref<T> RefOf(T* p) {
    return engine::Ref<T>(p);
}
}  // namespace

void UITopFooter::Setup(const Parts& p) {
    _canvasGroup = RefOf(p.CanvasGroup);
    _topToggle = RefOf(p.TopToggle);
    _dailyChallengeToggle = RefOf(p.DailyChallengeToggle);
    _myPuzzleToggle = RefOf(p.MyPuzzleToggle);
    _skinToggle = RefOf(p.SkinToggle);
    _customPuzzleToggle = RefOf(p.CustomPuzzleToggle);
    _dailyChallengeLockButton = RefOf(p.DailyChallengeLockButton);
    _dailyChallengeLock = RefOf(p.DailyChallengeLock);
    _dailyChallengeCanvasGroup = RefOf(p.DailyChallengeCanvasGroup);
    _skinNotification = RefOf(p.SkinNotification);
    _dailyChallengeNotification = RefOf(p.DailyChallengeNotification);
    _hand = RefOf(p.Hand);
    _myPuzzleToggleRect = RefOf(p.MyPuzzleToggleRect);
    _topToggleRect = RefOf(p.TopToggleRect);
    _skinTutorialHighlightRect = RefOf(p.SkinTutorialHighlightRect);
    _skinTutorialGuardPanel = RefOf(p.SkinTutorialGuardPanel);
    _footerAnimator = RefOf(p.FooterAnimator);
    _blackCover = RefOf(p.BlackCover);

    // Old subscriptions go first, or a second Setup would run the callbacks twice per tap.
    _subscriptions.Clear();
    Subscribe(p.TopToggle, &UITopFooter::OnTopClick);
    Subscribe(p.DailyChallengeToggle, &UITopFooter::OnDailyChallengeClick);
    Subscribe(p.MyPuzzleToggle, &UITopFooter::OnMyPuzzleClick);
    Subscribe(p.SkinToggle, &UITopFooter::OnSkinClick);
    Subscribe(p.CustomPuzzleToggle, &UITopFooter::OnCustomPuzzleClick);
    // Wired by hand because Subscribe accepts toggles, and this is a button.
    if (auto* lock = p.DailyChallengeLockButton) {
        engine::Ref<UITopFooter> self(this);
        _subscriptions.Add(lock->OnTapObservable().Subscribe([self](const engine::Unit&) {
            if (auto* footer = self.Get())
                if (auto action = footer->OnDailyChallengeLockClick) action();
        }));
    }
    // Comes last because it acts on the animator, hand and canvas group stored above.
    HideImmediate();
}

// Keeps a pointer to the member slot and reads it at tap time, so callbacks may be set after
// Setup. An empty slot, or a footer already destroyed, makes the tap do nothing.
void UITopFooter::Subscribe(UIMyToggle* toggle, std::function<void()> UITopFooter::* action) {
    if (!toggle) return;
    engine::Ref<UITopFooter> self(this);
    _subscriptions.Add(toggle->OnTapObservable().Subscribe([self, action](const engine::Unit&) {
        if (auto* footer = self.Get())
            if (auto handler = footer->*action) handler();
    }));
}

void UITopFooter::Trigger(const char* name) {
    if (auto* animator = _footerAnimator.Get()) animator->SetTrigger(name);
}

void UITopFooter::SetHand(bool visible) {
    if (auto* hand = _hand.Get()) hand->GetGameObject()->SetActive(visible);
}

void UITopFooter::Show() {
    _isReady = true;
    _isShow = true;
    // Taps stay off even though the footer is now showing, so a tab cannot be pressed before
    // someone waits for it.
    DisableTouch();
    SetHand(false);
    Trigger("Show");
    // Showing resets the choice between these two tabs: skin is on, custom puzzle off.
    if (auto* skin = _skinToggle.Get()) skin->GetGameObject()->SetActive(true);
    if (auto* custom = _customPuzzleToggle.Get()) custom->GetGameObject()->SetActive(false);
    if (auto* animator = _footerAnimator.Get()) animator->ApplyTriggerNow();
}

void UITopFooter::HideImmediate() {
    _isShow = false;
    DisableTouch();
    Trigger("HideImmediate");
    SetHand(false);
}

void UITopFooter::Hide() {
    _isShow = false;
    DisableTouch();
    Trigger("Hide");
    SetHand(false);
}

void UITopFooter::EnableTouch() {
    if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(true);
}

void UITopFooter::DisableTouch() {
    if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(false);
}

bool UITopFooter::IsTouchEnable() const {
    auto* group = _canvasGroup.Get();
    return group && group->BlocksRaycasts();
}

// Touch is enabled here, before the coroutine is created, so the footer takes taps as soon as this
// returns.
engine::Task<void> UITopFooter::WaitForTabClickAsync(std::function<bool()> clicked, engine::CancellationToken ct) {
    EnableTouch();
    return WaitForTabClick(engine::Ref<UITopFooter>(this), std::move(clicked), ct);
}

// Static and holding a ref, so the wait can outlive the footer. The predicate is taken by value,
// which keeps it alive in the coroutine while it is polled.
engine::Task<void> UITopFooter::WaitForTabClick(engine::Ref<UITopFooter> self, std::function<bool()> clicked,
                                                engine::CancellationToken ct) {
    bool cancelled = false;
    try {
        co_await engine::WaitUntil(clicked, ct);
    } catch (const engine::OperationCanceledException&) {
        // Noted and thrown again below, so that a cancelled wait also passes through DisableTouch
        // and does not leave the tabs open to taps.
        cancelled = true;
    }
    if (auto* footer = self.Get()) footer->DisableTouch();
    if (cancelled) throw engine::OperationCanceledException();
}

// Switching a tab from code also ends any pointing at it, so the hand does not linger over a tab
// already chosen.
void UITopFooter::TurnOn(UIMyToggle* toggle) {
    if (!toggle) return;
    PointingEnd(toggle);
    toggle->TurnOn();
}

void UITopFooter::TurnOnTopToggle() { TurnOn(_topToggle.Get()); }
void UITopFooter::TurnOnDailyChallengeToggle() { TurnOn(_dailyChallengeToggle.Get()); }
void UITopFooter::TurnOnMyPuzzleToggle() { TurnOn(_myPuzzleToggle.Get()); }
void UITopFooter::TurnOnSkinToggle() { TurnOn(_skinToggle.Get()); }
void UITopFooter::TurnOnCustomPuzzleToggle() { TurnOn(_customPuzzleToggle.Get()); }

// Hides the hand only when the tab it points at is the one passed in; other tabs leave it showing.
// The null check matters because an empty target would otherwise equal a null toggle.
void UITopFooter::PointingEnd(UIMyToggle* tappedToggle) {
    if (tappedToggle && _pointingTargetToggle.Get() == tappedToggle) SetHand(false);
}

void UITopFooter::PointingMyPuzzle() {
    SetHand(true);
    auto* hand = _hand.Get();
    auto* target = _myPuzzleToggleRect.Get();
    if (hand && target) {
        engine::Vector3 position = hand->Position();
        // Only x follows the tab; the hand keeps its own height and depth.
        position.x = target->Position().x;
        hand->SetPosition(position);
    }
    // Remembered so that PointingEnd can tell which tab puts the hand away.
    _pointingTargetToggle = _myPuzzleToggle;
}

void UITopFooter::SetSkinNotification(bool bEnabled) { SetActive(_skinNotification, bEnabled); }
void UITopFooter::SetDailyChallengeNotification(bool bEnabled) { SetActive(_dailyChallengeNotification, bEnabled); }

// Swaps which control answers: when locked, the toggle is dimmed and inert and the lock button is
// active and takes the tap; when unlocked, the reverse holds.
void UITopFooter::SetDailyChallengeLock(bool isLocked) {
    if (auto* group = _dailyChallengeCanvasGroup.Get()) group->SetAlpha(isLocked ? LockedAlpha : 1.0f);
    SetActive(_dailyChallengeLock, isLocked);
    if (auto* toggle = _dailyChallengeToggle.Get())
        if (auto* engineToggle = toggle->Toggle()) engineToggle->SetInteractable(!isLocked);
    if (auto* lock = _dailyChallengeLockButton.Get()) {
        lock->SetInteractable(isLocked);
        lock->GetGameObject()->SetActive(isLocked);
    }
}

engine::Task<void> UITopFooter::StartSkinTutorialAsync(engine::CancellationToken ct) {
    // Raised before the highlight starts and left up when this task ends; StopSkinTutorial lowers
    // it.
    SetActive(_skinTutorialGuardPanel, true);
    auto* layer = UIHighlightLayer::Instance();
    // Without a highlight layer in the scene the task finishes at once, with no hand and no
    // darkening.
    if (!layer) co_return;
    // Waits 0.8 seconds, then shows the hand and a hole 30 units larger than the target on each
    // side. A cancelled delay reaches the caller as an exception.
    co_await layer->StartHighlightAsync(_skinTutorialHighlightRect.Get(), true, 0.8f, {30, 30}, ct);
}

void UITopFooter::StopSkinTutorial() {
    SetActive(_skinTutorialGuardPanel, false);
    if (auto* layer = UIHighlightLayer::Instance()) layer->StopHighlight();
}

void UITopFooter::ShowBlackCover() { SetActive(_blackCover, true); }
void UITopFooter::HideBlackCover() { SetActive(_blackCover, false); }

// Gives a default vector when the rect is missing, which a caller cannot tell from a real position
// of the same value.
engine::Vector3 UITopFooter::TopToggleRectPos() const {
    auto* rect = _topToggleRect.Get();
    return rect ? rect->Position() : engine::Vector3();
}

}  // namespace Game
