/*
 * Plays the older dialogs as a player meets them: a test puts lives, gems or challenge states into
 * the player data, opens a screen, taps buttons found by their path under its root, and checks the
 * dialog, the player in memory and often the stored copy. The fixture supplies the screens, the
 * ads, the clock and the frames. One frame counts as 0.05 s of dialog time, so the step counts are
 * chosen to fall just before or just after a timed change. Advance moves the clock that lives are
 * counted by, and a frame after it lets the shown texts catch up.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/Sprite.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/devtools/lives/Lives.h"
#include "game/foundation/core/GameUtils.h"
#include "game/foundation/save_data/SaverBase.h"
#include "game/shell/controls/UIRewardButton.h"
#include "tests/game/devtools/LegacyScreensFixture.h"

using namespace Game;
using devtoolstest::LegacyScreensTest;

namespace {

// Loads a new copy from the default store at each call, so a test can tell what was saved from
// what merely changed in memory behind Player(). It asks SaveStore directly and not SaverStore,
// whose override some tests swap. With nothing stored, a default player comes back.
SaveData::PlayerData StoredPlayer() {
    return engine::SaveStore::Default().LoadOrDefault<SaveData::PlayerData>("PlayerData", SaveData::PlayerData{});
}

TEST_F(LegacyScreensTest, EveryScreenOpensAndClosesByName) {
    for (const auto& name : DevTools::DevScreens::Names()) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(devScreens->IsOpen(name));
        ASSERT_TRUE(devScreens->Open(name));
        // Four frames, 0.2 s, let the screen finish opening before its state is read, and the same
        // wait follows the close. Each screen is closed again before the next name is tried.
        _frames.Step(4);
        EXPECT_TRUE(devScreens->IsOpen(name));
        ASSERT_TRUE(devScreens->Close(name));
        _frames.Step(4);
        EXPECT_FALSE(devScreens->IsOpen(name));
    }
    // An unknown name must be refused with false and must not register as open.
    EXPECT_FALSE(devScreens->Open("NoSuchScreen"));
    EXPECT_FALSE(devScreens->IsOpen("NoSuchScreen"));
    // Checked once at the end, so it covers the opening and closing of all the screens above.
    EXPECT_TRUE(UnobservedMessages().empty());
}

TEST_F(LegacyScreensTest, DialogsCloseByTheirOwnButtons) {
    struct Case {
        const char* name;
        std::vector<std::string> taps;  // paths under the screen's root, tapped in turn
    };
    // The daily bonus needs two taps: its Receive button gives way to Close, and Close then shuts
    // the dialog.
    const std::vector<Case> cases = {
        {"Challenge", {"Header/Back"}},
        {"GetMoreLives", {"Panel/Close"}},
        {"BonusResult", {"Panel/Ok"}},
        {"BoosterShop", {"Panel/Close"}},
        {"DailyBonus", {"Panel/Receive", "Panel/Close"}},
        {"ExitConfirm", {"Panel/Close"}},
    };
    // Ties each case name to its dialog, so the paths above are looked up under that dialog and
    // not in a neighbour with a button of the same name. A new case needs an entry here too,
    // because at() throws for a missing key.
    const std::map<std::string, engine::Component*> roots = {
        {"Challenge", S().Challenge},     {"GetMoreLives", S().GetMoreLives}, {"BonusResult", S().BonusResult},
        {"BoosterShop", S().BoosterShop}, {"DailyBonus", S().DailyBonus},     {"ExitConfirm", S().ExitConfirm}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(devScreens->Open(c.name));
        _frames.Step(8);
        for (const auto& path : c.taps) {
            auto* found = roots.at(c.name)->GetTransform()->Find(path);
            // Stops the test before a null transform is tapped, and names the path that was not
            // found.
            ASSERT_NE(found, nullptr) << path;
            TapAndSettle(found);
        }
        // Opened by name but closed by its own button: the registry must notice a close it did not
        // make itself.
        EXPECT_FALSE(devScreens->IsOpen(c.name));
        _frames.Step(6);
    }
}

// ---- lives ----

TEST_F(LegacyScreensTest, TheWalletShowsTheCountTheTimeAndTheUnlimitedMark) {
    auto* more = S().GetMoreLives;
    more->Show();
    _frames.Step(2);
    auto* wallet = more->Wallet();
    // No lives were touched yet, so the wallet starts full: a count of 5 and a word in place of a
    // time.
    EXPECT_EQ(wallet->CountText(), "5");
    EXPECT_EQ(wallet->TimerText(), "Full");
    EXPECT_FALSE(wallet->IsInfiniteMarkShown());

    // One life used puts the full moment 1800 s ahead. After 1725 s of that, 75 s are left and the
    // life is still missing, so the count is 4 and the time 1:15.
    Lives::Decrement();
    Advance(1800 - 75);  // 75 s to the next life: its minutes and seconds, not total seconds
    _frames.Step(1);
    EXPECT_EQ(wallet->CountText(), "4");
    EXPECT_EQ(wallet->TimerText(), "1:15");

    // The argument is in minutes: 65 of them show as one hour and five minutes. With an hour part
    // the minutes are not padded but the seconds are, and the count gives way to the unlimited
    // mark.
    Lives::AddUnlimitedTime(65);
    _frames.Step(1);
    EXPECT_EQ(wallet->CountText(), "");
    EXPECT_EQ(wallet->TimerText(), "1:5:00");
    EXPECT_TRUE(wallet->IsInfiniteMarkShown());
    // With an hour gone five minutes remain, and the hour part is dropped instead of shown as 0.
    Advance(60 * 60);
    _frames.Step(1);
    EXPECT_EQ(wallet->TimerText(), "5:00");
    // The period ends at this very moment. The life used earlier is not missing any more, so the
    // wallet goes back to 5 and Full.
    Advance(5 * 60);
    _frames.Step(1);
    EXPECT_EQ(wallet->CountText(), "5");
    EXPECT_EQ(wallet->TimerText(), "Full");
    EXPECT_FALSE(wallet->IsInfiniteMarkShown());
}

TEST_F(LegacyScreensTest, TheChallengeWalletsAddButtonWorksOnlyWhileLivesAreMissing) {
    S().Challenge->Show();
    _frames.Step(2);
    auto* add = ButtonAt(S().Challenge, "LivesWallet/Add");
    ASSERT_NE(add, nullptr);
    // With all five lives there is nothing to add, so the button is off although the wallet is
    // visible.
    EXPECT_FALSE(add->Interactable());
    Lives::SetLives(2);
    // The lives change behind the open list's back. One frame is enough for the wallet to read
    // them again and turn the button on.
    _frames.Step(1);
    EXPECT_TRUE(add->Interactable());
    TapAndSettle(add);
    EXPECT_TRUE(S().GetMoreLives->IsShow());
}

TEST_F(LegacyScreensTest, AtFullLivesTheReadyAdCannotBeWatchedForNothing) {
    S().GetMoreLives->Show();
    _frames.Step(4);
    // The ad could be shown, yet the button stays off because a sixth life would be lost. At four
    // lives, below, the same button in the same open dialog comes on.
    EXPECT_FALSE(S().GetMoreLives->RewardButton()->Interactable());
    Lives::SetLives(4);
    _frames.Step(2);
    EXPECT_TRUE(S().GetMoreLives->RewardButton()->Interactable());
}

TEST_F(LegacyScreensTest, ARewardedLifeAtFourFillsTheLivesAndClosesTheDialogAfter700Ms) {
    // Three lives leave room for exactly two rewards: the first must keep the dialog open, the
    // second fills the lives and closes it.
    Lives::SetLives(3);
    auto* more = S().GetMoreLives;
    more->Show();
    _frames.Step(2);
    auto* reward = more->RewardButton();
    ASSERT_TRUE(reward->Interactable());

    // A skipped ad changes nothing and the button comes back.
    TapAndSettle(reward->MyButton());
    // The tap alone starts the ad. Until the ad finishes the button is off, so a second tap can't
    // ask for another one.
    EXPECT_EQ(adShows, std::vector<std::string>{"1:Add_Life"});
    EXPECT_FALSE(reward->Interactable());
    FinishAd(false);
    EXPECT_TRUE(reward->Interactable());
    EXPECT_EQ(Lives::GetLivesInfo().Lives, 3);

    TapAndSettle(reward->MyButton());
    FinishAd(true);
    EXPECT_EQ(Lives::GetLivesInfo().Lives, 4);
    // The wallet bounces once for the one life given; the skipped ad before it must not have
    // counted.
    EXPECT_EQ(more->Wallet()->BoundsAnimCount(), 1);
    EXPECT_TRUE(more->IsShow());
    _frames.Step(2);
    TapAndSettle(reward->MyButton());
    FinishAd(true);
    EXPECT_TRUE(Lives::IsFull());
    EXPECT_FALSE(reward->Interactable());
    // The wait is measured from FinishAd, since the tap had settled before it. 13 frames give 0.65
    // s, short of 0.7 s, and two more give 0.75 s, just past it.
    _frames.Step(13);  // 0.65 s
    EXPECT_TRUE(more->IsShow());
    _frames.Step(2);
    EXPECT_FALSE(more->IsShow());
    // The dialog keeps what it gave.
    EXPECT_EQ(StoredPlayer().LifeFullRecoveryTime, Player().LifeFullRecoveryTime);
}

// ---- challenge list ----

TEST_F(LegacyScreensTest, ARowShowsItsLockThenUnlocksForGemsInOneSave) {
    auto* list = S().Challenge;
    auto* row = list->Row(3);  // unlock level 10, 200 gems
    // The gem amounts in the cases below are set around this price, so the test stops here if the
    // row's price differs.
    ASSERT_EQ(row->UnlockGem(), 200);
    struct Case {
        const char* name;
        int level, gems;
        std::string state;
        bool canUnlock;
    };
    // The level lock comes first: at level 5 it shows even though 250 gems would pay. At level 12
    // the gem lock shows in both cases, and the gems decide whether the row can be unlocked.
    for (const Case& c :
         {Case{"level too low", 5, 250, "LevelLock", false}, Case{"gems too few", 12, 150, "CoinLock", false},
          Case{"enough of both", 12, 250, "CoinLock", true}}) {
        SCOPED_TRACE(c.name);
        Player().Level = c.level;
        Player().GemNum = c.gems;
        // The list stays open from case to case; showing it again and stepping two frames brings
        // the row in line with the new level and gems.
        list->Show();
        _frames.Step(2);
        EXPECT_EQ(row->ShownState(), c.state);
        EXPECT_EQ(row->GetCanUnlock(), c.canUnlock);
        // The button follows the gems alone. With 250 gems at level 5 it is interactable while
        // GetCanUnlock is false.
        EXPECT_EQ(row->UnlockCoinButton()->Interactable(), c.gems >= 200);
    }
    // The last case left level 12 and 250 gems in place, and the purchase below relies on them:
    // 250 - 200 leaves 50.
    EXPECT_TRUE(list->HasCanUnlock());
    TapAndSettle(row->UnlockCoinButton());
    EXPECT_EQ(Player().GemNum, 50);
    EXPECT_EQ(row->ShownState(), "NotClearedUnlock");
    // Both values are taken from one loaded copy, so the payment and the unlocked state must have
    // reached the store together.
    const auto stored = StoredPlayer();
    EXPECT_EQ(stored.GemNum, 50);
    EXPECT_EQ(SaveData::ChallengeData(stored.ChallengeData).GetChallengeState(3), ChallengeState::Unlock);
    // The gem count runs down over a second.
    EXPECT_GT(list->ShownGem(), 50);
    // 21 frames make 1.05 s, just past the end of the count down. Before them the shown number is
    // still above the 50 the player already has.
    _frames.Step(21);
    EXPECT_EQ(list->ShownGem(), 50);
}

TEST_F(LegacyScreensTest, AnUnlockTheStoreRefusesChangesNothing) {
    Player().Level = 12;
    Player().GemNum = 250;
    // Writes level and gems while the store still accepts them, so that the refused save below is
    // the unlock's own.
    SaveData::PlayerDataSaver::Instance().Save();
    // A second, read-only view of the same path makes the save fail while the data stays readable.
    // readOnly owns that store and the override is a bare pointer, so the override is cleared
    // before the test ends and readOnly goes.
    auto readOnly = engine::SaveStore::Open(engine::SaveStore::Default().Path(), {.ReadOnly = true});
    SaveData::SaverStore::SetOverrideForTests(readOnly.get());
    S().Challenge->Show();
    _frames.Step(2);
    TapAndSettle(S().Challenge->Row(3)->UnlockCoinButton());
    SaveData::SaverStore::SetOverrideForTests(nullptr);
    // Level 12 with 250 gems is enough for this row, so the refused save is all that stops it.
    // Gems, state and the shown lock must all be as they were before the tap.
    EXPECT_EQ(Player().GemNum, 250);
    EXPECT_EQ(Player().ChallengeData.GetChallengeState(3), ChallengeState::Lock);
    EXPECT_EQ(S().Challenge->Row(3)->ShownState(), "CoinLock");
}

TEST_F(LegacyScreensTest, AReplayCostsALifeOrOpensGetMoreLives) {
    Player().ChallengeData.SetChallengeState(2, ChallengeState::Cleared);
    Player().ChallengeData.SetChallengeState(4, ChallengeState::Failed);
    auto* list = S().Challenge;
    // A cleared challenge pays a flat 50 for a replay, while a failed one still pays the full
    // reward of its row.
    EXPECT_EQ(list->GetRewardGem(2), 50);
    EXPECT_EQ(list->GetRewardGem(4), list->Row(4)->RewardGem());

    Lives::SetLives(0);
    list->Show();
    _frames.Step(2);
    EXPECT_EQ(list->Row(2)->ShownState(), "ClearedUnlock");
    // Without a life the replay doesn't start: the lives dialog opens over the list, the list
    // stays, and ChallengeNum remains 0, meaning none was chosen.
    TapAndSettle(list->Row(2)->PlayAgainButton());
    EXPECT_TRUE(S().GetMoreLives->IsShow());
    EXPECT_TRUE(list->IsShow());
    EXPECT_EQ(list->ChallengeNum, 0);
    S().GetMoreLives->Hide();

    // Two lives, so that the cost of one is visible: the retry leaves 1. This time the list closes
    // and hands over number 4.
    Lives::SetLives(2);
    _frames.Step(6);
    TapAndSettle(ButtonAt(list->Row(4), "FailedUnlock/Retry"));
    EXPECT_EQ(Lives::GetLivesInfo().Lives, 1);
    EXPECT_FALSE(list->IsShow());
    EXPECT_EQ(list->ChallengeNum, 4);
}

TEST_F(LegacyScreensTest, PlayClosesTheListWithTheChallengeChosen) {
    Player().ChallengeData.SetChallengeState(1, ChallengeState::Unlock);
    S().Challenge->Show();
    _frames.Step(2);
    TapAndSettle(S().Challenge->Row(1)->PlayButton());
    EXPECT_EQ(S().Challenge->ChallengeNum, 1);
    EXPECT_FALSE(S().Challenge->IsShow());
    // A first try at an unlocked challenge costs no life, unlike the replay and the retry above.
    EXPECT_TRUE(Lives::IsFull());
}

// ---- number achieved ----

TEST_F(LegacyScreensTest, TheAchievedDialogPaysOnceOnCloseOrThreefoldAfterAnAd) {
    // The expected amount comes from the game's own formula, so this test checks how often and how
    // many times over it is paid, not the formula itself.
    const int base = GameUtils::CalcAchievedGem(2048);
    struct Case {
        const char* name;
        bool watchAd;
        int paid;
    };
    // paid is the total for the whole visit. After the ad it is three times the base and not four,
    // because closing must not add the plain amount on top.
    for (const Case& c : {Case{"closed", false, base}, Case{"after an ad", true, base * 3}}) {
        SCOPED_TRACE(c.name);
        Player().GemNum = 0;
        auto* dialog = S().Achieved;
        dialog->Show(2048);
        _frames.Step(8);
        // The dialog shows the number reached and the next one, which is its double: 2048, then
        // 4096.
        const auto* block = dialog->GetTransform()->Find("Panel/Block/Label");
        const auto* next = dialog->GetTransform()->Find("Panel/NextBlock/Label");
        EXPECT_EQ(block->GetGameObject()->GetComponent<engine::Text>()->GetText(), "2048");
        EXPECT_EQ(next->GetGameObject()->GetComponent<engine::Text>()->GetText(), "4096");
        EXPECT_EQ(dialog->Gem(), base);
        if (c.watchAd) {
            TapAndSettle(ButtonAt(dialog, "Panel/Reward"));
            FinishAd(true);
            // The threefold amount is in the player data as soon as the ad ends, before the dialog
            // closes.
            EXPECT_EQ(Player().GemNum, c.paid);
        }
        _frames.Step(60);  // any claim lands
        TapAndSettle(ButtonAt(dialog, "Panel/Close"));
        // Closing may take a while, so frames run until the dialog is gone, 200 at most. The check
        // after it fails if that limit was reached.
        _frames.StepUntil([dialog] { return !dialog->IsShow(); }, 200);
        EXPECT_FALSE(dialog->IsShow());
        EXPECT_EQ(Player().GemNum, c.paid);
        // Memory and store must agree, so the payment was saved and not just added.
        EXPECT_EQ(StoredPlayer().GemNum, c.paid);
    }
}

// ---- bonus skin and out of moves ----

TEST_F(LegacyScreensTest, TheBonusShowsTheSkinAndOffersNoThanksAfter2Point2Seconds) {
    auto* bonus = S().Bonus;
    // Show returns a task, kept here to see when it completes. The choice itself is read from
    // Result() later.
    auto shown = bonus->Show(SkinKey::Bg01, {});
    auto* noThanks = ButtonAt(bonus, "Panel/NoThanks");
    auto* picture = bonus->GetTransform()->Find("Panel/Picture/Reward")->GetGameObject()->GetComponent<engine::Image>();
    ASSERT_TRUE(picture->GetSprite());
    EXPECT_EQ(picture->GetSprite()->Texture()->Width(), 256);
    // The delay is 2.2 s: 43 frames reach 2.15 s with the button still hidden, and two more reach
    // 2.25 s. The reward button is there during the whole wait.
    _frames.Step(43);  // 2.15 s
    EXPECT_FALSE(noThanks->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(ButtonAt(bonus, "Panel/Reward")->GetGameObject()->ActiveSelf());
    _frames.Step(2);
    EXPECT_TRUE(noThanks->GetGameObject()->ActiveSelf());
    // The task is complete before any choice is made, so its end doesn't mean that the dialog was
    // answered.
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    TapAndSettle(noThanks);
    EXPECT_EQ(bonus->Result(), UIBonus::ResultType::NoThanks);
    EXPECT_FALSE(bonus->IsShow());
}

TEST_F(LegacyScreensTest, RewardedChoicesSetTheResultAndASkippedAdGivesTheButtonBack) {
    auto* moves = S().OutOfMoves;
    moves->Show();
    _frames.Step(8);
    auto* reward = ButtonAt(moves, "Panel/Reward");
    TapAndSettle(reward);
    FinishAd(false);
    // A skipped ad counts as no answer: the result stays None and the same button can be tapped
    // again.
    EXPECT_EQ(moves->Result(), UIOutOfMoves::ResultType::None);
    EXPECT_TRUE(reward->Interactable());
    TapAndSettle(reward);
    FinishAd(true);
    EXPECT_EQ(moves->Result(), UIOutOfMoves::ResultType::Reward);
    EXPECT_FALSE(moves->IsShow());
    // Both shows are recorded, the skipped one too. The extra parentheses keep the comma inside
    // the braces from splitting the macro's arguments.
    EXPECT_EQ(adShows, (std::vector<std::string>{"1:OOM_Moves", "1:OOM_Moves"}));
}

// ---- footer and booster shop ----

TEST_F(LegacyScreensTest, ABoosterWithoutCountOpensTheShopAndOneWithACountItsDetail) {
    // Both events write into one list, so a tap that raised the wrong event, or both, would show.
    // The number is the booster's enum value: 1 for the hammer, 2 for the shuffle.
    std::vector<std::string> clicks;
    (void)S().Footer->OnBoosterShopClick.AddListener(
        [&](BoosterType t) { clicks.push_back("shop:" + std::to_string(int(t))); });
    (void)S().Footer->OnBoosterDetailClick.AddListener(
        [&](BoosterType t) { clicks.push_back("detail:" + std::to_string(int(t))); });
    ASSERT_TRUE(devScreens->Open("Footer"));
    S().Footer->SetHammerBoosterNum(0);
    S().Footer->SetShuffleBoosterNum(3);
    _frames.Step(8);
    auto* footer = S().Footer;
    auto text = [&](const char* path) {
        return footer->GetTransform()->Find(path)->GetGameObject()->GetComponent<engine::Text>()->GetText();
    };
    // A count of zero shows as an empty label with the add sign beside it, not as the digit 0.
    EXPECT_EQ(text("Bar/Buttons/Hammer/Num/Label"), "");
    EXPECT_TRUE(footer->GetTransform()->Find("Bar/Buttons/Hammer/Add")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(text("Bar/Buttons/Shuffle/Num/Label"), "3");

    TapAndSettle(ButtonAt(footer, "Bar/Buttons/Hammer"));
    EXPECT_EQ(clicks, std::vector<std::string>{"shop:1"});
    EXPECT_TRUE(S().BoosterShop->IsShow());
    // The shop opens for the booster that was tapped, with that booster's products active and the
    // other's hidden.
    EXPECT_TRUE(S().BoosterShop->HammerProducts()[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(S().BoosterShop->ShuffleProducts()[0]->GetGameObject()->ActiveSelf());
    Back();
    _frames.Step(6);
    EXPECT_FALSE(S().BoosterShop->IsShow());

    TapAndSettle(ButtonAt(footer, "Bar/Buttons/Shuffle"));
    EXPECT_EQ(clicks.back(), "detail:2");
    EXPECT_EQ(footer->ActiveBoosterType, BoosterType::Shuffle);
    EXPECT_FALSE(footer->GetTransform()->Find("Bar/Buttons")->GetGameObject()->ActiveSelf());
    // With a detail open the back key closes just the detail: the button row returns and no
    // booster is active. This holds at once, without a further frame.
    Back();
    EXPECT_EQ(footer->ActiveBoosterType, BoosterType::None);
    EXPECT_TRUE(footer->GetTransform()->Find("Bar/Buttons")->GetGameObject()->ActiveSelf());
}

TEST_F(LegacyScreensTest, AGemItemSellsOnlyWithTheGemsAndOnlyOnceTheStoreHasIt) {
    struct Case {
        const char* name;
        int gems;
        bool storeRefuses;
        int gemsAfter;
        bool purchased;
    };
    // The item costs 100 gems: 99 is one short, and 150 leaves 50. In the last case the gems
    // suffice but the save fails, so the 150 must stay.
    for (const Case& c : {Case{"99 gems", 99, false, 99, false}, Case{"150 gems", 150, false, 50, true},
                          Case{"the store refuses", 150, true, 150, false}}) {
        SCOPED_TRACE(c.name);
        Player().GemNum = c.gems;
        // Puts the starting gems into the store as well, so the stored count can be compared even
        // when nothing is sold.
        SaveData::PlayerDataSaver::Instance().Save();
        // Declared outside the if so that the read-only store lives until the tap is done. The
        // override pointing to it is cleared before this round ends.
        std::unique_ptr<engine::SaveStore> readOnly;
        if (c.storeRefuses) {
            readOnly = engine::SaveStore::Open(engine::SaveStore::Default().Path(), {.ReadOnly = true});
            SaveData::SaverStore::SetOverrideForTests(readOnly.get());
        }
        int completions = 0;
        const auto listener = S().BoosterShop->OnPurchaseComplete.AddListener([&] { ++completions; });
        // The same card serves every case, so showing the shop must clear the purchased mark the
        // second case leaves, or the third would fail.
        S().BoosterShop->Show(BoosterType::Shuffle);
        _frames.Step(8);
        auto* card = S().BoosterShop->ShuffleProducts()[0].Get();
        TapAndSettle(card->Button());
        SaveData::SaverStore::SetOverrideForTests(nullptr);
        EXPECT_EQ(Player().GemNum, c.gemsAfter);
        EXPECT_EQ(StoredPlayer().GemNum, c.gemsAfter);
        EXPECT_EQ(card->IsPurchased(), c.purchased);
        EXPECT_EQ(card->Button()->Interactable(), !c.purchased);
        EXPECT_EQ(completions, c.purchased ? 1 : 0);
        // The listener refers to this round's completions by reference, so it has to be removed
        // before that variable goes out of scope.
        S().BoosterShop->OnPurchaseComplete.RemoveListener(listener);
        S().BoosterShop->Hide();
        _frames.Step(6);
    }
}

// ---- daily bonus ----

TEST_F(LegacyScreensTest, DailyBonusTilesForDayThreeAndTheReceiveTap) {
    auto* bonus = S().DailyBonus;
    bonus->Show(3);
    _frames.Step(8);
    // Opened on day 3: days 1 and 2 are completed and covered, 3 is current, and 4 and 5 are
    // neither.
    for (int day = 1; day <= 5; ++day) {
        SCOPED_TRACE(day);
        auto* tile = bonus->Product(day);
        EXPECT_EQ(tile->IsCompleted(), day < 3);
        EXPECT_EQ(tile->IsCovered(), day < 3);
        EXPECT_EQ(tile->IsCurrentDay(), day == 3);
        EXPECT_EQ(tile->GetTransform()->Find("Title/Label")->GetGameObject()->GetComponent<engine::Text>()->GetText(),
                  "Day " + std::to_string(day));
    }
    // The test sets the receive moment itself, at the current time, so the countdown below starts
    // from a whole day.
    Player().DailyBonusLastReceivedAt = Now();
    TapAndSettle(ButtonAt(bonus, "Panel/Receive"));
    EXPECT_TRUE(bonus->IsReceived());
    EXPECT_TRUE(bonus->Product(3)->IsReceived());
    EXPECT_FALSE(bonus->GetTransform()->Find("Panel/Receive")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(bonus->GetTransform()->Find("Panel/Close")->GetGameObject()->ActiveSelf());
    // The gems fly, but the dialog pays nothing itself.
    EXPECT_EQ(Player().GemNum, 0);
    // A whole day stays 24 hours and doesn't wrap to 0, and the zero minutes and seconds are one
    // digit each.
    EXPECT_EQ(bonus->RemainTimeText(), "24:0:0");
}

TEST_F(LegacyScreensTest, TheCountdownShowsHoursMinutesAndSecondsUnpaddedAndNothingOnceDue) {
    auto* bonus = S().DailyBonus;
    struct Case {
        const char* name;
        engine::TimeSpan ago;
        std::string shown;
    };
    // The wait is 24 hours from the last receipt: 24:00:00 - 23:59:30 leaves 30 s, and 24:00:00 -
    // 1:02:03 leaves 22:57:57. The third row expects the second row's text, so their order
    // matters.
    for (const Case& c : {Case{"23:59:30 ago", engine::TimeSpan(23, 59, 30), "0:0:30"},
                          Case{"1:02:03 ago", engine::TimeSpan(1, 2, 3), "22:57:57"},
                          Case{"25 hours ago", engine::TimeSpan(25, 0, 0), "22:57:57"}}) {
        SCOPED_TRACE(c.name);
        Player().DailyBonusLastReceivedAt = Now() - c.ago;
        _frames.Step(1);
        EXPECT_EQ(bonus->RemainTimeText(), c.shown);  // once due, the text is left as it was
    }
}

// ---- exit, offline, ad break ----

TEST_F(LegacyScreensTest, TheExitConfirmationTellsQuitFromPlay) {
    auto* exit = S().ExitConfirm;
    struct Case {
        const char* name;
        std::function<void()> act;
        UIExitConfirm::ResultType result;
    };
    // Quitting takes the Quit button. The cross and the back key count as playing on, so a stray
    // close doesn't leave the game.
    const std::vector<Case> cases = {
        {"quit", [&] { TapAndSettle(ButtonAt(exit, "Panel/Quit")); }, UIExitConfirm::ResultType::Quit},
        {"play on", [&] { TapAndSettle(ButtonAt(exit, "Panel/Play")); }, UIExitConfirm::ResultType::Play},
        {"the cross", [&] { TapAndSettle(ButtonAt(exit, "Panel/Close")); }, UIExitConfirm::ResultType::Play},
        {"the back key", [&] { Back(); }, UIExitConfirm::ResultType::Play},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exit->Show();
        _frames.Step(8);
        // Each opening must clear the answer of the round before, or a case could pass on an old
        // result.
        EXPECT_EQ(exit->Result(), UIExitConfirm::ResultType::None);
        c.act();
        EXPECT_EQ(exit->Result(), c.result);
        EXPECT_FALSE(exit->IsShow());
        _frames.Step(6);
    }
}

TEST_F(LegacyScreensTest, TheOfflineNoticeStaysExactlyWhileOffline) {
    auto* offline = S().Offline;
    // Reachability is static state of Application, so the test sets it outright before each part.
    // Online, the task is complete on return and the notice doesn't appear.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    auto online = offline->ShowWhileOffline({});
    EXPECT_TRUE(online.IsCompletedSuccessfully());
    EXPECT_FALSE(offline->IsShow());

    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_TRUE(UIOffline::IsOffline());
    auto waiting = offline->ShowWhileOffline({});
    // A full second offline must neither end the task nor hide the notice.
    _frames.Step(20);
    EXPECT_FALSE(waiting.IsCompleted());
    EXPECT_TRUE(offline->IsShow());
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    // Two frames are enough for the notice to see the connection and close by itself, over mobile
    // data just as over a local network.
    _frames.Step(2);
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_FALSE(offline->IsShow());
}

TEST_F(LegacyScreensTest, TheAdBreakBlocksTouchesForTwoSecondsAndStaysUntilHidden) {
    auto* adBreak = S().AdBreak;
    auto* group = adBreak->GetGameObject()->GetComponent<engine::CanvasGroup>();
    EXPECT_FALSE(group->BlocksRaycasts());
    auto shown = adBreak->Show({});
    EXPECT_TRUE(group->BlocksRaycasts());
    EXPECT_EQ(group->Alpha(), 1);
    // 39 frames make 1.95 s and the fortieth completes the 2 s.
    _frames.Step(39);
    EXPECT_FALSE(shown.IsCompleted());
    _frames.Step(1);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    // The end of the task doesn't take the screen away. Touches stay blocked until the caller
    // hides it, and Hide works at once, with no frame in between.
    EXPECT_TRUE(adBreak->IsShow());
    adBreak->Hide();
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_EQ(group->Alpha(), 0);
}

}  // namespace
