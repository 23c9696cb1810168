#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "game/foundation/catalogue/Enums.h"

namespace Game {

class Board;
class LevelInfo;
class PictureLoader;

// Turns a puzzle's level list row, picture and board template into a ready board, counts the
// rows of every list, and keeps the board in play (the one BoardData record) for a resume.
class LevelBuilder {
public:
    // One row of a level list.
    class LevelData {
    public:
        std::string BoardTemplateName;
        std::string TextureName;
        int Moves = 0;
        std::string NormalTemplateName;
        std::string HardTemplateName;
        std::string ExpertTemplateName;
    };

    // One list's rows, read and parsed once per pattern.
    class LevelLoader {
    public:
        // Throws "Pattern not found. " + the fallback's name when neither list exists, and
        // engine::IndexOutOfRangeException for a row without a picture field. A list that fails
        // to parse is not kept, so the next call reads it again.
        const std::vector<LevelData>& Load(std::int64_t pattern, std::int64_t defaultPattern,
                                           const std::string& pathFormat);

    private:
        std::int64_t _pattern = 0;
        std::optional<std::vector<LevelData>> _levels;
    };

    using BoardRef = engine::Ref<Board>;
    using TexturePtr = std::shared_ptr<engine::Texture2D>;

    // Each yields the new board, or none when the network could not deliver the picture. A
    // missing list, a bad row, an empty list, a level below 1, a bad picture
    // (PictureContentException) or a template without a movable piece fails with a named error.
    static engine::Task<BoardRef> CreateLevel(int lv, Difficulty difficulty, bool bGrayscaleMode, bool bRotationMode,
                                              TexturePtr customTexture,
                                              std::optional<std::string> customBoardTemplateName);
    static engine::Task<BoardRef> CreateDailyChallenge(int lv, bool bGrayscaleMode, bool bRotationMode,
                                                       TexturePtr customTexture,
                                                       std::optional<std::string> customBoardTemplateName);
    static engine::Task<BoardRef> CreatePuzzlePackLevel(int lv, Difficulty difficulty, PuzzlePackKey puzzlePackKey,
                                                        bool bGrayscaleMode, bool bRotationMode,
                                                        TexturePtr customTexture,
                                                        std::optional<std::string> customBoardTemplateName);
    static engine::Task<BoardRef> CreateCustomPuzzle(Difficulty difficulty, bool bGrayscaleMode, bool bRotationMode,
                                                     std::string customTextureFileName);
    static engine::Task<BoardRef> CreateAnniversaryLimited(int lv, bool bGrayscaleMode, bool bRotationMode,
                                                           TexturePtr customTexture,
                                                           std::optional<std::string> customBoardTemplateName);
    static engine::Task<BoardRef> CreateEventLevel(int lv, Difficulty difficulty, EventKey eventKey,
                                                   bool bGrayscaleMode, bool bRotationMode, TexturePtr customTexture,
                                                   std::optional<std::string> customBoardTemplateName);
    // A board to look at before playing: `texture` cut by `templateName` and shuffled by
    // `randomSeed` exactly as a game with that seed is (so a custom puzzle's preview is its game),
    // named "Board_Preview", its pieces on `pieceLayerName`, without the appear pose or trails.
    // Fails as CreateLevel does for a missing or unusable template.
    static engine::Task<BoardRef> CreatePreviewBoard(TexturePtr texture, std::string templateName,
                                                     std::uint32_t randomSeed, std::string pieceLayerName = "Piece");
    // The builder for whatever mode the descriptor names (the play controller's one call).
    static engine::Task<BoardRef> Create(std::shared_ptr<const LevelInfo> levelInfo);

    static int GetLevelNum();
    static int GetDailyChallengeNum();
    static int GetPuzzlePackLevelNum(PuzzlePackKey puzzlePackKey);
    static int GetEventLevelNum(EventKey eventKey);
    static int GetAnniversaryLimitedNum();
    static std::string GetRecommendedBoardTemplateName(int level, Difficulty difficulty);

    // The saved board in play may be resumed: it exists, its level is 1 or more, it has a piece
    // list, it is not main level 1, and this version of the app saved it.
    static bool HasPlayingBoardData();
    static void SavePlayingData(const Board* board, GameMode gameMode, int level, Difficulty difficulty,
                                PuzzlePackKey puzzlePackKey, EventKey eventKey);
    // Puts the saved moves, pieces and history on a fresh board, but only when the record is the
    // puzzle `levelInfo` describes (mode, level, difficulty, keys, and the custom names); a
    // record of another puzzle is deleted instead. True when it was applied.
    static bool ApplyPlayingData(Board* board, const LevelInfo& levelInfo);
    static bool IsPlayingDataFor(const LevelInfo& levelInfo);
    static void Terminate(Board* board);

    // The row of level `lv` in `rows`: (lv - 1) mod count.
    static const LevelData& RowOf(const std::vector<LevelData>& rows, int lv, const std::string& listName);
    static std::vector<LevelData> ParseLevels(const std::string& text, const std::string& listName);
    static std::string LevelListFormat() { return "Levels_{0}"; }
    static PictureLoader& GetPictureLoader();

private:
    static engine::Task<BoardRef> Create(int lv, std::optional<LevelData> levelData, Difficulty difficulty,
                                         bool bTutorial, bool bGrayscaleMode, bool bRotateMode,
                                         std::uint32_t randomSeed, TexturePtr customTexture,
                                         std::optional<std::string> customBoardTemplateName,
                                         std::optional<std::string> customBoardTextureFileName);
    static engine::Task<BoardRef> Instantiate(std::string objectName, std::string templateName, TexturePtr texture,
                                              std::uint32_t randomSeed, bool bTutorial, bool bGrayscaleMode,
                                              bool bRotateMode, std::optional<std::string> customBoardTemplateName,
                                              std::optional<std::string> customBoardTextureFileName,
                                              std::string pieceLayerName, bool bPiecePlayBeforeAppear,
                                              bool bPieceUseTrail, bool bOffUntilPicture = false);
    static const std::vector<LevelData>& MainLevels();
    static const std::vector<LevelData>& DailyChallengeLevels();
    static const std::vector<LevelData>& PuzzlePackLevels(PuzzlePackKey puzzlePackKey);
    static const std::vector<LevelData>& EventLevels(EventKey eventKey);
    static const std::vector<LevelData>& AnniversaryLimitedLevels();
};

}  // namespace Game
