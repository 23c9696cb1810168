/*
 * Runs the room screen, where stars buy the current room's next prop, and the chest that a
 * completed room gives. A tap starts a coroutine that raises the touch guard, hides the buttons,
 * asks MetaGameController for the change and then shows the buttons that fit the new state. The
 * guard doubles as the busy flag, so a second tap finds the first flow running and returns. The
 * coroutines take a Ref instead of using this, because the object can be gone when a wait ends.
 * Prices come from Global, while stars and room progress are read from the save data.
 */
#include "game/features/room_deco/UIHomeMeta.h"

#include <cctype>
#include <functional>
#include <string>

#include "engine/async/FrameWaits.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tweens.h"
#include "game/features/room_deco/MetaGameController.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/feedback/AudioManager.h"
#include "game/foundation/feedback/AudioMap.h"
#include "game/foundation/save_data/MetaGameDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/shell/ShellHooks.h"

namespace Game {

using SaveData::MetaGameDataSaver;
using SaveData::PlayerDataSaver;

namespace {

// Takes a pointer to the AudioMap getter rather than a clip, so the getter is called after the map
// is known to exist. Without a map no sound plays and the calling flow goes on.
void PlaySound(const std::shared_ptr<engine::AudioClip>& (AudioMap::*clip)() const) {
    if (auto* map = AudioMap::Instance()) AudioManager::Instance().PlayOneShot((map->*clip)());
}

// The next prop's price, or nothing once the room is complete (or its record damaged).
std::optional<int> NextPrice() {
    // The number of props already unlocked is the index of the next price: with 2 unlocked,
    // prices[2], the third entry, is due. A count below zero or past the end of the list gives no
    // price, which callers must test before they dereference the result.
    const int unlocked = MetaGameController::GetCurRoomUnlockedCount();
    const auto& prices = Global::NeedStarForUnlockRoomPropMap;
    if (unlocked < 0 || unlocked >= static_cast<int>(prices.size())) return std::nullopt;
    return prices[static_cast<std::size_t>(unlocked)];
}

// Runs however a flow ends: finished, cancelled or failed.
struct FlowEnd {
    // An instance has to be a named local of the coroutine. A temporary would be destroyed, and so
    // run its action, at the end of its own statement.
    std::function<void()> Action;
    ~FlowEnd() {
        // Calling an empty std::function throws, and an exception leaving a destructor ends the
        // program, hence the test.
        if (Action) Action();
    }
};

}  // namespace

// ---- UIHomeMetaChest ----

void UIHomeMetaChest::Bind(const Parts& p) {
    _dialog = engine::Ref<UISimpleDialog>(p.Dialog);
    _gem = engine::Ref<ChestItem>(p.Gem);
    _hint = engine::Ref<ChestItem>(p.Hint);
    _openButton = engine::Ref<UIMyButton>(p.OpenButton);
    _animator = engine::Ref<engine::Animator>(p.Animator);
    _rewards = engine::Ref<engine::GameObject>(p.Rewards);
    // Drops the subscription of an earlier Bind, so that a rebound button does not report its tap
    // twice.
    _subscriptions.Clear();
    Self self(this);
    if (p.OpenButton)
        _subscriptions.Add(p.OpenButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
            if (auto* chest = self.Get()) chest->_openTapped = true;
        }));
}

bool UIHomeMetaChest::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

// The task ends when the chest opens, not when it closes. A caller that needs the chest gone must
// go on to wait until IsShow is false, as OnTapDecorateButton does.
engine::Task<void> UIHomeMetaChest::Show(Self self, int gemAmount, int hintAmount, engine::CancellationToken ct) {
    auto* chest = self.Get();
    if (!chest) co_return;
    if (auto* gem = chest->_gem.Get()) gem->SetAmount(gemAmount);
    if (auto* hint = chest->_hint.Get()) hint->SetAmount(hintAmount);
    // Puts back what the last OpenChest changed, since the same chest object is used for each
    // completed room.
    if (auto* rewards = chest->_rewards.Get()) rewards->SetActive(false);
    if (auto* button = chest->_openButton.Get()) button->GetGameObject()->SetActive(true);
    chest->_openTapped = false;
    if (auto* dialog = chest->_dialog.Get()) dialog->Show();
    auto settling = engine::Delay(0.8, ct);
    co_await settling;
    // Taps before the chest settled do not count.
    if (auto* c = self.Get()) c->_openTapped = false;
    // Waits on the flag that the button's subscription sets. A destroyed chest also satisfies the
    // condition, because its flag could no longer change and the wait would last until the token
    // is cancelled.
    auto tapped = engine::WaitUntil(
        [self] {
            auto* c = self.Get();
            return !c || c->_openTapped;
        },
        ct);
    co_await tapped;
    if (auto* c = self.Get()) c->OpenChest();
}

