/*
 * Routes haptics, select sounds, text lookup, reward state and URL opening from the shell to
 * replaceable callbacks held in file-level slots. Each request tries its slot first and takes a
 * built-in fallback, or does nothing, when the slot is empty. Setters overwrite the slot, and
 * Reset empties all five.
 */
#include "game/shell/ShellHooks.h"

#include "engine/core/Application.h"
#include "game/foundation/core/Logging.h"
#include "game/foundation/localization/LocalizationManager.h"

namespace Game {

namespace {

// No lock guards these slots, so setting one while another thread calls it is a data race.
std::function<void(HapticType)> s_hapticRequester;
std::function<void()> s_selectSoundPlayer;
std::function<std::string(const std::string&)> s_localizer;
std::function<bool()> s_rewardReadySource;
std::function<void(const std::string&)> s_urlOpener;

// Hooks installed before this runs are lost, so install them afterwards.
ENGINE_ON_APPLICATION_LOAD("Game::ShellHooks", [] { ShellHooks::Reset(); });

}  // namespace

void ShellHooks::RequestHaptic(HapticType type) {
    if (type == HapticType::None) return;
    // Calls a copy, so a callback that replaces or clears its own slot doesn't destroy itself
    // mid-call; the other hooks do likewise.
    if (auto requester = s_hapticRequester)
        requester(type);
    else
        VibrationManager::Haptic(type);
}

void ShellHooks::SetHapticRequester(std::function<void(HapticType)> requester) {
    // Passing nullptr brings back the VibrationManager fallback.
    s_hapticRequester = std::move(requester);
}

void ShellHooks::PlaySelectSound() {
    if (auto player = s_selectSoundPlayer) player();
}

void ShellHooks::SetSelectSoundPlayer(std::function<void()> player) { s_selectSoundPlayer = std::move(player); }

std::string ShellHooks::Localize(const std::string& key) {
    if (auto localizer = s_localizer) return localizer(key);
    return LocalizationManager::Instance().Get(key);
}

void ShellHooks::SetLocalizer(std::function<std::string(const std::string&)> localizer) {
    s_localizer = std::move(localizer);
}

bool ShellHooks::IsRewardReady() {
    if (auto source = s_rewardReadySource) return source();
    // With no source installed, rewards count as not ready.
    return false;
}

void ShellHooks::SetRewardReadySource(std::function<bool()> source) { s_rewardReadySource = std::move(source); }

void ShellHooks::OpenUrl(const std::string& url) {
    // Without an opener the URL is only logged.
    if (auto opener = s_urlOpener)
        opener(url);
    else
        Logging::Info("Open URL: " + url, "#Info#");
}

void ShellHooks::SetUrlOpener(std::function<void(const std::string&)> opener) { s_urlOpener = std::move(opener); }

void ShellHooks::PlayTapFeedback(HapticType haptic, bool selectSound) {
    if (haptic != HapticType::None) RequestHaptic(haptic);
    if (selectSound) PlaySelectSound();
}

void ShellHooks::Reset() {
    s_hapticRequester = nullptr;
    s_selectSoundPlayer = nullptr;
    s_localizer = nullptr;
    s_rewardReadySource = nullptr;
    s_urlOpener = nullptr;
}

}  // namespace Game
