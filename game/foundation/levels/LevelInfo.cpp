/*
 * Builds the descriptor for each way of starting a puzzle. Every factory takes a fresh object from
 * Make, fills in the fields its mode has values for and returns it; the rest keep the defaults
 * declared in the class. BoardData is the exception, taking every field from a saved board.
 * Nothing is validated, so levels and keys are stored as given.
 */
#include "game/foundation/levels/LevelInfo.h"

#include "game/foundation/save_data/BoardData.h"

namespace Game {

// The Game:: prefix on the types is needed: inside the class, Difficulty alone names the accessor,
// not the enum. Of the factories that take plain arguments, this is the only one that sets a board
// template name; without one the optional stays empty.
std::shared_ptr<LevelInfo> LevelInfo::LevelMode(int level, Game::Difficulty difficulty, bool isGrayScaleMode,
                                                bool isRotationMode,
                                                std::optional<std::string> customBoardTemplateName) {
    auto info = Make();
    info->_gameMode = Game::GameMode::Level;
    info->_level = level;
    info->_difficulty = difficulty;
    info->_isGrayscaleMode = isGrayScaleMode;
    info->_isRotationMode = isRotationMode;
    info->_customBoardTemplateName = std::move(customBoardTemplateName);
    return info;
}

// Takes no difficulty or options, so the descriptor reports Normal, with grayscale and rotation
// off.
std::shared_ptr<LevelInfo> LevelInfo::DailyChallengeMode(int level) {
    auto info = Make();
    info->_gameMode = Game::GameMode::DailyChallenge;
    info->_level = level;
    return info;
}

// The event key stays 0 here, which is also a real key, so readers should check GameMode() before
// using either key.
std::shared_ptr<LevelInfo> LevelInfo::PuzzlePack(int level, Game::Difficulty difficulty,
                                                 Game::PuzzlePackKey puzzlePackKey, bool isGrayscaleMode,
                                                 bool isRotationMode) {
    auto info = Make();
    info->_gameMode = Game::GameMode::PuzzlePack;
    info->_level = level;
    info->_difficulty = difficulty;
    info->_puzzlePackKey = puzzlePackKey;
    info->_isGrayscaleMode = isGrayscaleMode;
    info->_isRotationMode = isRotationMode;
    return info;
}

std::shared_ptr<LevelInfo> LevelInfo::CustomPuzzle(Game::Difficulty difficulty, bool isGrayScaleMode,
                                                   bool isRotationMode,
                                                   std::optional<std::string> customBoardTextureFileName) {
    auto info = Make();
    info->_gameMode = Game::GameMode::CustomPuzzle;
    // The caller passes no level, so it is fixed at 1 rather than left at the default 0. The
    // puzzle is told apart by its texture file name.
    info->_level = 1;
    info->_difficulty = difficulty;
    info->_isGrayscaleMode = isGrayScaleMode;
    info->_isRotationMode = isRotationMode;
    info->_customBoardTextureFileName = std::move(customBoardTextureFileName);
    return info;
}

std::shared_ptr<LevelInfo> LevelInfo::AnniversaryLimitedMode(int level) {
    auto info = Make();
    info->_gameMode = Game::GameMode::AnniversaryLimited;
    info->_level = level;
    return info;
}

// Sets the event key and leaves the pack key at 0. There are no option arguments, so both mode
// flags stay false.
std::shared_ptr<LevelInfo> LevelInfo::Event(int level, Game::Difficulty difficulty, Game::EventKey eventKey) {
    auto info = Make();
    info->_gameMode = Game::GameMode::Event;
    info->_level = level;
    info->_difficulty = difficulty;
    info->_eventKey = eventKey;
    return info;
}

// Copies all nine fields whatever the mode, so a board saved from any factory's descriptor keeps
// its mode, keys, options and custom names. A new field in LevelInfo has to be copied here too, or
// a resumed board falls back to its default. The strings are copied, so the descriptor does not
// depend on the board's lifetime.
std::shared_ptr<LevelInfo> LevelInfo::BoardData(const SaveData::BoardData& boardData) {
    auto info = Make();
    info->_gameMode = boardData.GameMode;
    info->_level = boardData.Level;
    info->_difficulty = boardData.Difficulty;
    info->_puzzlePackKey = boardData.PuzzlePackKey;
    info->_eventKey = boardData.EventKey;
    info->_isGrayscaleMode = boardData.IsGrayscaleMode;
    info->_isRotationMode = boardData.IsRotateMode;
    info->_customBoardTemplateName = boardData.CustomBoardTemplateName;
    info->_customBoardTextureFileName = boardData.CustomBoardTextureFileName;
    return info;
}

}  // namespace Game