void UIHomeMetaChest::OpenChest() {
    // Falls back to an Animator on this object when Bind was given none. If there is none here
    // either, the chest still shows its rewards and closes, just without the lid's trigger.
    if (!_animator) _animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    PlaySound(&AudioMap::Chest);
    if (auto* animator = _animator.Get()) animator->SetTrigger(OpenHash);
    if (auto* button = _openButton.Get()) button->GetGameObject()->SetActive(false);
    if (auto* rewards = _rewards.Get()) rewards->SetActive(true);
    // The open chest shows its rewards for a moment, then closes itself.
    Self self(this);
    // The chest and the token are passed as parameters, not captured. Parameters are copied into
    // the coroutine's frame, whereas captures live in the lambda object, which is destroyed at the
    // end of this statement, long before the delay is over.
    [](Self chest, engine::CancellationToken ct) -> engine::Task<void> {
        auto showing = engine::Delay(OpenShowSeconds, ct);
        co_await showing;
        if (auto* c = chest.Get()) c->Hide();
    }(self, GetCancellationTokenOnDestroy())
                                                        .Forget();
}

void UIHomeMetaChest::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

// ---- UIHomeMeta ----

void UIHomeMeta::Bind(const Parts& p) {
    _dialog = engine::Ref<UISimpleDialog>(p.Dialog);
    _closeButton = engine::Ref<UIMyButton>(p.CloseButton);
    _decorateButton = engine::Ref<UIMyButton>(p.DecorateButton);
    _decorateNotificationBadge = engine::Ref<engine::GameObject>(p.DecorateNotificationBadge);
    _newRoomButton = engine::Ref<UIMyButton>(p.NewRoomButton);
    _touchGuardPanel = engine::Ref<engine::GameObject>(p.TouchGuardPanel);
    _titleText = engine::Ref<engine::Text>(p.TitleText);
    _needStarCount = engine::Ref<engine::Text>(p.NeedStarCount);
    _ownStarText = engine::Ref<engine::Text>(p.OwnStarText);
    _buttonEffect = engine::Ref<engine::GameObject>(p.ButtonEffect);
    // IsBusy reads the panel's active state, so a panel that the scene left switched on would make
    // both tap flows return at once. This has to follow the assignment of _touchGuardPanel above.
    SetTouchGuard(false);

    _subscriptions.Clear();
    Self self(this);
    if (p.CloseButton)
        _subscriptions.Add(p.CloseButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
            if (auto* screen = self.Get()) screen->OnCloseClick();
        }));
    // OnClose is a single callback that is overwritten, not a subscription, so Clear does not
    // touch it. It leads to the same Result as the close button.
    if (p.Dialog)
        p.Dialog->OnClose = [self] {
            if (auto* screen = self.Get()) screen->OnCloseClick();
        };
    if (p.DecorateButton)
        _subscriptions.Add(p.DecorateButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
            auto* screen = self.Get();
            if (!screen) return;
            // The handler cannot wait, so the flow is started and let go. Its token ties it to the
            // screen's lifetime.
            OnTapDecorateButton(self, screen->GetCancellationTokenOnDestroy()).Forget();
        }));
    if (p.NewRoomButton)
        _subscriptions.Add(p.NewRoomButton->OnTapObservable().Subscribe([self](const engine::Unit&) {
            auto* screen = self.Get();
            if (!screen) return;
            OnTapNewRoomButton(self, screen->GetCancellationTokenOnDestroy()).Forget();
        }));
}

bool UIHomeMeta::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

bool UIHomeMeta::IsBusy() const {
    // No separate flag is kept: the flow that raised the panel is the busy state.
    auto* guard = _touchGuardPanel.Get();
    return guard && guard->ActiveSelf();
}

