/*
 * Runs a bonus dialog from its delayed appearance to the gem flight and its closing. Show blocks
 * touches and hands over to ShowCore, which lifts the guard panel and plays the show trigger after
 * the wait. A tap then goes through OnGetButton to GetCore, which starts the shared gem effect,
 * waits for it to finish and calls Hide. Both coroutines are static and hold a Ref, so they look
 * the dialog up again before touching it after a wait.
 */
#include "game/shell/effects/UIFirstSkinBonus.h"

#include "engine/async/FrameWaits.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/catalogue/Global.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIPanelAnimator.h"
#include "game/shell/effects/UIGemAnimation.h"

namespace Game {

void UIFirstSkinBonus::Setup(const Parts& parts) {
    _canvasGroup = engine::Ref<engine::CanvasGroup>(parts.CanvasGroup);
    _animator = engine::Ref<UIPanelAnimator>(parts.Animator);
    _gemStartPoint = engine::Ref<engine::RectTransform>(parts.GemStartPoint);
    _delayTouchGuardPanel = engine::Ref<engine::GameObject>(parts.DelayTouchGuardPanel);
    _gemIcon = engine::Ref<engine::GameObject>(parts.GemIcon);
    if (parts.GetButton) {
        engine::Ref<UIFirstSkinBonus> self(this);
        _getSubscription = parts.GetButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
            if (auto* bonus = self.Get()) bonus->OnGetButton();
        });
    }
    // Comes last because it acts on the canvas group and animator stored above.
    HideImmediately();
}

void UIFirstSkinBonus::SetBlocking(bool blocking) {
    if (auto* group = _canvasGroup.Get()) group->SetBlocksRaycasts(blocking);
}

bool UIFirstSkinBonus::IsBlockingTouches() const {
    auto* group = _canvasGroup.Get();
    return group && group->BlocksRaycasts();
}

void UIFirstSkinBonus::Trigger(const char* name) {
    if (auto* animator = _animator.Get()) animator->SetTrigger(name);
}

engine::Task<void> UIFirstSkinBonus::Show(engine::Vector3 gemAnimEndPos, int waitMilliseconds,
                                          engine::CancellationToken ct) {
    _gemAnimEndPos = gemAnimEndPos;
    // Show is not a coroutine itself, so blocking and the guard take effect during the call,
    // before any waiting.
    SetBlocking(true);
    if (auto* guard = _delayTouchGuardPanel.Get()) guard->SetActive(true);
    return ShowCore(engine::Ref<UIFirstSkinBonus>(this), waitMilliseconds, ct);
}

engine::Task<void> UIFirstSkinBonus::ShowCore(engine::Ref<UIFirstSkinBonus> self, int waitMilliseconds,
                                              engine::CancellationToken ct) {
    // Dividing by 1000.0 keeps fractions of a second: 1500 gives 1.5, where integer division would
    // give 1.
    auto waiting = engine::Delay(waitMilliseconds / 1000.0, ct);
    co_await waiting;
    auto* bonus = self.Get();
    if (!bonus) co_return;
    if (auto* guard = bonus->_delayTouchGuardPanel.Get()) guard->SetActive(false);
    // The tap latch is released only here, so it stays set through the claim and the closing until
    // the dialog next appears.
    bonus->_isGetting = false;
    bonus->_bShow = true;
    if (auto* icon = bonus->_gemIcon.Get()) icon->SetActive(true);
    bonus->Trigger("Show");
}

void UIFirstSkinBonus::OnGetButton() {
    // A second tap would start another GetCore, with its own request to the gem effect and its own
    // Hide.
    if (_isGetting) return;
    _isGetting = true;
    GetCore(engine::Ref<UIFirstSkinBonus>(this), GetCancellationTokenOnDestroy()).Forget();
}

engine::Task<void> UIFirstSkinBonus::GetCore(engine::Ref<UIFirstSkinBonus> self, engine::CancellationToken ct) {
    auto* bonus = self.Get();
    if (!bonus) co_return;
    if (auto* icon = bonus->_gemIcon.Get()) icon->SetActive(false);
    engine::Vector3 start{0, 0, 0};
    if (auto* point = bonus->_gemStartPoint.Get()) start = point->Position();
    auto* effect = UIGemAnimation::Instance();
    // OnGemSuck is looked up at each landing, so a handler assigned after the tap is still the one
    // called.
    std::function<void(int)> report = [self](int share) {
        if (auto* b = self.Get())
            if (auto suck = b->OnGemSuck) suck(share);
    };
    // A claim that cannot start must not leave the dialog up for ever: it still closes.
    if (!effect || !effect->PlayClaimAnimation(Global::FirstSkinBonusGemCount, MaxGemSprites, start,
                                               bonus->_gemAnimEndPos, report))
        engine::Log::Warning("First skin bonus: the gem effect did not start");
    // The effect is looked up on every check, so the wait also ends if it has gone. If the claim
    // was refused because another was flying, this waits for that one.
    auto flying = engine::WaitWhile(
        [] {
            auto* e = UIGemAnimation::Instance();
            return e && e->IsPlaying();
        },
        ct);
    co_await flying;
    auto resting = engine::Delay(0.5, ct);
    co_await resting;
    if (auto* b = self.Get()) b->Hide();
}

void UIFirstSkinBonus::Hide() {
    SetBlocking(false);
    _bShow = false;
    Trigger("Hide");
    // Hide can be called while ShowCore is still waiting, when the guard panel is still up.
    if (auto* guard = _delayTouchGuardPanel.Get()) guard->SetActive(false);
}

void UIFirstSkinBonus::HideImmediately() {
    SetBlocking(false);
    _bShow = false;
    Trigger("HideImmediately");
}

}  // namespace Game
