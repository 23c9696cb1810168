/*
 * Runs one offer at a time. Show resets the state, shows the dialog and starts ShowAsync, which
 * reveals the two buttons in turn as long as its opening number is still current. A tap then
 * either declines at once or starts RequestRewardAsync, and each road ends in a result and Hide.
 * Both coroutines are static and hold only a Ref to the dialog, so they look it up again after
 * each wait. Setup has to come first, since it fills the references and wires the taps.
 */
#include "game/features/anniversary/UILimitedLevel.h"

#include <exception>
#include <string>

#include "engine/async/FrameWaits.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/services/ads/AdManager.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIRewardButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

void UILimitedLevel::Setup(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _noThanksButton = engine::Ref<UIMyButton>(parts.NoThanksButton);
    _rewardButton = engine::Ref<UIRewardButton>(parts.RewardButton);
    _stageImage = engine::Ref<engine::Image>(parts.StageImage);
    Self self(this);
    if (parts.NoThanksButton)
        _subscriptions.Add(parts.NoThanksButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
            if (auto* dialog = self.Get()) dialog->OnNoThanksClick();
        }));
    // The tap comes from the plain button inside the reward button, so a reward button without one
    // leaves this subscription out.
    if (auto* reward = parts.RewardButton ? parts.RewardButton->MyButton() : nullptr)
        _subscriptions.Add(reward->OnTapObservable().Subscribe([self](const engine::Unit&) {
            if (auto* dialog = self.Get()) dialog->OnRewardClick();
        }));
    // Closing by the back key declines, as the no-thanks button does.
    if (parts.Dialog)
        parts.Dialog->OnClose = [self] {
            auto* dialog = self.Get();
            if (!dialog) return;
            // Only an undecided close becomes NoThanks. OnNoThanksClick and RequestRewardAsync
            // store their result before they call Hide, so a Reward already stored is not
            // overwritten here.
            if (dialog->_resultType == ResultType::None) dialog->_resultType = ResultType::NoThanks;
            dialog->_levelSprite.reset();
            if (auto* stage = dialog->_stageImage.Get()) stage->SetSprite(nullptr);
        };
    if (auto* reward = _rewardButton.Get()) reward->Hide();
    if (auto* noThanks = _noThanksButton.Get()) noThanks->GetGameObject()->SetActive(false);
}

bool UILimitedLevel::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

// The number alone would not notice a dialog that was closed and not shown again, and IsShow alone
// would not notice one that was closed and reopened, so both are checked.
bool UILimitedLevel::StillOpening(int opening) const { return opening == _opening && IsShow(); }

engine::Task<void> UILimitedLevel::Show(std::shared_ptr<engine::Texture2D> levelTexture, engine::CancellationToken ct) {
    _resultType = ResultType::None;
    _requesting = false;
    // Both buttons may still be visible from an earlier opening, so they are hidden before the
    // dialog appears.
    if (auto* reward = _rewardButton.Get()) reward->Hide();
    if (auto* noThanks = _noThanksButton.Get()) noThanks->GetGameObject()->SetActive(false);
    // The whole picture, anchored at its lower-left corner.
    _levelSprite = levelTexture ? engine::Sprite::Create(levelTexture,
                                                         engine::Rect(0, 0, static_cast<float>(levelTexture->Width()),
                                                                      static_cast<float>(levelTexture->Height())),
                                                         {0, 0})
                                : nullptr;
    if (!levelTexture) engine::Log::Warning("UILimitedLevel: no level picture to show");
    // Without a picture the stage gets a null sprite, which also removes the last level's picture,
    // and the offer opens all the same.
    if (auto* stage = _stageImage.Get()) stage->SetSprite(_levelSprite);
    if (auto* dialog = _dialog.Get()) dialog->Show();
    // Each opening takes a new number. If the first opening (1) is still waiting when Show runs
    // again (2), it wakes, finds 1 is not 2 and ends without showing a button early.
    return ShowAsync(Self(this), ++_opening, ct);
}

engine::Task<void> UILimitedLevel::ShowAsync(Self self, int opening, engine::CancellationToken ct) {
    auto rewardWait = engine::Delay(RewardButtonDelaySeconds, ct);
    co_await rewardWait;
    auto* dialog = self.Get();
    if (!dialog || !dialog->StillOpening(opening)) co_return;
    if (auto* reward = dialog->_rewardButton.Get()) reward->Show();
    auto noThanksWait = engine::Delay(NoThanksButtonDelaySeconds, ct);
    co_await noThanksWait;
    dialog = self.Get();
    if (!dialog || !dialog->StillOpening(opening)) co_return;
    if (auto* noThanks = dialog->_noThanksButton.Get()) noThanks->GetGameObject()->SetActive(true);
}

void UILimitedLevel::OnNoThanksClick() {
    // While an ad is requested this button does nothing, so it cannot close the dialog before the
    // ad's outcome is known.
    if (_requesting) return;
    _resultType = ResultType::NoThanks;
    Hide();
}

void UILimitedLevel::OnRewardClick() {
    if (_requesting || !IsShow()) return;
    RequestRewardAsync(Self(this)).Forget();
}

engine::Task<void> UILimitedLevel::RequestRewardAsync(Self self) {
    auto* dialog = self.Get();
    if (!dialog) co_return;
    // Set before the ad starts, so a second tap on either button returns early until the request
    // is over.
    dialog->_requesting = true;
    if (auto* reward = dialog->_rewardButton.Get()) reward->SetInteractable(false);
    auto showing =
        AdManager::Instance().ShowRewardAsync(SaveData::PlayerDataSaver::Instance().Data().Level, RewardPlacement);
    bool rewarded = false;
    try {
        const bool watched = co_await showing;
        rewarded = watched;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Reward ad for the limited level failed: ") + e.what());
    }
    // The dialog may have been destroyed during the ad, so the pointer from before the wait must
    // not be used again.
    dialog = self.Get();
    if (!dialog) co_return;
    dialog->_requesting = false;
    if (rewarded) {
        dialog->_resultType = ResultType::Reward;
        dialog->Hide();
    } else if (auto* reward = dialog->_rewardButton.Get()) {
        // Tappable again once the next ad is there: until then the button shows it is loading,
        // rather than taking taps that could show nothing.
        reward->Show();
    }
}

void UILimitedLevel::Hide() {
    _levelSprite.reset();
    if (auto* stage = _stageImage.Get()) stage->SetSprite(nullptr);
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

}  // namespace Game
