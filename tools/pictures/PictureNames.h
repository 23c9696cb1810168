#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace picturegen {

// Every picture name (second field of a row) in the level lists of a content folder:
// Levels_*, DailyChallenge_*, AnniversaryLimited_*, PuzzlePack_*, Event_*, HomePuzzle_*.
std::set<std::string> PictureNamesInLists(const std::filesystem::path& contentDir);
// The background skins that have a picture: Bg00..Bg14, BgAnniversary01, BgAnniversary02.
const std::vector<std::string>& BackgroundKeys();

}  // namespace picturegen
