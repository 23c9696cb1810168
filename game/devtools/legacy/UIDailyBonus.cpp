/*
 * Shows a row of daily bonus tiles, lets the player take today's, and then counts down to the next
 * one. Show lays out the tiles for the given day and offers the receive button; a tap plays the
 * tile's mark and the gem flight, then swaps that button for the close button and the timer.
 * Update rewrites the timer text each frame from the time of the last bonus in the player record.
 * The code here only reads that record, so the timer follows whatever time is stored there.
 */
#include "game/devtools/legacy/UIDailyBonus.h"

#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/core/ObjectUtils.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/effects/UIHeaderGemAnimation.h"

namespace Game {

namespace {

// Gives RemainTimeText something to refer to when there is no text; a temporary would be gone by
// the time the caller read it.
const std::string Empty;

// Looks at the object's own active flag, so a tile keeps its answer while the dialog around it is
// closed.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    auto* o = object.Get();
    return o && o->ActiveSelf();
}

}  // namespace

// ---- UIDailyBonusProduct ----

void UIDailyBonusProduct::Bind(const Parts& parts) {
    _titleText = engine::Ref<engine::Text>(parts.TitleText);
    _numText = engine::Ref<engine::Text>(parts.NumText);
    _currentDay = engine::Ref<engine::GameObject>(parts.CurrentDay);
    _completed = engine::Ref<engine::GameObject>(parts.Completed);
    _disableCover = engine::Ref<engine::GameObject>(parts.DisableCover);
    _backlight = engine::Ref<engine::GameObject>(parts.Backlight);
    _receivedMark = engine::Ref<engine::GameObject>(parts.ReceivedMark);
}

// Sorts the tile by comparing the days. With today at 3, tiles 1 and 2 are completed and covered,
// tile 3 is current and lit, and tile 4 onward has neither look.
void UIDailyBonusProduct::Show(int day, int today) {
    SetText(_titleText, engine::Format(ShellHooks::Localize("DAILY_BONUS_DAY"), day));
    SetActive(_currentDay, day == today);
    SetActive(_backlight, day == today);
    SetActive(_completed, day < today);
    SetActive(_disableCover, day < today);
    // Clears the mark from an earlier claim, as the tiles are reused at each Show.
    _received = false;
    SetActive(_receivedMark, false);
}

void UIDailyBonusProduct::PlayReceive() {
    // Recorded even if there is no mark object to animate.
    _received = true;
    auto* mark = _receivedMark.Get();
    if (!mark) return;
    mark->SetActive(true);
    // An older pop still running would fight the new one over the scale.
    _pop.Kill();
    // Starts at a fifth of the size and grows to full in a quarter of a second; OutBack overshoots
    // a little before it settles.
    mark->GetTransform()->SetLocalScale({0.2f, 0.2f, 1});
    _pop = engine::Tweens::Scale(mark->GetTransform(), 1.0f, 0.25).SetEase(engine::Ease::OutBack);
}

bool UIDailyBonusProduct::IsCurrentDay() const { return Shown(_currentDay); }
bool UIDailyBonusProduct::IsCompleted() const { return Shown(_completed); }
bool UIDailyBonusProduct::IsCovered() const { return Shown(_disableCover); }

// ---- UIDailyBonus ----

void UIDailyBonus::Bind(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    // Appended in order, and the position decides the day: the first product is day 1. A second
    // Bind would add the tiles again.
    for (auto* product : parts.Products) _products.emplace_back(product);
    _receiveButton = engine::Ref<UIMyButton>(parts.ReceiveButton);
    _remainTime = engine::Ref<engine::GameObject>(parts.RemainTime);
    _remainTimeText = engine::Ref<engine::Text>(parts.RemainTimeText);
    _closeButton = engine::Ref<engine::GameObject>(parts.CloseButton);
    _gemAnimation = engine::Ref<UIHeaderGemAnimation>(parts.GemAnimation);
    engine::Ref<UIDailyBonus> self(this);
    if (parts.ReceiveButton)
        _subscription =
            parts.ReceiveButton->OnTapObservable().TakeUntilDestroy(this).Subscribe([self](const engine::Unit&) {
                if (auto* dialog = self.Get()) dialog->OnReceiveClick();
            });
}

void UIDailyBonus::Show(int today) {
    _today = today;
    SetActive(_receiveButton, true);
    SetActive(_closeButton, false);
    SetActive(_remainTime, false);
    // Allows one claim for this opening and, while the dialog is open, holds the timer still.
    _isReceived = false;
    if (auto* dialog = _dialog.Get()) dialog->Show();
    for (std::size_t i = 0; i < _products.size(); ++i)
        if (auto* product = _products[i].Get()) product->Show(static_cast<int>(i) + 1, today);
}

void UIDailyBonus::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

bool UIDailyBonus::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

// Days count from 1; a day outside the list gives null, which OnReceiveClick copes with.
UIDailyBonusProduct* UIDailyBonus::Product(int day) const {
    if (day < 1 || day > static_cast<int>(_products.size())) return nullptr;
    return _products[day - 1].Get();
}

void UIDailyBonus::OnReceiveClick() {
    // The button is hidden after a claim, and this check also stops a tap that still gets through.
    if (_isReceived) return;
    auto* tile = Product(_today);
    if (tile) tile->PlayReceive();
    if (auto* effect = _gemAnimation.Get()) {
        // The gems take off from the middle of the tile: a rect at 100, 200 sized 80 by 60 gives
        // 140, 230. Without a tile or a rect they start from 0, 0.
        engine::Vector2 from{};
        if (auto* rect = tile ? dynamic_cast<engine::RectTransform*>(tile->GetTransform()) : nullptr) {
            const auto r = rect->WorldRect();
            from = {r.x + r.width / 2, r.y + r.height / 2};
        }
        // Another claim still flying: this tap ends here.
        if (!effect->PlayClaimAnimation(ClaimGem, ClaimGem, from)) return;
    }
    // Reached only when the flight has started or no gem animation is bound, so the dialog can't
    // be left through the close button before that.
    SetActive(_receiveButton, false);
    SetActive(_closeButton, true);
    SetActive(_remainTime, true);
    _isReceived = true;
}

void UIDailyBonus::Update() {
    // The timer is hidden while a bonus waits to be taken, so its text isn't needed. With the
    // dialog closed the text is still kept up to date.
    if (IsShow() && !_isReceived) return;
    const auto& player = SaveData::PlayerDataSaver::Instance().Data();
    // In ticks: every operand lies inside the calendar, so nothing here can overflow.
    const std::int64_t remaining = player.DailyBonusLastReceivedAt.Ticks() + Global::DailyBonusInterval().Ticks() -
                                   engine::DateTime::UtcNow().Ticks();
    // The wait is over, so the text keeps its last value; exactly zero still gets written.
    if (remaining < 0) return;
    const engine::TimeSpan t(remaining);
    // Whole hours in total: a bonus taken this very moment waits 24:0:0, not 0:0:0.
    const auto hours = static_cast<long long>(remaining / engine::TimeSpan::TicksPerHour);
    // The parts aren't padded: 21 hours, 5 minutes and 9 seconds read 21:5:9. Minutes and seconds
    // are what is left over below the hour, so they go with the total hours.
    SetText(_remainTimeText, engine::Format("{0}:{1}:{2}", hours, t.Minutes(), t.Seconds()));
}

const std::string& UIDailyBonus::RemainTimeText() const {
    auto* text = _remainTimeText.Get();
    return text ? text->GetText() : Empty;
}

}  // namespace Game
