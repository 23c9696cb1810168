#pragma once
// The numbered challenge list of the older number-merging mode: rows that unlock by level and
// gems, play and replay (a replay costs a life), the player's gems and lives.
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/tween/Tween.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/SceneSingleton.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Game {

class LivesWallet;

class UIChallengeContent : public engine::Component {
public:
    struct Parts {
        int UnlockLevel = 999;
        int UnlockGem = 999;
        int RewardGem = 10000;
        engine::GameObject* LevelLock = nullptr;
        engine::GameObject* CoinLock = nullptr;
        engine::GameObject* NotClearedUnlock = nullptr;
        engine::GameObject* ClearedUnlock = nullptr;
        engine::GameObject* FailedUnlock = nullptr;
        engine::Text* UnlockLevelText = nullptr;
        engine::Text* UnlockCoinText = nullptr;
        engine::Text* RewardCoinText = nullptr;
        engine::Text* FailedRewardCoinText = nullptr;
        engine::Text* HighScoreText = nullptr;
        engine::Text* HeaderText = nullptr;
        UIMyButton* UnlockCoinButton = nullptr;
        UIMyButton* PlayButton = nullptr;
        UIMyButton* PlayAgainButton = nullptr;
        UIMyButton* FailedPlayAgainButton = nullptr;
    };
    void Bind(const Parts& parts);

    void Initialize(int challengeNum);
    void Refresh();
    void ChangeState(ChallengeState state);
    // Locked, the player's level reached, and the gems there.
    bool GetCanUnlock() const;

    int UnlockGem() const { return _unlockGem; }
    int RewardGem() const { return _rewardGem; }
    int ChallengeNum() const { return _challengeNum; }
    // The state object shown now: "LevelLock", "CoinLock", "NotClearedUnlock", "ClearedUnlock",
    // "FailedUnlock", or "" for none.
    std::string ShownState() const;
    UIMyButton* UnlockCoinButton() const { return _unlockCoinButton.Get(); }
    UIMyButton* PlayButton() const { return _playButton.Get(); }
    UIMyButton* PlayAgainButton() const { return _playAgainButton.Get(); }

    // Each yields the row's challenge number.
    engine::Observable<int> OnUnlockCoin() const { return _onUnlockCoin.AsObservable(); }
    engine::Observable<int> OnPlay() const { return _onPlay.AsObservable(); }
    engine::Observable<int> OnPlayAgain() const { return _onPlayAgain.AsObservable(); }

private:
    bool LevelReached() const;

    int _unlockLevel = 999;
    int _unlockGem = 999;
    int _rewardGem = 10000;
    int _challengeNum = 0;
    engine::Ref<engine::GameObject> _levelLock, _coinLock, _notClearedUnlock, _clearedUnlock, _failedUnlock;
    engine::Ref<engine::Text> _unlockLevelText, _unlockCoinText, _rewardCoinText, _failedRewardCoinText, _highScoreText,
        _headerText;
    engine::Ref<UIMyButton> _unlockCoinButton, _playButton, _playAgainButton, _failedPlayAgainButton;
    engine::Subject<int> _onUnlockCoin, _onPlay, _onPlayAgain;
    std::vector<engine::Disposable> _subscriptions;
};

class UIChallenge : public SceneSingleton<UIChallenge> {
public:
    static constexpr double GemTweenSeconds = 1.0;

    struct Parts {
        UISimpleDialog* Dialog = nullptr;
        std::vector<UIChallengeContent*> Rows;  // row i is challenge i + 1
        LivesWallet* Wallet = nullptr;
        engine::Text* GemText = nullptr;
    };
    void Bind(const Parts& parts);

    void Show();
    void Hide();
    bool IsShow() const;
    void SetGem(int gem, bool bImmediately);
    void Refresh();
    bool HasCanUnlock() const;
    // 50 for a challenge already cleared, else the row's reward.
    int GetRewardGem(int challengeNum) const;

    // The challenge chosen to play; 0 when none.
    int ChallengeNum = 0;
    UISimpleDialog* Dialog() const { return _dialog.Get(); }
    UIChallengeContent* Row(int challengeNum) const;
    int ShownGem() const { return _gem; }

private:
    void Unlock(int challengeNum);
    void PlayAgain(int challengeNum);

    engine::Ref<UISimpleDialog> _dialog;
    std::vector<engine::Ref<UIChallengeContent>> _challengeContentList;
    engine::Ref<LivesWallet> _livesWallet;
    engine::Ref<engine::Text> _gemText;
    int _gem = 0;
    engine::Tween _gemTween;
    std::vector<engine::Disposable> _subscriptions;
};

}  // namespace Game
