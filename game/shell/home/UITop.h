#pragma once
// The top page: the selected home puzzle with its play button, arrows to page through the
// reached home puzzles, the medals, the level-list and settings buttons, and the quit dialog on
// the back key. The home controller waits for Result.
#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Game {
class FlickInputController;
class UIHomePuzzle;
class UIMyButton;
class UISimpleDialog;

class UITop : public SceneSingleton<UITop> {
public:
    enum class ResultType { None = 0, Play = 1, LevelList = 2, Quit = 3, Skin = 4, Anniversary = 5 };
    static constexpr double TutorialDelaySeconds = 0.9;
    static constexpr double CompleteWaitSeconds = 2.0;
    static constexpr double SlideSeconds = 0.3;

    struct Parts {
        UISimpleDialog* Dialog = nullptr;  // the page, closing on the back key
        UIHomePuzzle* HomePuzzle = nullptr;
        engine::GameObject* HomePuzzleRoot = nullptr;
        UIMyButton* PrevButton = nullptr;
        UIMyButton* NextButton = nullptr;
        UIMyButton* LevelListButton = nullptr;
        // The skin button stays hidden (the tab bar opens the skins); its badge follows
        // `CanUnlockAnySkin`.
        UIMyButton* SkinButton = nullptr;
        engine::GameObject* SkinBadge = nullptr;
        UIMyButton* SettingButton = nullptr;
        UIMyButton* NormalMedal = nullptr;
        UIMyButton* HardMedal = nullptr;
        UIMyButton* ExpertMedal = nullptr;
        engine::GameObject* TouchGuardPanel = nullptr;
        FlickInputController* Flick = nullptr;
        UISimpleDialog* QuitDialog = nullptr;
        UIMyButton* QuitExitButton = nullptr;
        // The anniversary event's button (its logo dims and a lock shows below the unlock level,
        // a badge when a reward is due) and the logo that takes the plain logo's place while the
        // event is open; both open the event.
        UIMyButton* AnniversaryButton = nullptr;
        engine::Image* AnniversaryLogoImage = nullptr;
        engine::GameObject* AnniversaryLock = nullptr;
        engine::GameObject* AnniversaryBadge = nullptr;
        engine::GameObject* Logo = nullptr;
        UIMyButton* LogoAnniversaryButton = nullptr;
    };
    void Setup(const Parts& parts);

    engine::Task<void> Show(int selectedHomePuzzleNo, Game::Difficulty selectedDifficulty, int latestLevel,
                            bool immediately, engine::CancellationToken ct);
    void HideImmediately();
    // Only in the A/B group that lets the settings choose what Play starts: elsewhere the button
    // keeps the frontier's own difficulty, which is what Play starts.
    void RefreshDifficulty(Game::Difficulty difficulty);
    void StopTapPlayTutorial();
    // The settings dialog's quit button opens the same dialog as the back key.
    void ShowQuitDialog();
    void SetupCurSelectedHomePuzzle(int groupNo, Game::Difficulty difficulty);
    void DestroyHomePuzzle();
    static bool IsTapPlayTutorialEnable();
    void SetSelectedHomePuzzleLevelGroupNo(int level);
    engine::Task<void> MoveNextHomePuzzleAsync(engine::CancellationToken ct);
    engine::Task<void> MovePrevHomePuzzleAsync(engine::CancellationToken ct);

    ResultType Result() const { return _result; }
    bool IsShow() const;
    int SelectedHomePuzzleLevelGroupNo() const { return _selectedGroupNo; }
    Game::Difficulty SelectedHomePuzzleDifficulty() const { return _selectedDifficulty; }
    bool IsBusy() const { return _isPlayingShowHomePuzzle || _isMovingHomePuzzle || _isPlayingDoneHomePuzzleAnim; }
    bool IsQuitDialogShown() const;
    bool IsPrevShown() const;
    bool IsNextShown() const;
    UIHomePuzzle* SelectedHomePuzzle() const;
    std::function<void()> OnSettingClick;
    // Medal list requests (the list itself belongs to the achievements screens).
    std::function<void(Game::Difficulty)> OnMedalClick;
    // Whether a skin can be unlocked now (the skins feature sets it; unset: none).
    std::function<bool()> CanUnlockAnySkin;
    bool IsSkinBadgeShown() const;
    // Whether the anniversary event has a reward to claim (its owner sets it; unset: none).
    std::function<bool()> AnniversaryRewardDue;
    bool IsAnniversaryButtonShown() const;
    bool IsAnniversaryLocked() const;
    bool IsAnniversaryBadgeShown() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static engine::Task<void> ShowCore(engine::Ref<UITop> self, bool immediately, engine::CancellationToken ct);
    static engine::Task<void> ShowHomePuzzleAsync(engine::Ref<UITop> self, engine::CancellationToken ct);
    static engine::Task<void> PlayOnDoneHomePuzzleAnim(engine::Ref<UITop> self, bool isComplete,
                                                       std::optional<Game::Difficulty> medal, bool withMovingAnim,
                                                       engine::CancellationToken ct);
    static engine::Task<void> MoveCore(engine::Ref<UITop> self, bool next, engine::CancellationToken ct);
    static engine::Task<void> SlideCard(engine::Ref<UITop> self, bool toLeft, engine::CancellationToken ct);
    static engine::Task<void> MoveCard(engine::Ref<UIHomePuzzle> card, engine::Vector2 home, float from, float to,
                                       double seconds, engine::CancellationToken ct);
    void RefreshHeader();
    void RefreshButtons();
    void SetupAnniversaryButton();
    void OnAnniversaryClick();
    void HideButtons();
    void SetTouchGuard(bool on);
    void OpenQuitDialog();
    engine::CancellationToken LifetimeToken();

    engine::Ref<UISimpleDialog> _dialog, _quitDialog;
    engine::Ref<UIHomePuzzle> _homePuzzle;
    engine::Ref<engine::GameObject> _homePuzzleRoot, _touchGuardPanel;
    engine::Ref<UIMyButton> _prevButton, _nextButton, _levelListButton, _settingButton, _skinButton;
    engine::Ref<UIMyButton> _normalMedal, _hardMedal, _expertMedal;
    engine::Ref<UIMyButton> _anniversaryButton, _logoAnniversaryButton;
    engine::Ref<engine::Image> _anniversaryLogoImage;
    engine::Ref<engine::GameObject> _anniversaryLock, _anniversaryBadge, _logo, _skinBadge;
    engine::Ref<FlickInputController> _flick;
    engine::CompositeDisposable _subscriptions;
    engine::CancellationTokenSource _tutorial;
    bool _tapPlayTutorialShown = false;
    ResultType _result = ResultType::None;
    int _latestLevel = -1;
    int _selectedGroupNo = -1;
    Game::Difficulty _selectedDifficulty = Game::Difficulty::Normal;
    bool _isPlayingShowHomePuzzle = false;
    bool _isMovingHomePuzzle = false;
    bool _isPlayingDoneHomePuzzleAnim = false;
    bool _reservedShowQuitDialog = false;
    long long _reservedFrame = -1;
};

}  // namespace Game
