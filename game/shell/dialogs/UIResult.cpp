/*
 * Fills the result screen and carries out its closing sequence. Show resets the state left by the
 * last result, writes the counts and opens the dialog. A Next tap records the result and enters
 * OnClose, where _isClosing lets one closing through per show. CloseAsync then raises the
 * displayed gem count to include the reward, pauses and hides. The replay and share buttons only
 * forward to handlers set by the owner.
 */
#include "game/shell/dialogs/UIResult.h"

#include "engine/async/FrameWaits.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/core/ObjectUtils.h"
#include "game/services/hub/RemoteSettings.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIOrientation.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/dialogs/UIPictureRatingButton.h"
#include "game/shell/effects/UIGemAnimation.h"

namespace Game {

namespace {
// A missing point yields a default vector, so the claim can still be started without its start or
// end rect.
engine::Vector3 PositionOf(const engine::Ref<engine::RectTransform>& rect) {
    auto* r = rect.Get();
    return r ? r->Position() : engine::Vector3();
}
}  // namespace

void UIResult::Bind(const Parts& p) {
    _dialog = engine::Ref<UISimpleDialog>(p.Dialog);
    _nextButton = engine::Ref<UIMyButton>(p.NextButton);
    _replayButton = engine::Ref<UIMyButton>(p.ReplayButton);
    _stopReplayButton = engine::Ref<UIMyButton>(p.StopReplayButton);
    _shareButton = engine::Ref<UIMyButton>(p.ShareButton);
    _ownGemText = engine::Ref<engine::Text>(p.OwnGemText);
    _rewardGemText = engine::Ref<engine::Text>(p.RewardGemText);
    _ownStarText = engine::Ref<engine::Text>(p.OwnStarText);
    _rewardStarText = engine::Ref<engine::Text>(p.RewardStarText);
    _ownGemObject = engine::Ref<engine::GameObject>(p.OwnGemObject);
    _rewardGemObject = engine::Ref<engine::GameObject>(p.RewardGemObject);
    _ownStarObject = engine::Ref<engine::GameObject>(p.OwnStarObject);
    _rewardStarObject = engine::Ref<engine::GameObject>(p.RewardStarObject);
    _gemStartPoint = engine::Ref<engine::RectTransform>(p.GemStartPoint);
    _gemEndPoint = engine::Ref<engine::RectTransform>(p.GemEndPoint);
    _touchGuardPanel = engine::Ref<engine::GameObject>(p.TouchGuardPanel);
    // Cleared first, so a repeated Bind does not set up the same orientation twice.
    _uiOrientations.clear();
    for (auto* orientation : p.Orientations) _uiOrientations.emplace_back(orientation);
    _pictureRatingButton = engine::Ref<UIPictureRatingButton>(p.PictureRatingButton);

    _subscriptions.Clear();
    engine::Ref<UIResult> self(this);
    if (p.NextButton)
        _subscriptions.Add(p.NextButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
            auto* result = self.Get();
            if (!result) return;
            // Once closing has begun the result is left alone, so a late tap cannot change what
            // the closing was started with.
            if (!result->_isClosing) result->_result = ResultType::Next;
            result->OnClose(true);
        }));
    // Takes a pointer to the member, not its value, so the handler is looked up at each tap and
    // may be assigned after Bind. The inner lambda copies self and action because the locals of
    // Bind are gone by then.
    auto wire = [&](UIMyButton* button, std::function<void()> UIResult::* action) {
        if (!button) return;
        _subscriptions.Add(button->OnTapObservable().Subscribe([self, action](const engine::Unit&) {
            if (auto* result = self.Get())
                if (auto handler = result->*action) handler();
        }));
    };
    wire(p.ReplayButton, &UIResult::OnReplay);
    wire(p.StopReplayButton, &UIResult::OnStopReplay);
    wire(p.ShareButton, &UIResult::OnShare);
}

