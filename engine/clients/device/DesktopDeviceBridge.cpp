/*
 * Answers device queries from the application, the screen and the environment, and turns device
 * actions into log lines. Links are the exception: after logging, OpenUrl passes them to a
 * process-wide opener if one is set. OpenWithSystemOpener has the signature to serve as that
 * opener and applies IsWebLink itself before it starts a process.
 */
#include "engine/clients/device/DesktopDeviceBridge.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "engine/base/Log.h"
#include "engine/clients/Redaction.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"

namespace engine {

namespace {

// Joins the times with commas: {0, 200, 100} gives "0,200,100", and an empty list gives an empty
// string.
std::string Timings(const std::vector<long>& timings) {
    std::string text;
    for (long t : timings) {
        if (!text.empty()) text += ',';
        text += std::to_string(t);
    }
    return text;
}

// The mutex and the opener are function-local statics, created on first use, so setting an opener
// during static initialisation works too. Opener() must be touched only with this lock held.
std::mutex& OpenerMutex() {
    static std::mutex mutex;
    return mutex;
}

DesktopDeviceBridge::LinkOpener& Opener() {
    static DesktopDeviceBridge::LinkOpener opener;
    return opener;
}

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

void DesktopDeviceBridge::SetLinkOpener(LinkOpener opener) {
    std::lock_guard lock(OpenerMutex());
    Opener() = std::move(opener);
}

bool DesktopDeviceBridge::IsWebLink(const std::string& url) {
    std::string rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    if (rest.empty() || rest[0] == '/') return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    return true;
}

bool DesktopDeviceBridge::OpenWithSystemOpener(const std::string& url) {
    if (!IsWebLink(url)) {
        Log::Warning("Device: not opening " + RedactLinkForLog(url) + " (only http and https links open)");
        return false;
    }
    std::string program = "xdg-open";
    // argv takes writable char pointers, hence the local copies. With no shell involved,
    // characters such as '&' in the link reach the program unchanged.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        Log::Warning("Device: could not start xdg-open (error " + std::to_string(error) + ")");
        return false;
    }
    // The opener returns soon; reap it off the main thread so no zombie stays behind.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    // True means the process was started; its exit status is collected but not looked at.
    return true;
}

std::string DesktopDeviceBridge::FilesDirectory() { return Application::PersistentDataPath(); }

std::string DesktopDeviceBridge::CacheDirectory() { return Application::TemporaryCachePath(); }

std::string DesktopDeviceBridge::VersionName() { return Application::Version(); }

DisplayMetrics DesktopDeviceBridge::RealMetrics() { return {Screen::Width(), Screen::Height(), 1.0f}; }

// Reading stops at the first character that is not a letter, so "C.UTF-8" becomes "c" and then
// "en".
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
    // The first variable that is set and not empty decides, even if it yields the fallback:
    // LC_ALL=C gives "en" although LANG is "de_DE.UTF-8".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return LanguageOfLocale(value);
    return "en";
}

void DesktopDeviceBridge::OpenUrl(const std::string& url) {
    Log::Info("Device: open link " + RedactLinkForLog(url));
    LinkOpener opener;
    {
        // The opener is copied under the lock and called after its release, so it may call
        // SetLinkOpener without deadlock.
        std::lock_guard lock(OpenerMutex());
        opener = Opener();
    }
    if (opener) opener(url);
}

// The click callback is dropped without being called, so callers must not wait for an answer.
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
