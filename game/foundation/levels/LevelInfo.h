#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/foundation/catalogue/Enums.h"

namespace Game {

namespace SaveData {
class BoardData;
}

// One puzzle to play. Made only by the factories, never changed afterwards, and shared by
// reference: two descriptors from the same arguments are still two different puzzles to the
// callers that compare them. Keys a mode does not use hold 0 (the first pack or event), not None.
class LevelInfo {
public:
    LevelInfo(const LevelInfo&) = delete;
    LevelInfo& operator=(const LevelInfo&) = delete;

    static std::shared_ptr<LevelInfo> LevelMode(int level, Game::Difficulty difficulty, bool isGrayScaleMode,
                                                bool isRotationMode,
                                                std::optional<std::string> customBoardTemplateName);
    static std::shared_ptr<LevelInfo> DailyChallengeMode(int level);
    static std::shared_ptr<LevelInfo> PuzzlePack(int level, Game::Difficulty difficulty,
                                                 Game::PuzzlePackKey puzzlePackKey, bool isGrayscaleMode,
                                                 bool isRotationMode);
    static std::shared_ptr<LevelInfo> CustomPuzzle(Game::Difficulty difficulty, bool isGrayScaleMode,
                                                   bool isRotationMode,
                                                   std::optional<std::string> customBoardTextureFileName);
    static std::shared_ptr<LevelInfo> AnniversaryLimitedMode(int level);
    static std::shared_ptr<LevelInfo> Event(int level, Game::Difficulty difficulty, Game::EventKey eventKey);
    // Copies the puzzle's identity and options from a saved board in play; moves, pieces,
    // history and version are not part of a descriptor.
    static std::shared_ptr<LevelInfo> BoardData(const SaveData::BoardData& boardData);

    Game::GameMode GameMode() const { return _gameMode; }
    int Level() const { return _level; }
    Game::Difficulty Difficulty() const { return _difficulty; }
    Game::PuzzlePackKey PuzzlePackKey() const { return _puzzlePackKey; }
    Game::EventKey EventKey() const { return _eventKey; }
    bool IsRotationMode() const { return _isRotationMode; }
    bool IsGrayscaleMode() const { return _isGrayscaleMode; }
    const std::optional<std::string>& CustomBoardTemplateName() const { return _customBoardTemplateName; }
    const std::optional<std::string>& CustomBoardTextureFileName() const { return _customBoardTextureFileName; }

private:
    LevelInfo() = default;
    static std::shared_ptr<LevelInfo> Make() { return std::shared_ptr<LevelInfo>(new LevelInfo()); }

    Game::GameMode _gameMode = Game::GameMode::Level;
    int _level = 0;
    Game::Difficulty _difficulty = Game::Difficulty::Normal;
    Game::PuzzlePackKey _puzzlePackKey = static_cast<Game::PuzzlePackKey>(0);
    Game::EventKey _eventKey = static_cast<Game::EventKey>(0);
    bool _isRotationMode = false;
    bool _isGrayscaleMode = false;
    std::optional<std::string> _customBoardTemplateName;
    std::optional<std::string> _customBoardTextureFileName;
};

// Declared beside the descriptor and used by nothing.
class LevelOrder {
public:
    LevelOrder() = default;
};

}  // namespace Game
