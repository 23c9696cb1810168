/*
 * Defines the interface through which NativeUtils reaches the device, and the kinds of haptic
 * feedback it can ask for.
 */
#pragma once

#include <functional>
#include <string>

namespace Ostrinel::Native {

enum class FeedbackType {
    ImpactLight = 0,
    ImpactMedium = 1,
    ImpactHeavy = 2,
    NotificationSuccess = 3,
    NotificationWarning = 4,
    NotificationError = 5,
    Selection = 6,
};

class NativeUtilsPlugin {
public:
    virtual ~NativeUtilsPlugin() = default;
    virtual std::string GetDataDirectory() = 0;
    virtual std::string GetCacheDirectory() = 0;
    virtual std::string GetVersion() = 0;
    virtual std::string GetBuildNumber() = 0;
    // Not necessarily raw pixels: the Android bridge divides pixels by the scaled density, so
    // layout code should treat width and height as scaled units.
    virtual float GetWidth() = 0;
    virtual float GetHeight() = 0;
    virtual float GetScale() = 0;
    virtual float GetSafeAreaTop() = 0;
    virtual float GetSafeAreaBottom() = 0;
    virtual void ShowWebView(const std::string& url) = 0;
    virtual std::string GetLanguage() = 0;
    virtual void OpenReview(const std::string& appId) = 0;
    // In the Android bridge the callback gets true for the OK button and false for cancel, and it
    // may be empty.
    virtual void OpenReviewDialog(const std::string& appId, const std::string& title, const std::string& message,
                                  const std::string& okButton, const std::string& cancelButton,
                                  std::function<void(bool)> callback) = 0;
    virtual void Alert(const std::string& title, const std::string& message) = 0;
    virtual bool IsHapticFeedbackSupported() = 0;
    virtual void HapticFeedback(FeedbackType type) = 0;
};

}  // namespace Ostrinel::Native
