/*
 * Offers one life for a rewarded ad. A tap starts RewardAsync, which locks the button, awaits the
 * ad, adds and saves the life, then either offers the next ad or closes the dialog once the lives
 * are full. The wallet's count event and Update keep the button in step with lives that refill by
 * time, and _rewarding keeps two runs from overlapping.
 */
#include "game/devtools/lives/UIGetMoreLives.h"

#include "engine/async/FrameWaits.h"
#include "game/devtools/DevRewardAds.h"
#include "game/devtools/lives/Lives.h"
#include "game/devtools/lives/LivesWallet.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIRewardButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

void UIGetMoreLives::Bind(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _livesWallet = engine::Ref<LivesWallet>(parts.Wallet);
    _rewardBtn = engine::Ref<UIRewardButton>(parts.RewardButton);
    Self self(this);
    if (auto* reward = parts.RewardButton; reward && reward->MyButton())
        _rewardSubscription =
            reward->MyButton()->OnTapObservable().TakeUntilDestroy(this).Subscribe([self](const engine::Unit&) {
                if (auto* dialog = self.Get()) dialog->OnReward();
            });
    if (parts.Wallet)
        _countSubscription =
            parts.Wallet->OnChangeLivesCountText().TakeUntilDestroy(this).Subscribe([self](const engine::Unit&) {
                // A life that refills while the dialog is open changes the count text, which
                // brings the button up to date here.
                if (auto* dialog = self.Get()) dialog->RefreshButton();
            });
}

void UIGetMoreLives::Show() {
    if (auto* dialog = _dialog.Get()) dialog->Show();
    if (auto* wallet = _livesWallet.Get()) wallet->Show();
    if (auto* reward = _rewardBtn.Get()) reward->Show();
    RefreshButton();
}

void UIGetMoreLives::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
    if (auto* wallet = _livesWallet.Get()) wallet->Hide();
}

bool UIGetMoreLives::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

void UIGetMoreLives::RefreshButton() {
    // IsFull is also true during an unlimited period, so the button is off then as well.
    if (auto* reward = _rewardBtn.Get()) reward->SetInteractable(!Lives::IsFull());
}

void UIGetMoreLives::Update() {
    auto* reward = _rewardBtn.Get();
    if (_rewarding || !reward || reward->IsLoading() || !IsShow()) return;
    // Switches the button off and never on; it stands back while an ad run is under way or the
    // button is loading.
    if (reward->Interactable() && Lives::IsFull()) reward->SetInteractable(false);
}

void UIGetMoreLives::OnReward() { RewardAsync(Self(this), GetCancellationTokenOnDestroy()).Forget(); }

engine::Task<void> UIGetMoreLives::RewardAsync(Self self, engine::CancellationToken ct) {
    if (auto* dialog = self.Get()) {
        // A second tap during a running ad ends here, before another ad is requested.
        if (dialog->_rewarding) co_return;
        dialog->_rewarding = true;
        if (auto* reward = dialog->_rewardBtn.Get()) reward->SetInteractable(false);
    }
    auto showing = DevRewardAds::Show(1, "Add_Life");
    const bool rewarded = co_await showing;
    // The dialog may have been destroyed while the ad played, so it is looked up again; if it is
    // gone, the run ends before a life is added.
    auto* dialog = self.Get();
    if (!dialog || ct.IsCancellationRequested()) co_return;
    dialog->_rewarding = false;
    auto* reward = dialog->_rewardBtn.Get();
    if (!rewarded) {
        // No reward was earned: the lives stay as they are and the player may try again.
        if (reward) reward->SetInteractable(true);
        co_return;
    }
    // Lives changes the player data without saving it, hence the save that follows.
    Lives::Increment();
    // The dialog's own doing, so it keeps it.
    SaveData::PlayerDataSaver::Instance().Save();
    if (auto* wallet = dialog->_livesWallet.Get()) {
        // Refreshed right away so the new count is on screen as the bounce starts.
        wallet->RefreshLives();
        wallet->PlayBoundsAnim();
    }
    if (reward) reward->SetInteractable(false);
    // Going from 2 to 3 lives offers another ad; going from 4 to 5 falls through to the delayed
    // close.
    if (!Lives::IsFull()) {
        if (reward) reward->Show();
        dialog->RefreshButton();
        co_return;
    }
    auto waiting = engine::Delay(CloseDelayWhenFull, ct);
    co_await waiting;
    // Looked up once more, because the dialog can also disappear during the delay.
    if (auto* again = self.Get(); again && !ct.IsCancellationRequested()) again->Hide();
}

}  // namespace Game
