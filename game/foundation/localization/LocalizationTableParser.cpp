/*
 * Turns the tab-separated table into a map from key to text for one language. The header row fixes
 * a single column number, and that column is then read from each later row. Header and rows go
 * through the same cell splitter, so quotes and line ends are treated alike.
 */
#include "game/foundation/localization/LocalizationTableParser.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Utf.h"

namespace Game {

namespace {

// Tables saved on other systems may carry CRLF: the CR must not end up in the last cell.
std::string_view WithoutTrailingCr(std::string_view s) {
    if (!s.empty() && s.back() == '\r') s.remove_suffix(1);
    return s;
}

std::vector<std::string> Cells(std::string_view line) {
    line = WithoutTrailingCr(line);
    // The size test keeps a line made of one lone quote character from being taken as a pair.
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"') line = line.substr(1, line.size() - 2);
    return engine::Split(line, '\t');
}

}  // namespace

std::unordered_map<std::string, std::string> LocalizationTableParser::Parse(std::string_view text,
                                                                            const std::string& language) {
    std::unordered_map<std::string, std::string> table;
    auto lines = engine::Split(text, '\n');
    auto header = Cells(lines.empty() ? std::string_view() : std::string_view(lines[0]));
    if (header.size() < 2) {
        engine::Log::Error("Invalid localization format");
        return table;
    }
    // 0 can stand for "not found" because the search starts at 1, past the key column.
    std::size_t column = 0;
    for (std::size_t i = 1; i < header.size(); ++i) {
        if (WithoutTrailingCr(header[i]) == language) {
            column = i;
            break;
        }
    }
    if (column == 0) {
        engine::Log::Warning("Language not found.language=" + language);
        column = 1;
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        auto cells = Cells(lines[i]);
        std::string key = engine::Trim(cells[0]);
        if (key.empty()) continue;
        // A row too short for the column still gets an entry, with an empty text, so its key
        // counts as present.
        table[key] = column < cells.size() ? engine::Trim(cells[column]) : std::string();
    }
    return table;
}

}  // namespace Game
