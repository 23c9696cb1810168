/*
 * Drives the event page and the dialog that presents a won skin. Setup binds the parts and turns
 * each tap into either a result, which the home state waits for, or a claim that pays out and
 * redraws its own section. Show clears the result and redraws everything from the saved records;
 * only the target level is kept here between redraws. Once set, a result stays until the next
 * Show, so the first choice wins. The dialog's sounds run in a coroutine that gives up when the
 * dialog is closed or gone.
 */
#include "game/features/anniversary/UIAnniversary.h"

#include "engine/async/FrameWaits.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/features/anniversary/AnniversaryBonuses.h"
#include "game/foundation/catalogue/AnniversaryLevelBonus.h"
#include "game/foundation/feedback/AudioManager.h"
#include "game/foundation/feedback/AudioMap.h"
#include "game/foundation/levels/LevelCounts.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/save_data/AnniversaryDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIProgressionSlider.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/controls/UITimerMyButton.h"
#include "game/shell/headers/UITopHeaderV2.h"

namespace Game {

namespace {

// Does nothing when the referenced object is gone, so callers need no null checks of their own.
template <class T>
void SetShown(const engine::Ref<T>& ref, bool shown) {
    if (auto* object = ref.Get()) {
        // A GameObject is switched directly, a component through the object it sits on. The test
        // must be made at compile time, because each type offers only one of the two calls.
        if constexpr (std::is_same_v<T, engine::GameObject>)
            object->SetActive(shown);
        else
            object->GetGameObject()->SetActive(shown);
    }
}

const char* DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Hard: return "Hard";
        case Difficulty::Expert: return "Expert";
        default: return "Normal";
    }
}

}  // namespace

void UIAnniversary::Setup(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _loginTimerButton = engine::Ref<UITimerMyButton>(parts.LoginTimerButton);
    _playLevelButton = engine::Ref<UIMyButton>(parts.PlayLevelButton);
    _levelReceiveButton = engine::Ref<UIMyButton>(parts.LevelReceiveButton);
    _playLimitedLevelButton = engine::Ref<UIMyButton>(parts.PlayLimitedLevelButton);
    _limitedLevelReceiveButton = engine::Ref<UIMyButton>(parts.LimitedLevelReceiveButton);
    _playLevelText = engine::Ref<engine::Text>(parts.PlayLevelText);
    _playLimitedLevelText = engine::Ref<engine::Text>(parts.PlayLimitedLevelText);
    _remainTimeText = engine::Ref<engine::Text>(parts.RemainTimeText);
    _loginComplete = engine::Ref<engine::GameObject>(parts.LoginComplete);
    _levelBonusComplete = engine::Ref<engine::GameObject>(parts.LevelBonusComplete);
    _limitedLevelBonusComplete = engine::Ref<engine::GameObject>(parts.LimitedLevelBonusComplete);
    _loginSlider = engine::Ref<UIProgressionSlider>(parts.LoginSlider);
    _levelBonusSlider = engine::Ref<UIProgressionSlider>(parts.LevelBonusSlider);
    _limitedLevelBonusSlider = engine::Ref<UIProgressionSlider>(parts.LimitedLevelBonusSlider);

    // The stored callbacks hold this reference and not a bare pointer, since a button or dialog
    // may call them after the page is destroyed; Get then returns null and the call has no effect.
    engine::Ref<UIAnniversary> self(this);
    // The bare this serves only while Setup runs, to reach _subscriptions. The lambda that is kept
    // captures just self and the action, and a missing button is skipped.
    auto on = [this, self](UIMyButton* button, std::function<void(UIAnniversary&)> action) {
        if (!button) return;
        _subscriptions.Add(button->OnTapObservable().Subscribe([self, action](const engine::Unit&) {
            if (auto* page = self.Get()) action(*page);
        }));
    };
    if (parts.Dialog)
        parts.Dialog->OnClose = [self] {
            // Only an undecided page becomes Close: if a level was already chosen, a later close
            // must not overwrite PlayLevel and send the player back to the top page.
            if (auto* page = self.Get(); page && page->_result == ResultType::None) page->_result = ResultType::Close;
        };
    on(parts.CloseButton, [](UIAnniversary& page) {
        if (page._result == ResultType::None) page._result = ResultType::Close;
    });
    on(parts.LoginTimerButton, [](UIAnniversary& page) { page.OnLoginClick(); });
    on(parts.LevelReceiveButton, [](UIAnniversary& page) { page.OnLevelReceiveClick(); });
    on(parts.LimitedLevelReceiveButton, [](UIAnniversary& page) { page.OnLimitedLevelReceiveClick(); });
    on(parts.PlayLevelButton, [](UIAnniversary& page) {
        if (page._result == ResultType::None) page._result = ResultType::PlayLevel;
    });
    on(parts.PlayLimitedLevelButton, [](UIAnniversary& page) {
        if (page._result == ResultType::None) page._result = ResultType::PlayLimitedLevel;
    });
    // The button receives functions and not values, so whenever it asks it gets the remaining time
    // of that moment, including after a claim has restarted the interval.
    if (parts.LoginTimerButton)
        parts.LoginTimerButton->Setup([] { return AnniversaryDailyBonus::GetRemainTime(); },
                                      [] { return AnniversaryDailyBonus::CanPlay(); });
    // The maxima are set once here, and the refresh methods change only the values.
    if (parts.LoginSlider) parts.LoginSlider->SetMaxValue(AnniversaryDailyBonus::MaxReceivedCount);
    if (parts.LevelBonusSlider) parts.LevelBonusSlider->SetMaxValue(AnniversaryLevelBonus::GoalClearLevelCount);
    if (parts.LimitedLevelBonusSlider)
        parts.LimitedLevelBonusSlider->SetMaxValue(static_cast<float>(LevelCounts::GetAnniversaryLimitedNum()));
}

