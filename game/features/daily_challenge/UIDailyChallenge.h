#pragma once
// The daily calendar screen: the page of the current 15 days, earlier pages to look back at with
// the arrow buttons, a swipe or nothing else, and the result the home controller waits for (Play
// today's puzzle, or Back to the top page).
#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/core/SceneSingleton.h"
#include <memory>

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace Game {

class FlickInputController;
class UIDailyChallengeCalendar;
class UIMyButton;
class UISimpleDialog;

class UIDailyChallenge : public SceneSingleton<UIDailyChallenge> {
public:
    enum class ResultType { None = 0, Play = 1, Back = 2 };
    static constexpr double SlideDelaySeconds = 0.1;
    static constexpr double SlideSeconds = 0.6;
    static constexpr float ScreenWidth = 540;  // the reference canvas's

    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        FlickInputController* Flick = nullptr;
        UIMyButton* PrevButton = nullptr;
        UIMyButton* NextButton = nullptr;
        engine::Transform* CalendarParent = nullptr;
        // Builds one page under the parent, active, at its place.
        std::function<UIDailyChallengeCalendar*(engine::Transform* parent)> CreateCalendar;
    };
    void Setup(const Parts& parts);

    using Self = engine::Ref<UIDailyChallenge>;
    // Completes when the page on screen has finished showing (its animations and gift included).
    engine::Task<void> Show(engine::CancellationToken ct);
    // Also stops a show still under way: nothing of the page (a flying box, the gift dialog) plays
    // on over the next screen, and the piece and its gift play again at the next show.
    void Hide();
    // Lets go of the page on screen and its picture; the next show builds a new one.
    void DestroyCalendar();

    ResultType Result() const { return _resultType; }
    bool IsShow() const;
    int SelectedCalendarIndex() const { return _selectedCalendarIndex; }
    UIDailyChallengeCalendar* SelectedCalendar() const;
    bool IsPlayingShowCalendar() const { return _isPlayingShowCalendar; }
    bool IsPrevShown() const;
    bool IsNextShown() const;
    // The page of today; a page whose last day was just cleared once more, to show it complete.
    static int GetCurCalendarIndex();

    static engine::Task<void> MovePrevCalendarAsync(Self self, engine::CancellationToken ct);
    static engine::Task<void> MoveNextCalendarAsync(Self self, engine::CancellationToken ct);

    // Whether the tab bar takes touches; the back key counts only then. Unset: the tab bar's own.
    std::function<bool()> IsTouchEnable;
    // Whether a puzzle is being played: a page left behind is then let go of, whichever way the
    // puzzle was started, so no calendar picture stays in memory during play.
    std::function<bool()> IsPlaying;

protected:
    void Update() override;

private:
    static engine::Task<void> ShowCore(Self self, engine::CancellationToken ct);
    static engine::Task<void> ShowCalendarAsync(Self self, engine::Ref<UIDailyChallengeCalendar> page, int index,
                                                engine::CancellationToken ct);
    static engine::Task<void> MoveAsync(Self self, int step, engine::CancellationToken ct);
    static engine::Task<void> CalendarMoveAnimAsync(engine::Ref<UIDailyChallengeCalendar> oldPage,
                                                    engine::Ref<UIDailyChallengeCalendar> newPage, bool bToLeft,
                                                    engine::CancellationToken ct);
    void RefreshButtons();
    UIDailyChallengeCalendar* CreateCalendar();
    void OnBack();
    bool TouchEnabled() const;

    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<FlickInputController> _flickInputController;
    engine::Ref<UIMyButton> _prevButton;
    engine::Ref<UIMyButton> _nextButton;
    engine::Ref<engine::Transform> _calendarParent;
    std::function<UIDailyChallengeCalendar*(engine::Transform*)> _createCalendar;
    engine::Ref<UIDailyChallengeCalendar> _selectedCalendar;
    ResultType _resultType = ResultType::None;
    int _selectedCalendarIndex = 0;
    bool _isPlayingShowCalendar = false;
    // Each page show's number: only the latest show clears the guard, on every way out.
    int _showGeneration = 0;
    // The running show's own cancellation, linked to the caller's; Hide cancels it.
    std::shared_ptr<engine::CancellationTokenSource> _showSource;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace Game
