#pragma once

// The native bridge over the device's platform: sizes are pixels over the scaled density (real
// metrics above API level 16), haptics follow a fixed table (one-shot effects above level 25,
// waveform effects from 26, the older calls below), the store page is a setting's address with
// "store/apps/details?id=<appId>".

#include <memory>

#include "engine/clients/device/DeviceBridge.h"
#include "game/services/device/NativeUtilsPlugin.h"

namespace Ostrinel {

class NativeUtilsPlugin_Android : public Native::NativeUtilsPlugin {
public:
    static constexpr const char* DefaultStoreAddress = "https://play.google.com/";

    // The platform's dialog click listener: hands the clicked button on to an action.
    class AndroidOnClickListener {
    public:
        explicit AndroidOnClickListener(std::function<void(int)> action) : _action(std::move(action)) {}
        void onClick(int which) const {
            if (_action) _action(which);
        }

    private:
        std::function<void(int)> _action;
    };

    explicit NativeUtilsPlugin_Android(std::shared_ptr<engine::IDeviceBridge> device,
                                       std::string storeAddress = DefaultStoreAddress);

    std::string GetDataDirectory() override { return _device->FilesDirectory(); }
    std::string GetCacheDirectory() override { return _device->CacheDirectory(); }
    std::string GetVersion() override { return _device->VersionName(); }
    std::string GetBuildNumber() override { return std::to_string(_device->VersionCode()); }
    float GetWidth() override;
    float GetHeight() override;
    float GetScale() override { return Metrics().ScaledDensity; }
    float GetSafeAreaTop() override { return 0; }
    float GetSafeAreaBottom() override { return 0; }
    void ShowWebView(const std::string& url) override { _device->OpenUrl(url); }
    std::string GetLanguage() override { return _device->DefaultLocaleLanguage(); }
    void OpenReview(const std::string& appId) override;
    void OpenReviewDialog(const std::string& appId, const std::string& title, const std::string& message,
                          const std::string& okButton, const std::string& cancelButton,
                          std::function<void(bool)> callback) override;
    void Alert(const std::string& title, const std::string& message) override;
    bool IsHapticFeedbackSupported() override { return true; }
    void HapticFeedback(Native::FeedbackType type) override;

    // The store page of an app.
    std::string StorePageUrl(const std::string& appId) const;

private:
    engine::DisplayMetrics Metrics();
    void Pulse(long milliseconds);
    void Waveform(const std::vector<long>& timings);

    std::shared_ptr<engine::IDeviceBridge> _device;
    std::string _storeAddress;
};

}  // namespace Ostrinel
