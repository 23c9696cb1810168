#pragma once

// Device services the engine does not offer: folders, version, display, language, links, the
// store page, native dialogs and haptics. Every call goes to one plugin, chosen by the build:
// the editor's fallback inside the editor, else the platform bridge (the desktop device here).
// The store page and the store dialog always name this app, whatever identifier is passed.

#include <functional>
#include <memory>
#include <string>

#include "game/services/device/NativeUtilsPlugin.h"

namespace Ostrinel::Native {

class NativeUtils {
public:
    using FeedbackType = Native::FeedbackType;

    static std::string GetDataDirectory() { return Plugin().GetDataDirectory(); }
    static std::string GetCacheDirectory() { return Plugin().GetCacheDirectory(); }
    static std::string GetVersion() { return Plugin().GetVersion(); }
    static std::string GetBuildNumber() { return Plugin().GetBuildNumber(); }
    static float GetWidth() { return Plugin().GetWidth(); }
    static float GetHeight() { return Plugin().GetHeight(); }
    static float GetScale() { return Plugin().GetScale(); }
    static float GetSafeAreaTop() { return Plugin().GetSafeAreaTop(); }
    static float GetSafeAreaBottom() { return Plugin().GetSafeAreaBottom(); }
    static void ShowWebView(const std::string& url) { Plugin().ShowWebView(url); }
    static std::string GetLanguage() { return Plugin().GetLanguage(); }
    static void OpenReview(const std::string& iosAppID);
    static void OpenReviewDialog(const std::string& iosAppID, const std::string& title, const std::string& message,
                                 const std::string& okButton, const std::string& cancelButton,
                                 std::function<void(bool)> callback);
    static void Alert(const std::string& title, const std::string& message) { Plugin().Alert(title, message); }
    static bool IsHapticFeedbackSupported() { return Plugin().IsHapticFeedbackSupported(); }
    static void HapticFeedback(FeedbackType type) { Plugin().HapticFeedback(type); }

    static NativeUtilsPlugin& Plugin();
    // The application identifier (package name) the store calls use.
    static const std::string& ApplicationIdentifier();
    // Both dropped when the application loads.
    static void SetPlugin(std::shared_ptr<NativeUtilsPlugin> plugin, std::string applicationIdentifier);
};

}  // namespace Ostrinel::Native
