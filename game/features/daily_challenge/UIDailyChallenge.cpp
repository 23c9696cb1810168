/*
 * Drives the calendar screen: Show opens it on the current page, arrows and flicks change the
 * page, and Play or Back is left in _resultType for the caller to poll. One page is selected at a
 * time; during a move the old one lives on until it has slid out. Hide cancels the running show
 * but keeps the page for the next one, and DestroyCalendar removes it. Coroutines and callbacks
 * reach the screen through a Ref and check it, since either side may be destroyed first.
 */
#include "game/features/daily_challenge/UIDailyChallenge.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/features/daily_challenge/DailyChallenge.h"
#include "game/features/daily_challenge/UIDailyChallengeCalendar.h"
#include "game/foundation/core/FlickInputController.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/headers/UITopFooter.h"
#include "game/shell/headers/UITopHeaderV2.h"

namespace Game {

namespace {

const SaveData::PlayerData& Player() { return SaveData::PlayerDataSaver::Instance().Data(); }

// The last page's index; -1 when there is no page, a missing daily list included (logged once by
// the badge, which asks first).
int LastPageIndex() {
    try {
        return DailyChallenge::GetMaxCalendarIndex();
    } catch (const engine::Exception&) {
        return -1;
    }
}

void SetShown(UIMyButton* button, bool shown) {
    if (button) button->GetGameObject()->SetActive(shown);
}

}  // namespace

void UIDailyChallenge::Setup(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _flickInputController = engine::Ref<FlickInputController>(parts.Flick);
    _prevButton = engine::Ref<UIMyButton>(parts.PrevButton);
    _nextButton = engine::Ref<UIMyButton>(parts.NextButton);
    _calendarParent = engine::Ref<engine::Transform>(parts.CalendarParent);
    _createCalendar = parts.CreateCalendar;
    Self self(this);
    const auto token = GetCancellationTokenOnDestroy();
    // Buttons and flicks share these two functions. Nothing awaits the move, so its end is
    // governed by the screen's destroy token, and MoveAsync itself drops requests that come too
    // early.
    auto prev = [self, token] { MovePrevCalendarAsync(self, token).Forget(); };
    auto next = [self, token] { MoveNextCalendarAsync(self, token).Forget(); };
    if (auto* button = parts.PrevButton)
        button->OnTapObservable().Subscribe([prev](const engine::Unit&) { prev(); }).AddTo(_subscriptions);
    if (auto* button = parts.NextButton)
        button->OnTapObservable().Subscribe([next](const engine::Unit&) { next(); }).AddTo(_subscriptions);
    if (auto* flick = parts.Flick) {
        // A flick to the right draws the earlier page in from the left, matching the direction of
        // the slide. Flicks stay off until ShowCore turns them on.
        flick->OnFlickRight = prev;
        flick->OnFlickLeft = next;
        flick->SetEnabled(false);
    }
    if (auto* dialog = parts.Dialog) {
        // The back key gives the page's Back; the home controller hides the page.
        dialog->SetIsClosingCallHideMethod(false);
        dialog->OnClose = [self] {
            if (auto* screen = self.Get()) screen->OnBack();
        };
        dialog->HideImmediately();
    }
}

UIDailyChallengeCalendar* UIDailyChallenge::SelectedCalendar() const { return _selectedCalendar.Get(); }

bool UIDailyChallenge::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

bool UIDailyChallenge::IsPrevShown() const {
    auto* button = _prevButton.Get();
    return button && button->GetGameObject()->ActiveSelf();
}

bool UIDailyChallenge::IsNextShown() const {
    auto* button = _nextButton.Get();
    return button && button->GetGameObject()->ActiveSelf();
}

bool UIDailyChallenge::TouchEnabled() const {
    // The callback, when set, decides alone; otherwise the tab bar does. With neither, touches
    // count as off and Back is ignored.
    if (IsTouchEnable) return IsTouchEnable();
    auto* footer = UITopFooter::Instance();
    return footer && footer->IsTouchEnable();
}

void UIDailyChallenge::OnBack() {
    // Only an empty result is filled, so Back cannot replace a Play that was tapped just before
    // the caller polls.
    if (IsShow() && _resultType == ResultType::None && TouchEnabled()) _resultType = ResultType::Back;
}

void UIDailyChallenge::Update() {
    // A hidden page is otherwise kept for reuse; it is freed here once a puzzle is running.
    // IsPlaying may not be wired, hence the test before the call.
    if (!IsShow() && _selectedCalendar.Get() && IsPlaying && IsPlaying()) DestroyCalendar();
}

int UIDailyChallenge::GetCurCalendarIndex() {
    const auto& player = Player();
    const int current = DailyChallenge::GetCalendarIndexOfDay(player.DailyChallengeLevel);
    // When the checked day is a last day and the level has already moved past it, the page before
    // the level's own counts as current, so the finished page is seen before the next one: a level
    // on page 2 gives 1. The result can lie outside the existing pages, so Show clamps it.
    if (DailyChallenge::IsLastDay(player.DailyChallengeCheckedDay) &&
        player.DailyChallengeCheckedDay != player.DailyChallengeLevel)
        return current - 1;
    return current;
}

void UIDailyChallenge::RefreshButtons() {
    const int current = GetCurCalendarIndex();
    const int last = LastPageIndex();
    SetShown(_prevButton.Get(), _selectedCalendarIndex > 0 && last >= 0);
    // Forward goes no further than the current page, even if later ones exist: with current 1 and
    // last 4 the arrow shows on page 0 and is gone on page 1.
    SetShown(_nextButton.Get(), _selectedCalendarIndex < current && _selectedCalendarIndex < last);
}

UIDailyChallengeCalendar* UIDailyChallenge::CreateCalendar() {
    auto* parent = _calendarParent.Get();
    auto* page = _createCalendar && parent ? _createCalendar(parent) : nullptr;
    if (!page) return nullptr;
    page->GetGameObject()->SetActive(true);
    Self self(this);
    // The current page depends on the checked day, which a show moves on, so the arrows are worked
    // out again after the animation.
    page->OnDoneCompletedAnim = [self] {
        if (auto* screen = self.Get()) screen->RefreshButtons();
    };
    engine::Ref<UIDailyChallengeCalendar> pageRef(page);
    page->OnTappedPlayButton = [self, pageRef] {
        if (auto* p = pageRef.Get()) p->ClearShowFlag();
        // Only notes the choice; hiding the screen and starting the puzzle are left to whoever
        // polls the result.
        if (auto* screen = self.Get()) screen->_resultType = ResultType::Play;
    };
    // Moves on by itself, but only from a page whose completed animation is done and only if
    // another page follows. It looks at the page selected at that moment, and MoveAsync still
    // applies its own limits.
    page->OnReadyToPlay = [self] {
        auto* screen = self.Get();
        auto* shown = screen ? screen->_selectedCalendar.Get() : nullptr;
        if (shown && shown->IsDoneCompletedAnim() && screen->_selectedCalendarIndex < LastPageIndex())
            MoveNextCalendarAsync(self, screen->GetCancellationTokenOnDestroy()).Forget();
    };
    return page;
}

engine::Task<void> UIDailyChallenge::Show(engine::CancellationToken ct) {
    // This is a plain function, so the older show is cancelled at the call itself, before the new
    // one begins. The linked source ends the show on the caller's token, on the screen's
    // destruction or on Hide, whichever comes first.
    if (_showSource) _showSource->Cancel();
    _showSource = std::make_shared<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource(ct, GetCancellationTokenOnDestroy()));
    return ShowCore(Self(this), _showSource->Token());
}

