#pragma once

// The device for running here: the game's persistent and cache folders, the application's
// version, the screen's size at density 1, the language of the process locale (LC_ALL,
// LC_MESSAGES, LANG). Links, dialogs and vibrations are logged (links without their query);
// a dialog gets no answer, as if dismissed.

#include <string>

#include "engine/clients/device/DeviceBridge.h"

namespace engine {

struct DesktopDeviceSettings {
    std::string PackageName = "app.local.picturepuzzle";
    long VersionCode = 1;
};

class DesktopDeviceBridge : public IDeviceBridge {
public:
    explicit DesktopDeviceBridge(DesktopDeviceSettings settings = {}) : _settings(std::move(settings)) {}

    std::string FilesDirectory() override;
    std::string CacheDirectory() override;
    std::string PackageName() override { return _settings.PackageName; }
    std::string VersionName() override;
    long VersionCode() override { return _settings.VersionCode; }
    // A current platform: the effect paths of the vibrator are taken.
    int ApiLevel() override { return 34; }
    DisplayMetrics RealMetrics() override;
    DisplayMetrics Metrics() override { return RealMetrics(); }
    std::string DefaultLocaleLanguage() override;
    void OpenUrl(const std::string& url) override;
    void ShowAlertDialog(const AlertDialogSpec& dialog, std::function<void(int)> onClick) override;
    void Vibrate(long milliseconds) override;
    void VibratePattern(const std::vector<long>& timings) override;
    void VibrateOneShotEffect(long milliseconds) override;
    void VibrateWaveformEffect(const std::vector<long>& timings) override;

    // The language code of a POSIX locale name: "de_DE.UTF-8" -> "de"; "", "C", "POSIX" -> "en".
    static std::string LanguageOfLocale(const std::string& locale);

private:
    DesktopDeviceSettings _settings;
};

}  // namespace engine
