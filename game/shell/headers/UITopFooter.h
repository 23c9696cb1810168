#pragma once

#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Game {

class UIMyButton;
class UIMyToggle;
class UIPanelAnimator;

// The home screen's tab bar: five tabs in one group (the custom-puzzle tab never shows), badges,
// the daily challenge lock, a pointing hand, and a touch switch the home controller flips around
// its wait for a tab click.
class UITopFooter : public SceneSingleton<UITopFooter> {
public:
    static constexpr float LockedAlpha = 0.3f;

    struct Parts {
        engine::CanvasGroup* CanvasGroup = nullptr;
        UIMyToggle* TopToggle = nullptr;
        UIMyToggle* DailyChallengeToggle = nullptr;
        UIMyToggle* MyPuzzleToggle = nullptr;
        UIMyToggle* SkinToggle = nullptr;
        UIMyToggle* CustomPuzzleToggle = nullptr;
        UIMyButton* DailyChallengeLockButton = nullptr;
        engine::GameObject* DailyChallengeLock = nullptr;
        engine::CanvasGroup* DailyChallengeCanvasGroup = nullptr;
        engine::GameObject* SkinNotification = nullptr;
        engine::GameObject* DailyChallengeNotification = nullptr;
        engine::RectTransform* Hand = nullptr;
        engine::RectTransform* MyPuzzleToggleRect = nullptr;
        engine::RectTransform* TopToggleRect = nullptr;
        engine::RectTransform* SkinTutorialHighlightRect = nullptr;
        engine::GameObject* SkinTutorialGuardPanel = nullptr;
        // On an object below the canvas group's: the animator drives a group of its own.
        UIPanelAnimator* FooterAnimator = nullptr;
        engine::GameObject* BlackCover = nullptr;
    };
    // Subscribes to the tabs once and starts hidden.
    void Setup(const Parts& parts);

    void Show();
    void Hide();
    void HideImmediate();

    void EnableTouch();
    void DisableTouch();
    bool IsTouchEnable() const;

    // Enables touch, waits frame by frame until `clicked` holds, then disables touch; also when
    // the wait is cancelled, so no stray tap turns a tab while nobody listens.
    engine::Task<void> WaitForTabClickAsync(std::function<bool()> clicked, engine::CancellationToken ct);

    void TurnOnTopToggle();
    void TurnOnDailyChallengeToggle();
    void TurnOnMyPuzzleToggle();
    void TurnOnSkinToggle();
    void TurnOnCustomPuzzleToggle();

    void PointingEnd(UIMyToggle* tappedToggle);
    void PointingMyPuzzle();

    void SetSkinNotification(bool bEnabled);
    void SetDailyChallengeNotification(bool bEnabled);
    void SetDailyChallengeLock(bool isLocked);

    engine::Task<void> StartSkinTutorialAsync(engine::CancellationToken ct);
    void StopSkinTutorial();

    void ShowBlackCover();
    void HideBlackCover();

    bool IsReady() const { return _isReady; }
    bool IsShow() const { return _isShow; }
    engine::Vector3 TopToggleRectPos() const;

    std::function<void()> OnTopClick;
    std::function<void()> OnDailyChallengeClick;
    std::function<void()> OnDailyChallengeLockClick;
    std::function<void()> OnMyPuzzleClick;
    std::function<void()> OnSkinClick;
    std::function<void()> OnCustomPuzzleClick;

private:
    static engine::Task<void> WaitForTabClick(engine::Ref<UITopFooter> self, std::function<bool()> clicked,
                                              engine::CancellationToken ct);
    void TurnOn(UIMyToggle* toggle);
    void SetHand(bool visible);
    void Trigger(const char* name);
    void Subscribe(UIMyToggle* toggle, std::function<void()> UITopFooter::* action);

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<UIMyToggle> _topToggle, _dailyChallengeToggle, _myPuzzleToggle, _skinToggle, _customPuzzleToggle;
    engine::Ref<UIMyButton> _dailyChallengeLockButton;
    engine::Ref<engine::GameObject> _dailyChallengeLock;
    engine::Ref<engine::CanvasGroup> _dailyChallengeCanvasGroup;
    engine::Ref<engine::GameObject> _skinNotification, _dailyChallengeNotification;
    engine::Ref<engine::RectTransform> _hand, _myPuzzleToggleRect, _topToggleRect, _skinTutorialHighlightRect;
    engine::Ref<engine::GameObject> _skinTutorialGuardPanel;
    engine::Ref<UIPanelAnimator> _footerAnimator;
    engine::Ref<engine::GameObject> _blackCover;
    engine::Ref<UIMyToggle> _pointingTargetToggle;
    bool _isReady = false;
    bool _isShow = false;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace Game
