/*
 * Carries out the plugin calls on a device bridge, choosing between newer and older platform calls
 * by API level. Store links go through StorePageUrl, and haptic kinds become either a single pulse
 * or a timed pattern.
 */
#include "game/services/device/NativeUtilsPlugin_Android.h"

#include "engine/net/Url.h"

namespace Ostrinel {

NativeUtilsPlugin_Android::NativeUtilsPlugin_Android(std::shared_ptr<engine::IDeviceBridge> device,
                                                     std::string storeAddress)
    : _device(std::move(device)), _storeAddress(std::move(storeAddress)) {
    // StorePageUrl appends straight to the address, so a missing closing slash is added here.
    if (!_storeAddress.empty() && _storeAddress.back() != '/') _storeAddress += '/';
}

engine::DisplayMetrics NativeUtilsPlugin_Android::Metrics() {
    return _device->ApiLevel() > 16 ? _device->RealMetrics() : _device->Metrics();
}

float NativeUtilsPlugin_Android::GetWidth() {
    // Pixels and density come from one reading, so they belong together: 1080 pixels at density 3
    // give 360.
    const auto metrics = Metrics();
    return static_cast<float>(metrics.WidthPixels) / metrics.ScaledDensity;
}

float NativeUtilsPlugin_Android::GetHeight() {
    const auto metrics = Metrics();
    return static_cast<float>(metrics.HeightPixels) / metrics.ScaledDensity;
}

std::string NativeUtilsPlugin_Android::StorePageUrl(const std::string& appId) const {
    // Escaping keeps the identifier a single query value even if it contains characters such as
    // '&'.
    return _storeAddress + "store/apps/details?id=" + engine::UrlEscape(appId);
}

void NativeUtilsPlugin_Android::OpenReview(const std::string& appId) { _device->OpenUrl(StorePageUrl(appId)); }

void NativeUtilsPlugin_Android::OpenReviewDialog(const std::string& appId, const std::string& title,
                                                 const std::string& message, const std::string& okButton,
                                                 const std::string& cancelButton, std::function<void(bool)> callback) {
    // The platform keeps the listener while the dialog is up; a weak link keeps it from keeping the device.
    std::weak_ptr<engine::IDeviceBridge> device = _device;
    // Built up front so that the listener needs no pointer to this object, which may be gone when
    // a button is clicked.
    const std::string page = StorePageUrl(appId);
    AndroidOnClickListener listener([device, page, callback](int which) {
        if (which == engine::IDeviceBridge::ButtonPositive) {
            // If the device is gone the page stays closed, but the callback still reports true.
            // Button codes other than these two are ignored.
            if (auto platform = device.lock()) platform->OpenUrl(page);
            if (callback) callback(true);
        } else if (which == engine::IDeviceBridge::ButtonNegative) {
            if (callback) callback(false);
        }
    });
    _device->ShowAlertDialog({title, message, okButton, cancelButton},
                             [listener](int which) { listener.onClick(which); });
}

void NativeUtilsPlugin_Android::Alert(const std::string& title, const std::string& message) {
    _device->ShowAlertDialog({title, message, "OK", std::nullopt}, [](int) {});
}

// The switch falls at the same level as in Waveform: 25 uses the older call, 26 the effect.
void NativeUtilsPlugin_Android::Pulse(long milliseconds) {
    if (_device->ApiLevel() > 25)
        _device->VibrateOneShotEffect(milliseconds);
    else
        _device->Vibrate(milliseconds);
}

// Timings are in milliseconds and alternate pause and vibration, beginning with a pause.
void NativeUtilsPlugin_Android::Waveform(const std::vector<long>& timings) {
    if (_device->ApiLevel() >= 26)
        _device->VibrateWaveformEffect(timings);
    else
        _device->VibratePattern(timings);
}

void NativeUtilsPlugin_Android::HapticFeedback(Native::FeedbackType type) {
    using Native::FeedbackType;
    switch (type) {
        case FeedbackType::ImpactLight:
        case FeedbackType::Selection: Pulse(1); break;
        case FeedbackType::ImpactMedium: Pulse(5); break;
        case FeedbackType::ImpactHeavy: Pulse(10); break;
        // Starts at once, vibrates for 5, rests for 100 and vibrates for 5 again; the error
        // pattern below has three such pulses, 50 apart.
        case FeedbackType::NotificationSuccess: Waveform({0, 5, 100, 5}); break;
        case FeedbackType::NotificationWarning: Waveform({0, 5, 200, 5}); break;
        case FeedbackType::NotificationError: Waveform({0, 5, 50, 5, 50, 5}); break;
    }
}

}  // namespace Ostrinel
