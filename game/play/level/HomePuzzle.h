#pragma once
// The home puzzles: one picture per level group and difficulty, chained Normal groups first,
// then Hard, then Expert. Pure rules over the player's records; the widgets draw them.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"
#include "game/foundation/catalogue/Enums.h"

namespace Game {

// A "HomePuzzle_{0}" resource that cannot be used: no rows, or a row with fewer than three fields.
class HomePuzzleFormatException : public engine::Exception {
public:
    using engine::Exception::Exception;
};

class HomePuzzle {
public:
    struct HomePuzzleInfo {
        std::string Name;
        std::string Description;
        std::string Country;
    };
    // (group from 1, difficulty); the frontier is (level, difficulty).
    using GroupData = std::pair<int, Game::Difficulty>;
    using LevelData = std::pair<int, Game::Difficulty>;

    static std::string GetTextureName(int homePuzzleGroupNo, Game::Difficulty difficulty);
    static std::string GetDescription(int homePuzzleGroupNo, Game::Difficulty difficulty);
    static std::string GetCountry(int homePuzzleGroupNo, Game::Difficulty difficulty);
    static const std::vector<HomePuzzleInfo>& GetInfosAndLoadIfNeed(Game::Difficulty difficulty);
    // TAB-separated rows, split at LF with a trailing CR dropped, quotes around a line stripped,
    // blank lines skipped; at least one row of three fields.
    static std::vector<HomePuzzleInfo> ParseHomePuzzleInfoText(const std::string& text, const std::string& name);

    static LevelData GetLatestHomePuzzleData();
    // What the top page's Play starts, and so what its label reads: the player's level at the
    // settings' difficulty in the A/B group that lets the player choose, else the frontier.
    static LevelData GetPlayTarget();
    static bool ReachedHomePuzzle(int groupNo, Game::Difficulty difficulty);
    static Game::Difficulty GetMaxReachedHomePuzzleDifficulty(int groupNo);
    static GroupData GetDefaultHomePuzzleGroupData();
    static std::string GetDefaultTextureName();
    static std::optional<GroupData> GetPrevHomePuzzleGroupData(int groupNo, Game::Difficulty difficulty);
    static std::optional<GroupData> GetNextHomePuzzleGroupData(int groupNo, Game::Difficulty difficulty);

private:
    static const HomePuzzleInfo& Row(int groupNo, Game::Difficulty difficulty);
};

}  // namespace Game