void UIHomeMeta::SetTouchGuard(bool on) {
    if (auto* guard = _touchGuardPanel.Get()) guard->SetActive(on);
}

void UIHomeMeta::SetOwnStar(int stars) {
    // _ownStar is the screen's copy of the saved star count. ShowButtons judges affordability by
    // it, so it must be refreshed whenever the saved count may have changed.
    _ownStar = stars;
    if (auto* text = _ownStarText.Get()) text->SetText(engine::Format("{0}", stars));
}

void UIHomeMeta::Show() {
    Result = ResultType::None;
    // The stars come before ShowButtons, which compares _ownStar with the price.
    SetOwnStar(PlayerDataSaver::Instance().Data().StarNum);
    ShowButtons();
    RefreshTitleText();
    if (auto* dialog = _dialog.Get()) dialog->ShowImmediately();
}

void UIHomeMeta::Hide() {
    if (auto* effect = _buttonEffect.Get()) effect->SetActive(false);
    if (auto* dialog = _dialog.Get()) dialog->HideImmediately();
}

void UIHomeMeta::ShowButtons() {
    // Three outcomes are possible. An unfinished room with a valid price shows the decorate
    // button, a finished room that is not the last shows the new room button, and a finished last
    // room, or a count without a price, shows neither.
    const bool all = MetaGameController::IsUnlockAll();
    const bool last = MetaGameDataSaver::Instance().Data().IsLastRoom();
    if (auto* button = _newRoomButton.Get()) button->GetGameObject()->SetActive(all && !last);
    const auto price = NextPrice();
    const bool decorate = !all && price.has_value();
    if (auto* button = _decorateButton.Get()) button->GetGameObject()->SetActive(decorate);
    // The glow behind whichever button shows.
    if (auto* effect = _buttonEffect.Get()) effect->SetActive(decorate || (all && !last));
    // Past this point the price is known to exist, so it can be dereferenced.
    if (!decorate) return;
    // Exactly enough counts: 3 stars against a price of 3 enables the button and its badge.
    // Against a price of 4 the button stays visible but cannot be pressed, and the price is still
    // shown.
    const bool affordable = _ownStar >= *price;
    if (auto* text = _needStarCount.Get()) text->SetText(engine::Format("{0}", *price));
    if (auto* button = _decorateButton.Get()) button->SetInteractable(affordable);
    if (auto* badge = _decorateNotificationBadge.Get()) badge->SetActive(affordable);
}

void UIHomeMeta::HideButtons() {
    if (auto* effect = _buttonEffect.Get()) effect->SetActive(false);
    if (auto* button = _decorateButton.Get()) button->GetGameObject()->SetActive(false);
    if (auto* button = _newRoomButton.Get()) button->GetGameObject()->SetActive(false);
}

int UIHomeMeta::RoomNumber(RoomKey roomKey) {
    std::string digits;
    for (char c : engine::EnumName(roomKey))
        if (std::isdigit(static_cast<unsigned char>(c))) digits.push_back(c);
    // std::stoi throws on an empty string, so a name without digits gives 0. The digits are joined
    // as text first, which turns "Room12" into 12 rather than 1 and 2.
    return digits.empty() ? 0 : std::stoi(digits);
}

void UIHomeMeta::RefreshTitleText() {
    if (auto* text = _titleText.Get())
        text->SetText(engine::Format(ShellHooks::Localize("DECO_ROOM_TITLE"),
                                     RoomNumber(MetaGameDataSaver::Instance().Data().CurrentRoomKey)));
}

