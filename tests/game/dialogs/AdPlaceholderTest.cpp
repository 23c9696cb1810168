/*
 * Shows local placeholder ads and checks that the view covers the screen for as long as the client
 * has a show running. The fixture loads one interstitial and one rewarded ad and records the
 * client's hidden and reward callbacks by unit. A show ends either by a tap on the close button or
 * by the client's own timer, and the view follows on a later frame.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/clients/ads/LocalAdMediationClient.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/shell/PlayScreenBuilder.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/dialogs/UIAdPlaceholderView.h"
#include "tests/support/game/ScreenFixture.h"

using namespace engine;
using namespace Game;

namespace {

class AdPlaceholderTest : public screentest::ScreenTest {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        LocalAdSettings settings;
        // At 0.05 s a frame, a show left alone lasts 60 frames; the frame counts in the tests
        // build on this.
        settings.ShowSeconds = 3;
        client = std::make_shared<LocalAdMediationClient>(
            settings, (std::filesystem::path(Application::PersistentDataPath()) / "ads.jsonl").string());
        AdMediationCallbacks callbacks;
        callbacks.Hidden = [this](const std::string& unit, const AdInfo&) { hidden.push_back(unit); };
        callbacks.RewardReceived = [this](const std::string& unit, const std::string&, const AdInfo&) {
            rewards.push_back(unit);
        };
        client->SetCallbacks(callbacks);
        client->Initialize({"inter", "reward"});
        client->LoadInterstitial("inter");
        client->LoadRewardedAd("reward");
        view = PlayScreenBuilder::CreateAdPlaceholder(Root(), client);
        // Gives the loads and the new view a few frames, so that the tests can show an ad straight
        // away.
        _frames.Step(5);
    }
    CanvasGroup* Group() { return view->GetGameObject()->GetComponent<CanvasGroup>(); }
    std::string Countdown() {
        return view->GetTransform()->Find("Countdown")->GetGameObject()->GetComponentInChildren<Text>()->GetText();
    }
    UIMyButton* CloseButton() {
        return view->GetTransform()->Find("Close")->GetGameObject()->GetComponent<UIMyButton>();
    }

    std::shared_ptr<LocalAdMediationClient> client;
    UIAdPlaceholderView* view = nullptr;
    std::vector<std::string> hidden, rewards;
};

}  // namespace

TEST_F(AdPlaceholderTest, CoversTheScreenWhileAnAdShowsAndTheCloseButtonEndsIt) {
    EXPECT_FALSE(view->IsShown());
    EXPECT_FLOAT_EQ(Group()->Alpha(), 0);
    // While hidden, the view must let taps through to the screen below; an alpha of 0 alone does
    // not do that.
    EXPECT_FALSE(Group()->BlocksRaycasts());
    ASSERT_TRUE(client->IsInterstitialReady("inter"));
    client->ShowInterstitial("inter", "in_puzzle", std::nullopt);
    _frames.Step(3);
    ASSERT_TRUE(view->IsShown());
    EXPECT_FLOAT_EQ(Group()->Alpha(), 1);
    EXPECT_TRUE(Group()->BlocksRaycasts());
    EXPECT_EQ(Countdown(), "Closes in 3 s");
    _frames.Step(10);  // 0.5 s
    // The remaining time is rounded up. After 13 frames, 0.65 s, there are 2.35 s left, which
    // still reads 3.
    EXPECT_EQ(Countdown(), "Closes in 3 s");
    _frames.Step(12);
    // After 25 frames, 1.25 s, there are 1.75 s left, which reads 2.
    EXPECT_EQ(Countdown(), "Closes in 2 s");

    TapOn(CloseButton());
    // The client's show is over as soon as the tap is done; the view is checked one frame later.
    EXPECT_FALSE(client->CurrentShow().has_value());
    EXPECT_EQ(hidden, (std::vector<std::string>{"inter"}));
    _frames.Step(1);
    EXPECT_FALSE(view->IsShown());
    EXPECT_FLOAT_EQ(Group()->Alpha(), 0);
    // The client's own timer of the closed show ends nothing more.
    _frames.Step(80);
    EXPECT_EQ(hidden.size(), 1u);
}

TEST_F(AdPlaceholderTest, LeftAloneTheClientEndsTheAdAndTheViewGoesWithIt) {
    client->ShowRewardedAd("reward", "skip", std::nullopt);
    _frames.Step(3);
    ASSERT_TRUE(view->IsShown());
    // The limit of 100 frames is 5 s, enough for the 3 s show. The reward must have been reported
    // by the time the ad is hidden.
    _frames.StepUntil([&] { return !hidden.empty(); }, 100);
    EXPECT_EQ(rewards, (std::vector<std::string>{"reward"}));
    _frames.Step(1);
    EXPECT_FALSE(view->IsShown());
}
