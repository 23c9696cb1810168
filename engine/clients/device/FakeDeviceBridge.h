/*
 * Stands in for a device in tests: queries return public fields that a test can change at any
 * time, and actions append to public lists in call order. Nothing is locked, so use from several
 * threads needs outside synchronisation.
 */
#pragma once

// A scriptable device: fields answer the queries; links, dialogs and vibrations are recorded.

#include "engine/clients/device/DeviceBridge.h"

namespace engine {

class FakeDeviceBridge : public IDeviceBridge {
public:
    // One recorded call. Vibrate(50) is kept as {"vibrate", {50}}, and the defaulted comparison
    // lets a test compare whole lists.
    struct Vibration {
        std::string Kind;  // "vibrate", "pattern", "oneShot", "waveform"
        std::vector<long> Timings;
        friend bool operator==(const Vibration&, const Vibration&) = default;
    };
    struct Dialog {
        AlertDialogSpec Spec;
        // Kept but not run. A test answers the dialog by calling it with ButtonPositive or
        // ButtonNegative; leaving it alone acts as a dismissal.
        std::function<void(int)> OnClick;
    };

    std::string FilesDirectory() override { return Files; }
    std::string CacheDirectory() override { return Cache; }
    std::string PackageName() override { return Package; }
    std::string VersionName() override { return Version; }
    long VersionCode() override { return Code; }
    int ApiLevel() override { return Api; }
    DisplayMetrics RealMetrics() override { return Real; }
    DisplayMetrics Metrics() override { return Plain; }
    std::string DefaultLocaleLanguage() override { return Language; }
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }
    void ShowAlertDialog(const AlertDialogSpec& dialog, std::function<void(int)> onClick) override {
        Dialogs.push_back({dialog, std::move(onClick)});
    }
    void Vibrate(long ms) override { Vibrations.push_back({"vibrate", {ms}}); }
    void VibratePattern(const std::vector<long>& timings) override { Vibrations.push_back({"pattern", timings}); }
    void VibrateOneShotEffect(long ms) override { Vibrations.push_back({"oneShot", {ms}}); }
    void VibrateWaveformEffect(const std::vector<long>& timings) override {
        Vibrations.push_back({"waveform", timings});
    }

    std::string Files = "/files", Cache = "/cache", Package = "app.test.puzzle", Version = "1.2.3", Language = "en";
    long Code = 42;
    int Api = 33;
    DisplayMetrics Real{1080, 2400, 2.75f};
    // 126 pixels shorter than Real, so a result shows which of the two metrics was used.
    DisplayMetrics Plain{1080, 2274, 2.75f};
    // The lists only grow; a test that reuses the bridge clears them itself.
    std::vector<std::string> OpenedUrls;
    std::vector<Dialog> Dialogs;
    std::vector<Vibration> Vibrations;
};

}  // namespace engine
