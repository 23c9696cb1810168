/*
 * Drives three dialogs: a skin offer, a screen for the skin won, and an out-of-moves offer. Bind
 * stores references to the scene parts and, for the two offers, hooks up the button taps, so it
 * has to run before Show. An offer's Show clears the last result and opens the dialog; a tap then
 * records the answer and closes it. The reward path waits for an ad in a static coroutine that
 * holds a reference to the screen and looks it up again after the wait, since the screen may be
 * destroyed meanwhile.
 */
#include "game/devtools/legacy/UIBonus.h"

#include "engine/async/FrameWaits.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/devtools/DevRewardAds.h"
#include "game/devtools/legacy/SkinContentSprite.h"
#include "game/foundation/core/ObjectUtils.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIRewardButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

namespace {

// Read at each ad request, so the request carries the level the player has at that tap.
int PlayerLevel() { return SaveData::PlayerDataSaver::Instance().Data().Level; }

// The handler keeps a reference and looks the screen up on every tap, so a tap that arrives after
// the screen is gone does nothing. A null button gives back an empty subscription, which lets a
// layout leave that button out.
template <class Screen>
engine::Disposable OnTap(UIMyButton* button, Screen* screen, void (Screen::*action)()) {
    if (!button) return {};
    engine::Ref<Screen> self(screen);
    return button->OnTapObservable().TakeUntilDestroy(screen).Subscribe([self, action](const engine::Unit&) {
        if (auto* s = self.Get()) (s->*action)();
    });
}

void ShowDialog(const engine::Ref<UISimpleDialog>& dialog) {
    if (auto* d = dialog.Get()) d->Show();
}
void HideDialog(const engine::Ref<UISimpleDialog>& dialog) {
    if (auto* d = dialog.Get()) d->Hide();
}
// A dialog that was never bound or no longer exists counts as closed.
bool Shown(const engine::Ref<UISimpleDialog>& dialog) {
    auto* d = dialog.Get();
    return d && d->IsShow();
}

}  // namespace

// ---- UIBonus ----

void UIBonus::Bind(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _noThanksButton = engine::Ref<UIMyButton>(parts.NoThanksButton);
    _rewardButton = engine::Ref<UIRewardButton>(parts.RewardButton);
    _rewardImage = engine::Ref<engine::Image>(parts.RewardImage);
    _noThanksSubscription = OnTap(parts.NoThanksButton, this, &UIBonus::OnNoThanksClick);
    // The taps come from the button inside the reward button, so a missing outer button is turned
    // into null here for OnTap to skip.
    _rewardSubscription =
        OnTap(parts.RewardButton ? parts.RewardButton->MyButton() : nullptr, this, &UIBonus::OnRewardClick);
}

engine::Task<void> UIBonus::Show(SkinKey rewardSkinKey, engine::CancellationToken ct) {
    return ShowAsync(Self(this), rewardSkinKey, ct);
}

// Static, with its arguments taken by value: the coroutine frame owns its copies, so nothing in it
// relies on the screen outliving a wait.
engine::Task<void> UIBonus::ShowAsync(Self self, SkinKey rewardSkinKey, engine::CancellationToken ct) {
    auto* bonus = self.Get();
    if (!bonus) co_return;
    bonus->_resultType = ResultType::None;
    // Both buttons go off before the dialog opens, so neither is seen before its turn: the reward
    // button at 0.2 s, the other 2.0 s after that.
    if (auto* reward = bonus->_rewardButton.Get()) reward->Hide();
    SetActive(bonus->_noThanksButton, false);
    if (auto* image = bonus->_rewardImage.Get()) image->SetSprite(SkinContentSprite(rewardSkinKey));
    ShowDialog(bonus->_dialog);
    auto first = engine::Delay(RewardButtonDelay, ct);
    co_await first;
    // The pointer from before the wait may be stale, so it is fetched again.
    bonus = self.Get();
    if (!bonus) co_return;
    if (auto* reward = bonus->_rewardButton.Get()) reward->Show();
    auto second = engine::Delay(NoThanksDelay, ct);
    co_await second;
    bonus = self.Get();
    if (!bonus) co_return;
    SetActive(bonus->_noThanksButton, true);
}

