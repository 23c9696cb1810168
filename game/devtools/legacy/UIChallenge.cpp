/*
 * Runs a numbered list of challenges that the player unlocks with gems, plays and replays. Each
 * row turns its button taps into streams that carry its own challenge number, and the screen
 * subscribes to them and does the work: it spends gems, spends lives or picks a challenge. A pick
 * is handed over by setting ChallengeNum and then closing the dialog. Rows keep no state of their
 * own but redraw from the player record, so Refresh has to follow a change to it. A row must be
 * bound before the screen, because the screen's Bind initializes it.
 */
#include "game/devtools/legacy/UIChallenge.h"

#include <cmath>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/devtools/lives/Lives.h"
#include "game/devtools/lives/LivesWallet.h"
#include "game/devtools/lives/UIGetMoreLives.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/core/NumberUtils.h"
#include "game/foundation/core/ObjectUtils.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

namespace {

// The live cached record, not a copy: reads see the latest change, and a write through it would
// skip the save.
SaveData::PlayerData& Player() { return SaveData::PlayerDataSaver::Instance().Data(); }

}  // namespace

// ---- UIChallengeContent ----

void UIChallengeContent::Bind(const Parts& parts) {
    _unlockLevel = parts.UnlockLevel;
    _unlockGem = parts.UnlockGem;
    _rewardGem = parts.RewardGem;
    _levelLock = engine::Ref<engine::GameObject>(parts.LevelLock);
    _coinLock = engine::Ref<engine::GameObject>(parts.CoinLock);
    _notClearedUnlock = engine::Ref<engine::GameObject>(parts.NotClearedUnlock);
    _clearedUnlock = engine::Ref<engine::GameObject>(parts.ClearedUnlock);
    _failedUnlock = engine::Ref<engine::GameObject>(parts.FailedUnlock);
    _unlockLevelText = engine::Ref<engine::Text>(parts.UnlockLevelText);
    _unlockCoinText = engine::Ref<engine::Text>(parts.UnlockCoinText);
    _rewardCoinText = engine::Ref<engine::Text>(parts.RewardCoinText);
    _failedRewardCoinText = engine::Ref<engine::Text>(parts.FailedRewardCoinText);
    _highScoreText = engine::Ref<engine::Text>(parts.HighScoreText);
    _headerText = engine::Ref<engine::Text>(parts.HeaderText);
    _unlockCoinButton = engine::Ref<UIMyButton>(parts.UnlockCoinButton);
    _playButton = engine::Ref<UIMyButton>(parts.PlayButton);
    _playAgainButton = engine::Ref<UIMyButton>(parts.PlayAgainButton);
    _failedPlayAgainButton = engine::Ref<UIMyButton>(parts.FailedPlayAgainButton);
    engine::Ref<UIChallengeContent> self(this);
    // Links one button to one stream. The subscription captures a reference and a member pointer,
    // and the number is read at the tap, so Initialize may set it after Bind.
    auto forward = [this, self](UIMyButton* button, engine::Subject<int> UIChallengeContent::* stream) {
        if (!button) return;
        _subscriptions.push_back(
            button->OnTapObservable().TakeUntilDestroy(this).Subscribe([self, stream](const engine::Unit&) {
                if (auto* row = self.Get()) (row->*stream).OnNext(row->_challengeNum);
            }));
    };
    forward(parts.UnlockCoinButton, &UIChallengeContent::_onUnlockCoin);
    forward(parts.PlayButton, &UIChallengeContent::_onPlay);
    forward(parts.PlayAgainButton, &UIChallengeContent::_onPlayAgain);
    // Shares the stream of the other replay button, so a replay after a failure and one after a
    // win are handled alike.
    forward(parts.FailedPlayAgainButton, &UIChallengeContent::_onPlayAgain);
}

// Reads the prices and texts stored by Bind, so it must come after it. The number set here is the
// key for the high score and state that Refresh looks up, which is why Refresh comes last.
void UIChallengeContent::Initialize(int challengeNum) {
    _challengeNum = challengeNum;
    SetText(_unlockLevelText, engine::Format("Level {0}\nUnlock", _unlockLevel));
    SetText(_unlockCoinText, engine::Format("{0}", _unlockGem));
    SetText(_rewardCoinText, engine::Format("{0}", _rewardGem));
    SetText(_failedRewardCoinText, engine::Format("{0}", _rewardGem));
    SetText(_headerText, std::to_string(challengeNum));
    Refresh();
}