engine::Task<void> UIResult::Show(int /*level*/, int ownGem, int rewardGem, int ownStar, int rewardStar,
                                  bool isPortrait, engine::CancellationToken /*ct*/, bool bCreative) {
    SetOrientation(isPortrait);
    _result = ResultType::None;
    SetActive(_touchGuardPanel, false);
    // This is the count before the reward, since CloseAsync adds rewardGem to it. Passing the new
    // total would count the reward twice.
    _ownGem = ownGem;
    _rewardGem = rewardGem;
    WriteOwnGem();
    SetText(_rewardGemText, engine::Format("+{0}", rewardGem));
    _ownStar = ownStar;
    _rewardStar = rewardStar;
    SetText(_ownStarText, engine::Format("{0}", ownStar));
    SetText(_rewardStarText, engine::Format("+{0}", rewardStar));
    if (auto* next = _nextButton.Get()) next->SetInteractable(true);
    // Reopens the guard in OnClose; without it a second show could not be closed through that
    // method.
    _isClosing = false;
    SetActive(_rewardGemObject, true);
    // The star texts are filled in above, but their objects stay hidden.
    SetActive(_ownStarObject, false);
    SetActive(_rewardStarObject, false);
    if (auto* rating = _pictureRatingButton.Get()) rating->Show();
    // Comes after the normal visibility is set, because it overrides it. With Next hidden, the
    // closing has to be started by a caller of OnClose or Hide.
    if (bCreative) {
        SetActive(_nextButton, false);
        SetActive(_ownGemObject, false);
        SetActive(_rewardGemObject, false);
        SetActive(_ownStarObject, false);
        SetActive(_rewardStarObject, false);
    }
    // Every show resets these buttons, so a caller that wants sharing or a running replay must set
    // them after Show.
    SetReplayButton(RemoteSettings::IsAbKey(AbKeys::replay), false);
    SetShareButton(false);
    if (auto* dialog = _dialog.Get()) dialog->Show();
    return engine::CompletedTask();
}

void UIResult::Hide() {
    if (auto* next = _nextButton.Get()) next->StopAnimation();
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

void UIResult::SetReplayButton(bool bCanReplay, bool bCanStopReplay) {
    SetActive(_replayButton, bCanReplay);
    SetActive(_stopReplayButton, bCanStopReplay);
}

void UIResult::SetShareButton(bool bCanShare) { SetActive(_shareButton, bCanShare); }

void UIResult::SetOrientation(bool isPortrait) {
    for (auto& ref : _uiOrientations)
        if (auto* orientation = ref.Get()) orientation->Setup(isPortrait);
}

void UIResult::OnClose(bool withAnimation) {
    if (_isClosing) return;
    // Set before either path, so a second call during the flight or the pause returns above and
    // starts no second claim.
    _isClosing = true;
    // This path skips the claim, so _ownGem stays at the count before the reward.
    if (!withAnimation) {
        Hide();
        return;
    }
    // The task is not awaited here; OnClose returns while the closing goes on. The token cancels
    // it when this object is destroyed.
    CloseAsync(engine::Ref<UIResult>(this), GetCancellationTokenOnDestroy()).Forget();
}

// Static and given a ref instead of using this, since the object may be destroyed while the
// coroutine is suspended.
engine::Task<void> UIResult::CloseAsync(engine::Ref<UIResult> self, engine::CancellationToken token) {
    try {
        auto* effect = UIGemAnimation::Instance();
        // The callback adds each share as it is reported, so the counter climbs in steps: a share
        // of 5 turns 100 into 105. With no effect instance nothing is started and flying is false.
        const bool flying =
            effect && effect->PlayClaimAnimation(self->_rewardGem, ClaimEffectNum, PositionOf(self->_gemStartPoint),
                                                 PositionOf(self->_gemEndPoint), [self](int share) {
                                                     auto* result = self.Get();
                                                     if (!result) return;
                                                     result->_ownGem += share;
                                                     result->WriteOwnGem();
                                                 });
        if (flying) {
            // Held through a ref so that the wait also ends if the effect object goes away in
            // mid-flight.
            engine::Ref<UIGemAnimation> claim(effect);
            auto landing = engine::WaitWhile([claim] { return claim && claim->IsPlaying(); }, token);
            co_await landing;
        } else if (self->_rewardGem > 0) {
            // The gems are the player's already; show them even without the flight.
            self->_ownGem += self->_rewardGem;
            // The whole reward is added in one step, so 100 owned and 20 earned read 120. A reward
            // of 0 leaves the counter untouched.
            self->WriteOwnGem();
        }
        // Runs with or without a flight, so the final count can be read before the screen goes.
        auto pause = engine::Delay(CloseDelay, engine::DelayType::DeltaTime, token);
        co_await pause;
    } catch (const engine::OperationCanceledException&) {
        // Cancelled while waiting: leaves without touching the screen.
        co_return;
    }
    // Looked up again because the object may have gone during the waits.
    if (auto* result = self.Get()) result->Hide();
}

void UIResult::WriteOwnGem() { SetText(_ownGemText, engine::Format("{0}", _ownGem)); }

bool UIResult::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

// With no rating control bound this reads None, the same as an unrated picture.
Game::PictureRating UIResult::PictureRating() const {
    auto* rating = _pictureRatingButton.Get();
    return rating ? rating->PictureRating() : Game::PictureRating::None;
}

}  // namespace Game
