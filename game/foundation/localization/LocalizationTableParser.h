#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace Game {

// The localisation table: lines split at LF (a trailing CR is dropped), a line wholly inside
// double quotes loses that one pair, cells split at tab. Line 0 is the header: cell 0 heads the
// keys, the language column is the first later cell equal to the code (else column 1, with a
// warning). Keys and texts are trimmed; blank keys are skipped; a later duplicate wins.
// A header of fewer than two cells logs an error and gives an empty table.
class LocalizationTableParser {
public:
    static std::unordered_map<std::string, std::string> Parse(std::string_view text, const std::string& language);
};

}  // namespace Game
