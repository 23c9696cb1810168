/*
 * Builds two small developer scenes: one whose buttons start ads through the ad manager, and one
 * that only logs a line. A tap starts a static coroutine and lets it go, so nothing here waits for
 * an ad or uses its result.
 */
#include "game/devtools/test_scenes/AdsTest.h"

#include "engine/async/FrameWaits.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "game/devtools/test_scenes/DevSceneKit.h"
#include "game/services/ads/AdManager.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"

namespace Game::DevTools {

namespace {

// Takes a plain function pointer, so only lambdas without captures fit. That works because the ad
// calls are static and need no component.
void OnTap(UIMyButton* button, void (*action)()) {
    if (!button) return;
    button->OnTapObservable().Subscribe([action](const engine::Unit&) { action(); }).AddTo(button);
}

}  // namespace

void AdsTest::Setup(UIMyButton* btnBanner, UIMyButton* btnCrossPromo, UIMyButton* btnInter, UIMyButton* btnReward) {
    (void)btnCrossPromo;  // nothing to promote yet
    OnTap(btnInter, [] { ShowInterstitial().Forget(); });
    OnTap(btnReward, [] { ShowReward().Forget(); });
    OnTap(btnBanner, [] { ShowBanner().Forget(); });
}

engine::Task<void> AdsTest::ShowInterstitial() {
    auto showing = AdManager::Instance().ShowInterstitialAsync(1);
    co_await showing;
}

engine::Task<void> AdsTest::ShowReward() {
    auto showing = AdManager::Instance().ShowRewardAsync(1, "test");
    co_await showing;
}

// The banner call is not awaited; the wait for one frame gives this method the same task form as
// the other two.
engine::Task<void> AdsTest::ShowBanner() {
    AdManager::Instance().ShowBanner();
    auto frame = engine::NextFrame();
    co_await frame;
}

void Sample::Start() { engine::Log::Info("Sample"); }

void BuildAdsTestScene(engine::Scene&) {
    auto* canvas = HomeUiKit::ScreenCanvas("AdsTestCanvas", 10);
    // The captions are in the parameter order of Setup, which takes the buttons by index. Their
    // actions are null because Setup subscribes the calls itself.
    const auto buttons = BuildButtonPanel(
        canvas, "Ads test",
        {{"Banner", nullptr}, {"Cross promo", nullptr}, {"Interstitial", nullptr}, {"Reward", nullptr}});
    engine::GameObject::Create("AdsTest")->AddComponent<AdsTest>()->Setup(buttons[0], buttons[1], buttons[2],
                                                                          buttons[3]);
    PlaceDebugFramerate(canvas);
}

void BuildSampleScene(engine::Scene&) {
    auto* canvas = HomeUiKit::ScreenCanvas("SampleCanvas", 10);
    BuildButtonPanel(canvas, "Sample", {});
    engine::GameObject::Create("Sample")->AddComponent<Sample>();
    PlaceDebugFramerate(canvas);
}

}  // namespace Game::DevTools