void UIBonus::Hide() { HideDialog(_dialog); }
bool UIBonus::IsShow() const { return Shown(_dialog); }

void UIBonus::OnNoThanksClick() {
    // Set before Hide, so code that waits for the dialog to close finds the answer in place.
    _resultType = ResultType::NoThanks;
    Hide();
}

// Forget lets the tap handler return at once while the coroutine goes on by itself.
void UIBonus::OnRewardClick() { RewardAsync(Self(this), GetCancellationTokenOnDestroy()).Forget(); }

engine::Task<void> UIBonus::RewardAsync(Self self, engine::CancellationToken ct) {
    // Off while the ad runs, so a second tap can't request another ad on top of it.
    if (auto* bonus = self.Get())
        if (auto* reward = bonus->_rewardButton.Get()) reward->SetInteractable(false);
    auto showing = DevRewardAds::Show(PlayerLevel(), "Bonus_Level");
    const bool rewarded = co_await showing;
    auto* bonus = self.Get();
    if (!bonus || ct.IsCancellationRequested()) co_return;
    if (rewarded) {
        bonus->_resultType = ResultType::Reward;
        bonus->Hide();
    } else if (auto* reward = bonus->_rewardButton.Get()) {
        // No reward: the dialog stays open and the result is left as it was, so the player can try
        // again or decline.
        reward->SetInteractable(true);
    }
}

// ---- UIBonusResult ----

void UIBonusResult::Bind(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _rewardImage = engine::Ref<engine::Image>(parts.RewardImage);
    _particle = engine::Ref<engine::GameObject>(parts.Particle);
}

// The particle goes on here and off only in Hide, so closing the dialog by another way would leave
// the effect running.
void UIBonusResult::Show(SkinKey rewardSkinKey) {
    SetActive(_particle, true);
    if (auto* image = _rewardImage.Get()) image->SetSprite(SkinContentSprite(rewardSkinKey));
    ShowDialog(_dialog);
}

void UIBonusResult::Hide() {
    SetActive(_particle, false);
    HideDialog(_dialog);
}

bool UIBonusResult::IsShow() const { return Shown(_dialog); }

// ---- UIOutOfMoves ----

void UIOutOfMoves::Bind(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _noThanksButton = engine::Ref<UIMyButton>(parts.NoThanksButton);
    _rewardButton = engine::Ref<UIRewardButton>(parts.RewardButton);
    _noThanksSubscription = OnTap(parts.NoThanksButton, this, &UIOutOfMoves::OnNoThanksClick);
    _rewardSubscription =
        OnTap(parts.RewardButton ? parts.RewardButton->MyButton() : nullptr, this, &UIOutOfMoves::OnRewardClick);
}

// Nothing is staged here, unlike UIBonus: the reward button shows at once and the decline button's
// visibility is left alone.
void UIOutOfMoves::Show() {
    // Without this, the answer from the previous round would be read as the answer to this one.
    _resultType = ResultType::None;
    if (auto* reward = _rewardButton.Get()) reward->Show();
    ShowDialog(_dialog);
}

void UIOutOfMoves::Hide() { HideDialog(_dialog); }
bool UIOutOfMoves::IsShow() const { return Shown(_dialog); }

void UIOutOfMoves::OnNoThanksClick() {
    _resultType = ResultType::NoThanks;
    Hide();
}

void UIOutOfMoves::OnRewardClick() { RewardAsync(Self(this), GetCancellationTokenOnDestroy()).Forget(); }

// Takes the same course as UIBonus::RewardAsync: button off, wait for the ad, look the screen up
// again, then either record and close or give the button back.
engine::Task<void> UIOutOfMoves::RewardAsync(Self self, engine::CancellationToken ct) {
    if (auto* screen = self.Get())
        if (auto* reward = screen->_rewardButton.Get()) reward->SetInteractable(false);
    auto showing = DevRewardAds::Show(PlayerLevel(), "OOM_Moves");
    const bool rewarded = co_await showing;
    auto* screen = self.Get();
    if (!screen || ct.IsCancellationRequested()) co_return;
    if (rewarded) {
        screen->_resultType = ResultType::Reward;
        screen->Hide();
    } else if (auto* reward = screen->_rewardButton.Get()) {
        reward->SetInteractable(true);
    }
}

}  // namespace Game