void UIChallengeContent::Refresh() {
    auto& challenges = Player().ChallengeData;
    SetText(_highScoreText,
            engine::Format(ShellHooks::Localize("CHALLENGE_HIGHSCORE"), challenges.GetHighScore(_challengeNum)));
    ChangeState(challenges.GetChallengeState(_challengeNum));
    // Set for every state, though it only matters while the button is on view. Exactly the price
    // is enough: 500 gems enable a 500-gem unlock.
    if (auto* button = _unlockCoinButton.Get()) button->SetInteractable(Player().GemNum >= _unlockGem);
}

bool UIChallengeContent::LevelReached() const { return Player().Level >= _unlockLevel; }

// Shows at most one of the five objects. A locked challenge has two faces: with an unlock level of
// 10, a player at level 9 sees the level lock and one at level 10 the gem lock.
void UIChallengeContent::ChangeState(ChallengeState state) {
    const bool levelOk = LevelReached();
    SetActive(_levelLock, state == ChallengeState::Lock && !levelOk);
    SetActive(_coinLock, state == ChallengeState::Lock && levelOk);
    SetActive(_notClearedUnlock, state == ChallengeState::Unlock);
    SetActive(_clearedUnlock, state == ChallengeState::Cleared);
    SetActive(_failedUnlock, state == ChallengeState::Failed);
}

// Checks the record anew instead of trusting what the row shows, which may date from before the
// last change.
bool UIChallengeContent::GetCanUnlock() const {
    return Player().ChallengeData.GetChallengeState(_challengeNum) == ChallengeState::Lock && LevelReached() &&
           Player().GemNum >= _unlockGem;
}

// Goes by the objects' own active flags and returns the first one that is on, so it tells what
// ChangeState last showed rather than what the record says.
std::string UIChallengeContent::ShownState() const {
    const std::pair<const engine::Ref<engine::GameObject>*, const char*> states[] = {
        {&_levelLock, "LevelLock"},
        {&_coinLock, "CoinLock"},
        {&_notClearedUnlock, "NotClearedUnlock"},
        {&_clearedUnlock, "ClearedUnlock"},
        {&_failedUnlock, "FailedUnlock"}};
    for (const auto& [object, name] : states)
        if (auto* o = object->Get(); o && o->ActiveSelf()) return name;
    return "";
}

// ---- UIChallenge ----

void UIChallenge::Bind(const Parts& parts) {
    _dialog = engine::Ref<UISimpleDialog>(parts.Dialog);
    _livesWallet = engine::Ref<LivesWallet>(parts.Wallet);
    _gemText = engine::Ref<engine::Text>(parts.GemText);
    engine::Ref<UIChallenge> self(this);
    for (std::size_t i = 0; i < parts.Rows.size(); ++i) {
        auto* row = parts.Rows[i];
        _challengeContentList.emplace_back(row);
        // List positions start at 0 and challenges at 1, so the first row becomes challenge 1. Row
        // does the reverse, and the two must stay in step.
        row->Initialize(static_cast<int>(i) + 1);
        _subscriptions.push_back(row->OnUnlockCoin().TakeUntilDestroy(this).Subscribe([self](const int& n) {
            if (auto* screen = self.Get()) screen->Unlock(n);
        }));
        _subscriptions.push_back(row->OnPlay().TakeUntilDestroy(this).Subscribe([self](const int& n) {
            if (auto* screen = self.Get()) {
                // The number is set before Hide, so code that waits for the dialog to close can
                // read the choice. A first play takes no life; only PlayAgain does.
                screen->ChallengeNum = n;
                screen->Hide();
            }
        }));
        _subscriptions.push_back(row->OnPlayAgain().TakeUntilDestroy(this).Subscribe([self](const int& n) {
            if (auto* screen = self.Get()) screen->PlayAgain(n);
        }));
    }
    if (parts.Wallet)
        _subscriptions.push_back(parts.Wallet->ClickAddBtn().TakeUntilDestroy(this).Subscribe([](const engine::Unit&) {
            // Needs nothing from this screen, so it captures nothing; without a lives dialog in
            // the scene the tap does nothing.
            if (auto* more = UIGetMoreLives::Instance()) more->Show();
        }));
}

