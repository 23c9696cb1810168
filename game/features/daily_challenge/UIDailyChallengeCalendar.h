#pragma once
// One page of the daily calendar: its title (the page's days), the 15 day pieces, today's day and
// the countdown play button, or a nameplate on a page that is only looked at or just completed.
//
// Showing the current page moves the checked day (PlayerData.DailyChallengeCheckedDay) to today
// only once the day's piece has been played: with the gift itself (in the same save) on a gift
// day, after the animation otherwise. A show ended on the way plays the same piece and offers the
// same gift again next time; a gift once credited is never offered again.
#include <functional>
#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/rx/Disposable.h"
#include "game/features/daily_challenge/DailyCalendarPictureLoader.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Game {

class UIDailyChallengePiecesTemplate;
class UITimerMyButton;

class UIDailyChallengeCalendar : public engine::Component {
public:
    struct Parts {
        engine::Transform* ModelRoot = nullptr;
        engine::RectTransform* Rect = nullptr;
        engine::GameObject* Nameplate = nullptr;
        engine::Text* TitleText = nullptr;
        engine::Text* DayText = nullptr;
        UITimerMyButton* TimerPlayButton = nullptr;
        // Builds one set of day pieces under the model root.
        std::function<UIDailyChallengePiecesTemplate*(engine::Transform* modelRoot)> CreatePieces;
        std::function<void()> PlayConfetti;
    };
    // Wires the countdown button (playable exactly while a daily puzzle can be played).
    void Setup(const Parts& parts);

    using Self = engine::Ref<UIDailyChallengeCalendar>;
    static engine::Task<void> Show(Self self, int today, int calendarIndex, bool isOnlyCompleteView,
                                   engine::CancellationToken ct);
    void Hide() { _bShow = false; }
    static std::string GetCalendarTextureName(int calendarIndex);

    engine::RectTransform* Rect() const;
    bool IsDoneCompletedAnim() const { return _isDoneCompletedAnim; }
    bool IsShowFlag() const { return _bShow; }
    void ClearShowFlag() { _bShow = false; }
    int CalendarIndex() const { return _calendarIndex; }
    UIDailyChallengePiecesTemplate* Pieces() const;
    bool IsPlayButtonShown() const;
    bool IsNameplateShown() const;
    UITimerMyButton* PlayButton() const;
    std::string TitleText() const;
    std::string DayText() const;
    // How many pictures the page's loader holds (0 or 1).
    std::size_t HeldPictureCount() const;

    std::function<void()> OnDoneCompletedAnim;
    std::function<void()> OnTappedPlayButton;
    std::function<void()> OnReadyToPlay;

protected:
    void OnDestroy() override;

private:
    void DestroyPieces();

    engine::Ref<engine::Transform> _modelRoot;
    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::GameObject> _nameplate;
    engine::Ref<engine::Text> _titleText;
    engine::Ref<engine::Text> _dayText;
    engine::Ref<UITimerMyButton> _timerPlayButton;
    std::function<UIDailyChallengePiecesTemplate*(engine::Transform*)> _createPieces;
    std::function<void()> _playConfetti;
    std::unique_ptr<DailyCalendarPictureLoader> _pictureLoader;
    engine::Ref<UIDailyChallengePiecesTemplate> _piecesTemplate;
    int _calendarIndex = -1;
    int _today = -1;
    bool _bShow = false;
    bool _isDoneCompletedAnim = false;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace Game
