#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/core/PlayerLoop.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// One frame's answers for button 0 (D down, U up, H held, '.' nothing) and the pointer position.
struct FrameState {
    std::string Flags;
    Vector2 Position;
};

FrameState Observe() {
    std::string flags;
    if (Input::GetMouseButtonDown(0)) flags += 'D';
    if (Input::GetMouseButtonUp(0)) flags += 'U';
    if (Input::GetMouseButton(0)) flags += 'H';
    return {flags.empty() ? "." : flags, Input::MousePosition()};
}

class InputTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _source = ScriptedInputSource::Attach();
    }

    // Runs `script` before each frame's sample, then records what the frame saw.
    std::vector<FrameState> Run(const std::vector<std::function<void(ScriptedInputSource&)>>& script, int frames) {
        std::vector<FrameState> seen;
        for (int i = 0; i < frames; ++i) {
            if (i < static_cast<int>(script.size()) && script[i]) script[i](*_source);
            _frames.Step(1);
            seen.push_back(Observe());
        }
        return seen;
    }

    std::shared_ptr<ScriptedInputSource> _source;
};

struct SamplingCase {
    const char* Name;
    std::vector<std::function<void(ScriptedInputSource&)>> Script;  // before frame i
    std::vector<std::string> Expected;                              // per frame
};

// gtest prints a case by its name, not its bytes (which differ between builds).
void PrintTo(const SamplingCase& c, std::ostream* os) { *os << c.Name; }

class InputSamplingTest : public InputTest, public ::testing::WithParamInterface<SamplingCase> {};

TEST_P(InputSamplingTest, EachFrameSeesOneChangePerControlAndNothingIsLost) {
    const auto& c = GetParam();
    auto seen = Run(c.Script, static_cast<int>(c.Expected.size()));
    std::vector<std::string> flags;
    for (auto& s : seen) flags.push_back(s.Flags);
    EXPECT_EQ(flags, c.Expected);
}

using S = ScriptedInputSource;
const Vector2 Point{100, 200};

INSTANTIATE_TEST_SUITE_P(
    Pointer, InputSamplingTest,
    ::testing::Values(SamplingCase{"pressHoldRelease",
                                   {[](S& s) { s.Press(Point); }, nullptr, nullptr, [](S& s) { s.Release(); }},
                                   {"DH", "H", "H", "U", "."}},
                      SamplingCase{"tapInsideOneFrame", {[](S& s) { s.Tap(Point); }}, {"DH", "U", "."}},
                      SamplingCase{"twoTapsInsideOneFrame",
                                   {[](S& s) {
                                       s.Tap(Point);
                                       s.Tap(Point);
                                   }},
                                   {"DH", "U", "DH", "U", "."}},
                      SamplingCase{"releaseAndPressAgainInOneFrame",
                                   {[](S& s) { s.Press(Point); },
                                    [](S& s) {
                                        s.Release();
                                        s.Press(Point);
                                    }},
                                   {"DH", "U", "DH", "H"}},
                      // A late tap still waits behind the first one's release.
                      SamplingCase{"tapWhileAnEarlierTapWaits",
                                   {[](S& s) { s.Tap(Point); }, [](S& s) { s.Tap(Point); }},
                                   {"DH", "U", "DH", "U", "."}},
                      SamplingCase{"tapOverFrames", {[](S& s) { s.TapOverFrames(Point, 2); }}, {"DH", "H", "U", "."}},
                      SamplingCase{"repeatedDownAndStrayUpAreIgnored",
                                   {[](S& s) {
                                        s.Press(Point);
                                        s.Press(Point);
                                    },
                                    nullptr,
                                    [](S& s) {
                                        s.Release();
                                        s.Release();
                                    }},
                                   {"DH", "H", "U", "."}}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(InputTest, AWaitingReleaseKeepsItsPlaceAmongTheMoves) {
    // Press at A, drag to B, release at C, then move on to D, all before one sample: the first
    // frame sees the press and B, the next the release and D, never the release at B.
    _source->Press({10, 10});
    _source->Move({20, 30});
    _source->ReleaseAt({40, 50});
    _source->Move({70, 90});
    _frames.Step(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Vector2(Input::MousePosition()), Vector2(20, 30));
    EXPECT_EQ(Input::PointerDelta(), Vector2(20, 30));
    _frames.Step(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Vector2(Input::MousePosition()), Vector2(70, 90));
    EXPECT_EQ(Input::PointerDelta(), Vector2(50, 60));
    _frames.Step(1);
    EXPECT_EQ(Input::PointerDelta(), Vector2::Zero());
}

TEST_F(InputTest, ADragMovesThePointerOneStepPerFrame) {
    _source->DragOverFrames({0, 0}, {90, 30}, 3);
    std::vector<Vector2> positions;
    for (int i = 0; i < 4; ++i) {
        _frames.Step(1);
        positions.push_back(Input::MousePosition());
    }
    EXPECT_EQ(positions, (std::vector<Vector2>{{0, 0}, {30, 10}, {60, 20}, {90, 30}}));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::PointerDelta(), Vector2(30, 10));
}

TEST_F(InputTest, TheSinglePointerIsTheOnlyTouch) {
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), ArgumentOutOfRangeException);
    _source->Press({5, 5});
    _frames.Step(1);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).FingerId, 0);
    EXPECT_THROW(Input::GetTouch(1), ArgumentOutOfRangeException);
    _frames.Step(1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Stationary);
    _source->Move({8, 9});
    _frames.Step(1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).DeltaPosition, Vector2(3, 4));
    _source->Release();
    _frames.Step(1);
    ASSERT_EQ(Input::TouchCount(), 1);  // the release frame still reports the finger
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).Position, Vector2(8, 9));
    _frames.Step(1);
    EXPECT_EQ(Input::TouchCount(), 0);

    // Other buttons are not fingers.
    Input::SetMultiTouchEnabled(true);
    _source->Press({1, 1}, 1);
    _frames.Step(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::MultiTouchEnabled());
    EXPECT_THROW(Input::GetMouseButton(3), ArgumentOutOfRangeException);
}

