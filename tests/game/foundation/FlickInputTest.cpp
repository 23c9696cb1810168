/*
 * Feeds scripted presses and moves to a flick controller, one frame at a time, and collects the
 * directions it reports. A flick needs a press seen in one frame and enough travel in a later one
 * while the button is still held.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "game/foundation/core/FlickInputController.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace Game;

namespace {

class FlickTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        input = ScriptedInputSource::Attach();
        flick = GameObject::Create("flick")->AddComponent<FlickInputController>();
        // The callbacks write to the fixture's seen list, so its order is the order of the flicks.
        flick->OnFlickLeft = [this] { seen.push_back("left"); };
        flick->OnFlickRight = [this] { seen.push_back("right"); };
        flick->OnFlickUp = [this] { seen.push_back("up"); };
        flick->OnFlickDown = [this] { seen.push_back("down"); };
    }
    std::shared_ptr<ScriptedInputSource> input;
    FlickInputController* flick = nullptr;
    std::vector<std::string> seen;
};

}  // namespace

TEST_F(FlickTest, DirectionTable) {
    struct Case {
        Vector2 move;
        std::vector<std::string> expected;
    };
    // Travel of 30 is enough, as (5, -30) gives "down", while 29 is not. The longer axis decides,
    // and positive y is up.
    const Case cases[] = {
        {{31, 31}, {"up"}},  // equal travel counts as vertical
        {{29, 29}, {}},      // under the threshold on both axes
        {{40, 10}, {"right"}}, {{-40, 10}, {"left"}}, {{5, -30}, {"down"}},
    };
    for (const auto& c : cases) {
        seen.clear();
        // The press gets a frame of its own, so the controller has its starting point before the
        // pointer moves.
        input->Press({100, 100});
        _frames.Step(1);
        input->Move({100 + c.move.x, 100 + c.move.y});
        _frames.Step(1);
        EXPECT_EQ(seen, c.expected) << c.move.x << "," << c.move.y;
        // Ends the press, so that the next case starts a new one and can flick again.
        input->Release();
        _frames.Step(1);
    }
}

TEST_F(FlickTest, OneFlickPerPressAndNoneWithoutAHeldButton) {
    input->Press({0, 0});
    _frames.Step(1);
    input->Move({50, 0});
    _frames.Step(1);
    // Another 150 to the right in the same press must add nothing to the one "right".
    input->Move({200, 0});
    _frames.Step(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"right"}));

    // A press and release in one frame, then a bare mouse moving: no flick.
    seen.clear();
    input->Release();
    _frames.Step(1);
    input->Press({0, 0});
    input->Release();
    _frames.Step(2);
    input->Move({100, 0});
    _frames.Step(1);
    EXPECT_TRUE(seen.empty());

    // Disabling while watching drops the watch.
    input->Press({0, 0});
    _frames.Step(1);
    // The watch ends inside the call; no frame is stepped before the check.
    flick->SetEnabled(false);
    EXPECT_FALSE(flick->IsWaitingFlick());
    // 7 is none of the directions, and it is refused with an exception instead of being ignored.
    EXPECT_THROW(flick->Flick(static_cast<FlickInputController::FlickDirection>(7)), ArgumentOutOfRangeException);
}
