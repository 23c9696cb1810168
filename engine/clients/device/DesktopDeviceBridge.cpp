#include "engine/clients/device/DesktopDeviceBridge.h"

#include <cctype>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/clients/Redaction.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"

namespace engine {

namespace {

std::string Timings(const std::vector<long>& timings) {
    std::string text;
    for (long t : timings) {
        if (!text.empty()) text += ',';
        text += std::to_string(t);
    }
    return text;
}

}  // namespace

std::string DesktopDeviceBridge::FilesDirectory() { return Application::PersistentDataPath(); }

std::string DesktopDeviceBridge::CacheDirectory() { return Application::TemporaryCachePath(); }

std::string DesktopDeviceBridge::VersionName() { return Application::Version(); }

DisplayMetrics DesktopDeviceBridge::RealMetrics() { return {Screen::Width(), Screen::Height(), 1.0f}; }

std::string DesktopDeviceBridge::LanguageOfLocale(const std::string& locale) {
    std::string language;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (language.empty() || language == "c" || language == "posix") return "en";
    return language;
}

std::string DesktopDeviceBridge::DefaultLocaleLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return LanguageOfLocale(value);
    return "en";
}

void DesktopDeviceBridge::OpenUrl(const std::string& url) { Log::Info("Device: open link " + RedactLinkForLog(url)); }

void DesktopDeviceBridge::ShowAlertDialog(const AlertDialogSpec& dialog, std::function<void(int)>) {
    Log::Info("Device: alert \"" + dialog.Title + "\" (no answer here)");
}

void DesktopDeviceBridge::Vibrate(long milliseconds) { Log::Debug("Device: vibrate " + std::to_string(milliseconds)); }

void DesktopDeviceBridge::VibratePattern(const std::vector<long>& timings) {
    Log::Debug("Device: vibrate pattern " + Timings(timings));
}

void DesktopDeviceBridge::VibrateOneShotEffect(long milliseconds) {
    Log::Debug("Device: one-shot " + std::to_string(milliseconds));
}

void DesktopDeviceBridge::VibrateWaveformEffect(const std::vector<long>& timings) {
    Log::Debug("Device: waveform " + Timings(timings));
}

}  // namespace engine
