#pragma once

// The editor's fallback: the engine's folders and version, the screen in pixels at scale 1, the
// system language's name; links open through the given opener, dialogs and haptics do nothing.

#include <functional>

#include "game/services/device/NativeUtilsPlugin.h"

namespace Ostrinel {

class NativeUtilsPlugin_Stub : public Native::NativeUtilsPlugin {
public:
    // `openUrl` opens a link with the system; `storePageUrl` makes an app's store page.
    NativeUtilsPlugin_Stub(std::function<void(const std::string&)> openUrl,
                           std::function<std::string(const std::string&)> storePageUrl);

    std::string GetDataDirectory() override;
    std::string GetCacheDirectory() override;
    std::string GetVersion() override;
    std::string GetBuildNumber() override;
    float GetWidth() override;
    float GetHeight() override;
    float GetScale() override { return 1; }
    float GetSafeAreaTop() override { return 0; }
    float GetSafeAreaBottom() override { return 0; }
    void ShowWebView(const std::string& url) override;
    std::string GetLanguage() override;
    void OpenReview(const std::string& appId) override;
    void OpenReviewDialog(const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&, std::function<void(bool)>) override {}
    void Alert(const std::string&, const std::string&) override {}
    bool IsHapticFeedbackSupported() override { return false; }
    void HapticFeedback(Native::FeedbackType) override {}

private:
    std::function<void(const std::string&)> _openUrl;
    std::function<std::string(const std::string&)> _storePageUrl;
};

}  // namespace Ostrinel
