/*
 * Declares two offers that end in a choice and one plain result screen. Each is a scene singleton
 * that gets its widgets through Bind and keeps them as references that are checked at each use.
 * The offers share one protocol: call Show, wait until IsShow turns false, then read Result, which
 * holds its value until the next Show.
 */
#pragma once
// The bonus-skin offer (a skin for a rewarded ad, "Bonus_Level"; "No thanks" shows after 2.2 s)
// and its result. Neither grants anything: the opener reads the result.
#include "engine/async/Task.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Game {

class UIMyButton;
class UIRewardButton;
class UISimpleDialog;

class UIBonus : public SceneSingleton<UIBonus> {
public:
    // None means no answer yet; Show goes back to it.
    enum class ResultType { None = 0, NoThanks = 1, Reward = 2 };
    // Seconds from the opening of the dialog to the reward button.
    static constexpr double RewardButtonDelay = 0.2;
    // Seconds counted from the reward button's appearance, not from the opening.
    static constexpr double NoThanksDelay = 2.0;

    // Any of these may be null; the code then skips that widget.
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        UIMyButton* NoThanksButton = nullptr;
        UIRewardButton* RewardButton = nullptr;
        engine::Image* RewardImage = nullptr;
    };
    void Bind(const Parts& parts);

    // Ends once "No thanks" is shown.
    engine::Task<void> Show(SkinKey rewardSkinKey, engine::CancellationToken ct);
    void Hide();
    bool IsShow() const;
    void OnNoThanksClick();
    void OnRewardClick();
    // Final only after the dialog has closed; while it is open this is normally None.
    ResultType Result() const { return _resultType; }

private:
    using Self = engine::Ref<UIBonus>;
    // These two take a Self rather than use the object directly, because they run on across waits
    // in which it may be destroyed.
    static engine::Task<void> ShowAsync(Self self, SkinKey rewardSkinKey, engine::CancellationToken ct);
    static engine::Task<void> RewardAsync(Self self, engine::CancellationToken ct);

    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<UIMyButton> _noThanksButton;
    engine::Ref<UIRewardButton> _rewardButton;
    engine::Ref<engine::Image> _rewardImage;
    // Written by Show and the two answer paths, each time before the dialog closes.
    ResultType _resultType = ResultType::None;
    engine::Disposable _noThanksSubscription, _rewardSubscription;
};

// Has no result and no buttons of its own, so its opener must call Hide.
class UIBonusResult : public SceneSingleton<UIBonusResult> {
public:
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        engine::Image* RewardImage = nullptr;
        engine::GameObject* Particle = nullptr;
    };
    void Bind(const Parts& parts);

    void Show(SkinKey rewardSkinKey);
    void Hide();
    bool IsShow() const;

private:
    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<engine::Image> _rewardImage;
    engine::Ref<engine::GameObject> _particle;
};

class UIOutOfMoves : public SceneSingleton<UIOutOfMoves> {
public:
    // Has the same values as UIBonus::ResultType but is a separate type, so the two don't convert
    // into each other.
    enum class ResultType { None = 0, NoThanks = 1, Reward = 2 };

    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        UIMyButton* NoThanksButton = nullptr;
        UIRewardButton* RewardButton = nullptr;
    };
    void Bind(const Parts& parts);

    void Show();
    void Hide();
    bool IsShow() const;
    void OnNoThanksClick();
    // A rewarded ad, "OOM_Moves".
    void OnRewardClick();
    ResultType Result() const { return _resultType; }

private:
    using Self = engine::Ref<UIOutOfMoves>;
    static engine::Task<void> RewardAsync(Self self, engine::CancellationToken ct);

    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<UIMyButton> _noThanksButton;
    engine::Ref<UIRewardButton> _rewardButton;
    ResultType _resultType = ResultType::None;
    // Kept as members so that the tap subscriptions belong to the screen.
    engine::Disposable _noThanksSubscription, _rewardSubscription;
};

}  // namespace Game
