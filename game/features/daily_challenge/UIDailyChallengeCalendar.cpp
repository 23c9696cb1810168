/*
 * Shows one calendar page as a coroutine: it works out which day was last checked, builds the day
 * pieces when needed, sets the title, button and nameplate, then lets the pieces play the change.
 * The pieces and the page picture are built and dropped together, and are reused while the page
 * index stays the same. Setup has to run before Show, which takes the model root and the piece
 * factory from it. Where the page is needed after a co_await it is looked up again through its
 * Ref, since it can be gone by then.
 */
#include "game/features/daily_challenge/UIDailyChallengeCalendar.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/features/daily_challenge/DailyCalendarPictureLoader.h"
#include "game/features/daily_challenge/DailyChallenge.h"
#include "game/features/daily_challenge/DailyChallengeHomePage.h"
#include "game/features/daily_challenge/UIDailyChallengePiecesTemplate.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/shell/controls/UITimerMyButton.h"

namespace Game {

namespace {

SaveData::PlayerDataSaver& Players() { return SaveData::PlayerDataSaver::Instance(); }

// The countdown never reads more than the wait itself: a clock set back behind the last clear
// shows 23:00:00, not a span whose whole days the button would drop.
engine::TimeSpan ShownRemainTime() {
    const engine::TimeSpan remain = DailyChallenge::GetRemainTime();
    return std::clamp(remain, engine::TimeSpan::Zero(), Global::DailyChallengeInterval());
}

}  // namespace

void UIDailyChallengeCalendar::Setup(const Parts& parts) {
    _modelRoot = engine::Ref<engine::Transform>(parts.ModelRoot);
    _rect = engine::Ref<engine::RectTransform>(parts.Rect);
    _nameplate = engine::Ref<engine::GameObject>(parts.Nameplate);
    _titleText = engine::Ref<engine::Text>(parts.TitleText);
    _dayText = engine::Ref<engine::Text>(parts.DayText);
    _timerPlayButton = engine::Ref<UITimerMyButton>(parts.TimerPlayButton);
    _createPieces = parts.CreatePieces;
    _playConfetti = parts.PlayConfetti;
    if (auto* button = parts.TimerPlayButton) {
        button->Setup(ShownRemainTime, DailyChallengeHomePage::CanPlayOrFalse);
        // The tap handler holds a Ref instead of this and reads OnTappedPlayButton at the moment
        // of the tap, so that callback may be assigned after Setup or left unset.
        Self self(this);
        button->OnTapObservable()
            .Subscribe([self](const engine::Unit&) {
                auto* page = self.Get();
                if (page && page->OnTappedPlayButton) page->OnTappedPlayButton();
            })
            .AddTo(_subscriptions);
    }
}

std::string UIDailyChallengeCalendar::GetCalendarTextureName(int calendarIndex) {
    return DailyChallenge::GetCalendarTextureName(calendarIndex);
}

UIDailyChallengePiecesTemplate* UIDailyChallengeCalendar::Pieces() const { return _piecesTemplate.Get(); }
UITimerMyButton* UIDailyChallengeCalendar::PlayButton() const { return _timerPlayButton.Get(); }
engine::RectTransform* UIDailyChallengeCalendar::Rect() const { return _rect.Get(); }

bool UIDailyChallengeCalendar::IsPlayButtonShown() const {
    auto* button = _timerPlayButton.Get();
    return button && button->GetGameObject()->ActiveSelf();
}

bool UIDailyChallengeCalendar::IsNameplateShown() const {
    auto* nameplate = _nameplate.Get();
    return nameplate && nameplate->ActiveSelf();
}

std::string UIDailyChallengeCalendar::TitleText() const {
    auto* text = _titleText.Get();
    return text ? text->GetText() : std::string();
}

std::string UIDailyChallengeCalendar::DayText() const {
    auto* text = _dayText.Get();
    return text ? text->GetText() : std::string();
}

std::size_t UIDailyChallengeCalendar::HeldPictureCount() const {
    return _pictureLoader ? _pictureLoader->CachedCount() : 0;
}

// Can be called with nothing built, as both parts are checked first. The pieces go before the
// textures they share, and the completed flag is cleared because it describes the set being
// dropped.
void UIDailyChallengeCalendar::DestroyPieces() {
    if (auto* pieces = _piecesTemplate.Get()) engine::Object::Destroy(pieces->GetGameObject());
    _piecesTemplate.Reset();
    _isDoneCompletedAnim = false;
    // The loader owns the page picture; the pieces only shared it.
    if (_pictureLoader) {
        _pictureLoader->DestroyAllTexture();
        _pictureLoader.reset();
    }
}

void UIDailyChallengeCalendar::OnDestroy() { DestroyPieces(); }

engine::Task<void> UIDailyChallengeCalendar::Show(Self self, int today, int calendarIndex, bool isOnlyCompleteView,
                                                  engine::CancellationToken ct) {
    auto* page = self.Get();
    if (!page) co_return;
    page->_bShow = true;
    page->_today = today;
    // Read before it is overwritten, because the rebuild test below compares the two.
    const int previousIndex = page->_calendarIndex;
    page->_calendarIndex = calendarIndex;
    // Pages count from 0 and days from 1: with 15 days to a page, index 0 covers days 1 to 15 and
    // index 2 covers days 31 to 45.
    const int dayBegin = calendarIndex * Global::DailyChallengeMaxDay + 1;
    const int dayEnd = (calendarIndex + 1) * Global::DailyChallengeMaxDay;

    auto& players = Players();
    // Starting from today means "nothing new to play"; a page that is only looked at keeps this
    // value and neither reads nor moves the saved checked day.
    int preDay = today;
    if (!isOnlyCompleteView) {
        auto& player = players.Data();
        // The very first opening records today as already checked and saves at once, so preDay
        // stays equal to today and no earlier day is animated.
        if (player.IsFirstOpenDailyChallenge) {
            player.IsFirstOpenDailyChallenge = false;
            player.DailyChallengeCheckedDay = today;
            players.Save();
        } else {
            preDay = player.DailyChallengeCheckedDay;
        }
    }

    // Hidden while the picture loads, so old pieces or texts are not seen; a show cancelled during
    // the load leaves the page inactive.
    page->GetGameObject()->SetActive(false);
    // An interrupted load leaves no pieces behind, so the first half of the test forces a rebuild
    // even when the same index is asked for again.
    if (!page->_piecesTemplate.Get() || previousIndex != calendarIndex) {
        page->DestroyPieces();
        page->_pictureLoader = std::make_unique<DailyCalendarPictureLoader>();
        auto loading = page->_pictureLoader->LoadTexture2D(GetCalendarTextureName(calendarIndex));
        auto texture = co_await loading;
        page = self.Get();
        if (!page || ct.IsCancellationRequested()) co_return;
        auto* modelRoot = page->_modelRoot.Get();
        auto* pieces = page->_createPieces && modelRoot ? page->_createPieces(modelRoot) : nullptr;
        if (pieces) {
            pieces->GetGameObject()->SetActive(true);
            pieces->Initialize(texture, dayBegin);
            pieces->OnFilledPieces = [self] {
                auto* p = self.Get();
                if (p && p->_playConfetti) p->_playConfetti();
            };
            page->_piecesTemplate = engine::Ref<UIDailyChallengePiecesTemplate>(pieces);
        }
    }
    if (!page->_piecesTemplate.Get()) {
        engine::Log::Warning("Abort processing because _piecesTemplate has been destroyed.");
        co_return;
    }

    page->GetGameObject()->SetActive(true);
    // A whole page was just completed when the checked day is the last of its page and today has
    // moved on, for example from 15 to 16 if 15 is such a day. The play button then gives way to
    // the nameplate, as it does on a page only looked at.
    const bool preDayIsLast = DailyChallenge::IsLastDay(preDay);
    const bool playShown = !(preDayIsLast && preDay != today) && !isOnlyCompleteView;
    if (auto* button = page->_timerPlayButton.Get()) button->GetGameObject()->SetActive(playShown);
    auto& text = LocalizationManager::Instance();
    // Today's day goes with the play button: a page only looked at, or just completed, offers no
    // day (after the last whole page there is none to offer).
    if (auto* day = page->_dayText.Get()) {
        // The number shown is the saved DailyChallengeLevel, not the today argument.
        day->SetText(engine::Format(text.Get("DAILY_BONUS_DAY"), players.Data().DailyChallengeLevel));
        day->GetGameObject()->SetActive(playShown);
    }
    if (auto* nameplate = page->_nameplate.Get()) nameplate->SetActive(!playShown);
    if (auto* title = page->_titleText.Get())
        title->SetText(engine::Format(text.Get("DAILY_CHALLENGE_TITLE"), dayBegin, dayEnd));

    UIDailyChallengePiecesTemplate::Self pieces(page->_piecesTemplate.Get());
    // No day has passed since the last check: the pieces are shown without the settle callback,
    // and nothing is saved.
    if (preDay == today) {
        auto showing = UIDailyChallengePiecesTemplate::Show(pieces, today, false, ct);
        co_await showing;
        co_return;
    }
    // The checked day moves with the gift when there is one, so the gift is paid exactly once.
    auto settle = [today] { Players().Data().DailyChallengeCheckedDay = today; };
    // settle only changes the record in memory; whoever calls it has to save afterwards.
    auto showing = UIDailyChallengePiecesTemplate::Show(pieces, today, true, ct, settle);
    co_await showing;
    page = self.Get();
    if (!page || ct.IsCancellationRequested()) co_return;
    // If settle already ran during the show, the days match and there is no second write.
    // Otherwise the day is moved and saved here, after the cancellation check, so a cancelled show
    // does not reach it.
    if (players.Data().DailyChallengeCheckedDay != today) {
        settle();
        players.Save();
    }
    if (preDayIsLast) {
        page->_isDoneCompletedAnim = true;
        // The flag is set first so that the handler can already read it, and the handler is called
        // through a copy, so it may replace OnDoneCompletedAnim or drop the page while it runs.
        if (auto done = page->OnDoneCompletedAnim) done();
    }
}

}  // namespace Game