TEST_F(InputTest, FurtherFingersCountOnlyWithMultiTouchAndTheWheelLastsAFrame) {
    Input::SetMultiTouchEnabled(false);
    _source->Press({10, 10});
    _source->FingerDown(1, {50, 10});
    _source->Wheel(2);
    _frames.Step(1);
    EXPECT_EQ(Input::TouchCount(), 1);  // multi-touch is off
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta(), 2);
    Input::SetMultiTouchEnabled(true);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).FingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).Phase, TouchPhase::Began);
    _source->FingerMove(1, {70, 10});
    _source->FingerUp(1, {70, 10});
    _frames.Step(1);
    EXPECT_FLOAT_EQ(Input::MouseScrollDelta(), 0);
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).Phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).Position, Vector2(70, 10));
    _frames.Step(1);
    EXPECT_EQ(Input::TouchCount(), 1);
    // A finger without the pointer is the first touch.
    _source->Release();
    _source->FingerDown(2, {5, 5});
    _frames.Step(2);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).FingerId, 2);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Stationary);
}

TEST_F(InputTest, TheBackKeyGoesDownIsHeldAndComesUp) {
    _source->KeyPress(KeyCode::Escape);
    _source->KeyDown(KeyCode::Space);
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        _frames.Step(1);
        seen.push_back(std::string(Input::GetKeyDown(KeyCode::Escape) ? "D" : "") +
                       (Input::GetKeyUp(KeyCode::Escape) ? "U" : "") + (Input::GetKey(KeyCode::Escape) ? "H" : "") +
                       "|" + (Input::GetKey(KeyCode::Space) ? "space" : ""));
    }
    // Keys are independent: waiting Escape does not hold back Space.
    EXPECT_EQ(seen, (std::vector<std::string>{"DH|space", "U|space", "|space"}));
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
}

TEST_F(InputTest, ScheduledEventsArriveOnTheirFrame) {
    _source->Schedule(2, InputEvent::KeyDown(KeyCode::Escape));
    _frames.Step(2);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    EXPECT_EQ(_source->PendingCount(), 1);
    _frames.Step(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(_source->PendingCount(), 0);
}

TEST_F(InputTest, StateIsSampledOncePerFrameNotOnEachQuery) {
    _frames.Step(1);
    _source->Press({1, 2});
    EXPECT_FALSE(Input::GetMouseButton(0));  // not before the next sample
    _frames.Step(1);
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputTest, AResetDropsTheSourceAndStateAndFirstUseHooksInAgain) {
    _source->Press({1, 2});
    _frames.Step(1);
    ResetEngineState();
    EXPECT_EQ(Input::Source(), nullptr);
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Vector2(Input::MousePosition()), Vector2::Zero());

    auto source = ScriptedInputSource::Attach();
    Input::Install();  // idempotent: one sample per frame still
    source->Tap({3, 4});
    _frames.Step(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    _frames.Step(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

}  // namespace
