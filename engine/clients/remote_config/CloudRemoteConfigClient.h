#pragma once

// The cloud remote-configuration service's client library, by role.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/Task.h"
#include "engine/base/Exceptions.h"

namespace engine {

using RemoteConfigValue = std::variant<std::string, std::int64_t>;
using RemoteConfigDefaults = std::vector<std::pair<std::string, RemoteConfigValue>>;

// A failure of the service itself (no network, throttled, bad answer), as opposed to a fault of ours.
class RemoteConfigException : public Exception {
public:
    using Exception::Exception;
};

class ICloudRemoteConfigClient {
public:
    virtual ~ICloudRemoteConfigClient() = default;
    virtual Task<void> SetDefaultsAsync(RemoteConfigDefaults defaults) = 0;
    // With the library's default cache rules.
    virtual Task<void> FetchAsync() = 0;
    // True when fetched values replaced the active ones.
    virtual Task<bool> ActivateAsync() = 0;
    // The active value, else the default; "" and 0 for a key that has neither. A text that does
    // not read as an integer gives 0.
    virtual std::string GetString(const std::string& key) = 0;
    virtual std::int64_t GetInt64(const std::string& key) = 0;
};

// Shared by the stand-ins: a value as text, and text as a 64-bit integer (0 when it does not parse).
std::string RemoteConfigValueText(const RemoteConfigValue& value);
std::int64_t RemoteConfigValueInt64(const RemoteConfigValue& value);

}  // namespace engine
