/*
 * Plays haptics against a recording backend and compares which kind came out on which frame.
 * Requests share one pending slot: the last one wins, goes out at the end of a frame, and is
 * followed by a pause in which new requests wait. The last test leaves haptics aside and checks a
 * tween wrapped in a task.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/clients/haptics/HapticDevice.h"
#include "engine/clients/haptics/RecordingHapticBackend.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/core/AnimationExtensions.h"
#include "game/foundation/feedback/VibrationManager.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace Game;

namespace {

class VibrationTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        backend = std::make_shared<RecordingHapticBackend>();
        // The fixture and the device share the backend, so a test can read its calls or make it
        // fail after it has been installed.
        HapticDevice::SetBackend(backend);
    }
    // (frame, kind) of each haptic played.
    std::vector<std::pair<int, HapticFeedback>> Played() const {
        std::vector<std::pair<int, HapticFeedback>> played;
        for (auto& call : backend->Calls())
            if (call.Kind == HapticCallKind::Play) played.emplace_back(call.Frame, call.Feedback);
        return played;
    }
    std::shared_ptr<RecordingHapticBackend> backend;
};

using PlayList = std::vector<std::pair<int, HapticFeedback>>;

}  // namespace

TEST_F(VibrationTest, OnlyTheLastRequestOfAFramePlaysAtItsEnd) {
    // One frame passes first, so both requests below belong to frame 2, the frame the play is
    // expected on.
    _frames.Step(1);
    VibrationManager::Haptic(HapticType::Selection);
    VibrationManager::Haptic(HapticType::Success);
    _frames.Step(1);
    EXPECT_EQ(Played(), (PlayList{{2, HapticFeedback::Success}}));
}

TEST_F(VibrationTest, RequestsDuringThePauseWaitForItsEndAndTheLastWins) {
    VibrationManager::Haptic(HapticType::Selection);
    _frames.Step(1);  // plays at the end of frame 1, then pauses 0.1 s (frames 2 and 3 at 0.05 s)
    VibrationManager::Haptic(HapticType::LightImpact);
    _frames.Step(1);
    VibrationManager::Haptic(HapticType::MediumImpact);
    VibrationManager::Haptic(HapticType::HeavyImpact);
    _frames.Step(3);
    EXPECT_EQ(Played(), (PlayList{{1, HapticFeedback::Selection}, {3, HapticFeedback::HeavyImpact}}));
}

TEST_F(VibrationTest, NoneIsRefusedAndSwitchedOffOutputStillConsumesRequests) {
    VibrationManager::Haptic(HapticType::Warning);
    EXPECT_THROW(VibrationManager::Haptic(HapticType::None), ArgumentOutOfRangeException);
    _frames.Step(1);
    EXPECT_EQ(Played(), (PlayList{{1, HapticFeedback::Warning}}));  // the pending one survived

    VibrationManager::SetHapticsActive(false);
    // Three frames outlast the 0.1 s pause after Warning, so Failure is used up by the
    // switched-off output and not merely held back by the pause.
    _frames.Step(3);
    VibrationManager::Haptic(HapticType::Failure);
    _frames.Step(1);
    VibrationManager::SetHapticsActive(true);
    _frames.Step(4);
    EXPECT_EQ(Played().size(), 1u);  // nothing from the past plays once switched back on
}

TEST_F(VibrationTest, AThrowingBackendDoesNotStopTheLoop) {
    backend->SetFailing(true);
    VibrationManager::Haptic(HapticType::Success);
    // Leaves time for a pause after the failed play, so that the next request can go out within a
    // single step.
    _frames.Step(3);
    backend->SetFailing(false);
    VibrationManager::Haptic(HapticType::Failure);
    _frames.Step(1);
    ASSERT_FALSE(Played().empty());
    EXPECT_EQ(Played().back().second, HapticFeedback::Failure);
}

TEST_F(VibrationTest, ToTaskKillsTheAnimationWhereItIsOnCancel) {
    float value = 0;
    auto tween = Tweens::FromTo<float>([&](float v) { value = v; }, 0.0f, 1.0f, 1.0).SetEase(Ease::Linear);
    CancellationTokenSource source;
    auto task = AnimationExtensions::ToTask(tween, source.Token());
    // Ten frames of 0.05 s are half of the 1 s linear tween, so the value stands at 0.5 when the
    // cancel comes.
    _frames.Step(10);
    source.Cancel();
    EXPECT_TRUE(task.IsCanceled());
    float stopped = value;
    EXPECT_NEAR(stopped, 0.5f, 1e-4);
    _frames.Step(5);
    // Exact equality, since a killed tween must not write the value even once more.
    EXPECT_EQ(value, stopped);
    task.MarkObserved();

    auto finished = AnimationExtensions::ToTask(Tweens::FromTo<float>([](float) {}, 0, 1, 0.1), {});
    _frames.Step(3);
    EXPECT_TRUE(finished.IsCompletedSuccessfully());
}
