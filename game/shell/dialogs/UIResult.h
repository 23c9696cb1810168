#pragma once

#include <functional>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/core/SceneSingleton.h"
#include "game/services/analytics/PictureRating.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Game {

class UIMyButton;
class UIOrientation;
class UIPictureRatingButton;
class UISimpleDialog;

// The screen after a completed puzzle: the gem count with the gems just earned, Next, and by A/B
// group a Replay button and the picture rating. Next flies the earned gems into the counter,
// waits half a second and hides; the play controller waits while IsShow() holds. Counts are
// plain digits.
class UIResult : public SceneSingleton<UIResult> {
public:
    enum class ResultType { None = 0, Next = 1, Home = 2 };
    static constexpr int ClaimEffectNum = 15;
    static constexpr float CloseDelay = 0.5f;

    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        UIMyButton* NextButton = nullptr;
        UIMyButton* ReplayButton = nullptr;
        UIMyButton* StopReplayButton = nullptr;
        UIMyButton* ShareButton = nullptr;
        engine::Text* OwnGemText = nullptr;
        engine::Text* RewardGemText = nullptr;
        engine::Text* OwnStarText = nullptr;
        engine::Text* RewardStarText = nullptr;
        engine::GameObject* OwnGemObject = nullptr;
        engine::GameObject* RewardGemObject = nullptr;
        engine::GameObject* OwnStarObject = nullptr;
        engine::GameObject* RewardStarObject = nullptr;
        engine::RectTransform* GemStartPoint = nullptr;
        engine::RectTransform* GemEndPoint = nullptr;
        engine::GameObject* TouchGuardPanel = nullptr;
        std::vector<UIOrientation*> Orientations;
        UIPictureRatingButton* PictureRatingButton = nullptr;
    };
    // Wires the buttons once.
    void Bind(const Parts& parts);

    // Complete when it returns; `level` and `ct` are not needed by the screen.
    engine::Task<void> Show(int level, int ownGem, int rewardGem, int ownStar, int rewardStar, bool isPortrait,
                            engine::CancellationToken ct, bool bCreative);
    void Hide();
    void SetReplayButton(bool bCanReplay, bool bCanStopReplay);
    void SetShareButton(bool bCanShare);
    void SetOrientation(bool isPortrait);
    // Once per show: with the animation, the claim, 0.5 s, then Hide; without, Hide at once.
    void OnClose(bool withAnimation);

    bool IsShow() const;
    ResultType Result() const { return _result; }
    Game::PictureRating PictureRating() const;
    int OwnGem() const { return _ownGem; }

    std::function<void()> OnReplay;
    std::function<void()> OnStopReplay;
    std::function<void()> OnShare;

private:
    static engine::Task<void> CloseAsync(engine::Ref<UIResult> self, engine::CancellationToken token);
    void WriteOwnGem();

    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<UIMyButton> _nextButton, _replayButton, _stopReplayButton, _shareButton;
    engine::Ref<engine::Text> _ownGemText, _rewardGemText, _ownStarText, _rewardStarText;
    engine::Ref<engine::GameObject> _ownGemObject, _rewardGemObject, _ownStarObject, _rewardStarObject;
    engine::Ref<engine::RectTransform> _gemStartPoint, _gemEndPoint;
    engine::Ref<engine::GameObject> _touchGuardPanel;
    std::vector<engine::Ref<UIOrientation>> _uiOrientations;
    engine::Ref<UIPictureRatingButton> _pictureRatingButton;
    int _ownGem = 0, _rewardGem = 0, _ownStar = 0, _rewardStar = 0;
    bool _isClosing = false;
    ResultType _result = ResultType::None;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace Game
