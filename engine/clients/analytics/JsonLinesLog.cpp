/*
 * Appends records to a file, one JSON object a line, and reads such a file back. Both Append
 * overloads turn their parameters into an array of pairs and pass it to AppendRecord, which
 * numbers, stamps and writes the line. The file is opened anew for each record, and a failure to
 * open or write it ends in a logged warning.
 */
#include "engine/clients/analytics/JsonLinesLog.h"

#include <filesystem>
#include <fstream>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"

namespace engine {

JsonLinesLog::JsonLinesLog(std::string path) : _path(std::move(path)) {}

void JsonLinesLog::Append(const std::string& receiver, const std::string& kind, const std::string& name,
                          const TextParams& params) {
    // A JSON object would sort the keys and merge duplicates; stage=3 is stored as
    // [["stage","3"]].
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, value] : params) list.push_back(nlohmann::json::array({key, value}));
    AppendRecord(receiver, kind, name, std::move(list));
}

void JsonLinesLog::Append(const std::string& receiver, const std::string& kind, const std::string& name,
                          const ParamList& params) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, value] : params) list.push_back(nlohmann::json::array({key, ParamValueToJson(value)}));
    AppendRecord(receiver, kind, name, std::move(list));
}

void JsonLinesLog::AppendRecord(const std::string& receiver, const std::string& kind, const std::string& name,
                                nlohmann::json params, nlohmann::json extra) {
    // Held from numbering to writing, so seq order matches line order in the file. It covers only
    // records written through this same object.
    std::lock_guard lock(_mutex);
    nlohmann::json line = nlohmann::json::object();
    // Counts from 1 for each log object, so seq starts over when a new object continues an
    // existing file.
    line["seq"] = ++_seq;
    line["utc"] = DateTime::UtcNow().ToString("yyyy-MM-ddTHH:mm:ss") + "Z";
    line["game_time"] = Time::GameTime();
    line["receiver"] = receiver;
    line["kind"] = kind;
    line["name"] = name;
    line["params"] = std::move(params);
    // Copied last, so an extra member named like a standard one, such as "kind", replaces it.
    for (auto& [key, value] : extra.items()) line[key] = value;
    try {
        std::filesystem::path path(_path);
        if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
        std::ofstream out(_path, std::ios::app | std::ios::binary);
        // Invalid UTF-8 from outside must not stop the record: it is replaced, not thrown.
        out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        if (!out) Log::Warning("Could not append to " + _path);
    } catch (const std::exception& e) {
        Log::Warning("Could not append to " + _path + ": " + e.what());
    }
}

std::vector<nlohmann::json> JsonLinesLog::ReadAll(const std::string& path) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(path, std::ios::binary);
    std::string text;
    while (std::getline(in, text)) {
        // Blank lines are skipped; a line that is not valid JSON throws nlohmann's parse error to
        // the caller.
        if (!text.empty()) lines.push_back(nlohmann::json::parse(text));
    }
    return lines;
}

}  // namespace engine
