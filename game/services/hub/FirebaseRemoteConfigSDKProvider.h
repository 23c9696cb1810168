#pragma once

// The cloud remote-configuration provider: the second A/B key and the anniversary switch.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/base/EnumNames.h"
#include "engine/clients/remote_config/CloudRemoteConfigClient.h"

namespace Game {

// The member name is the remote key (FirebaseRemoteConfigSDKProvider::Keys).
ENGINE_ENUM(FirebaseRemoteConfigKeys, int, ab_pattern, testvalue, anniversary)

// The values of ab_pattern.
ENGINE_ENUM_VALUES(AbPattern, int, (none, 0), (intpzl, 1))

class FirebaseRemoteConfigSDKProvider {
public:
    using Keys = FirebaseRemoteConfigKeys;
    using Boxed = std::variant<std::string, std::int64_t, int, double, bool>;

    explicit FirebaseRemoteConfigSDKProvider(std::shared_ptr<engine::ICloudRemoteConfigClient> client)
        : _client(std::move(client)) {}

    bool IsInitialized() const { return _isInitialized; }
    engine::Task<void> InitializeSDK();
    std::string GetStringValue(Keys key);
    std::int64_t GetLongValue(Keys key);
    bool GetEnable(Keys key) { return GetLongValue(key) == 1; }
    // 0 before initialisation, else the default.
    std::int64_t GetDefaultLongValue(Keys key);
    // True when ab_pattern names `pattern`; a number outside AbPattern logs a warning and is false.
    bool IsAbPattern(AbPattern pattern);

    // Overrides by key name, for development builds. Read as text by GetStringValue; GetLongValue
    // takes only an override stored as a 64-bit integer.
    template <class T>
    static void SetDebugValue(Keys key, T value) {
        DebugValues()[std::string(engine::EnumName(key))] = Boxed(std::move(value));
    }
    static void ClearDebugValues() { DebugValues().clear(); }

private:
    static std::map<std::string, Boxed>& DebugValues();
    engine::Task<void> FetchAndActivate();

    std::shared_ptr<engine::ICloudRemoteConfigClient> _client;
    bool _isInitialized = false;
    std::map<std::string, engine::RemoteConfigValue> _defaults;
};

}  // namespace Game