engine::Task<void> UIHomeMeta::OnTapDecorateButton(Self self, engine::CancellationToken ct) {
    auto* screen = self.Get();
    if (!screen || screen->IsBusy()) co_return;
    const auto price = NextPrice();
    auto* controller = MetaGameController::Instance();
    // Checks the saved stars rather than the displayed copy. The guard is not up yet, so leaving
    // here needs no cleanup.
    if (!price || !controller || PlayerDataSaver::Instance().Data().StarNum < *price) {
        screen->ShowButtons();
        co_return;
    }
    // Raised before the first co_await, so no other tap can start a flow in between.
    screen->SetTouchGuard(true);
    // The guard comes down and the count shows the stars as they are, however the flow ends.
    FlowEnd end{[self] {
        if (auto* s = self.Get()) {
            s->_countDown.Kill();
            s->SetOwnStar(PlayerDataSaver::Instance().Data().StarNum);
            s->SetTouchGuard(false);
        }
    }};
    screen->HideButtons();

    // The count runs down to what the stars will be once paid.
    const int from = screen->_ownStar;
    const int to = PlayerDataSaver::Instance().Data().StarNum - *price;
    screen->_countDown.Kill();
    // The tween yields fractions. Adding 0.5 before the cast rounds to the nearest whole star, so
    // 7.4 shows 7 and 7.6 shows 8.
    screen->_countDown = engine::Tweens::FromTo<float>(
                             [self](float value) {
                                 if (auto* s = self.Get())
                                     if (auto* text = s->_ownStarText.Get())
                                         text->SetText(engine::Format("{0}", static_cast<int>(value + 0.5f)));
                             },
                             static_cast<float>(from), static_cast<float>(to), StarCountDownSeconds)
                             .SetLink(screen->GetGameObject());

    // Longer than the 0.2 s of StarCountDownSeconds, which lets the count arrive before the
    // purchase starts.
    auto pause = engine::Delay(0.3, ct);
    co_await pause;
    PlaySound(&AudioMap::RoomDeco);
    // The same amounts go to the purchase and later to the chest, so what is displayed matches
    // what was passed on.
    const MetaGameController::CompleteReward reward{Global::RoomCompleteRewardGemNum,
                                                    Global::RoomCompleteRewardHintNum};
    auto buying = MetaGameController::UnlockRoomPropAsync(MetaGameController::Self(controller), ct, reward);
    const MetaGameController::UnlockResult bought = co_await buying;
    // The screen may have been destroyed during the purchase, so the old pointer is fetched anew.
    screen = self.Get();
    if (!screen) co_return;
    // What the stars are now, paid or not (a refused purchase shows its count back).
    screen->_countDown.Kill();
    // After a refusal, a count that ran from 10 to 7 goes back to 10. It also sets _ownStar, on
    // which ShowButtons relies at the end.
    screen->SetOwnStar(PlayerDataSaver::Instance().Data().StarNum);

    auto settle = engine::Delay(0.8, ct);
    co_await settle;
    if (bought.RoomCompleted) {
        PlaySound(&AudioMap::RoomComplete);
        auto celebrate = engine::Delay(1.3, ct);
        co_await celebrate;
        if (auto* chest = UIHomeMetaChest::Instance()) {
            auto opening = UIHomeMetaChest::Show(UIHomeMetaChest::Self(chest), reward.Gems, reward.Hints, ct);
            co_await opening;
            UIHomeMetaChest::Self chestRef(chest);
            // Show returned as soon as the chest opened, so this holds the flow until the chest
            // has closed itself, or is gone.
            auto closing = engine::WaitWhile(
                [chestRef] {
                    auto* c = chestRef.Get();
                    return c && c->IsShow();
                },
                ct);
            co_await closing;
        }
        auto after = engine::Delay(0.6, ct);
        co_await after;
    }
    // Runs while the guard is still up, because end is destroyed after it. If the last prop was
    // just bought, the new room button takes the decorate button's place.
    if (auto* s = self.Get()) s->ShowButtons();
}

engine::Task<void> UIHomeMeta::OnTapNewRoomButton(Self self, engine::CancellationToken ct) {
    auto* screen = self.Get();
    auto* controller = MetaGameController::Instance();
    // Repeats the conditions under which ShowButtons offers this button, so a tap that comes when
    // they no longer hold unlocks nothing.
    if (!screen || !controller || screen->IsBusy() || !MetaGameController::IsUnlockAll() ||
        MetaGameDataSaver::Instance().Data().IsLastRoom())
        co_return;
    screen->SetTouchGuard(true);
    FlowEnd end{[self] {
        if (auto* s = self.Get()) s->SetTouchGuard(false);
    }};
    screen->HideButtons();
    PlaySound(&AudioMap::NewRoom);
    // The title is built from the saved CurrentRoomKey, so it is refreshed after the unlock, not
    // before.
    controller->UnlockNextRoom();
    screen->RefreshTitleText();
    auto settle = engine::Delay(0.8, ct);
    co_await settle;
    if (auto* s = self.Get()) s->ShowButtons();
}

}  // namespace Game
