/*
 * Plays haptics through a single pending slot and an endless loop that empties it. Haptic turns a
 * type into a device call and stores it in the slot; HapticLoop takes it out, plays it and pauses
 * before looking again. Both sides share the one VibrationState, and EnsureStarted launches the
 * loop on first use. Other calls, such as Vibrate, go to the device without touching the slot.
 */
#include "game/foundation/feedback/VibrationManager.h"

#include "engine/async/FrameWaits.h"
#include "engine/base/Exceptions.h"
#include "engine/clients/haptics/HapticDevice.h"
#include "engine/core/Application.h"

namespace Game {

namespace {

// The slot is the type and the action together: HapticLoop plays only when the type is not None
// and the action is set.
struct VibrationState {
    bool Started = false;
    HapticType OneShotHapticType = HapticType::None;
    std::function<void()> OneShotHapticAction;
    bool DebugMode = false;
};

VibrationState& S() {
    static VibrationState state;
    return state;
}

// The loop goes with the engine's reset (its wait ends cancelled); the next use starts a new one.
ENGINE_ON_APPLICATION_LOAD("Game::VibrationManager", [] { S() = VibrationState{}; });

}  // namespace

// Translates the game's types to the engine's by name, so the two enums need not share numeric
// values. A new HapticType needs a row here, or Haptic throws at the lookup.
const std::map<HapticType, engine::HapticFeedback>& VibrationManager::TypeMap() {
    using engine::HapticFeedback;
    static const std::map<HapticType, HapticFeedback> map = {
        {HapticType::None, HapticFeedback::None},
        {HapticType::Selection, HapticFeedback::Selection},
        {HapticType::Success, HapticFeedback::Success},
        {HapticType::Warning, HapticFeedback::Warning},
        {HapticType::Failure, HapticFeedback::Failure},
        {HapticType::LightImpact, HapticFeedback::LightImpact},
        {HapticType::MediumImpact, HapticFeedback::MediumImpact},
        {HapticType::HeavyImpact, HapticFeedback::HeavyImpact},
        {HapticType::RigidImpact, HapticFeedback::RigidImpact},
        {HapticType::SoftImpact, HapticFeedback::SoftImpact},
    };
    return map;
}

// Equals the 0.1 s pause in HapticLoop, which carries its own literal; changing one does not
// change the other.
engine::TimeSpan VibrationManager::Interval() { return engine::TimeSpan::FromMilliseconds(100); }

// Must run before a request is registered, because the first call clears the slot and would wipe
// it. Started is set before the loop is launched, so later calls return early and a second loop
// never runs beside the first.
void VibrationManager::EnsureStarted() {
    auto& s = S();
    if (s.Started) return;
    s.Started = true;
    s.OneShotHapticType = HapticType::None;
    s.OneShotHapticAction = nullptr;
    HapticLoop().Forget();
}

void VibrationManager::Haptic(HapticType type) {
    EnsureStarted();
    if (type == HapticType::None) throw engine::ArgumentOutOfRangeException("type");
    // The lookup comes before registering, so a value outside the map throws std::out_of_range and
    // leaves the pending request untouched.
    auto kind = TypeMap().at(type);
    RegisterHapticAction(type, [kind] { engine::HapticDevice::Play(kind); });
}

// Overwrites whatever is pending. With requests at 0.03 s and 0.06 s after a haptic was played,
// only the second is left when the pause ends at about 0.1 s.
void VibrationManager::RegisterHapticAction(HapticType type, std::function<void()> hapticAction) {
    S().OneShotHapticType = type;
    S().OneShotHapticAction = std::move(hapticAction);
}

void VibrationManager::SetHapticsActive(bool status) {
    EnsureStarted();
    engine::HapticDevice::SetActive(status);
}

bool VibrationManager::HapticsSupported() { return engine::HapticDevice::IsSupported(); }
void VibrationManager::SetDebugMode(bool log) { S().DebugMode = log; }
bool VibrationManager::Android() { return engine::Application::Platform() == engine::RuntimePlatform::Android; }
bool VibrationManager::iOS() { return engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer; }
void VibrationManager::Vibrate() { engine::HapticDevice::Vibrate(400); }
void VibrationManager::StopAllHaptics() { engine::HapticDevice::StopAll(); }

engine::Task<void> VibrationManager::HapticLoop() {
    while (true) {
        auto& s = S();
        if (s.OneShotHapticType != HapticType::None && s.OneShotHapticAction) {
            // The slot is emptied before the action runs, so a request made during the call or the
            // pause is kept for the next round. The explicit nullptr is needed because a
            // moved-from std::function has an unspecified state.
            auto play = std::move(s.OneShotHapticAction);
            s.OneShotHapticAction = nullptr;
            s.OneShotHapticType = HapticType::None;
            play();
            co_await engine::Delay(0.1, engine::DelayType::DeltaTime);
        } else {
            // Nothing playable: the slot is reset and checked again at the end of the frame.
            // Without this wait the loop would spin and block the frame.
            s.OneShotHapticAction = nullptr;
            s.OneShotHapticType = HapticType::None;
            co_await engine::Yield(engine::PlayerLoopTiming::EndOfFrame);
        }
    }
}

}  // namespace Game
