/*
 * Numbers each share from the lines already in the log, copies the picture if there is one, then
 * appends one JSON line.
 */
#include "engine/clients/device/LocalShareSheet.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/base/Exceptions.h"
#include "engine/storage/FileSystem.h"

namespace engine {

void LocalShareSheet::Share(const std::string& text, const std::string& url,
                            const std::optional<std::string>& filePath) {
    FileSystem::EnsureDirectory(_folder);
    // One more than the newlines in the log: two recorded shares give 3, and no log gives 1. JSON
    // escapes line breaks inside texts, so a record stays one line and the count holds.
    int seq = 1;
    if (auto existing = FileSystem::ReadFile(LogPath()))
        for (char c : *existing) seq += c == '\n';
    nlohmann::json line = {{"seq", seq}, {"text", text}, {"url", url}, {"filePath", nullptr}};
    if (filePath) {
        const std::string copy = _folder + "/share/" + std::to_string(seq) + ".jpg";
        FileSystem::EnsureDirectory(_folder + "/share");
        // Copied before the line is appended, so a copy that throws leaves no record pointing at
        // it.
        FileSystem::WriteFileAtomic(copy, FileSystem::ReadAllBytes(*filePath));
        line["filePath"] = copy;
    }
    std::ofstream out(LogPath(), std::ios::app | std::ios::binary);
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) throw IOException("share.jsonl could not be written");
}

}  // namespace engine
