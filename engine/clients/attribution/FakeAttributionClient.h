/*
 * Stands in for the attribution service in tests, with public fields that serve both as the script
 * and as the record of calls. Start keeps the config and the change callback, which
 * EmitAttributionChanged raises later, while both getters answer before they return.
 */
#pragma once

// Scriptable attribution client: attribution is none until the AttributionAtRequest-th request
// (0: never), and answers come inside the call.

#include <optional>
#include <string>
#include <vector>

#include "engine/clients/attribution/AttributionClient.h"

namespace engine {

class FakeAttributionClient : public IAttributionClient {
public:
    void Start(const AttributionConfig& config, std::function<void(const AttributionRecord&)> onChanged) override {
        StartedWith = config;
        _changed = std::move(onChanged);
    }
    void TrackEvent(const std::string& eventToken, const TextParams& callbackParameters) override {
        Tracked.emplace_back(eventToken, callbackParameters);
    }
    void GetAttribution(std::function<void(std::optional<AttributionRecord>)> callback) override {
        ++AttributionRequests;
        // The counter has already gone up, so the first request is number 1. With
        // AttributionAtRequest = 3, requests 1 and 2 get none, and the third and later ones get
        // Record.
        if (AttributionAtRequest > 0 && AttributionRequests >= AttributionAtRequest)
            callback(Record);
        else
            callback(std::nullopt);
    }
    void GetDeviceId(std::function<void(std::optional<std::string>)> callback) override { callback(DeviceId); }

    void EmitAttributionChanged(const AttributionRecord& record) {
        // Nothing happens before Start, or when Start received an empty function.
        if (_changed) _changed(record);
    }

    int AttributionAtRequest = 0;
    AttributionRecord Record{"tok", "Organic", "Organic", "", "", "", ""};
    std::optional<std::string> DeviceId = "fake-device";
    int AttributionRequests = 0;
    std::optional<AttributionConfig> StartedWith;
    std::vector<std::pair<std::string, TextParams>> Tracked;

private:
    std::function<void(const AttributionRecord&)> _changed;
};

}  // namespace engine