engine::Task<void> UIDailyChallenge::ShowCore(Self self, engine::CancellationToken ct) {
    auto* screen = self.Get();
    if (!screen) co_return;
    if (auto* flick = screen->_flickInputController.Get()) flick->SetEnabled(true);
    screen->_isPlayingShowCalendar = false;
    // Reset before the dialog opens: the caller polls this value and would otherwise take the last
    // visit's Play or Back as a new answer.
    screen->_resultType = ResultType::None;
    if (auto* dialog = screen->_dialog.Get()) {
        dialog->ShowImmediately();
        // Back closes only once the tab bar takes touches, so it competes from the start.
        dialog->SetBackButtonClosingEnabled(true);
    }
    if (auto* header = UITopHeaderV2::Instance())
        header->Show("COMMON_DAILY_CHALLENGE", UITopHeaderV2::TitleColorType::White, UITopHeaderV2::BgType::MainColor,
                     true, false, false, false, false, Player().GemNum, "", nullptr, nullptr, nullptr);
    const int last = LastPageIndex();
    if (last < 0) {
        // A daily list shorter than a page: there is no page to show.
        SetShown(screen->_prevButton.Get(), false);
        SetShown(screen->_nextButton.Get(), false);
        co_return;
    }
    // The current index can be below 0 or past the last page: current 5 with last 4 opens page 4.
    screen->_selectedCalendarIndex = std::clamp(GetCurCalendarIndex(), 0, last);
    screen->RefreshButtons();
    // A page that outlived the last Hide is shown again; a new one is built only when there is
    // none.
    if (!screen->_selectedCalendar.Get())
        screen->_selectedCalendar = engine::Ref<UIDailyChallengeCalendar>(screen->CreateCalendar());
    auto showing = ShowCalendarAsync(self, screen->_selectedCalendar, screen->_selectedCalendarIndex, ct);
    co_await showing;
}

