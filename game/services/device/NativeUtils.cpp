/*
 * Keeps one process-wide plugin and app identifier, chosen on first use by build type unless
 * SetPlugin supplied them earlier. Plugin and ApplicationIdentifier both trigger that choice, so
 * callers need no set-up step.
 */
#include "game/services/device/NativeUtils.h"

#include "engine/clients/device/DesktopDeviceBridge.h"
#include "engine/core/Application.h"
#include "game/services/device/NativeUtilsPlugin_Android.h"
#include "game/services/device/NativeUtilsPlugin_Stub.h"
#include "game/services/hub/BuildFlags.h"

namespace Ostrinel::Native {

namespace {

struct State {
    std::shared_ptr<NativeUtilsPlugin> Plugin;
    std::string ApplicationIdentifier;
};

// A function-local static is constructed on first use, so it does not depend on the initialisation
// order of other globals.
State& S() {
    static State state;
    return state;
}

// Clearing the state on load makes the next access choose again.
ENGINE_ON_APPLICATION_LOAD("Ostrinel::Native::NativeUtils", [] { S() = State{}; });

void SelectByBuild() {
    auto device = std::make_shared<engine::DesktopDeviceBridge>();
    auto android = std::make_shared<NativeUtilsPlugin_Android>(device);
    S().ApplicationIdentifier = device->PackageName();
    if (Game::BuildFlags::Current().InEditor) {
        // The lambdas hold shared pointers, which keep the device and the Android bridge alive for
        // as long as the stub holds them.
        S().Plugin = std::make_shared<NativeUtilsPlugin_Stub>(
            [device](const std::string& url) { device->OpenUrl(url); },
            [android](const std::string& appId) { return android->StorePageUrl(appId); });
    } else {
        S().Plugin = android;
    }
}

}  // namespace

NativeUtilsPlugin& NativeUtils::Plugin() {
    if (!S().Plugin) SelectByBuild();
    return *S().Plugin;
}

const std::string& NativeUtils::ApplicationIdentifier() {
    if (!S().Plugin) SelectByBuild();
    return S().ApplicationIdentifier;
}

// Passing a null plugin makes the next access select by build, which also overwrites the
// identifier given here.
void NativeUtils::SetPlugin(std::shared_ptr<NativeUtilsPlugin> plugin, std::string applicationIdentifier) {
    S().Plugin = std::move(plugin);
    S().ApplicationIdentifier = std::move(applicationIdentifier);
}

void NativeUtils::OpenReview(const std::string&) { Plugin().OpenReview(ApplicationIdentifier()); }

void NativeUtils::OpenReviewDialog(const std::string&, const std::string& title, const std::string& message,
                                   const std::string& okButton, const std::string& cancelButton,
                                   std::function<void(bool)> callback) {
    Plugin().OpenReviewDialog(ApplicationIdentifier(), title, message, okButton, cancelButton, std::move(callback));
}

}  // namespace Ostrinel::Native
