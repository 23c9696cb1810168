/*
 * Collects the names that need an image: picture names read from the level lists, merged in a set
 * so that repeats count once, and a fixed list of background keys.
 */
#include "tools/pictures/PictureNames.h"

#include <fstream>
#include <sstream>

#include "engine/base/Utf.h"

namespace picturegen {

std::set<std::string> PictureNamesInLists(const std::filesystem::path& contentDir) {
    static const char* const prefixes[] = {"Levels_",     "DailyChallenge_", "AnniversaryLimited_",
                                           "PuzzlePack_", "Event_",          "HomePuzzle_"};
    std::set<std::string> names;
    // Looks at the folder itself, not at subfolders, and throws if it can't be opened.
    for (const auto& entry : std::filesystem::directory_iterator(contentDir)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".txt") continue;
        bool isList = false;
        for (const char* prefix : prefixes) isList = isList || engine::StartsWith(file, prefix);
        if (!isList) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        for (const auto& line : engine::Split(text.str(), '\n')) {
            if (engine::Trim(line).empty()) continue;
            const auto fields = engine::Split(line, ',');
            // Rows with fewer than two fields are passed over silently.
            if (fields.size() >= 2) names.insert(fields[1]);
        }
    }
    return names;
}

const std::vector<std::string>& BackgroundKeys() {
    // Built once, on the first call, so the returned reference stays valid for later callers.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        // Pads to two digits: 7 gives Bg07 and 12 gives Bg12.
        for (int i = 0; i <= 14; ++i) k.push_back((i < 10 ? "Bg0" : "Bg") + std::to_string(i));
        k.push_back("BgAnniversary01");
        k.push_back("BgAnniversary02");
        return k;
    }();
    return keys;
}

}  // namespace picturegen
