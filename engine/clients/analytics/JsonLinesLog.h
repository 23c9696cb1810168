#pragma once

// The local clients' record of what they were asked to send: one JSON object a line,
//   {"seq":n,"utc":"...","game_time":s,"receiver":"E","kind":"custom","name":"...","params":[[k,v],...]}
// Parameters are an array of pairs so their order stays visible. Appends are serialised, so a
// client may write from any thread.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/clients/ServiceParams.h"

namespace engine {

class JsonLinesLog {
public:
    explicit JsonLinesLog(std::string path);

    const std::string& Path() const { return _path; }

    void Append(const std::string& receiver, const std::string& kind, const std::string& name,
                const TextParams& params);
    void Append(const std::string& receiver, const std::string& kind, const std::string& name, const ParamList& params);
    // Any extra members go next to the standard ones.
    void AppendRecord(const std::string& receiver, const std::string& kind, const std::string& name,
                      nlohmann::json params, nlohmann::json extra = nlohmann::json::object());

    // Every line of a log file, parsed; an absent file gives none. For tests and tools.
    static std::vector<nlohmann::json> ReadAll(const std::string& path);

private:
    std::string _path;
    std::mutex _mutex;
    std::int64_t _seq = 0;
};

}  // namespace engine
