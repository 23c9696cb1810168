#pragma once
// "New block!": the power-of-two block reached and the next one, with a gem reward paid once on
// closing, or three times over after a rewarded ad ("Achieved_Gem").
#include <cstdint>

#include "engine/rx/Disposable.h"
#include "game/foundation/core/SceneSingleton.h"

namespace engine {
class Text;
}

namespace Game {

class UIHeaderGemAnimation;
class UIMyButton;
class UIRewardButton;
class UISimpleDialog;

// The block's colour in the older mode; the dialog draws every block alike.
enum class BlockColor { Default = 0 };

class UIAchieved : public SceneSingleton<UIAchieved> {
public:
    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        engine::Text* BlockText = nullptr;
        engine::Text* NextBlockText = nullptr;
        UIRewardButton* RewardButton = nullptr;
        UIMyButton* CloseButton = nullptr;
        engine::Text* GemText = nullptr;
        UIHeaderGemAnimation* GemAnimation = nullptr;  // the header's claim the gems fly with
    };
    void Bind(const Parts& parts);

    void Show(std::int64_t achievedNumber, BlockColor blockColor = BlockColor::Default, int rankUpCount = 0);
    void Hide();
    bool IsShow() const;
    void OnClose();
    void OnReward();

    int Gem() const { return _gem; }
    bool IsRewarded() const { return _isRewarded; }

private:
    using Self = engine::Ref<UIAchieved>;
    static engine::Task<void> CloseAsync(Self self, engine::CancellationToken ct);
    static engine::Task<void> RewardAsync(Self self, engine::CancellationToken ct);
    void Pay(int gem);

    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<engine::Text> _blockText, _nextBlockText, _gemText;
    engine::Ref<UIRewardButton> _rewardButton;
    engine::Ref<UIMyButton> _closeButton;
    engine::Ref<UIHeaderGemAnimation> _gemAnimation;
    bool _isRewarded = false;
    int _gem = 0;
    engine::Disposable _closeSubscription, _rewardSubscription;
};

}  // namespace Game
