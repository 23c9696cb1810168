/*
 * Runs the gift dialog from the closed box to the credited gems, with an optional second box paid
 * for by a reward ad. ShowCore is the one sequence that drives the looks, waits for taps and
 * credits gems; the reward button's handler runs beside it and reports back only through
 * _isRewarded, which ShowCore polls. Credit changes the record in memory and ShowCore saves it, so
 * a credit and what the caller settles land in one write. Setup must run before Show.
 */
#include "game/features/daily_challenge/UIDailyChallengeDialog.h"

#include <memory>

#include "engine/async/FrameWaits.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/core/TaskRaceHelper.h"
#include "game/foundation/feedback/AudioManager.h"
#include "game/foundation/feedback/AudioMap.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/PlayPorts.h"
#include "game/services/analytics/Analytics.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIRewardButton.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/effects/ChestItem.h"
#include "game/shell/headers/UITopHeaderV2.h"

namespace Game {

namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The open picture is off in both cases, so a box that is switched on starts closed, even if it
// was opened in an earlier show.
void SetImages(const UIDailyChallengeDialog::GiftBoxImages& images, bool on) {
    SetActive(images.CloseGiftBox, on);
    SetActive(images.OpenGiftBox, false);
    SetActive(images.Lid, on);
}

// A rect at x 10 with width 100 gives a centre x of 60. The depth comes from the transform's
// position, and a missing rect gives the origin.
engine::Vector3 CenterOf(engine::RectTransform* rect) {
    if (!rect) return {0, 0, 0};
    auto world = rect->WorldRect();
    return {world.x + world.width / 2, world.y + world.height / 2, rect->Position().z};
}

}  // namespace

void UIDailyChallengeDialog::Setup(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _gem = engine::Ref<ChestItem>(parts.Gem);
    _giftBoxAnchor = engine::Ref<engine::RectTransform>(parts.GiftBoxAnchor);
    _openButton = engine::Ref<UIMyButton>(parts.OpenButton);
    _rewardButton = engine::Ref<UIRewardButton>(parts.RewardButton);
    _loseItButton = engine::Ref<UIMyButton>(parts.LoseItButton);
    _normalGiftBox = parts.NormalGiftBox;
    _rewardGiftBox = parts.RewardGiftBox;
    _rewardMessage = engine::Ref<engine::Text>(parts.RewardMessage);
    _giftRoot = engine::Ref<engine::GameObject>(parts.GiftRoot);
    if (auto* reward = parts.RewardButton; reward && reward->MyButton()) {
        Self self(this);
        // The request is tied to the dialog's lifetime and not to one show's token. This is the
        // only button subscribed here; the open and lose-it buttons are subscribed for each wait.
        const auto token = GetCancellationTokenOnDestroy();
        reward->MyButton()
            ->OnTapObservable()
            .Subscribe([self, token](const engine::Unit&) { RequestRewardAsync(self, token).Forget(); })
            .AddTo(_subscriptions);
    }
    if (auto* dialog = _dialog.Get()) dialog->HideImmediately();
}

bool UIDailyChallengeDialog::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

bool UIDailyChallengeDialog::IsRewardOffered() const {
    auto* reward = _rewardButton.Get();
    return reward && reward->MyButton() && reward->MyButton()->GetGameObject()->ActiveSelf();
}

engine::Vector3 UIDailyChallengeDialog::GetGiftBoxPosition() const { return CenterOf(_giftBoxAnchor.Get()); }

engine::Vector3 UIDailyChallengeDialog::GetGemPosition() const {
    auto* gem = _gem.Get();
    // The cast is unchecked, so the gem has to sit on a RectTransform.
    return gem ? CenterOf(static_cast<engine::RectTransform*>(gem->GetTransform())) : engine::Vector3{0, 0, 0};
}

// Records the name and applies the matching look; a name without a branch here is only recorded.
void UIDailyChallengeDialog::SetTrigger(const std::string& name) {
    _lastTrigger = name;
    // The dialog's four looks: each box's open picture replaces its closed one and the lid goes;
    // the gift part fades away and returns for the next gift; the closing hides the dialog for real.
    if (name == "Open") {
        for (const auto* images : {&_normalGiftBox, &_rewardGiftBox}) {
            // Only the box whose closed picture is on is opened, which leaves the box that
            // ShowGiftBox switched off alone.
            if (images->CloseGiftBox && images->CloseGiftBox->ActiveSelf()) {
                SetActive(images->CloseGiftBox, false);
                SetActive(images->OpenGiftBox, true);
                SetActive(images->Lid, false);
            }
        }
    } else if (name == "HideGift") {
        SetActive(_giftRoot.Get(), false);
    } else if (name == "Show") {
        SetActive(_giftRoot.Get(), true);
    } else if (name == "HideScreen") {
        if (auto* dialog = _dialog.Get()) dialog->Hide();
    }
}

