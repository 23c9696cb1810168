#pragma once

// The device's native platform as the game's native bridge reaches it, by role: package
// information and folders, display metrics, locale, opening links, alert dialogs and the
// vibrator. Bridge failures surface as exceptions.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct DisplayMetrics {
    int WidthPixels = 0;
    int HeightPixels = 0;
    float ScaledDensity = 1;
};

struct AlertDialogSpec {
    std::string Title;
    std::string Message;
    std::string PositiveButton;
    std::optional<std::string> NegativeButton;
};

class IDeviceBridge {
public:
    // The platform's button ids handed to a dialog's click listener.
    static constexpr int ButtonPositive = -1;
    static constexpr int ButtonNegative = -2;

    virtual ~IDeviceBridge() = default;
    virtual std::string FilesDirectory() = 0;
    virtual std::string CacheDirectory() = 0;
    virtual std::string PackageName() = 0;
    virtual std::string VersionName() = 0;
    virtual long VersionCode() = 0;
    virtual int ApiLevel() = 0;
    // Including the system bars.
    virtual DisplayMetrics RealMetrics() = 0;
    virtual DisplayMetrics Metrics() = 0;
    // The default locale's language code ("en", "ja").
    virtual std::string DefaultLocaleLanguage() = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    // `onClick` gets ButtonPositive or ButtonNegative; dismissing calls nothing.
    virtual void ShowAlertDialog(const AlertDialogSpec& dialog, std::function<void(int which)> onClick) = 0;
    // Plain vibration of older platforms, and the effects of newer ones (default amplitude,
    // waveforms of off/on times starting with off, played once).
    virtual void Vibrate(long milliseconds) = 0;
    virtual void VibratePattern(const std::vector<long>& timings) = 0;
    virtual void VibrateOneShotEffect(long milliseconds) = 0;
    virtual void VibrateWaveformEffect(const std::vector<long>& timings) = 0;
};

}  // namespace engine
