/*
 * Drives the result screen through simulated taps and fixed 0.05 s frames, checking what it shows,
 * how Next claims the gems and when it closes. The fixture builds a gem effect and a result screen
 * under one root, and the tests reach the buttons and labels by object name. A close after Next
 * runs in order: the reward flies for 0.9 s, the count rises as the sprites land, and the screen
 * hides half a second later. The fixed random source makes those times exact, so the tests can
 * assert on single frames. Other cases cover a zero reward, a busy effect, replay, picture rating
 * and a screen destroyed in mid-claim.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/catalogue/Global.h"
#include "game/shell/PlayScreenBuilder.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/dialogs/UIPictureRatingButton.h"
#include "game/shell/dialogs/UIResult.h"
#include "game/shell/effects/UIGemAnimation.h"
#include "tests/support/game/ScreenFixture.h"

using namespace engine;
using namespace Game;

namespace {

class ResultTest : public screentest::ScreenTest {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        effect = PlayScreenBuilder::CreateGemAnimation(Root());
        effect->SetRandom([] { return 0.0f; });  // every sprite lands 0.9 s after Next
        result = PlayScreenBuilder::CreateResult(Root());
        // One frame runs before the test body, so the tests start from objects that have already
        // been through an update.
        _frames.Step(1);
    }
    // The struct holds pointers to the live objects, so a copy taken before a second show still
    // reads the current state as long as the screen exists. The names looked up here must match
    // those the builder gives.
    UIResult::Parts Parts() {
        // The screen's own objects, found by name under its panel.
        UIResult::Parts p;
        auto* panel = result->GetTransform()->Find("Panel");
        auto find = [&](const char* path) { return panel->Find(path)->GetGameObject(); };
        p.NextButton = find("Next")->GetComponent<UIMyButton>();
        p.ReplayButton = find("Replay")->GetComponent<UIMyButton>();
        p.StopReplayButton = find("StopReplay")->GetComponent<UIMyButton>();
        p.ShareButton = find("Share")->GetComponent<UIMyButton>();
        // This label is searched for under the "Count" child, not under "OwnGem" as a whole, which
        // ties the lookup to the counter's own text.
        p.OwnGemText = find("OwnGem")->GetTransform()->Find("Count")->GetGameObject()->GetComponentInChildren<Text>();
        p.RewardGemText = find("RewardGem")->GetComponentInChildren<Text>();
        p.OwnGemObject = find("OwnGem");
        p.RewardGemObject = find("RewardGem");
        p.OwnStarObject = find("OwnStar");
        p.RewardStarObject = find("RewardStar");
        return p;
    }
    // The ASSERT makes this a void helper: on failure it returns from here only, and the calling
    // test goes on. The five frames afterwards let the opening progress before the first tap.
    void ShowResult(int ownGem, int rewardGem, bool creative = false) {
        auto shown = result->Show(12, ownGem, rewardGem, 40, 1, true, {}, creative);
        ASSERT_TRUE(shown.IsCompletedSuccessfully()) << "complete when it returns";
        _frames.Step(5);
    }
    // Reads the object's own active flag, so a button under a hidden parent still counts as shown.
    static bool Shown(const Component* c) { return c->GetGameObject()->ActiveSelf(); }

    UIGemAnimation* effect = nullptr;
    UIResult* result = nullptr;
};

}  // namespace

TEST_F(ResultTest, ShowsTheGemsWithTheRewardAndClosesOnNextAfterTheClaimAndHalfASecond) {
    // What the play controller passes per game mode and difficulty: the count before the reward
    // and the reward.
    struct Case {
        const char* what;
        int own, reward;
    };
    // The rows share one screen, so each show must also replace the labels and the result left by
    // the row before. For the event row the count reads "5" until the sprites land, then 5 plus
    // the Expert reward.
    const Case cases[] = {{"level, Normal", 120, Global::NormalReward},
                          {"pack, Hard", 1200, Global::HardReward},
                          {"event, Expert", 5, Global::ExpertReward},
                          {"daily challenge", 0, Global::NormalReward}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShowResult(c.own, c.reward);
        auto p = Parts();
        EXPECT_TRUE(result->IsShow());
        // From the second row on, this proves that showing again clears the Next recorded by the
        // previous row.
        EXPECT_EQ(result->Result(), UIResult::ResultType::None);
        EXPECT_EQ(p.OwnGemText->GetText(), std::to_string(c.own));
        EXPECT_EQ(p.RewardGemText->GetText(), "+" + std::to_string(c.reward));
        EXPECT_TRUE(Shown(p.NextButton) && p.RewardGemObject->ActiveSelf() && p.OwnGemObject->ActiveSelf());
        EXPECT_FALSE(p.OwnStarObject->ActiveSelf() || p.RewardStarObject->ActiveSelf());
        EXPECT_FALSE(Shown(p.ShareButton) || Shown(p.ReplayButton) || Shown(p.StopReplayButton));

        TapOn(p.NextButton);
        EXPECT_EQ(result->Result(), UIResult::ResultType::Next);
        EXPECT_TRUE(effect->IsPlaying());
        // 17 frames of 0.05 s make 0.85 s, one frame short of the landing, so the count must still
        // be the one before the reward.
        _frames.Step(17);
        EXPECT_TRUE(effect->IsPlaying());
        EXPECT_EQ(p.OwnGemText->GetText(), std::to_string(c.own));
        _frames.Step(1);  // 0.9 s of flight: the sprites land together
        EXPECT_FALSE(effect->IsPlaying());
        EXPECT_EQ(p.OwnGemText->GetText(), std::to_string(c.own + c.reward));
        EXPECT_EQ(result->OwnGem(), c.own + c.reward);
        _frames.Step(9);
        EXPECT_TRUE(result->IsShow()) << "still up 0.45 s after the last gem";
        // The result of StepUntil is compared as a number of frames. With the 9 already stepped,
        // the hide has to come no later than 12 frames, or 0.6 s, after the landing.
        EXPECT_LE(_frames.StepUntil([&] { return !result->IsShow(); }), 3);
        _frames.Step(5);
    }
}

// The second tap comes while the first claim is still in flight. A repeated claim would show up as
// a refused effect, a second coin sound or a count of 160 instead of 130.
TEST_F(ResultTest, ASecondNextIsIgnoredAndPlaysNoSecondClaim) {
    ShowResult(100, 30);
    auto p = Parts();
    TapOn(p.NextButton);
    _frames.Step(4);  // 0.3 s after the first
    TapOn(p.NextButton);
    // The effect logs this text when it is asked to play while busy, so its absence shows that the
    // second tap did not get as far as the effect.
    EXPECT_FALSE(_log->Contains("Can not play"));
    _frames.StepUntil([&] { return !result->IsShow(); });
    EXPECT_EQ(p.OwnGemText->GetText(), "130");
    EXPECT_EQ(result->Result(), UIResult::ResultType::Next);
    EXPECT_EQ(PlaysOf(coin), 1);
}

// With nothing to fly, the half second counts from the tap: after 8 frames (0.4 s) the screen is
// still up, and at most 3 more may pass before it hides.
TEST_F(ResultTest, NoRewardMeansNoClaimAndAHideHalfASecondAfterNext) {
    ShowResult(100, 0);
    TapOn(Parts().NextButton);
    EXPECT_FALSE(effect->IsPlaying());
    _frames.Step(8);
    EXPECT_TRUE(result->IsShow());
    EXPECT_LE(_frames.StepUntil([&] { return !result->IsShow(); }), 3);
}

TEST_F(ResultTest, ABusyClaimEffectNeitherFreezesTheScreenNorLosesTheShownGems) {
    ShowResult(100, 30);
    // Occupies the shared effect first, so the claim started by Next is refused. The ASSERT
    // matters because the rest proves nothing unless this animation really started.
    ASSERT_TRUE(effect->PlayClaimAnimation(500, 15, {}, {}, nullptr));
    TapOn(Parts().NextButton);
    EXPECT_TRUE(_log->Contains("Can not play. Animation is not completed"));
    // 100 + 30 is written straight to the label when the flight is refused, so the player sees the
    // full count before the screen hides 10 frames later.
    EXPECT_EQ(Parts().OwnGemText->GetText(), "130") << "at once, without the flight";
    _frames.Step(10);
    EXPECT_FALSE(result->IsShow());
    EXPECT_TRUE(UnobservedMessages().empty());
}

TEST_F(ResultTest, CreativeShowHidesNextAndTheCountersReplayFollowsItsGroup) {
    ShowResult(100, 30, true);
    auto p = Parts();
    EXPECT_FALSE(Shown(p.NextButton) || p.OwnGemObject->ActiveSelf() || p.RewardGemObject->ActiveSelf());

    // The group key is set before the next show, and that show is the one expected to offer the
    // replay button.
    SetAbKey("replay");
    ShowResult(100, 30);
    EXPECT_TRUE(Shown(p.ReplayButton));
    EXPECT_FALSE(Shown(p.StopReplayButton));
    int replays = 0, stops = 0;
    // The two callbacks swap the buttons themselves. The first argument of SetReplayButton governs
    // Replay and the second StopReplay, so (false, true) leaves just StopReplay visible.
    result->OnReplay = [&] {
        ++replays;
        result->SetReplayButton(false, true);
    };
    result->OnStopReplay = [&] {
        ++stops;
        result->SetReplayButton(true, false);
    };
    TapOn(p.ReplayButton);
    EXPECT_FALSE(Shown(p.ReplayButton));
    EXPECT_TRUE(Shown(p.StopReplayButton));
    TapOn(p.StopReplayButton);
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(Shown(p.ReplayButton));
    // A close without the animation hides at once; later closes of the same show do nothing.
    result->OnClose(false);
    EXPECT_FALSE(result->IsShow());
    // The 30 gems were not claimed by the first close, so an animated close that got through here
    // would start the effect.
    result->OnClose(true);
    EXPECT_FALSE(effect->IsPlaying());
}

// Tapping the chosen rating again clears it, while tapping the other one switches directly: Like,
// Like gives None, and Like, Dislike gives Dislike without passing through None.
TEST_F(ResultTest, PictureRatingTogglesBackAndIsOfferedOnlyToItsGroup) {
    auto* rating = result->GetGameObject()->GetComponentInChildren<UIPictureRatingButton>();
    auto* like = rating->GetTransform()->Find("Like")->GetGameObject();
    auto* dislike = rating->GetTransform()->Find("Dislike")->GetGameObject();
    ShowResult(0, 30);
    EXPECT_FALSE(like->ActiveSelf() || dislike->ActiveSelf());
    EXPECT_EQ(result->PictureRating(), PictureRating::None);

    SetAbKey("picrating");
    ShowResult(0, 30);
    ASSERT_TRUE(like->ActiveSelf() && dislike->ActiveSelf());
    auto tap = [&](GameObject* button) {
        TapOn(button->GetComponent<UIMyButton>());
        _frames.Step(4);
    };
    tap(like);
    EXPECT_EQ(result->PictureRating(), PictureRating::Like);
    // Each rating button has an "Active" and an "Inactive" child, and the choice is shown by which
    // of the two is switched on.
    EXPECT_TRUE(like->GetTransform()->Find("Active")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(like->GetTransform()->Find("Inactive")->GetGameObject()->ActiveSelf());
    tap(like);
    EXPECT_EQ(result->PictureRating(), PictureRating::None);
    tap(like);
    tap(dislike);
    EXPECT_EQ(result->PictureRating(), PictureRating::Dislike);
    EXPECT_FALSE(like->GetTransform()->Find("Active")->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(dislike->GetTransform()->Find("Active")->GetGameObject()->ActiveSelf());
    // A new show starts unrated.
    ShowResult(0, 30);
    EXPECT_EQ(result->PictureRating(), PictureRating::None);
}

// Three frames (0.15 s) put the destruction well inside the 0.9 s flight, with the close still
// pending. The 40 frames after it (2 s) outlast the flight plus the half-second wait, 1.4 s in
// all, so a late continuation would have run by the time the messages are checked.
TEST_F(ResultTest, TheScreenGoingAwayDuringTheClaimEndsTheCloseQuietly) {
    ShowResult(100, 30);
    TapOn(Parts().NextButton);
    _frames.Step(3);
    Object::Destroy(result->GetGameObject());
    _frames.Step(40);
    EXPECT_TRUE(UnobservedMessages().empty());
}