void UIAnniversary::Show() {
    // Has to be cleared before the home state begins to wait: a Close left from the last visit
    // would end the new wait at once.
    _result = ResultType::None;
    if (auto* dialog = _dialog.Get()) dialog->ShowImmediately();
    // The page keeps its own title and close button; the one page header shows only the gem count,
    // where the login bonus's gems land.
    if (auto* header = UITopHeaderV2::Instance())
        header->Show("", UITopHeaderV2::TitleColorType::White, UITopHeaderV2::BgType::None, true, false, false, false,
                     false, SaveData::PlayerDataSaver::Instance().Data().GemNum, "", nullptr, nullptr, nullptr);
    // Opening the page sets the login gauge without animation; only a claim animates it.
    RefreshLogin(false);
    RefreshLevelBonus();
    RefreshLimitedLevelBonus();
    // Called by hand so that the countdown is written as the page opens, without waiting for the
    // next frame to replace the text of the last visit.
    Update();
}

void UIAnniversary::Hide() {
    if (auto* header = UITopHeaderV2::Instance()) header->Hide();
    if (auto* dialog = _dialog.Get()) dialog->HideImmediately();
}

bool UIAnniversary::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

std::string UIAnniversary::RemainTimeText() const {
    auto* text = _remainTimeText.Get();
    return text ? text->GetText() : std::string();
}

void UIAnniversary::Update() {
    // The text is rebuilt on each call while the page is shown, which also lets it change to the
    // finished text when the event ends with the page open.
    if (auto* text = _remainTimeText.Get(); text && IsShow()) text->SetText(AnniversaryEvent::CountdownText());
}

