/*
 * Drives the static HapticDevice against a backend that records each call, so order, frame and
 * time can be read back. The device keeps one backend and one on/off switch for the whole process,
 * so the fixture installs a fresh recorder before each test. The tests cover forwarding, the
 * switch, replacing the backend, and backends that throw, whose errors must end in the log and not
 * in the caller.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/clients/haptics/HapticDevice.h"
#include "engine/clients/haptics/NullHapticBackend.h"
#include "engine/clients/haptics/RecordingHapticBackend.h"
#include "engine/core/PlayerLoop.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class HapticDeviceTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _backend = std::make_shared<RecordingHapticBackend>();
        HapticDevice::SetBackend(_backend);
        // Installing a backend already sends it the switch state, which is recorded as a call.
        // Clearing must come after that, or the indexes into Calls() would be off by one.
        _backend->Clear();
    }
    std::shared_ptr<RecordingHapticBackend> _backend;
};

TEST_F(HapticDeviceTest, EveryKindReachesTheBackendWithItsFrame) {
    const HapticFeedback kinds[] = {
        HapticFeedback::Selection,   HapticFeedback::Success,     HapticFeedback::Warning,
        HapticFeedback::Failure,     HapticFeedback::LightImpact, HapticFeedback::MediumImpact,
        HapticFeedback::HeavyImpact, HapticFeedback::RigidImpact, HapticFeedback::SoftImpact};
    for (auto kind : kinds) {
        // Stepping first puts the kind at index i on frame i + 1.
        _frames.Step(1);
        HapticDevice::Play(kind);
    }
    // None is not forwarded, so the list below holds just the nine kinds.
    HapticDevice::Play(HapticFeedback::None);
    EXPECT_EQ(_backend->Played(), std::vector<HapticFeedback>(std::begin(kinds), std::end(kinds)));
    EXPECT_EQ(_backend->Calls()[2].Frame, 3);
    // Three steps give 0.15, so the fixture advances 0.05 seconds per frame.
    EXPECT_DOUBLE_EQ(_backend->Calls()[2].GameTime, 0.15);
    EXPECT_STREQ(HapticFeedbackName(HapticFeedback::RigidImpact), "RigidImpact");
    EXPECT_EQ(static_cast<int>(HapticFeedback::SoftImpact), 9);
}

TEST_F(HapticDeviceTest, SwitchedOffOrUnsupportedNothingIsFeltAndNothingIsKept) {
    HapticDevice::SetActive(false);
    HapticDevice::Play(HapticFeedback::Success);
    // Requests made while switched off are dropped, not queued for when it comes back on.
    HapticDevice::Vibrate(200);
    EXPECT_FALSE(HapticDevice::IsActive());
    HapticDevice::SetActive(true);
    EXPECT_TRUE(_backend->Played().empty());
    ASSERT_EQ(_backend->Calls().size(), 2u);  // the two switches, nothing from the past
    EXPECT_FALSE(_backend->Calls()[0].Active);
    EXPECT_TRUE(_backend->Calls()[1].Active);

    // The switch is on at this point, so the missing support alone holds the effect back.
    _backend->SetSupported(false);
    EXPECT_FALSE(HapticDevice::IsSupported());
    HapticDevice::Play(HapticFeedback::HeavyImpact);
    EXPECT_TRUE(_backend->Played().empty());
}

TEST_F(HapticDeviceTest, VibrateAndStopAllPassThrough) {
    HapticDevice::Vibrate(150);
    // A zero duration never reaches the backend, hence two calls below and not three.
    HapticDevice::Vibrate(0);
    HapticDevice::StopAll();
    ASSERT_EQ(_backend->Calls().size(), 2u);
    EXPECT_EQ(_backend->Calls()[0].Kind, HapticCallKind::Vibrate);
    EXPECT_EQ(_backend->Calls()[0].Milliseconds, 150);
    EXPECT_EQ(_backend->Calls()[1].Kind, HapticCallKind::StopAll);
}

TEST_F(HapticDeviceTest, ANewBackendIsToldTheSwitchAndAResetRestoresTheNullOne) {
    // The device remembers the switch itself, so a backend installed later starts with the current
    // state and not with its own default.
    HapticDevice::SetActive(false);
    auto next = std::make_shared<RecordingHapticBackend>();
    HapticDevice::SetBackend(next);
    ASSERT_EQ(next->Calls().size(), 1u);
    EXPECT_FALSE(next->Calls()[0].Active);

    // The reset also turns the switch back on, although this test left it off.
    ResetEngineState();
    EXPECT_TRUE(HapticDevice::IsActive());
    EXPECT_NE(std::dynamic_pointer_cast<NullHapticBackend>(HapticDevice::Backend()), nullptr);
    EXPECT_FALSE(HapticDevice::IsSupported());
    EXPECT_NO_THROW(HapticDevice::Play(HapticFeedback::Selection));
}

// Reports support so that calls are not dropped before they reach it, then throws from every
// command. Even installing it fails, since that passes on the switch.
class ThrowingHapticBackend : public HapticBackend {
public:
    bool IsSupported() override { return true; }
    void SetActive(bool) override { throw std::runtime_error("no device"); }
    void Play(HapticFeedback) override { throw std::runtime_error("no device"); }
    // An int does not derive from std::exception, so a handler for that type alone would let it
    // through.
    void Vibrate(int) override { throw 42; }
    void StopAll() override { throw std::runtime_error("no device"); }
};

TEST_F(HapticDeviceTest, AFailingBackendIsLoggedAndTheCallerGoesOn) {
    _backend->SetFailing(true);
    EXPECT_NO_THROW(HapticDevice::Play(HapticFeedback::Success));
    EXPECT_NO_THROW(HapticDevice::Vibrate(100));
    // The switch is already on, yet the call is still passed on and adds one of the four errors
    // counted at the end.
    EXPECT_NO_THROW(HapticDevice::SetActive(true));
    EXPECT_NO_THROW(HapticDevice::StopAll());
    // The recorder notes the call before it fails, so the attempt stays visible.
    EXPECT_EQ(_backend->Played(), std::vector<HapticFeedback>{HapticFeedback::Success});
    EXPECT_TRUE(_log->Contains(LogLevel::Error, "Haptic backend Play failed"));
    _backend->SetFailing(false);
    HapticDevice::Play(HapticFeedback::Warning);  // recovers on the next call
    EXPECT_EQ(_backend->Played().back(), HapticFeedback::Warning);

    // A loop in the frame loop that plays each frame keeps running through the failures.
    EXPECT_NO_THROW(HapticDevice::SetBackend(std::make_shared<ThrowingHapticBackend>()));
    int played = 0;
    int system = PlayerLoop::AddSystem(PlayerLoopPhase::EndOfFrame, "haptic test", [&played] {
        HapticDevice::Play(HapticFeedback::Selection);
        HapticDevice::Vibrate(10);
        ++played;
    });
    _frames.Step(3);
    // The lambda holds a reference to the local counter, so it must be gone before this test
    // returns.
    PlayerLoop::RemoveSystem(system);
    EXPECT_EQ(played, 3);
    // This message would mean that an exception got past the device and up to the player loop.
    EXPECT_FALSE(_log->Contains(LogLevel::Error, "System 'haptic test' failed"));
    // Four failing calls above, the new backend refusing the switch, then Play and Vibrate per frame.
    EXPECT_EQ(_log->Lines(LogLevel::Error).size(), 4u + 1u + 6u);
    EXPECT_TRUE(_log->Contains(LogLevel::Error, "Haptic backend Vibrate failed"));
}

}  // namespace
