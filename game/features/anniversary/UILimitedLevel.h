#pragma once
// The offer of a limited level for a rewarded ad: the level's picture on a stage, a button that
// plays the ad and, after a pause, a way to decline. The opener waits for Show, then for the
// dialog to close, and reads Result. No flow of the game opens it yet; the dialog preview panel
// does.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Game {
class UIMyButton;
class UIRewardButton;
class UISimpleDialog;

class UILimitedLevel : public SceneSingleton<UILimitedLevel> {
public:
    enum class ResultType { None = 0, NoThanks = 1, Reward = 2 };
    static constexpr const char* RewardPlacement = "Limited_Level";
    // From the dialog's opening: the reward button, then the way out.
    static constexpr double RewardButtonDelaySeconds = 0.2;
    static constexpr double NoThanksButtonDelaySeconds = 2.0;

    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        UIMyButton* NoThanksButton = nullptr;
        UIRewardButton* RewardButton = nullptr;
        engine::Image* StageImage = nullptr;
    };
    // Wires the two buttons for the dialog's life; the dialog starts hidden.
    void Setup(const Parts& parts);

    using Self = engine::Ref<UILimitedLevel>;
    // Shows the picture and the dialog, then the reward button after 0.2 s and the no-thanks
    // button 2 s later; completes when the no-thanks button shows. `ct` cancels the waits. When
    // the dialog closes or is shown again meanwhile, the rest of this opening is dropped.
    engine::Task<void> Show(std::shared_ptr<engine::Texture2D> levelTexture, engine::CancellationToken ct);
    void OnNoThanksClick();
    // Plays the rewarded ad; watched to its end: Result Reward and the dialog closes; otherwise the
    // button can be tapped again as soon as another ad is ready.
    void OnRewardClick();
    // Lets go of the level's sprite and closes the dialog.
    void Hide();

    bool IsShow() const;
    ResultType Result() const { return _resultType; }
    const std::shared_ptr<engine::Sprite>& LevelSprite() const { return _levelSprite; }
    bool IsRequestingReward() const { return _requesting; }

private:
    static engine::Task<void> ShowAsync(Self self, int opening, engine::CancellationToken ct);
    static engine::Task<void> RequestRewardAsync(Self self);
    // The dialog is still in the opening `opening` started.
    bool StillOpening(int opening) const;

    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<UIMyButton> _noThanksButton;
    engine::Ref<UIRewardButton> _rewardButton;
    engine::Ref<engine::Image> _stageImage;
    std::shared_ptr<engine::Sprite> _levelSprite;
    ResultType _resultType = ResultType::None;
    engine::CompositeDisposable _subscriptions;
    int _opening = 0;
    bool _requesting = false;
};

}  // namespace Game
