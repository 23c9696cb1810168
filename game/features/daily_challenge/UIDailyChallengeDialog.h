#pragma once
// The gift dialog of the daily calendar: the day's gift box lands here and opens for its gems;
// players of the "dc_rv" group are then offered a second, larger gift for watching an ad.
//
// Every gift is credited and saved the moment it opens, together with what the caller settles
// with it (the calendar's checked day), so a kill at any point neither loses the gems nor pays
// them twice. The dialog really hides when its closing ends.
#include <functional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/rx/Disposable.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace Game {

class ChestItem;
class UIMyButton;
class UIRewardButton;
class UISimpleDialog;

class UIDailyChallengeDialog : public SceneSingleton<UIDailyChallengeDialog> {
public:
    static constexpr const char* RewardPlacement = "DailyChallenge_Gem";
    static constexpr const char* RewardItemId = "CalendarRewardGiftBox";
    static constexpr double OpenSeconds = 1.0;
    static constexpr double HideGiftSeconds = 1.7;

    // A gift box's pictures, shown and hidden together.
    struct GiftBoxImages {
        engine::GameObject* CloseGiftBox = nullptr;
        engine::GameObject* OpenGiftBox = nullptr;
        engine::GameObject* Lid = nullptr;
    };
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        ChestItem* Gem = nullptr;
        engine::RectTransform* GiftBoxAnchor = nullptr;
        UIMyButton* OpenButton = nullptr;
        UIRewardButton* RewardButton = nullptr;
        UIMyButton* LoseItButton = nullptr;
        GiftBoxImages NormalGiftBox;
        GiftBoxImages RewardGiftBox;
        engine::Text* RewardMessage = nullptr;
        // What the "HideGift" state takes away: the boxes and the reward item.
        engine::GameObject* GiftRoot = nullptr;
    };
    // Wires the reward button's taps for the dialog's life; starts hidden.
    void Setup(const Parts& parts);

    using Self = engine::Ref<UIDailyChallengeDialog>;
    // Completes when the dialog has closed. `onNormalGranted` runs right after the normal gift's
    // gems are added to the record and before that record is saved.
    engine::Task<void> Show(int normalGemAmount, int rewardGemAmount, engine::CancellationToken ct,
                            std::function<void()> onNormalGranted = {});

    engine::Vector3 GetGiftBoxPosition() const;
    engine::Vector3 GetGemPosition() const;
    bool IsShow() const;
    // The last state asked of the dialog's animation: "Show", "Open", "HideGift", "HideScreen".
    const std::string& LastTrigger() const { return _lastTrigger; }
    bool IsRewardOffered() const;
    bool IsRewarded() const { return _isRewarded; }

private:
    static engine::Task<void> ShowCore(Self self, int normalGemAmount, int rewardGemAmount,
                                       engine::CancellationToken ct, std::function<void()> onNormalGranted);
    static engine::Task<void> OpenGiftAsync(Self self, engine::CancellationToken ct);
    static engine::Task<void> RequestRewardAsync(Self self, engine::CancellationToken ct);
    static engine::Task<void> WaitClickAsync(UIMyButton* button, engine::CancellationToken ct);
    void SetTrigger(const std::string& name);
    void ShowGiftBox(bool reward);
    void Credit(int amount, bool fromAd);

    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<ChestItem> _gem;
    engine::Ref<engine::RectTransform> _giftBoxAnchor;
    engine::Ref<UIMyButton> _openButton;
    engine::Ref<UIRewardButton> _rewardButton;
    engine::Ref<UIMyButton> _loseItButton;
    GiftBoxImages _normalGiftBox;
    GiftBoxImages _rewardGiftBox;
    engine::Ref<engine::Text> _rewardMessage;
    engine::Ref<engine::GameObject> _giftRoot;
    bool _isRewarded = false;
    bool _requesting = false;
    std::string _lastTrigger;
    engine::CompositeDisposable _subscriptions;
};

}  // namespace Game
