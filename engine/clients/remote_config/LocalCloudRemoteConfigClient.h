#pragma once

// Cloud remote configuration for running here: the fetch reads a JSON file,
//   {"values":{"ab_pattern":"intpzl","anniversary":1},"fetch":"ok"}
// where "fetch" may also be "fail" (a failure of the service's own kind) or "error" (any other
// fault). Each step ends on the next frame. A missing file is an empty, successful fetch.

#include <map>
#include <string>

#include "engine/clients/remote_config/CloudRemoteConfigClient.h"

namespace engine {

class LocalCloudRemoteConfigClient : public ICloudRemoteConfigClient {
public:
    explicit LocalCloudRemoteConfigClient(std::string valuesPath) : _valuesPath(std::move(valuesPath)) {}

    Task<void> SetDefaultsAsync(RemoteConfigDefaults defaults) override;
    Task<void> FetchAsync() override;
    Task<bool> ActivateAsync() override;
    std::string GetString(const std::string& key) override;
    std::int64_t GetInt64(const std::string& key) override;

private:
    const RemoteConfigValue* Find(const std::string& key) const;

    std::string _valuesPath;
    RemoteConfigDefaults _defaults;
    std::map<std::string, RemoteConfigValue> _fetched, _active;
};

}  // namespace engine
