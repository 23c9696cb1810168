#pragma once

// The device for running here: the game's persistent and cache folders, the application's
// version, the screen's size at density 1, the language of the process locale (LC_ALL,
// LC_MESSAGES, LANG). Links are logged (without their query) and handed to the link opener, which
// the desktop app sets to the system's opener once its window is up; headless, links are only
// logged. Dialogs and vibrations are logged; a dialog gets no answer, as if dismissed.

#include <functional>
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

    // Where links go besides the log; process-wide, unset (nullptr) by default.
    using LinkOpener = std::function<void(const std::string& url)>;
    static void SetLinkOpener(LinkOpener opener);
    // The system's opener: runs `xdg-open url` in the background, without a shell. Only http and
    // https links are handed over (anything else could name a local file or an option); false
    // when the link was refused or the opener could not be started.
    static bool OpenWithSystemOpener(const std::string& url);
    // The link is an absolute http or https address free of spaces and control characters.
    static bool IsWebLink(const std::string& url);

    // The language code of a POSIX locale name: "de_DE.UTF-8" -> "de"; "", "C", "POSIX" -> "en".
    static std::string LanguageOfLocale(const std::string& locale);

private:
    DesktopDeviceSettings _settings;
};

}  // namespace engine