// Sets up one of two layouts: the normal box with the open button, or the reward box with the
// reward and lose-it buttons. The gift root is switched back on because HideGift turned it off
// after the previous gift.
void UIDailyChallengeDialog::ShowGiftBox(bool reward) {
    SetImages(_normalGiftBox, !reward);
    SetImages(_rewardGiftBox, reward);
    SetActive(_giftRoot.Get(), true);
    if (auto* open = _openButton.Get()) open->GetGameObject()->SetActive(!reward);
    if (auto* lose = _loseItButton.Get()) lose->GetGameObject()->SetActive(reward);
    if (auto* button = _rewardButton.Get()) {
        if (reward)
            button->Show();
        else
            button->Hide();
    }
}

// Adds the gems in memory and reports them to analytics under their source, but does not save:
// each caller must call Save afterwards. With 120 gems and an amount of 30, the record becomes 150
// and the header is given 120 and 30 to play the claim from.
void UIDailyChallengeDialog::Credit(int amount, bool fromAd) {
    auto& player = SaveData::PlayerDataSaver::Instance().Data();
    const int before = player.GemNum;
    player.GemNum += amount;
    if (fromAd)
        Analytics::AcquiredGemsFromAd(amount, RewardItemId);
    else
        Analytics::AcquiredGemsFromCalendarGiftBox(amount);
    if (auto* header = UITopHeaderV2::Instance()) {
        // The claim animation is only decoration. An exception from it is logged here, because if
        // it escaped it would end ShowCore after the credit and before the save.
        try {
            header->PlayGemClaim(before, amount, GetGemPosition());
        } catch (const std::exception& e) {
            engine::Log::Warning(std::string("Gem claim not shown: ") + e.what());
        }
    }
}

engine::Task<void> UIDailyChallengeDialog::Show(int normalGemAmount, int rewardGemAmount, engine::CancellationToken ct,
                                                std::function<void()> onNormalGranted) {
    return ShowCore(Self(this), normalGemAmount, rewardGemAmount, ct, std::move(onNormalGranted));
}

// The flag is shared with the handler, so it outlives whichever of the two ends first. With a null
// button nothing can set it, and the wait ends only through the token.
engine::Task<void> UIDailyChallengeDialog::WaitClickAsync(UIMyButton* button, engine::CancellationToken ct) {
    auto clicked = std::make_shared<bool>(false);
    engine::Disposable subscription;
    if (button) subscription = button->OnTapObservable().Subscribe([clicked](const engine::Unit&) { *clicked = true; });
    auto waiting = engine::WaitUntil([clicked] { return *clicked; }, ct);
    co_await waiting;
}

// Used for both boxes. It returns after OpenSeconds, so gems are credited once the box has been
// seen open; the sound is skipped when there is no AudioMap.
engine::Task<void> UIDailyChallengeDialog::OpenGiftAsync(Self self, engine::CancellationToken ct) {
    auto* dialog = self.Get();
    if (!dialog) co_return;
    dialog->SetTrigger("Open");
    if (auto* map = AudioMap::Instance()) AudioManager::Instance().PlayOneShot(map->Chest());
    auto opening = engine::Delay(OpenSeconds, ct);
    co_await opening;
}

