/*
 * Shows a reached block with its gem reward and pays that reward from one of two coroutines,
 * started by the close tap or the reward tap. Show sets the amount and clears the paid flag; both
 * coroutines share that state, and the first to pay sets the flag so the other pays nothing. Each
 * holds the dialog through a Ref and fetches it again after its wait, because the object may be
 * destroyed meanwhile. Bind must run before Show, or there are no parts to fill and no taps to
 * hear.
 */
#include "game/devtools/legacy/UIAchieved.h"

#include <algorithm>

#include "engine/async/FrameWaits.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/devtools/DevRewardAds.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/core/GameUtils.h"
#include "game/foundation/core/NumberUtils.h"
#include "game/foundation/core/ObjectUtils.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIRewardButton.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/effects/UIHeaderGemAnimation.h"

namespace Game {

namespace {

// The block texts; a number outside what they cover shows as nothing.
std::string BlockText(std::int64_t number) {
    try {
        return NumberUtils::To2048String(number);
    } catch (const engine::ArgumentOutOfRangeException&) {
        return "";
    }
}

// Adds half the size to the rect's corner: x 100 with width 40 gives 120. Without a RectTransform
// the result is the zero vector.
engine::Vector2 CentreOf(engine::Component* component) {
    auto* rect = dynamic_cast<engine::RectTransform*>(component->GetTransform());
    if (!rect) return {};
    const auto r = rect->WorldRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace

void UIAchieved::Bind(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _blockText = engine::Ref<engine::Text>(parts.BlockText);
    _nextBlockText = engine::Ref<engine::Text>(parts.NextBlockText);
    _gemText = engine::Ref<engine::Text>(parts.GemText);
    _rewardButton = engine::Ref<UIRewardButton>(parts.RewardButton);
    _closeButton = engine::Ref<UIMyButton>(parts.CloseButton);
    _gemAnimation = engine::Ref<UIHeaderGemAnimation>(parts.GemAnimation);
    Self self(this);
    if (parts.CloseButton)
        _closeSubscription =
            parts.CloseButton->OnTapObservable().TakeUntilDestroy(this).Subscribe([self](const engine::Unit&) {
                if (auto* dialog = self.Get()) dialog->OnClose();
            });
    if (parts.RewardButton && parts.RewardButton->MyButton())
        _rewardSubscription = parts.RewardButton->MyButton()->OnTapObservable().TakeUntilDestroy(this).Subscribe(
            [self](const engine::Unit&) {
                if (auto* dialog = self.Get()) dialog->OnReward();
            });
}

void UIAchieved::Show(std::int64_t achievedNumber, BlockColor, int) {
    if (auto* dialog = _dialog.Get()) dialog->Show();
    SetText(_blockText, BlockText(achievedNumber));
    // Stays 0 when CalcNext throws for a number out of its range, which leaves the next block's
    // text blank.
    std::int64_t next = 0;
    try {
        next = NumberUtils::CalcNext(achievedNumber);
    } catch (const engine::ArgumentOutOfRangeException&) {
    }
    SetText(_nextBlockText, next > 0 ? BlockText(next) : "");
    if (auto* reward = _rewardButton.Get()) reward->Show();
    _isRewarded = false;
    // A number of zero or less earns no gems, so closing then skips the payment and hides at once.
    _gem = achievedNumber > 0 ? GameUtils::CalcAchievedGem(achievedNumber) : 0;
    SetText(_gemText, engine::Format("{0}", _gem));
    if (auto* close = _closeButton.Get()) close->SetInteractable(true);
}

void UIAchieved::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

bool UIAchieved::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

void UIAchieved::OnClose() { CloseAsync(Self(this), GetCancellationTokenOnDestroy()).Forget(); }
void UIAchieved::OnReward() { RewardAsync(Self(this), GetCancellationTokenOnDestroy()).Forget(); }

// Does not check or set the paid flag; both callers do so before calling, which keeps the reward
// to one payment per Show.
void UIAchieved::Pay(int gem) {
    auto& saver = SaveData::PlayerDataSaver::Instance();
    saver.Data().GemNum += gem;
    // Kept at once: a reward the player saw land must not vanish with the process.
    saver.Save();
}

engine::Task<void> UIAchieved::CloseAsync(Self self, engine::CancellationToken ct) {
    auto* dialog = self.Get();
    if (!dialog) co_return;
    // Both buttons are locked before the wait, so that no further tap starts a second coroutine
    // while the gems fly.
    if (auto* close = dialog->_closeButton.Get()) close->SetInteractable(false);
    if (auto* reward = dialog->_rewardButton.Get()) reward->SetInteractable(false);
    if (!dialog->_isRewarded && dialog->_gem > 0) {
        auto* effect = dialog->_gemAnimation.Get();
        auto* close = dialog->_closeButton.Get();
        const engine::Vector2 from = close ? CentreOf(close) : engine::Vector2{};
        // Another claim still flying: the close stops here, and the dialog stays to be closed again.
        if (effect && !effect->PlayClaimAnimation(dialog->_gem, dialog->_gem, from)) {
            if (close) close->SetInteractable(true);
            co_return;
        }
        // Set before the wait: an ad that ends while the gems are flying finds the reward already
        // paid and adds nothing.
        dialog->_isRewarded = true;
        dialog->Pay(dialog->_gem);
        // Watched through its own Ref, so the wait also ends if the effect is destroyed. With no
        // effect at all the payment still happens and there is nothing to wait for.
        engine::Ref<UIHeaderGemAnimation> flying(effect);
        auto waiting = engine::WaitWhile(
            [flying] {
                auto* e = flying.Get();
                return e && e->IsPlaying();
            },
            ct);
        co_await waiting;
        // The gems were saved before the wait, so leaving here loses only the hiding.
        dialog = self.Get();
        if (!dialog || ct.IsCancellationRequested()) co_return;
    }
    dialog->Hide();
}

engine::Task<void> UIAchieved::RewardAsync(Self self, engine::CancellationToken ct) {
    if (auto* dialog = self.Get())
        if (auto* reward = dialog->_rewardButton.Get()) reward->SetInteractable(false);
    auto showing = DevRewardAds::Show(SaveData::PlayerDataSaver::Instance().Data().Level, "Achieved_Gem");
    const bool rewarded = co_await showing;
    auto* dialog = self.Get();
    if (!dialog || ct.IsCancellationRequested()) co_return;
    auto* reward = dialog->_rewardButton.Get();
    // An ad without a reward turns the button back on for another try; if closing has paid
    // meanwhile, it stays off.
    if (!rewarded || dialog->_isRewarded) {
        if (reward && !dialog->_isRewarded) reward->SetInteractable(true);
        co_return;
    }
    // With a rate of 3, a reward of 20 pays 60. The dialog stays open afterwards, and closing it
    // then only hides it.
    const int gem = dialog->_gem * Global::AchievedRewardGemRate;
    dialog->_isRewarded = true;
    dialog->Pay(gem);
    if (reward) reward->SetInteractable(false);
    // The payment is already made, so a refused animation changes nothing and its result is
    // dropped. For 60 gems the second argument is held at 30.
    if (auto* effect = dialog->_gemAnimation.Get())
        (void)effect->PlayClaimAnimation(gem, std::min(gem, 30), reward ? CentreOf(reward) : engine::Vector2{});
}

}  // namespace Game
