/*
 * Serves configuration from a local JSON file with the timing of a service: fetch and activation
 * first wait a frame. FetchAsync parses the file into _fetched, ActivateAsync makes that set the
 * active one, and lookups read the active set before the defaults. Until activation, fetched
 * values are invisible to lookups.
 */
#include "engine/clients/remote_config/LocalCloudRemoteConfigClient.h"

#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/async/FrameWaits.h"
#include "engine/storage/FileSystem.h"

namespace engine {

namespace {

Task<void> NextFrameAsync() { co_await NextFrame(); }

}  // namespace

Task<void> LocalCloudRemoteConfigClient::SetDefaultsAsync(RemoteConfigDefaults defaults) {
    // Stored during the call itself; only the returned task waits for the frame.
    _defaults = std::move(defaults);
    return NextFrameAsync();
}

Task<void> LocalCloudRemoteConfigClient::FetchAsync() {
    co_await NextFrame();
    auto text = FileSystem::ReadFile(_valuesPath);
    // Without a text the fetch succeeds and leaves _fetched as it was.
    if (!text) co_return;
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(*text);
    } catch (const std::exception& e) {
        throw RemoteConfigException(std::string("fetch answer is not JSON: ") + e.what());
    }
    // Anything but the documented shape fails as the service would fail a fetch.
    if (!json.is_object()) throw RemoteConfigException("fetch answer is not a JSON object");
    const auto modeIt = json.find("fetch");
    if (modeIt != json.end() && !modeIt->is_string())
        throw RemoteConfigException("fetch answer: \"fetch\" is not a text");
    // No "fetch" entry means "ok", and a text other than "fail" or "error" goes on like "ok".
    const std::string mode = modeIt == json.end() ? std::string("ok") : modeIt->get<std::string>();
    if (mode == "fail") throw RemoteConfigException("fetch failed (local setting)");
    if (mode == "error") throw InvalidOperationException("remote config client fault (local setting)");
    // Filled apart from _fetched, so an exception on the way leaves the previous values whole.
    std::map<std::string, RemoteConfigValue> fetched;
    if (auto values = json.find("values"); values != json.end()) {
        if (!values->is_object()) throw RemoteConfigException("fetch answer: \"values\" is not an object");
        for (auto& [key, value] : values->items()) {
            // This test comes first because the library counts unsigned numbers as integers too.
            // 9223372036854775808 is one past the signed maximum, so it is kept as text: GetString
            // returns its digits and GetInt64 gives 0. Fractions, booleans, nulls, arrays and
            // objects are also kept as JSON text, so 1.5 reads as "1.5" or 0.
            if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>()))
                fetched[key] = value.dump();
            else if (value.is_number_integer())
                fetched[key] = value.get<std::int64_t>();
            else if (value.is_string())
                fetched[key] = value.get<std::string>();
            else
                fetched[key] = value.dump();
        }
    }
    _fetched = std::move(fetched);
}

Task<bool> LocalCloudRemoteConfigClient::ActivateAsync() {
    co_await NextFrame();
    const bool changed = _fetched != _active;
    // Replaces the whole set, so a key absent from the latest fetch falls back to its default.
    _active = _fetched;
    co_return changed;
}

// The pointer refers into _active or _defaults and holds only until either is replaced; the
// getters below copy from it at once.
const RemoteConfigValue* LocalCloudRemoteConfigClient::Find(const std::string& key) const {
    if (auto it = _active.find(key); it != _active.end()) return &it->second;
    for (const auto& [name, value] : _defaults)
        if (name == key) return &value;
    return nullptr;
}

std::string LocalCloudRemoteConfigClient::GetString(const std::string& key) {
    auto* value = Find(key);
    return value ? RemoteConfigValueText(*value) : "";
}

std::int64_t LocalCloudRemoteConfigClient::GetInt64(const std::string& key) {
    auto* value = Find(key);
    return value ? RemoteConfigValueInt64(*value) : 0;
}

}  // namespace engine