engine::Task<void> UIDailyChallengeDialog::ShowCore(Self self, int normalGemAmount, int rewardGemAmount,
                                                    engine::CancellationToken ct,
                                                    std::function<void()> onNormalGranted) {
    auto* dialog = self.Get();
    if (!dialog) co_return;
    // However the show ends (its closing, or a cancellation on the way), the dialog is hidden
    // for real afterwards, so it never reads as shown over the next screen.
    struct Closing {
        Self Dialog;
        // Runs on every way out, including an exception, and looks the dialog up again because it
        // may have been destroyed during the show.
        ~Closing() {
            auto* d = Dialog.Get();
            if (d && d->IsShow())
                if (auto* simple = d->_dialog.Get()) simple->HideImmediately();
        }
    };
    const Closing closing{self};
    auto& players = SaveData::PlayerDataSaver::Instance();
    // Cleared for each show; a reward left over from an earlier one would otherwise end the wait
    // on the second box at once and credit it again.
    dialog->_isRewarded = false;
    if (auto* gem = dialog->_gem.Get()) gem->SetAmount(normalGemAmount);
    dialog->ShowGiftBox(false);
    if (auto* message = dialog->_rewardMessage.Get()) message->SetText("");
    if (auto* simple = dialog->_dialog.Get()) simple->Show();
    // Only the name is recorded: ShowGiftBox has already switched the gift root on, which is all
    // that the Show trigger would do.
    dialog->_lastTrigger = "Show";

    auto clicking = WaitClickAsync(dialog->_openButton.Get(), ct);
    co_await clicking;
    dialog = self.Get();
    if (!dialog) co_return;
    // Opened once: the button goes with the click.
    if (auto* open = dialog->_openButton.Get()) open->GetGameObject()->SetActive(false);
    auto opening = OpenGiftAsync(self, ct);
    co_await opening;
    dialog = self.Get();
    // The last point at which a cancelled show pays nothing; past it, the credit, the callback and
    // the save run without a co_await between them.
    if (!dialog || ct.IsCancellationRequested()) co_return;
    // Credited and saved with what the caller settles, in one write of the record.
    dialog->Credit(normalGemAmount, false);
    // Called after the credit and before the save, so the callback should only change the record
    // and leave the writing to the next line.
    if (onNormalGranted) onNormalGranted();
    players.Save();
    dialog->SetTrigger("HideGift");
    auto hiding = engine::Delay(HideGiftSeconds, ct);
    co_await hiding;
    dialog = self.Get();
    if (!dialog || ct.IsCancellationRequested()) co_return;

    // Without this test key the second box is skipped and the dialog goes straight to closing; the
    // normal gift is already saved by now.
    if (PlayPorts::Current().IsAbKey(AbKeys::dc_rv, AbKeys::none, AbKeys::none)) {
        if (auto* gem = dialog->_gem.Get()) gem->SetAmount(rewardGemAmount);
        // Puts the reward box in its closed look before the Show trigger records the new state.
        dialog->ShowGiftBox(true);
        if (auto* message = dialog->_rewardMessage.Get())
            message->SetText(engine::Format(LocalizationManager::Instance().Get("REWARD_GEM"), rewardGemAmount));
        dialog->SetTrigger("Show");
        // Waits for whichever comes first: a tap on lose-it, or the flag set by
        // RequestRewardAsync. The second wait also ends when the dialog is gone, since the first
        // would then have a null button and could not finish by itself.
        auto race = TaskRaceHelper::WhenAnyWithCancellation(TaskFunc<void>([self](engine::CancellationToken token) {
                                                                auto* d = self.Get();
                                                                return WaitClickAsync(
                                                                    d ? d->_loseItButton.Get() : nullptr, token);
                                                            }),
                                                            TaskFunc<void>([self](engine::CancellationToken token) {
                                                                return engine::WaitUntil(
                                                                    [self] {
                                                                        auto* d = self.Get();
                                                                        return !d || d->_isRewarded;
                                                                    },
                                                                    token);
                                                            }),
                                                            ct);
        co_await race;
        dialog = self.Get();
        if (!dialog || ct.IsCancellationRequested()) co_return;
        // Decided by the flag and not by which wait won, so a reward that arrives together with a
        // lose-it tap still counts.
        if (dialog->_isRewarded) {
            auto adOpening = OpenGiftAsync(self, ct);
            co_await adOpening;
            dialog = self.Get();
            if (!dialog || ct.IsCancellationRequested()) co_return;
            // A credit and save of its own: a cancellation before this line loses the ad gift but
            // not the normal one.
            dialog->Credit(rewardGemAmount, true);
            players.Save();
            dialog->SetTrigger("HideGift");
            auto adHiding = engine::Delay(HideGiftSeconds, ct);
            co_await adHiding;
            dialog = self.Get();
            if (!dialog || ct.IsCancellationRequested()) co_return;
        }
    }
    // Reached after the reward box was opened or declined, and when it was not offered. The guard
    // above then hides the dialog at once if it still reads as shown.
    dialog->SetTrigger("HideScreen");
}

// Runs from a tap on the reward button, beside ShowCore. Taps are ignored while a request is under
// way or once the reward is earned, so one offer cannot start two ads.
engine::Task<void> UIDailyChallengeDialog::RequestRewardAsync(Self self, engine::CancellationToken ct) {
    auto* dialog = self.Get();
    if (!dialog || dialog->_requesting || dialog->_isRewarded) co_return;
    dialog->_requesting = true;
    if (auto* button = dialog->_rewardButton.Get()) button->SetInteractable(false);
    auto showing =
        PlayPorts::Current().ShowRewardAsync(SaveData::PlayerDataSaver::Instance().Data().Level, RewardPlacement);
    bool watched = false;
    // A failed ad is logged and treated like one not watched, so the exception does not leave
    // _requesting set and block later taps.
    try {
        const bool result = co_await showing;
        watched = result;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Reward ad failed: ") + e.what());
    }
    dialog = self.Get();
    if (!dialog || ct.IsCancellationRequested()) co_return;
    dialog->_requesting = false;
    if (watched) {
        // Only raises the flag; ShowCore sees it in its wait, opens the box and credits the gems,
        // which keeps the paying in one place.
        dialog->_isRewarded = true;
    } else if (auto* button = dialog->_rewardButton.Get()) {
        // After an unwatched or failed ad the button takes taps again, so the player can retry or
        // choose lose-it.
        button->SetInteractable(true);
    }
}

}  // namespace Game
