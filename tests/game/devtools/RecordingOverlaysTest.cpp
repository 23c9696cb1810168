/*
 * Checks the placement of the hand overlay as a plain calculation, then runs a fail card and an
 * end card side by side on scripted keys. Both cards get their canvas by reference, and the test
 * reads the result from the canvases' active flags and from a list filled by the blur callback.
 * Key presses and field changes are judged after stepping frames.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/tween/Animator.h"
#include "game/devtools/capture/RecordingOverlays.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Game::DevTools;

TEST(RecordingOverlaysTest, TheHandFollowsTheMouseScaledByTheWidthOnBothAxes) {
    struct Case {
        engine::Vector2 mouse, canvas, screen, expected;
    };
    const Case cases[] = {
        {{0, 0}, {540, 960}, {1080, 1920}, {-270, -480}},
        {{540, 960}, {540, 960}, {1080, 1920}, {0, 0}},
        // A wider screen: the height uses the width's ratio too, not its own.
        {{1000, 500}, {540, 960}, {2000, 1000}, {0, -345}},
    };
    for (const auto& c : cases) {
        // The expected values are the mouse times canvas width over screen width, minus half the
        // canvas. In the third case the ratio is 540 / 2000 = 0.27, so y is 500 * 0.27 - 480 =
        // -345; the height's own ratio of 0.96 would give 0.
        const auto at = UI_Hand::HandPosition(c.mouse, c.canvas, c.screen);
        EXPECT_FLOAT_EQ(at.x, c.expected.x);
        EXPECT_FLOAT_EQ(at.y, c.expected.y);
    }
}

class RecordingCardTest : public enginetest::EngineTest {};

TEST_F(RecordingCardTest, TheFailCardOnlyTriggersWhileTheEndCardShowsItsCanvasAndTheBlurIsPushedOnChange) {
    auto input = engine::ScriptedInputSource::Attach();
    auto* failCanvas = engine::GameObject::Create("FailCanvas");
    auto* fail = engine::GameObject::Create("Fail")->AddComponent<UI_Fail>();
    fail->_canvas = engine::Ref<engine::GameObject>(failCanvas);
    auto* endCanvas = engine::GameObject::Create("EndCanvas");
    auto* end = engine::GameObject::Create("End")->AddComponent<UI_EndCard>();
    end->_canvas = engine::Ref<engine::GameObject>(endCanvas);
    end->ProductName = "Picture Swap";
    std::vector<float> pushed;
    end->PushBlurScale = [&](float v) { pushed.push_back(v); };
    _frames.Step(1);
    EXPECT_FALSE(failCanvas->ActiveSelf());
    EXPECT_FALSE(endCanvas->ActiveSelf());

    input->KeyDown(engine::KeyCode::F);
    input->KeyDown(engine::KeyCode::Space);
    _frames.Step(2);
    EXPECT_FALSE(failCanvas->ActiveSelf());
    EXPECT_TRUE(endCanvas->ActiveSelf());

    end->BlurScale = 0.5f;
    _frames.Step(2);
    // Floats near 0.5 lie about 6e-8 apart, so this sum rounds back to 0.5f and the end card must
    // not push a second time.
    end->BlurScale = 0.5f + 1e-9f;
    _frames.Step(1);
    EXPECT_EQ(pushed, (std::vector<float>{0.5f}));
    input->KeyUp(engine::KeyCode::F);
    input->KeyUp(engine::KeyCode::Space);
}

}  // namespace