void UIChallenge::Unlock(int challengeNum) {
    auto* row = Row(challengeNum);
    // The button is off without the gems, but a tap must never take more than there is.
    if (!row || !row->GetCanUnlock()) return;
    auto& saver = SaveData::PlayerDataSaver::Instance();
    // The gems and the state change together on a copy, so a failed save leaves the cached record
    // whole: no gems gone and no challenge opened.
    SaveData::PlayerData paid = saver.Data();
    paid.GemNum -= row->UnlockGem();
    paid.ChallengeData.SetChallengeState(challengeNum, ChallengeState::Unlock);
    // Gems and the unlock reach the store together before the screen shows either.
    if (!SaveData::SaveRecordsTogether({SaveData::PlayerDataSaver::BatchWriteOf(paid)})) {
        engine::Log::Warning("Challenge " + std::to_string(challengeNum) + " was not unlocked: the save failed.");
        return;
    }
    saver.Data() = std::move(paid);
    // Counts the shown gems down from the old total, since this is a change the player should
    // notice.
    SetGem(saver.Data().GemNum, false);
    // Every row is redrawn, not just this one, as the smaller total can put others out of reach:
    // 700 gems less 500 leaves 200, which turns off a 300-gem unlock.
    Refresh();
}

// With no lives left it offers more and leaves the list open with nothing chosen. Otherwise the
// life is taken and Save called before the choice is published, so the replay begins with the life
// already spent.
void UIChallenge::PlayAgain(int challengeNum) {
    if (Lives::IsEmpty()) {
        if (auto* more = UIGetMoreLives::Instance()) more->Show();
        return;
    }
    Lives::Decrement();
    SaveData::PlayerDataSaver::Instance().Save();
    ChallengeNum = challengeNum;
    Hide();
}

void UIChallenge::Show() {
    // Clears the choice from the last visit, so closing without a pick reads as none.
    ChallengeNum = 0;
    // Set without a count, so the list opens on the true total.
    SetGem(Player().GemNum, true);
    if (auto* wallet = _livesWallet.Get()) wallet->Show();
    if (auto* dialog = _dialog.Get()) dialog->ShowImmediately();
    Refresh();
}

void UIChallenge::Hide() {
    if (auto* dialog = _dialog.Get()) dialog->Hide();
    if (auto* wallet = _livesWallet.Get()) wallet->Hide();
}

bool UIChallenge::IsShow() const {
    auto* dialog = _dialog.Get();
    return dialog && dialog->IsShow();
}

// _gem holds the number on display, which trails the real total during a count. A new count starts
// from there: if one from 700 to 200 is interrupted at 450, the next begins at 450 and the text
// doesn't jump.
void UIChallenge::SetGem(int gem, bool bImmediately) {
    if (bImmediately) {
        // A count still running would overwrite the text set here on its next step.
        _gemTween.Kill();
        _gem = gem;
        SetText(_gemText, NumberUtils::ToGemString(gem));
        return;
    }
    _gemTween.Kill();
    engine::Ref<UIChallenge> self(this);
    _gemTween = engine::Tweens::FromTo<float>(
                    [self](float value) {
                        auto* screen = self.Get();
                        if (!screen) return;
                        // Rounded down to whole gems: 150.5 shows as 150.
                        screen->_gem = static_cast<int>(std::floor(value));
                        SetText(screen->_gemText, NumberUtils::ToGemString(screen->_gem));
                    },
                    static_cast<float>(_gem), static_cast<float>(gem), GemTweenSeconds)
                    .SetEase(engine::Ease::Linear)
                    .SetLink(GetGameObject());
}

void UIChallenge::Refresh() {
    for (auto& row : _challengeContentList)
        if (auto* r = row.Get()) r->Refresh();
}

// Stops at the first row that is locked, reached by level and affordable right now.
bool UIChallenge::HasCanUnlock() const {
    for (auto& row : _challengeContentList)
        if (auto* r = row.Get(); r && r->GetCanUnlock()) return true;
    return false;
}

// A cleared challenge pays the smaller repeat reward whichever row it is. A number without a row
// yields 0 unless the record has it as cleared.
int UIChallenge::GetRewardGem(int challengeNum) const {
    if (Player().ChallengeData.GetChallengeState(challengeNum) == ChallengeState::Cleared)
        return Global::ChallengeSecondResultGem;
    auto* row = Row(challengeNum);
    return row ? row->RewardGem() : 0;
}

UIChallengeContent* UIChallenge::Row(int challengeNum) const {
    // Numbers run from 1 to the row count. The 0 that ChallengeNum uses for no choice gives null
    // here, so callers have to check.
    if (challengeNum < 1 || challengeNum > static_cast<int>(_challengeContentList.size())) return nullptr;
    return _challengeContentList[challengeNum - 1].Get();
}

}  // namespace Game
