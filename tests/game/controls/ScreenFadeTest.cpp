#include <gtest/gtest.h>

#include "engine/async/CancellationToken.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/controls/UIScreen.h"
#include "tests/support/game/ShellFixture.h"

using namespace engine;
using namespace Game;

namespace {

class ScreenFadeTest : public shelltest::ShellTest {
public:
    void SetUp() override {
        ShellTest::SetUp();
        button = MakeButton("under", {270, 480});
        Record(button, "under");
        // The overlay: a later sibling over the whole canvas, so it is on top.
        auto* overlay = GameObject::CreateWith<RectTransform>("Overlay", Root());
        static_cast<RectTransform*>(overlay->GetTransform())->StretchToParent();
        group = overlay->AddComponent<CanvasGroup>();
        group->SetAlpha(0);
        group->SetBlocksRaycasts(false);
        image = overlay->AddComponent<Image>();
        screen = overlay->AddComponent<UIScreen>();
        screen->Setup(group, image);
        _frames.Step(1);
    }
    UIMyButton* button = nullptr;
    CanvasGroup* group = nullptr;
    Image* image = nullptr;
    UIScreen* screen = nullptr;
};

}  // namespace

TEST_F(ScreenFadeTest, FadeOutBlocksAtOnceAndCoversIn0_2Seconds) {
    auto fade = screen->FadeOutAsync(Color(0.2f, 0.3f, 0.4f, 1), {});
    EXPECT_TRUE(screen->IsBlocking());  // before any frame has run
    EXPECT_EQ(image->GetColor(), Color(0.2f, 0.3f, 0.4f, 1));
    // A tap during the fade reaches the overlay, not the button under it.
    input->Tap({270, 480});
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (float alpha : expected) {
        EXPECT_FALSE(fade.IsCompleted());
        _frames.Step(1);
        EXPECT_FLOAT_EQ(group->Alpha(), alpha);
    }
    EXPECT_TRUE(fade.IsCompletedSuccessfully());
    EXPECT_TRUE(trace.empty());
}

TEST_F(ScreenFadeTest, CancelStopsWhereItIsAndFadeInReleasesAtOnceFromThere) {
    CancellationTokenSource cts;
    auto fade = screen->FadeOutAsync(cts.Token());
    _frames.Step(2);
    cts.Cancel();
    EXPECT_TRUE(fade.IsCanceled());
    _frames.Step(1);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);  // the fade stopped with the token
    EXPECT_TRUE(screen->IsBlocking());      // a cancelled fade-out still covers, until FadeIn

    screen->FadeIn();
    EXPECT_FALSE(screen->IsBlocking());
    // Taps go through while the overlay is still fading away; the fade back takes the full
    // 0.2 s from the half-covered screen.
    input->Tap({270, 480});
    const float expected[] = {0.375f, 0.25f, 0.125f, 0.0f};
    for (float alpha : expected) {
        _frames.Step(1);
        EXPECT_FLOAT_EQ(group->Alpha(), alpha);
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"tap:under", "haptic:Selection", "sound"}));
}

TEST_F(ScreenFadeTest, ANewFadeStopsTheOneRunning) {
    auto first = screen->FadeOutAsync({});
    _frames.Step(1);
    screen->FadeIn();
    EXPECT_TRUE(first.IsCanceled());  // its awaiter is not left waiting
    _frames.Step(4);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    auto second = screen->FadeOutAsync({});
    _frames.Step(4);
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}
