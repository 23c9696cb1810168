/*
 * Plays the configuration service in memory and records its asynchronous calls in order. Values
 * move in two steps: a successful fetch copies RemoteValues to _fetched, and activation copies
 * that to _active, where lookups see it. Defaults answer for keys that _active lacks.
 */
#include "engine/clients/remote_config/FakeCloudRemoteConfigClient.h"

namespace engine {

namespace {

// Ok and Pending return normally, so the caller goes on to its success path.
void Throw(FakeCloudRemoteConfigClient::Outcome outcome) {
    if (outcome == FakeCloudRemoteConfigClient::Outcome::ServiceFailure)
        throw RemoteConfigException("fetch failed: the service is unreachable");
    if (outcome == FakeCloudRemoteConfigClient::Outcome::OtherError)
        throw InvalidOperationException("remote config client is broken");
}

}  // namespace

Task<void> FakeCloudRemoteConfigClient::SetDefaultsAsync(RemoteConfigDefaults defaults) {
    Calls.push_back("SetDefaults");
    _defaults = std::move(defaults);
    TaskCompletionSource<void> done;
    done.TrySetResult();
    return done.GetTask();
}

Task<void> FakeCloudRemoteConfigClient::FetchAsync() {
    Calls.push_back("Fetch");
    TaskCompletionSource<void> done;
    if (FetchOutcome == Outcome::Pending) {
        // The stored copy and the returned task share one completion, which CompleteFetch triggers
        // later.
        _pending = done;
        return done.GetTask();
    }
    try {
        Throw(FetchOutcome);
        // A snapshot: later edits to RemoteValues need another fetch to count.
        _fetched = RemoteValues;
        done.TrySetResult();
    } catch (...) {
        // The failure travels in the task, so it surfaces where the caller awaits and not at the
        // call.
        done.TrySetException(std::current_exception());
    }
    return done.GetTask();
}

void FakeCloudRemoteConfigClient::CompleteFetch(Outcome outcome) {
    if (!_pending) return;
    auto pending = *_pending;
    // Cleared before completing, so a fetch started in response can become the new pending one.
    _pending.reset();
    try {
        Throw(outcome);
        // Takes RemoteValues as they are now, not as they were when the fetch began.
        _fetched = RemoteValues;
        pending.TrySetResult();
    } catch (...) {
        pending.TrySetException(std::current_exception());
    }
}

Task<bool> FakeCloudRemoteConfigClient::ActivateAsync() {
    Calls.push_back("Activate");
    // Compared before the overwrite. Activating twice after one fetch gives false the second time.
    const bool changed = _fetched != _active;
    _active = _fetched;
    TaskCompletionSource<bool> done;
    done.TrySetResult(changed);
    return done.GetTask();
}

std::optional<RemoteConfigValue> FakeCloudRemoteConfigClient::Find(const std::string& key) const {
    if (auto it = _active.find(key); it != _active.end()) return it->second;
    // If a key is listed twice among the defaults, the first entry wins.
    for (const auto& [name, value] : _defaults)
        if (name == key) return value;
    return std::nullopt;
}

std::string FakeCloudRemoteConfigClient::GetString(const std::string& key) {
    auto value = Find(key);
    return value ? RemoteConfigValueText(*value) : "";
}

std::int64_t FakeCloudRemoteConfigClient::GetInt64(const std::string& key) {
    auto value = Find(key);
    return value ? RemoteConfigValueInt64(*value) : 0;
}

}  // namespace engine
