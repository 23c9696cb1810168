/*
 * Runs the limited level's offer screen frame by frame against a fake ad client and reads the
 * outcome from the visible buttons, the picture and Result. The fixture first gives the SDK its
 * reward unit, then reports the network as initialized and an ad as ready, and then builds the
 * screen. The tests open the offer, tap or press back, and play the ad's events through the fake.
 * Time passes only through stepped frames, so the waits are exact counts of 0.05 s.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/clients/ads/FakeAdMediationClient.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/features/anniversary/AnniversaryScreens.h"
#include "game/features/anniversary/UILimitedLevel.h"
#include "game/services/ads/AdManager.h"
#include "game/services/hub/SDKParameter.h"
#include "game/services/hub/SDKProvider.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIRewardButton.h"
#include "tests/support/game/ScreenFixture.h"

// The limited level's ad offer: the opening's pauses, and what each of its ways out leaves in
// Result, against the fake ad network.
namespace {

using namespace Game;
using Result = UILimitedLevel::ResultType;

constexpr const char* RewardUnit = "reward-unit";
// Has to match the call as the fake records it, character for character. The unit's id is repeated
// inside, so a change to RewardUnit must be made here too.
constexpr const char* AdCall = "ShowRewardedAd reward-unit placement='Limited_Level'";

class LimitedLevelOfferTest : public screentest::ScreenTest {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        SDKParameter::MAXParameter parameter;
        parameter.rewardedAdUnitIdAndroid = RewardUnit;
        SDKProvider::Instance().Max().InitializeSDK(parameter, {}).Forget();
        mediation->EmitInitialized(true);
        mediation->SetReady(RewardUnit, true);
        // Asks the ad manager at each call, so the reward button follows an ad being used up or
        // loaded during a test.
        ShellHooks::SetRewardReadySource([] { return AdManager::Instance().IsRewardReady(); });
        offer = AnniversaryScreens::BuildLimitedLevel(Root());
        // Width and height differ so that swapping them would show in the sprite's rectangle.
        picture = std::make_shared<engine::Texture2D>(64, 96);
    }

    bool RewardShown() const { return Reward()->MyButton()->GetGameObject()->ActiveInHierarchy(); }
    bool NoThanksShown() const { return NoThanks()->GetGameObject()->ActiveInHierarchy(); }
    // Passing true includes inactive objects. The button starts hidden, and without it the lookup
    // would find nothing to ask.
    UIRewardButton* Reward() const { return offer->GetGameObject()->GetComponentInChildren<UIRewardButton>(true); }
    UIMyButton* NoThanks() const {
        // Searched by object name because the reward button holds a UIMyButton of its own.
        for (auto* button : offer->GetGameObject()->GetComponentsInChildren<UIMyButton>(true))
            if (button->GetGameObject()->Name() == "NoThanksButton") return button;
        return nullptr;
    }
    engine::Sprite* Stage() const {
        for (auto* image : offer->GetGameObject()->GetComponentsInChildren<engine::Image>(true))
            if (image->GetGameObject()->Name() == "StageImage") return image->GetSprite().get();
        return nullptr;
    }
    // Shown with both buttons up and the reward button ready.
    void Open() {
        offer->Show(picture, {}).Forget();
        // The opening takes about 2.2 s, or 44 frames, so 100 leaves ample room. The reward button
        // must also be interactable, since that depends on the ad and not on the pauses.
        ASSERT_GT(_frames.StepUntil([this] { return NoThanksShown() && Reward()->Interactable(); }, 100), 0);
    }
    void FinishAd(bool toTheEnd) {
        mediation->EmitDisplayed(RewardUnit);
        // The reward is reported before the ad is hidden. Without it the same closing event means
        // the ad was left early.
        if (toTheEnd) mediation->EmitReward(RewardUnit);
        mediation->EmitHidden(RewardUnit);
        _frames.Step(2);
    }
    // The network has the next ad.
    void NextAdLoads() {
        mediation->EmitLoaded(RewardUnit);
        _frames.Step(2);
    }

    UILimitedLevel* offer = nullptr;
    std::shared_ptr<engine::Texture2D> picture;
};

TEST_F(LimitedLevelOfferTest, OpensWithThePictureThenTheRewardButtonThenTheWayOut) {
    auto showing = offer->Show(picture, {});
    EXPECT_TRUE(offer->IsShow());
    EXPECT_EQ(offer->Result(), Result::None);
    EXPECT_FALSE(RewardShown());
    EXPECT_FALSE(NoThanksShown());
    // The whole picture, from its lower-left corner.
    ASSERT_NE(Stage(), nullptr);
    EXPECT_EQ(Stage(), offer->LevelSprite().get());
    EXPECT_EQ(Stage()->Texture(), picture);
    EXPECT_FLOAT_EQ(Stage()->TextureRect().width, 64);
    EXPECT_FLOAT_EQ(Stage()->TextureRect().height, 96);
    EXPECT_FLOAT_EQ(Stage()->Pivot().x, 0);
    EXPECT_FLOAT_EQ(Stage()->Pivot().y, 0);

    // Frames of 0.05 s: the reward button after 0.2 s, the no-thanks button 2 s after that.
    double elapsed = 0;
    // The limit of 5 s ends the loop if the button never appears, and the bounds below then fail
    // instead of the test hanging.
    while (!RewardShown() && elapsed < 5) {
        _frames.Step(1);
        elapsed += 0.05;
    }
    // A pause of 0.2 s is four frames, and up to six are accepted. The 1e-9 absorbs the rounding
    // from adding 0.05 repeatedly.
    EXPECT_GE(elapsed, 0.2 - 1e-9);
    EXPECT_LE(elapsed, 0.3 + 1e-9);
    EXPECT_FALSE(NoThanksShown());
    EXPECT_FALSE(showing.IsCompleted());
    const double rewardAt = elapsed;
    while (!NoThanksShown() && elapsed < 5) {
        _frames.Step(1);
        elapsed += 0.05;
    }
    // Measured from the reward button's appearance and not from the start: 40 to 42 frames.
    EXPECT_GE(elapsed - rewardAt, 2.0 - 1e-9);
    EXPECT_LE(elapsed - rewardAt, 2.1 + 1e-9);
    // The task covers the opening alone. It completes once both buttons are up, while the player
    // has chosen nothing and Result is still None.
    EXPECT_TRUE(showing.IsCompleted());
    EXPECT_EQ(offer->Result(), Result::None);
}

TEST_F(LimitedLevelOfferTest, EachWayOutLeavesItsResult) {
    struct Case {
        const char* Name;
        std::function<void(LimitedLevelOfferTest&)> Act;
        Result Expected;
        bool StillShown;
        int Ads;
    };
    const Case cases[] = {
        {"no thanks", [](auto& t) { t.TapOn(t.NoThanks()); }, Result::NoThanks, false, 0},
        {"back key", [](auto& t) { t.Back(); }, Result::NoThanks, false, 0},
        {"ad watched to its end",
         [](auto& t) {
             t.TapOn(t.Reward()->MyButton());
             t.FinishAd(true);
         },
         Result::Reward, false, 1},
        {"ad closed early",
         [](auto& t) {
             t.TapOn(t.Reward()->MyButton());
             // The button is locked while the ad is up, so a second tap cannot ask for another
             // one.
             EXPECT_FALSE(t.Reward()->Interactable());
             t.FinishAd(false);
         },
         Result::None, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        offer->Hide();
        // An earlier case may have used up its ad, and Open waits for a reward button that is
        // ready.
        NextAdLoads();
        _frames.Step(20);
        // The fake's record of calls grows across the cases, so each one compares against its own
        // starting count.
        const int adsBefore = mediation->CountCalls(AdCall);
        Open();
        c.Act(*this);
        _frames.Step(20);
        EXPECT_EQ(offer->Result(), c.Expected);
        // An ad closed early keeps the offer open with no result, while the other ways out close
        // it.
        EXPECT_EQ(offer->IsShow(), c.StillShown);
        EXPECT_EQ(mediation->CountCalls(AdCall) - adsBefore, c.Ads);
        // Closing lets go of the picture.
        EXPECT_EQ(offer->LevelSprite() == nullptr, !c.StillShown);
    }
}

TEST_F(LimitedLevelOfferTest, AnAdClosedEarlyCanBeTriedAgainWithTheNextAdAndThenRewards) {
    Open();
    TapOn(Reward()->MyButton());
    FinishAd(false);
    EXPECT_EQ(offer->Result(), Result::None);
    // Loading until the next ad is there, then tappable again.
    EXPECT_FALSE(Reward()->Interactable());
    EXPECT_TRUE(Reward()->IsLoading());
    NextAdLoads();
    EXPECT_TRUE(Reward()->Interactable());
    TapOn(Reward()->MyButton());
    // One call for each tap: the early close did not start a second ad by itself.
    EXPECT_EQ(mediation->CountCalls(AdCall), 2);
    FinishAd(true);
    EXPECT_EQ(offer->Result(), Result::Reward);
    EXPECT_FALSE(offer->IsShow());
}

TEST_F(LimitedLevelOfferTest, ACancelledOrClosedOpeningShowsNoMoreButtons) {
    {
        SCOPED_TRACE("token cancelled");
        engine::CancellationTokenSource source;
        auto showing = offer->Show(picture, source.Token());
        // Two frames are 0.1 s, inside the first pause of 0.2 s, so the cancel comes before either
        // button is up.
        _frames.Step(2);
        source.Cancel();
        // 60 frames are 3 s, longer than the whole opening, so a button still on its way would
        // have appeared by now.
        _frames.Step(60);
        EXPECT_TRUE(showing.IsCanceled());
        EXPECT_FALSE(RewardShown());
        EXPECT_FALSE(NoThanksShown());
    }
    offer->Hide();
    _frames.Step(20);
    {
        SCOPED_TRACE("closed in the pause");
        auto showing = offer->Show(picture, {});
        // Ten frames are 0.5 s: the reward button is up, and the pause of 2 s before the no-thanks
        // button is still running.
        _frames.Step(10);
        ASSERT_TRUE(RewardShown());
        // Called directly because the button it belongs to is not on screen yet and cannot be
        // tapped.
        offer->OnNoThanksClick();
        _frames.Step(60);
        EXPECT_FALSE(NoThanksShown());
        EXPECT_EQ(offer->Result(), Result::NoThanks);
    }
}

}  // namespace
