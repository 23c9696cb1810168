#pragma once

// Scriptable cloud remote configuration: the fetch ends as the test chose (values, a failure of
// the service's own kind, another error) at once, or stays open until the test completes it.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/clients/remote_config/CloudRemoteConfigClient.h"

namespace engine {

class FakeCloudRemoteConfigClient : public ICloudRemoteConfigClient {
public:
    enum class Outcome { Ok, ServiceFailure, OtherError, Pending };

    Task<void> SetDefaultsAsync(RemoteConfigDefaults defaults) override;
    Task<void> FetchAsync() override;
    Task<bool> ActivateAsync() override;
    std::string GetString(const std::string& key) override;
    std::int64_t GetInt64(const std::string& key) override;

    // Script.
    Outcome FetchOutcome = Outcome::Ok;
    std::map<std::string, RemoteConfigValue> RemoteValues;
    // Ends a Pending fetch.
    void CompleteFetch(Outcome outcome);

    std::vector<std::string> Calls;
    const RemoteConfigDefaults& Defaults() const { return _defaults; }

private:
    std::optional<RemoteConfigValue> Find(const std::string& key) const;

    RemoteConfigDefaults _defaults;
    std::map<std::string, RemoteConfigValue> _fetched, _active;
    std::optional<TaskCompletionSource<void>> _pending;
};

}  // namespace engine