void UIAnniversary::OnLoginClick() {
    // Once a way out has been chosen the page is about to be hidden, so a late tap claims nothing.
    if (_result != ResultType::None) return;
    // Read before Claim adds the gems: from 250 the effect is given 250 and 100, whereas a later
    // read would start it at 350.
    const int before = SaveData::PlayerDataSaver::Instance().Data().GemNum;
    // The gems and the claim are stored together before the effect plays.
    if (!AnniversaryDailyBonus::Claim()) return;
    // The effect is optional. Without it the gems are still paid and the section still redrawn;
    // without the button it starts from the zero position.
    if (PlayGemClaim) {
        engine::Vector3 from{};
        if (auto* button = _loginTimerButton.Get()) from = button->GetTransform()->Position();
        PlayGemClaim(before, AnniversaryEvent::LoginBonusGem, from);
    }
    RefreshLogin(true);
}

void UIAnniversary::OnLevelReceiveClick() {
    // Checked at the tap itself and not only when the button was drawn, because UnlockSkin is
    // called on the strength of this test.
    if (!AnniversaryLevelBonus::CanUnlockSkin()) return;
    AnniversaryLevelBonus::UnlockSkin();
    // Redrawn before the dialog opens, so the section behind it is already up to date.
    RefreshLevelBonus();
    if (auto* dialog = UIGetAnniversarySkinDialog::Instance())
        dialog->Show(UIGetAnniversarySkinDialog::DisplaySkin::Frame);
}

void UIAnniversary::OnLimitedLevelReceiveClick() {
    // Once the skin is owned this turns false while the goal stays reached, so the refresh below
    // swaps the receive button for the complete mark.
    if (!AnniversaryLimitedLevelBonus::CanUnlockSkin()) return;
    AnniversaryLimitedLevelBonus::UnlockSkin();
    RefreshLimitedLevelBonus();
    if (auto* dialog = UIGetAnniversarySkinDialog::Instance())
        dialog->Show(UIGetAnniversarySkinDialog::DisplaySkin::Background);
}

void UIAnniversary::RefreshLogin(bool animate) {
    const bool all = AnniversaryDailyBonus::IsAllReceived();
    SetShown(_loginTimerButton, !all);
    SetShown(_loginComplete, all);
    if (auto* slider = _loginSlider.Get())
        slider->SetValue(static_cast<float>(AnniversaryDailyBonus::GetReceivedCount()), !animate);
}

void UIAnniversary::RefreshLevelBonus() {
    if (auto* slider = _levelBonusSlider.Get())
        slider->SetValue(static_cast<float>(AnniversaryLevelBonus::GetClearLevelCount()), true);
    const bool canUnlock = AnniversaryLevelBonus::CanUnlockSkin();
    // Goal reached with nothing left to unlock means the reward was already taken. Together with
    // canUnlock this gives three exclusive states, to play, to receive and complete, and exactly
    // one of the three objects is shown.
    const bool done = !canUnlock && AnniversaryLevelBonus::IsGoalArrived();
    SetShown(_playLevelButton, !canUnlock && !done);
    SetShown(_levelReceiveButton, canUnlock);
    SetShown(_levelBonusComplete, done);
    if (!canUnlock && !done) {
        // The pair is stored because the home state reads it after the tap. The label is made from
        // the same values, so the level started is the one announced: 12 and Hard read "Level 12 -
        // Hard".
        std::tie(_targetLevel, _targetLevelDifficulty) = AnniversaryLevelBonus::GetTargetLevelAndDifficulty();
        if (auto* text = _playLevelText.Get())
            text->SetText(engine::Format("Level {0} - {1}", _targetLevel, DifficultyName(_targetLevelDifficulty)));
    }
}

