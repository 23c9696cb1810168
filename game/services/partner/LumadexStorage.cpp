/*
 * Keeps the partner's flags in a map with a file behind it. The constructor loads the file once,
 * and later reads ask only the map. SetFlag and ClearFlag change memory alone, so their change is
 * lost at exit unless Save or WriteFlag follows.
 */
#include "game/services/partner/LumadexStorage.h"

#include <filesystem>
#include <sstream>

#include "engine/storage/FileSystem.h"
#include "game/foundation/core/Logging.h"

namespace Lumadex {

Storage::Storage(std::string path) : _path(std::move(path)) {
    std::optional<std::string> text;
    try {
        text = engine::FileSystem::ReadFile(_path);
    } catch (const std::exception&) {
        return;
    }
    if (!text) return;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        // The value may itself hold an equals sign: a=b=c gives key a and value b=c.
        _data[line.substr(0, equals)] = line.substr(equals + 1);
    }
}

bool Storage::HasFlag(const std::string& key) const {
    auto it = _data.find(key);
    return it != _data.end() && it->second == "1";
}

void Storage::SetFlag(const std::string& key) { _data[key] = "1"; }

void Storage::ClearFlag(const std::string& key) { _data.erase(key); }

bool Storage::WriteFlag(const std::string& key) {
    SetFlag(key);
    return Save();
}

bool Storage::Save() const {
    std::string text;
    // Entries the client does not know are written back too, since the write replaces the whole
    // file.
    for (const auto& [key, value] : _data) text += key + "=" + value + "\n";
    try {
        const auto folder = std::filesystem::path(_path).parent_path();
        if (!folder.empty()) engine::FileSystem::EnsureDirectory(folder.string());
        engine::FileSystem::WriteFileAtomic(_path, text);
        return true;
    } catch (const std::exception& e) {
        Game::Logging::Warning(std::string("lumadex.dat could not be written: ") + e.what());
        return false;
    }
}

}  // namespace Lumadex