void UIDailyChallenge::Hide() {
    // The source is taken out before it is cancelled, so a second Hide, or one set off by the
    // cancellation, finds none. The result is left alone.
    if (auto source = std::exchange(_showSource, nullptr)) source->Cancel();
    if (auto* flick = _flickInputController.Get()) flick->SetEnabled(false);
    if (auto* header = UITopHeaderV2::Instance()) header->Hide();
    if (auto* dialog = _dialog.Get()) dialog->Hide();
}

void UIDailyChallenge::DestroyCalendar() {
    if (auto* page = _selectedCalendar.Get()) engine::Object::Destroy(page->GetGameObject());
    // Emptied at once, so the next Show builds a new page whenever the engine gets round to
    // removing the old object.
    _selectedCalendar.Reset();
}

engine::Task<void> UIDailyChallenge::ShowCalendarAsync(Self self, engine::Ref<UIDailyChallengeCalendar> page, int index,
                                                       engine::CancellationToken ct) {
    auto* screen = self.Get();
    if (!screen || !page.Get()) co_return;
    // Cleared on every way out of this show, a cancellation included, unless a newer show began.
    struct Guard {
        Self Screen;
        int Generation;
        ~Guard() {
            if (auto* s = Screen.Get(); s && s->_showGeneration == Generation) s->_isPlayingShowCalendar = false;
        }
    };
    screen->_isPlayingShowCalendar = true;
    // With show 1 still unwinding when show 2 starts, the counter is at 2; the first guard
    // compares its 1, leaves the flag set, and moves stay blocked until the second show is over.
    const Guard guard{self, ++screen->_showGeneration};
    const int last = LastPageIndex();
    // The upper bound is raised to 0 when there is no page, because std::clamp is undefined if its
    // upper bound is below its lower one.
    index = std::clamp(index, 0, std::max(last, 0));
    // Compares the selected index with the unclamped current one, so a last page shown because the
    // level has run past the list also counts as complete view only.
    const bool isOnlyCompleteView = screen->_selectedCalendarIndex != GetCurCalendarIndex();
    auto showing = UIDailyChallengeCalendar::Show(page, Player().DailyChallengeLevel, index, isOnlyCompleteView, ct);
    co_await showing;
}

engine::Task<void> UIDailyChallenge::MovePrevCalendarAsync(Self self, engine::CancellationToken ct) {
    return MoveAsync(self, -1, ct);
}

