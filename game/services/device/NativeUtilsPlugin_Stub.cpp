/*
 * Answers device queries by asking the engine on each call, caching nothing, and passes links to
 * the functions received at construction.
 */
#include "game/services/device/NativeUtilsPlugin_Stub.h"

#include "engine/base/EnumNames.h"
#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "game/foundation/localization/SystemLanguage.h"

namespace Ostrinel {

// Either function may be empty; the methods that use them test for that.
NativeUtilsPlugin_Stub::NativeUtilsPlugin_Stub(std::function<void(const std::string&)> openUrl,
                                               std::function<std::string(const std::string&)> storePageUrl)
    : _openUrl(std::move(openUrl)), _storePageUrl(std::move(storePageUrl)) {}

std::string NativeUtilsPlugin_Stub::GetDataDirectory() { return engine::Application::PersistentDataPath(); }
std::string NativeUtilsPlugin_Stub::GetCacheDirectory() { return engine::Application::TemporaryCachePath(); }
std::string NativeUtilsPlugin_Stub::GetVersion() { return engine::Application::Version(); }
std::string NativeUtilsPlugin_Stub::GetBuildNumber() { return engine::Application::Version(); }
float NativeUtilsPlugin_Stub::GetWidth() { return static_cast<float>(engine::Screen::Width()); }
float NativeUtilsPlugin_Stub::GetHeight() { return static_cast<float>(engine::Screen::Height()); }

void NativeUtilsPlugin_Stub::ShowWebView(const std::string& url) {
    // Calling an empty std::function throws std::bad_function_call, so without an opener the
    // request is dropped.
    if (_openUrl) _openUrl(url);
}

std::string NativeUtilsPlugin_Stub::GetLanguage() {
    return std::string(engine::EnumName(Game::DeviceLocale::Language()));
}

void NativeUtilsPlugin_Stub::OpenReview(const std::string& appId) {
    // Both functions are needed: one turns the app id into a page address, the other opens it.
    // With either missing, nothing happens.
    if (_openUrl && _storePageUrl) _openUrl(_storePageUrl(appId));
}

}  // namespace Ostrinel
