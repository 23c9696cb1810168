#pragma once
// The anniversary event's page: the login bonus (100 gems once every 23 hours, ten times), the
// level-clear goal with its frame and the limited levels with their background, each with a
// progress bar, and the time left. The home controller waits for Result.
#include <array>
#include <functional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Game {
class UIMyButton;
class UIProgressionSlider;
class UISimpleDialog;
class UITimerMyButton;

class UIAnniversary : public SceneSingleton<UIAnniversary> {
public:
    enum class ResultType { None = 0, PlayLevel = 1, PlayLimitedLevel = 2, Close = 3 };
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        UIMyButton* CloseButton = nullptr;
        UITimerMyButton* LoginTimerButton = nullptr;
        UIMyButton* PlayLevelButton = nullptr;
        engine::Text* PlayLevelText = nullptr;
        UIMyButton* LevelReceiveButton = nullptr;
        UIMyButton* PlayLimitedLevelButton = nullptr;
        engine::Text* PlayLimitedLevelText = nullptr;
        UIMyButton* LimitedLevelReceiveButton = nullptr;
        engine::GameObject* LoginComplete = nullptr;
        engine::GameObject* LevelBonusComplete = nullptr;
        engine::GameObject* LimitedLevelBonusComplete = nullptr;
        UIProgressionSlider* LoginSlider = nullptr;
        UIProgressionSlider* LevelBonusSlider = nullptr;
        UIProgressionSlider* LimitedLevelBonusSlider = nullptr;
        engine::Text* RemainTimeText = nullptr;
    };
    void Setup(const Parts& parts);
    void Show();
    void Hide();
    bool IsShow() const;

    ResultType Result() const { return _result; }
    int TargetLevel() const { return _targetLevel; }
    Difficulty TargetLevelDifficulty() const { return _targetLevelDifficulty; }
    std::string RemainTimeText() const;

    void OnLoginClick();
    void OnLevelReceiveClick();
    void OnLimitedLevelReceiveClick();

    // The gem flight of the page header, from the claim button (unset: the gems arrive unseen).
    std::function<void(int startGem, int addGem, engine::Vector3 from)> PlayGemClaim;

protected:
    void Update() override;

private:
    void RefreshLogin(bool animate);
    void RefreshLevelBonus();
    void RefreshLimitedLevelBonus();

    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<UITimerMyButton> _loginTimerButton;
    engine::Ref<UIMyButton> _playLevelButton, _levelReceiveButton, _playLimitedLevelButton, _limitedLevelReceiveButton;
    engine::Ref<engine::Text> _playLevelText, _playLimitedLevelText, _remainTimeText;
    engine::Ref<engine::GameObject> _loginComplete, _levelBonusComplete, _limitedLevelBonusComplete;
    engine::Ref<UIProgressionSlider> _loginSlider, _levelBonusSlider, _limitedLevelBonusSlider;
    engine::CompositeDisposable _subscriptions;
    ResultType _result = ResultType::None;
    int _targetLevel = 1;
    Difficulty _targetLevelDifficulty = Difficulty::Normal;
};

// Shown when a reward skin of the event is claimed: its picture, a title, fireworks and sounds.
class UIGetAnniversarySkinDialog : public SceneSingleton<UIGetAnniversarySkinDialog> {
public:
    enum class DisplaySkin { Background = 0, Frame = 1 };
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        engine::GameObject* Background = nullptr;
        engine::GameObject* Frame = nullptr;
        engine::Text* Title = nullptr;
        engine::GameObject* Fireworks = nullptr;
        UIMyButton* CloseButton = nullptr;
    };
    void Setup(const Parts& parts);
    void Show(DisplaySkin displaySkin);
    void Hide();
    bool IsShow() const;

private:
    static engine::Task<void> PlaySoundsAsync(engine::Ref<UIGetAnniversarySkinDialog> self,
                                              engine::CancellationToken ct);
    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<engine::GameObject> _background, _frame, _fireworks;
    engine::Ref<engine::Text> _title;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace Game
