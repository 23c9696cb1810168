#pragma once

#include <functional>
#include <string>

#include "game/foundation/feedback/VibrationManager.h"

namespace Game {

// What the shared controls need from services that are wired in elsewhere: the haptics service,
// the select sound, text lookup, the rewarded-ad readiness and the system browser. Each is a hook
// with a default, so the controls work before (and without) the service behind it; the scene
// assembly or a test installs the real one. Hooks go back to their defaults on reload.
class ShellHooks {
public:
    // Default: VibrationManager::Haptic. Never called with None: controls skip that themselves.
    static void RequestHaptic(HapticType type);
    static void SetHapticRequester(std::function<void(HapticType)> requester);

    // The sound-clip table's select clip as a one-shot. Default: none (the scene assembly wires
    // AudioMap's Select clip into AudioManager here), so no sound.
    static void PlaySelectSound();
    static void SetSelectSoundPlayer(std::function<void()> player);

    // Default: LocalizationManager.
    static std::string Localize(const std::string& key);
    static void SetLocalizer(std::function<std::string(const std::string&)> localizer);

    // Default: no ad is ever ready.
    static bool IsRewardReady();
    static void SetRewardReadySource(std::function<bool()> source);

    // Default: logs the address.
    static void OpenUrl(const std::string& url);
    static void SetUrlOpener(std::function<void(const std::string&)> opener);

    // A control's feedback for an accepted tap: the haptic (skipped for None), then the sound.
    static void PlayTapFeedback(HapticType haptic, bool selectSound);

    static void Reset();
};

}  // namespace Game
