#pragma once

#include "engine/rx/Disposable.h"
#include "game/devtools/lives/LivesWallet.h"
#include "game/foundation/core/SceneSingleton.h"
#include "game/shell/controls/UIRewardButton.h"

namespace Game {

class UISimpleDialog;

// "Get more lives": one life per rewarded ad ("Add_Life"); closes 0.7 s after the lives are full.
class UIGetMoreLives : public SceneSingleton<UIGetMoreLives> {
public:
    static constexpr double CloseDelayWhenFull = 0.7;

    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        LivesWallet* Wallet = nullptr;
        UIRewardButton* RewardButton = nullptr;
    };
    void Bind(const Parts& parts);

    void Show();
    void Hide();
    bool IsShow() const;
    // The reward button can be tapped only while the lives are not full.
    void RefreshButton();
    void OnReward();

    LivesWallet* Wallet() const { return _livesWallet.Get(); }
    UIRewardButton* RewardButton() const { return _rewardBtn.Get(); }

protected:
    // A ready ad at full lives would be watched for nothing.
    void Update() override;

private:
    using Self = engine::Ref<UIGetMoreLives>;
    static engine::Task<void> RewardAsync(Self self, engine::CancellationToken ct);

    engine::Ref<UISimpleDialog> _dialog;
    engine::Ref<LivesWallet> _livesWallet;
    engine::Ref<UIRewardButton> _rewardBtn;
    engine::Disposable _rewardSubscription, _countSubscription;
    bool _rewarding = false;
};

}  // namespace Game