void UIAnniversary::RefreshLimitedLevelBonus() {
    const int limited = SaveData::AnniversaryDataSaver::Instance().Data().LimitedLevel;
    // LimitedLevel names the next level to play, so the number cleared is one less: a record of 4
    // fills the gauge to 3.
    if (auto* slider = _limitedLevelBonusSlider.Get()) slider->SetValue(static_cast<float>(limited - 1), true);
    const bool canUnlock = AnniversaryLimitedLevelBonus::CanUnlockSkin();
    const bool done = !canUnlock && AnniversaryLimitedLevelBonus::IsGoalArrived();
    SetShown(_playLimitedLevelButton, !canUnlock && !done);
    SetShown(_limitedLevelReceiveButton, canUnlock);
    SetShown(_limitedLevelBonusComplete, done);
    // Written in every state; when the reward is waiting or taken, the button that carries it is
    // hidden.
    if (auto* text = _playLimitedLevelText.Get()) text->SetText(engine::Format("Play limited level {0}", limited));
}

// ---- the skin dialog ----

void UIGetAnniversarySkinDialog::Setup(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _background = engine::Ref<engine::GameObject>(parts.Background);
    _frame = engine::Ref<engine::GameObject>(parts.Frame);
    _fireworks = engine::Ref<engine::GameObject>(parts.Fireworks);
    _title = engine::Ref<engine::Text>(parts.Title);
    engine::Ref<UIGetAnniversarySkinDialog> self(this);
    // One closure serves both the dialog's own close and the button. It goes through this class's
    // Hide, so the fireworks are switched off either way.
    auto hide = [self] {
        if (auto* dialog = self.Get()) dialog->Hide();
    };
    if (parts.Dialog) parts.Dialog->OnClose = hide;
    if (parts.CloseButton)
        _subscriptions.Add(parts.CloseButton->OnTapObservable().Subscribe([hide](const engine::Unit&) { hide(); }));
}

void UIGetAnniversarySkinDialog::Show(DisplaySkin displaySkin) {
    if (auto* dialog = _dialog.Get()) dialog->Show();
    const bool frame = displaySkin == DisplaySkin::Frame;
    if (auto* title = _title.Get())
        title->SetText(LocalizationManager::Instance().Get(frame ? "ANNIVERSARY_GET_FRAME_TITLE"
                                                                 : "ANNIVERSARY_GET_BACKGROUND_TITLE"));
    // The two pictures share one spot, so each call sets both and a picture from an earlier reward
    // cannot remain visible.
    SetShown(_frame, frame);
    SetShown(_background, !frame);
    SetShown(_fireworks, true);
    // Runs detached so that Show returns at once; the token ends the waits when the dialog is
    // destroyed.
    PlaySoundsAsync(engine::Ref<UIGetAnniversarySkinDialog>(this), GetCancellationTokenOnDestroy()).Forget();
}

engine::Task<void> UIGetAnniversarySkinDialog::PlaySoundsAsync(engine::Ref<UIGetAnniversarySkinDialog> self,
                                                               engine::CancellationToken ct) {
    // The first sound comes 0.3 seconds after opening and the second 0.7 later, at about 1.0.
    // Unscaled time keeps this pace even when the game's time scale is slowed or stopped.
    auto first = engine::Delay(0.3, engine::DelayType::UnscaledDeltaTime, ct);
    co_await first;
    // The pointer is taken anew after each wait, as the dialog may have been destroyed meanwhile;
    // one that was merely closed gets no further sound.
    auto* dialog = self.Get();
    if (!dialog || !dialog->IsShow()) co_return;
    if (auto* map = AudioMap::Instance()) AudioManager::Instance().PlayOneShot(map->HomePuzzleComplete());
    auto second = engine::Delay(0.7, engine::DelayType::UnscaledDeltaTime, ct);
    co_await second;
    dialog = self.Get();
    if (!dialog || !dialog->IsShow()) co_return;
    if (auto* map = AudioMap::Instance()) AudioManager::Instance().PlayOneShot(map->HomePuzzleFirework());
}

void UIGetAnniversarySkinDialog::Hide() {
    // Switched off first, so the fireworks are gone before the dialog begins to hide.
    SetShown(_fireworks, false);
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

bool UIGetAnniversarySkinDialog::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

}  // namespace Game
