/*
 * Reads remote-config values from three sources: a debug override in development builds, the
 * client once initialisation has succeeded, and the local defaults until then. InitializeSDK fills
 * the defaults, has the client take them, fetch and activate, and only then sets _isInitialized.
 * Overrides sit in one static map, shared by all instances and keyed by enum member name.
 */
#include "game/services/hub/FirebaseRemoteConfigSDKProvider.h"

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "game/foundation/core/Logging.h"
#include "game/services/hub/BuildFlags.h"

namespace Game {

namespace {

ENGINE_ON_APPLICATION_LOAD("Game::FirebaseRemoteConfigSDKProvider",
                           [] { FirebaseRemoteConfigSDKProvider::ClearDebugValues(); });

std::string BoxedText(const FirebaseRemoteConfigSDKProvider::Boxed& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                return v;
            else if constexpr (std::is_same_v<T, bool>)
                return v ? "True" : "False";
            else
                return std::to_string(v);
        },
        value);
}

}  // namespace

std::map<std::string, FirebaseRemoteConfigSDKProvider::Boxed>& FirebaseRemoteConfigSDKProvider::DebugValues() {
    static std::map<std::string, Boxed> values;
    return values;
}

engine::Task<void> FirebaseRemoteConfigSDKProvider::InitializeSDK() {
    if (_isInitialized) co_return;
    // The defaults are filled before the first suspension, so reads made during the fetch already
    // find them: anniversary gives 1.
    _defaults.clear();
    _defaults[std::string(engine::EnumName(Keys::ab_pattern))] = std::string();
    _defaults[std::string(engine::EnumName(Keys::testvalue))] = std::int64_t{0};
    _defaults[std::string(engine::EnumName(Keys::anniversary))] = std::int64_t{1};
    try {
        co_await FetchAndActivate();
    } catch (const engine::RemoteConfigException& e) {
        // The flag stays false, so reads keep using the defaults and a later call tries again.
        // Other exception types pass on to the awaiting caller.
        Logging::Warning(std::string("Firebase Remote Config initialize failed. message=") + e.what());
        co_return;
    }
    _isInitialized = true;
    // Comes after the flag is set, so that GetStringValue asks the client and not the local
    // defaults.
    Logging::Info("FirebaseRemoteConfig.ab_pattern: " + GetStringValue(Keys::ab_pattern), "#Info#");
}

// Each step is awaited before the next starts, and fetched values take effect only with the
// activation. A failure in one step skips the rest.
engine::Task<void> FirebaseRemoteConfigSDKProvider::FetchAndActivate() {
    engine::RemoteConfigDefaults defaults(_defaults.begin(), _defaults.end());
    auto setting = _client->SetDefaultsAsync(std::move(defaults));
    co_await setting;
    co_await _client->FetchAsync();
    co_await _client->ActivateAsync();
}

std::string FirebaseRemoteConfigSDKProvider::GetStringValue(Keys key) {
    const std::string name(engine::EnumName(key));
    if (BuildFlags::Current().DevelopmentBuild) {
        if (auto it = DebugValues().find(name); it != DebugValues().end()) return BoxedText(it->second);
    }
    if (_isInitialized) return _client->GetString(name);
    auto it = _defaults.find(name);
    return it == _defaults.end() ? "" : engine::RemoteConfigValueText(it->second);
}

std::int64_t FirebaseRemoteConfigSDKProvider::GetLongValue(Keys key) {
    const std::string name(engine::EnumName(key));
    if (BuildFlags::Current().DevelopmentBuild) {
        if (auto it = DebugValues().find(name); it != DebugValues().end()) {
            if (auto* number = std::get_if<std::int64_t>(&it->second)) return *number;
            // An override of another type cannot be read as a 64-bit integer; the service's value stands.
        }
    }
    if (_isInitialized) return _client->GetInt64(name);
    auto it = _defaults.find(name);
    return it == _defaults.end() ? 0 : engine::RemoteConfigValueInt64(it->second);
}

std::int64_t FirebaseRemoteConfigSDKProvider::GetDefaultLongValue(Keys key) {
    // Unlike GetLongValue, this gives 0 until initialisation has succeeded, even for a filled
    // default: anniversary is 0 before and 1 after.
    if (!_isInitialized) return 0;
    auto it = _defaults.find(std::string(engine::EnumName(key)));
    return it == _defaults.end() ? 0 : engine::RemoteConfigValueInt64(it->second);
}

bool FirebaseRemoteConfigSDKProvider::IsAbPattern(AbPattern pattern) {
    // A number cast to the enum without a matching member is refused before its name is compared.
    if (!engine::EnumIsDefined(pattern)) {
        engine::Log::Warning("Firebase Remote Config has not AbPattern[" + std::to_string(static_cast<int>(pattern)) +
                             "].");
        return false;
    }
    return GetStringValue(Keys::ab_pattern) == engine::EnumName(pattern);
}

}  // namespace Game