engine::Task<void> UIDailyChallenge::MoveNextCalendarAsync(Self self, engine::CancellationToken ct) {
    return MoveAsync(self, +1, ct);
}

engine::Task<void> UIDailyChallenge::MoveAsync(Self self, int step, engine::CancellationToken ct) {
    auto* screen = self.Get();
    if (!screen || screen->_isPlayingShowCalendar || !screen->IsShow()) co_return;
    // The arrows are hidden at these limits, but flicks and the automatic move do not go through
    // them, so the limits are tested here too.
    if (step < 0 && screen->_selectedCalendarIndex <= 0) co_return;
    if (step > 0 &&
        !(screen->_selectedCalendarIndex < GetCurCalendarIndex() && screen->_selectedCalendarIndex < LastPageIndex()))
        co_return;
    // Changed before the show starts, since ShowCalendarAsync reads this field to choose the kind
    // of view.
    screen->_selectedCalendarIndex += step;
    screen->RefreshButtons();
    engine::Ref<UIDailyChallengeCalendar> oldPage = screen->_selectedCalendar;
    engine::Ref<UIDailyChallengeCalendar> newPage(screen->CreateCalendar());
    screen->_selectedCalendar = newPage;
    // Not awaited, so the page plays its show while it slides in. The flag set by this show turns
    // further moves away until it ends, which keeps a third page from joining the slide.
    ShowCalendarAsync(self, newPage, screen->_selectedCalendarIndex, ct).Forget();
    auto sliding = CalendarMoveAnimAsync(oldPage, newPage, step > 0, ct);
    co_await sliding;
}

engine::Task<void> UIDailyChallenge::CalendarMoveAnimAsync(engine::Ref<UIDailyChallengeCalendar> oldPage,
                                                           engine::Ref<UIDailyChallengeCalendar> newPage, bool bToLeft,
                                                           engine::CancellationToken ct) {
    auto* next = newPage.Get();
    auto* old = oldPage.Get();
    if (!next) co_return;
    const float s = bToLeft ? 1.0f : -1.0f;
    auto* nextT = next->GetTransform();
    // The new page was built in its resting place; that is remembered as the goal before the page
    // is put aside.
    const engine::Vector3 home = nextT->LocalPosition();
    const float nextWidth = next->Rect() ? next->Rect()->SizeDelta().x : 0.0f;
    // Half the screen plus the page's full width puts it wholly outside: on the right when moving
    // forward, on the left when moving back.
    nextT->SetLocalPosition({home.x + s * (ScreenWidth / 2 + nextWidth), home.y, home.z});
    // With no old page there is nothing to slide against, so the new one goes straight to its
    // place.
    if (!old) {
        nextT->SetLocalPosition(home);
        co_return;
    }
    auto* oldT = old->GetTransform();
    const engine::Vector3 oldHome = oldT->LocalPosition();
    const float oldWidth = old->Rect() ? old->Rect()->SizeDelta().x : 0.0f;
    auto sequence = engine::Tweens::CreateSequence();
    sequence.AppendInterval(SlideDelaySeconds);
    sequence.Append(engine::Tweens::MoveLocal(nextT, home, SlideSeconds));
    // Joined to the move above, so both pages travel together and the old one leaves on the side
    // opposite to where the new one came in.
    sequence.Join(engine::Tweens::MoveLocal(
        oldT, engine::Vector3{oldHome.x - s * (ScreenWidth / 2 + oldWidth), oldHome.y, oldHome.z}, SlideSeconds));
    // The old page is removed only after it has left the screen; the Ref covers the case that it
    // is already gone.
    sequence.AppendCallback([oldPage] {
        if (auto* p = oldPage.Get()) engine::Object::Destroy(p->GetGameObject());
    });
    sequence.SetLink(old->GetGameObject());
    auto sliding = sequence.AwaitCompletion(ct);
    co_await sliding;
}

}  // namespace Game
