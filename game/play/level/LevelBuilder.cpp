/*
 * Turns a level choice into a playable Board, and moves a running board to and from the saved
 * record. Each list-based entry point picks a row from its mode's level list and hands it to the
 * long Create, which chooses the template, gets the picture and has Instantiate build the board; a
 * custom puzzle brings its own picture and template instead. The list loaders and the picture
 * loader share one lazily made state that is dropped on application load. To resume, the board is
 * built first and then given to ApplyPlayingData.
 */
#include "game/play/level/LevelBuilder.h"

#include <algorithm>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Utf.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/foundation/levels/LevelCounts.h"
#include "game/foundation/levels/LevelInfo.h"
#include "game/foundation/save_data/BoardDataSaver.h"
#include "game/play/board/Board.h"
#include "game/play/board/BoardTemplate.h"
#include "game/play/board/BoardTemplateLoader.h"
#include "game/play/board/PieceTemplate.h"
#include "game/play/pictures/CustomPuzzlePictureLoader.h"
#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"
#include "game/play/pictures/PictureLoader.h"

namespace Game {

namespace {

// Everything that must not outlive an application load. The maps get one loader per key, so each
// pack or event caches its list separately.
struct BuilderState {
    std::unique_ptr<PictureLoader> Pictures = std::make_unique<PictureLoader>();
    LevelBuilder::LevelLoader LevelLoader;
    LevelBuilder::LevelLoader DailyChallengeLoader;
    LevelBuilder::LevelLoader AnniversaryLimitedLoader;
    std::map<PuzzlePackKey, LevelBuilder::LevelLoader> PuzzlePackLevelLoaderMap;
    std::map<EventKey, LevelBuilder::LevelLoader> EventLevelLoaderMap;
};

// The reset hook is registered once, by the initialiser of a static, while the state itself is
// made again on the next call after a reset. References into it, such as the level lists and the
// picture loader, end with the reset.
BuilderState& S() {
    static std::unique_ptr<BuilderState> state;
    static const bool registered = [] {
        engine::Application::RegisterOnLoadReset("Game::LevelBuilder", [] { state.reset(); });
        return true;
    }();
    (void)registered;
    if (!state) state = std::make_unique<BuilderState>();
    return *state;
}

// Fills in the key now and appends a literal "{0}" afterwards, so the result is itself a format
// with a hole for the pattern. In a single format string both holes would take the key. For a key
// printed as X the list name becomes "PuzzlePack_X_0" with pattern 0.
std::string PackFormat(PuzzlePackKey key) { return engine::Format("PuzzlePack_{0}_", key) + "{0}"; }
std::string EventFormat(EventKey key) { return engine::Format("Event_{0}_", key) + "{0}"; }

SaveData::BoardDataSaver& Saver() { return SaveData::BoardDataSaver::Instance(); }

}  // namespace

// Keeps one parsed list at a time. Asking for another pattern replaces it, which invalidates the
// reference returned before, so callers copy the row they need before they wait on anything.
const std::vector<LevelBuilder::LevelData>& LevelBuilder::LevelLoader::Load(std::int64_t pattern,
                                                                            std::int64_t defaultPattern,
                                                                            const std::string& pathFormat) {
    if (pattern == _pattern && _levels) return *_levels;
    std::string name = engine::Format(pathFormat, pattern);
    auto asset = engine::Resources::Load<engine::TextAsset>(name);
    if (!asset) {
        name = engine::Format(pathFormat, defaultPattern);
        asset = engine::Resources::Load<engine::TextAsset>(name);
        if (!asset) throw engine::Exception("Pattern not found. " + name);
        // The list is remembered under the pattern that was really loaded. A later call with the
        // absent pattern therefore misses the cache and looks for its resource again before it
        // falls back.
        pattern = defaultPattern;
    }
    // Parse first: a list that fails leaves nothing behind that a later call could mistake for it.
    auto rows = ParseLevels(asset->Text(), name);
    _levels = std::move(rows);
    _pattern = pattern;
    return *_levels;
}

// The columns are Normal template, picture, Hard template, Expert template, the last two optional.
// "A,P,H" gives Normal A, Hard H and Expert A: a missing column falls back to the first one, not
// to its neighbour.
std::vector<LevelBuilder::LevelData> LevelBuilder::ParseLevels(const std::string& text, const std::string& listName) {
    std::vector<LevelData> rows;
    for (auto line : engine::Split(text, '\n')) {
        // Lists saved with CRLF line ends: the CR belongs to no field.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Trimming serves this test alone; the fields are split from the untrimmed line, so spaces
        // around a comma become part of a name.
        if (engine::Trim(line).empty()) continue;
        const auto fields = engine::Split(line, ',');
        // The row number in the message counts the rows kept so far, from 0, and not the lines of
        // the text.
        if (fields.size() < 2)
            throw engine::IndexOutOfRangeException(engine::Format("Level list {0} row {1} has no picture field.",
                                                                  listName, static_cast<int>(rows.size())));
        LevelData row;
        row.BoardTemplateName = fields[0];
        row.TextureName = fields[1];
        row.NormalTemplateName = fields[0];
        row.HardTemplateName = fields.size() >= 3 ? fields[2] : fields[0];
        row.ExpertTemplateName = fields.size() >= 4 ? fields[3] : fields[0];
        rows.push_back(std::move(row));
    }
    return rows;
}

// Levels beyond the list start over: with 300 rows, level 300 reads row 299 and level 301 row 0.
// The result points into rows and lives no longer than they do.
const LevelBuilder::LevelData& LevelBuilder::RowOf(const std::vector<LevelData>& rows, int lv,
                                                   const std::string& listName) {
    if (lv < 1)
        throw engine::ArgumentOutOfRangeException("lv", engine::Format("Level {0} is below 1 ({1}).", lv, listName));
    // Has to come before the modulo, which would divide by zero on an empty list.
    if (rows.empty()) throw engine::InvalidOperationException("Level list " + listName + " has no rows.");
    return rows[static_cast<std::size_t>(lv - 1) % rows.size()];
}

PictureLoader& LevelBuilder::GetPictureLoader() { return *S().Pictures; }

const std::vector<LevelBuilder::LevelData>& LevelBuilder::MainLevels() {
    // The same pattern is passed as its own default, so there is no other list to fall back on and
    // a missing one throws. A changed pattern makes the next call reload.
    const std::int64_t pattern = LevelCounts::LevelPattern();
    return S().LevelLoader.Load(pattern, pattern, LevelListFormat());
}
const std::vector<LevelBuilder::LevelData>& LevelBuilder::DailyChallengeLevels() {
    return S().DailyChallengeLoader.Load(0, 0, "DailyChallenge_{0}");
}
const std::vector<LevelBuilder::LevelData>& LevelBuilder::AnniversaryLimitedLevels() {
    return S().AnniversaryLimitedLoader.Load(0, 0, "AnniversaryLimited_{0}");
}
const std::vector<LevelBuilder::LevelData>& LevelBuilder::PuzzlePackLevels(PuzzlePackKey key) {
    // The map's operator[] makes an empty loader on the first use of a key. Map entries do not
    // move, so lists already handed out for other packs stay valid.
    return S().PuzzlePackLevelLoaderMap[key].Load(0, 0, PackFormat(key));
}
const std::vector<LevelBuilder::LevelData>& LevelBuilder::EventLevels(EventKey key) {
    return S().EventLevelLoaderMap[key].Load(0, 0, EventFormat(key));
}

// The counts are LevelCounts': the rows it counts are the rows these lists parse into.
int LevelBuilder::GetLevelNum() { return LevelCounts::RequireLevelNum(); }
int LevelBuilder::GetDailyChallengeNum() { return LevelCounts::GetDailyChallengeNum(); }
int LevelBuilder::GetPuzzlePackLevelNum(PuzzlePackKey key) { return LevelCounts::GetPuzzlePackLevelNum(key); }
int LevelBuilder::GetEventLevelNum(EventKey key) { return LevelCounts::GetEventLevelNum(key); }
int LevelBuilder::GetAnniversaryLimitedNum() { return LevelCounts::GetAnniversaryLimitedNum(); }

// Gives the template that the long Create picks for the same main level when no custom template
// name is passed; the two choices have to stay in step.
std::string LevelBuilder::GetRecommendedBoardTemplateName(int level, Difficulty difficulty) {
    const auto& row = RowOf(MainLevels(), level, "main levels");
    if (difficulty == Difficulty::Hard) return row.HardTemplateName;
    if (difficulty == Difficulty::Expert) return row.ExpertTemplateName;
    return row.NormalTemplateName;
}

engine::Task<LevelBuilder::BoardRef> LevelBuilder::CreateLevel(int lv, Difficulty difficulty, bool bGrayscaleMode,
                                                               bool bRotationMode, TexturePtr customTexture,
                                                               std::optional<std::string> customBoardTemplateName) {
    // The row is copied, since the list behind it can be replaced or reset while the board is
    // still being built. This function is no coroutine, so a bad level throws at the call and not
    // through the task.
    const LevelData row = RowOf(MainLevels(), lv, "main levels");
    const bool tutorial = difficulty == Difficulty::Normal && lv == 1;
    // The seed is the level number itself, not the wrapped row, so a repeated call gets the same
    // seed, while a level that reuses a row gets one of its own.
    return Create(lv, row, difficulty, tutorial, bGrayscaleMode, bRotationMode, static_cast<std::uint32_t>(lv),
                  std::move(customTexture), std::move(customBoardTemplateName), std::nullopt);
}

engine::Task<LevelBuilder::BoardRef> LevelBuilder::CreateDailyChallenge(
    int lv, bool bGrayscaleMode, bool bRotationMode, TexturePtr customTexture,
    std::optional<std::string> customBoardTemplateName) {
    const LevelData row = RowOf(DailyChallengeLevels(), lv, "DailyChallenge_0");
    // This mode has no difficulty of its own. Passing Normal means the row's Hard and Expert
    // templates are not used, and CreateAnniversaryLimited does the same.
    return Create(lv, row, Difficulty::Normal, false, bGrayscaleMode, bRotationMode, static_cast<std::uint32_t>(lv),
                  std::move(customTexture), std::move(customBoardTemplateName), std::nullopt);
}

engine::Task<LevelBuilder::BoardRef> LevelBuilder::CreatePuzzlePackLevel(
    int lv, Difficulty difficulty, PuzzlePackKey puzzlePackKey, bool bGrayscaleMode, bool bRotationMode,
    TexturePtr customTexture, std::optional<std::string> customBoardTemplateName) {
    const LevelData row = RowOf(PuzzlePackLevels(puzzlePackKey), lv, engine::Format(PackFormat(puzzlePackKey), 0));
    return Create(lv, row, difficulty, false, bGrayscaleMode, bRotationMode, static_cast<std::uint32_t>(lv),
                  std::move(customTexture), std::move(customBoardTemplateName), std::nullopt);
}

engine::Task<LevelBuilder::BoardRef> LevelBuilder::CreateEventLevel(
    int lv, Difficulty difficulty, EventKey eventKey, bool bGrayscaleMode, bool bRotationMode, TexturePtr customTexture,
    std::optional<std::string> customBoardTemplateName) {
    // The list name is only for error texts; formatting with 0 yields the same name that
    // EventLevels loads.
    const LevelData row = RowOf(EventLevels(eventKey), lv, engine::Format(EventFormat(eventKey), 0));
    return Create(lv, row, difficulty, false, bGrayscaleMode, bRotationMode, static_cast<std::uint32_t>(lv),
                  std::move(customTexture), std::move(customBoardTemplateName), std::nullopt);
}

engine::Task<LevelBuilder::BoardRef> LevelBuilder::CreateAnniversaryLimited(
    int lv, bool bGrayscaleMode, bool bRotationMode, TexturePtr customTexture,
    std::optional<std::string> customBoardTemplateName) {
    const LevelData row = RowOf(AnniversaryLimitedLevels(), lv, "AnniversaryLimited_0");
    return Create(lv, row, Difficulty::Normal, false, bGrayscaleMode, bRotationMode, static_cast<std::uint32_t>(lv),
                  std::move(customTexture), std::move(customBoardTemplateName), std::nullopt);
}

engine::Task<LevelBuilder::BoardRef> LevelBuilder::CreateCustomPuzzle(Difficulty difficulty, bool bGrayscaleMode,
                                                                      bool bRotationMode,
                                                                      std::string customTextureFileName) {
    auto data = co_await CustomPuzzlePictureLoader::Instance().LoadForCustomPuzzle(customTextureFileName);
    // A missing picture or template name is answered with an empty BoardRef and not with an
    // exception, so the caller has to test the result.
    if (!data || !data->Texture || !data->TemplateName) co_return BoardRef();
    // The seed depends on the file name's stem alone, so reopening the same file gives the same
    // seed. A negative value wraps in the cast below: -1 becomes 4294967295.
    const std::int32_t seed = CustomPuzzleTextureFileUtility::GetSeedFromTextureName(
        CustomPuzzleTextureFileUtility::StemOf(customTextureFileName));
    // No level row is passed. That works because the picture and the template name are both given,
    // and Create reads the row only for whichever of them is absent. The level is fixed at 1, with
    // the tutorial switched off explicitly.
    auto board =
        co_await Create(1, std::nullopt, difficulty, false, bGrayscaleMode, bRotationMode,
                        static_cast<std::uint32_t>(seed), data->Texture, data->TemplateName, customTextureFileName);
    co_return board;
}

// Sends each mode to its own entry point. Only the Level mode passes on the custom template name,
// which is why IsPlayingDataFor compares that name for this mode alone. The info is read before
// the task is returned, and it must not be null.
engine::Task<LevelBuilder::BoardRef> LevelBuilder::Create(std::shared_ptr<const LevelInfo> info) {
    switch (info->GameMode()) {
        case GameMode::Level:
            return CreateLevel(info->Level(), info->Difficulty(), info->IsGrayscaleMode(), info->IsRotationMode(),
                               nullptr, info->CustomBoardTemplateName());
        case GameMode::DailyChallenge:
            return CreateDailyChallenge(info->Level(), info->IsGrayscaleMode(), info->IsRotationMode(), nullptr,
                                        std::nullopt);
        case GameMode::PuzzlePack:
            return CreatePuzzlePackLevel(info->Level(), info->Difficulty(), info->PuzzlePackKey(),
                                         info->IsGrayscaleMode(), info->IsRotationMode(), nullptr, std::nullopt);
        case GameMode::CustomPuzzle:
            return CreateCustomPuzzle(info->Difficulty(), info->IsGrayscaleMode(), info->IsRotationMode(),
                                      info->CustomBoardTextureFileName().value_or(""));
        case GameMode::AnniversaryLimited:
            return CreateAnniversaryLimited(info->Level(), info->IsGrayscaleMode(), info->IsRotationMode(), nullptr,
                                            std::nullopt);
        case GameMode::Event:
            return CreateEventLevel(info->Level(), info->Difficulty(), info->EventKey(), info->IsGrayscaleMode(),
                                    info->IsRotationMode(), nullptr, std::nullopt);
    }
    throw engine::ArgumentOutOfRangeException("gameMode");
}

// The common path of all modes. Strings, the row and the picture come by value because the
// coroutine goes on after the caller's arguments are gone. A custom template name wins over the
// difficulty's own.
engine::Task<LevelBuilder::BoardRef> LevelBuilder::Create(int lv, std::optional<LevelData> levelData,
                                                          Difficulty difficulty, bool bTutorial, bool bGrayscaleMode,
                                                          bool bRotateMode, std::uint32_t randomSeed,
                                                          TexturePtr customTexture,
                                                          std::optional<std::string> customBoardTemplateName,
                                                          std::optional<std::string> customBoardTextureFileName) {
    TexturePtr texture = customTexture;
    if (!texture && !levelData) co_return BoardRef();
    std::string templateName;
    if (customBoardTemplateName)
        templateName = *customBoardTemplateName;
    else if (difficulty == Difficulty::Hard)
        templateName = levelData->HardTemplateName;
    else if (difficulty == Difficulty::Expert)
        templateName = levelData->ExpertTemplateName;
    else
        templateName = levelData->NormalTemplateName;
    const std::string objectName = engine::Format("Board_Lv{0}", lv);
    // With the picture at hand there is nothing to wait for, so the board is built with it and is
    // not switched off.
    if (texture) {
        auto building =
            Instantiate(objectName, templateName, texture, randomSeed, bTutorial, bGrayscaleMode, bRotateMode,
                        customBoardTemplateName, customBoardTextureFileName, "Piece", true, true);
        auto board = co_await building;
        co_return board;
    }

    // The picture decodes off the main thread over the next frames. The board is built meanwhile
    // (its picture's bytes are read first in the next frame, then its template), switched off
    // until the picture is on it, so the frame the picture arrives in only puts it there.
    auto loading = GetPictureLoader().Load(levelData->TextureName);
    auto building = Instantiate(objectName, templateName, nullptr, randomSeed, bTutorial, bGrayscaleMode, bRotateMode,
                                customBoardTemplateName, customBoardTextureFileName, "Piece", true, true, true);
    // Failures are kept instead of being handled in the catch block, because C++ allows no
    // co_await in a handler and the build still has to be awaited before its board can be removed.
    std::exception_ptr pictureFailure;
    try {
        auto loaded = co_await loading;
        texture = std::move(loaded);
    } catch (...) {
        pictureFailure = std::current_exception();
    }
    BoardRef board;
    std::exception_ptr buildFailure;
    try {
        auto built = co_await building;
        board = built;
    } catch (...) {
        buildFailure = std::current_exception();
    }
    // A picture that cannot be had is the level's failure, whatever the template did.
    if (pictureFailure || !texture) {
        // The build may have succeeded, leaving a hidden board that nobody would own. If it
        // failed, board is still empty and Terminate does nothing; the build's own exception is
        // then dropped in favour of the picture's result.
        Terminate(board.Get());
        if (pictureFailure) std::rethrow_exception(pictureFailure);
        co_return BoardRef();
    }
    if (buildFailure) std::rethrow_exception(buildFailure);
    auto* made = board.Get();
    if (!made) co_return BoardRef();
    // The picture goes on before the board is switched on, so no frame shows the board without it.
    made->SetPicture(texture);
    made->GetGameObject()->SetActive(true);
    co_return board;
}

// A preview takes its picture from the caller, has tutorial, grayscale and rotation off, and puts
// its pieces on the layer the caller names. The last two arguments also turn off the play before
// appearing and the trail.
engine::Task<LevelBuilder::BoardRef> LevelBuilder::CreatePreviewBoard(TexturePtr texture, std::string templateName,
                                                                      std::uint32_t randomSeed,
                                                                      std::string pieceLayerName) {
    if (!texture) throw engine::ArgumentNullException("texture");
    auto building = Instantiate("Board_Preview", templateName, texture, randomSeed, false, false, false, std::nullopt,
                                std::nullopt, pieceLayerName, false, false);
    auto board = co_await building;
    co_return board;
}

// The template instance is only a source for Board::Create and is owned here: each way out after
// it exists, by error or success, destroys it. An unknown name is reported before anything is
// instantiated.
engine::Task<LevelBuilder::BoardRef> LevelBuilder::Instantiate(std::string objectName, std::string templateName,
                                                               TexturePtr texture, std::uint32_t randomSeed,
                                                               bool bTutorial, bool bGrayscaleMode, bool bRotateMode,
                                                               std::optional<std::string> customBoardTemplateName,
                                                               std::optional<std::string> customBoardTextureFileName,
                                                               std::string pieceLayerName, bool bPiecePlayBeforeAppear,
                                                               bool bPieceUseTrail, bool bOffUntilPicture) {
    // Registration comes first, because HasTemplate below is asked about the registered templates.
    BoardTemplateLoader::RegisterTemplates();
    const std::string resourceName = BoardTemplateLoader::ResourceName(templateName);
    if (!engine::Resources::HasTemplate(resourceName))
        throw engine::Exception("LinedBoardTemplate " + templateName + " not found");
    auto* instance = co_await engine::Resources::InstantiateTemplateAsync(resourceName);
    auto* boardTemplate = instance ? instance->GetComponent<BoardTemplate>() : nullptr;
    if (!boardTemplate) {
        if (instance) engine::Object::DestroyImmediate(instance);
        throw engine::Exception("LinedBoardTemplate " + templateName + " can not instantiate");
    }
    // Without a piece to move the board would open solved and pay its reward for nothing.
    const auto& pieceTemplates = boardTemplate->PieceTemplates();
    // none_of is true for an empty list, so a template without any pieces is refused as well. A
    // PieceTemplate starts out as Fixed, so pieces whose type was never set do not count as
    // movable.
    if (std::none_of(pieceTemplates.begin(), pieceTemplates.end(),
                     [](const PieceTemplate* piece) { return piece->PieceType() != PieceType::Fixed; })) {
        engine::Object::DestroyImmediate(instance);
        throw engine::Exception("LinedBoardTemplate " + templateName + " has no movable piece");
    }
    Board* board = nullptr;
    try {
        board = Board::Create(objectName, boardTemplate, texture, randomSeed, bTutorial, bGrayscaleMode, bRotateMode,
                              customBoardTemplateName, customBoardTextureFileName, pieceLayerName,
                              bPiecePlayBeforeAppear, bPieceUseTrail);
    } catch (...) {
        // The instance would otherwise stay in the scene, as nothing else here holds it once the
        // exception leaves.
        engine::Object::DestroyImmediate(instance);
        throw;
    }
    // From here on boardTemplate and pieceTemplates refer to a destroyed object, so nothing below
    // may use them.
    engine::Object::DestroyImmediate(instance);
    // Off before any frame draws or updates it: its picture comes later.
    if (bOffUntilPicture) board->GetGameObject()->SetActive(false);
    co_return BoardRef(board);
}

// Tells whether there is a board to go on with. It only asks and deletes nothing, so a record that
// fails a test here stays in place.
bool LevelBuilder::HasPlayingBoardData() {
    auto& saver = Saver();
    if (!saver.Exists()) return false;
    const auto& data = saver.Data();
    if (data.Level < 1) return false;
    if (!data.PieceDataList) return false;
    // Level 1 of the main levels, where the tutorial runs, does not count as a board in progress.
    // The test ignores the difficulty, so level 1 on Hard or Expert is left out too; level 1 of
    // other modes counts.
    if (data.Level == 1 && data.GameMode == GameMode::Level) return false;
    // The version must match exactly: a record saved by a different version of the app, or one
    // without a version, is not offered.
    return data.SavedVersion && *data.SavedVersion == engine::Application::Version();
}

// Overwrites the whole description of the board in the shared record and writes it out once at the
// end. Mode, level, difficulty and keys must be those of the LevelInfo the board was made from, or
// IsPlayingDataFor will not recognise the record later. A null board throws before the record is
// touched.
void LevelBuilder::SavePlayingData(const Board* board, GameMode gameMode, int level, Difficulty difficulty,
                                   PuzzlePackKey puzzlePackKey, EventKey eventKey) {
    if (!board) throw engine::ArgumentNullException("board");
    auto& data = Saver().Data();
    data.GameMode = gameMode;
    data.Level = level;
    data.Difficulty = difficulty;
    data.PuzzlePackKey = puzzlePackKey;
    data.EventKey = eventKey;
    data.Moves = board->Moves();
    data.PieceDataList = board->ConvertToPieceDataList();
    data.HistoryOfSwapDataList = board->ConvertToHistoryOfSwapDataList();
    data.IsGrayscaleMode = board->GrayscaleMode();
    data.IsRotateMode = board->RotationMode();
    data.CustomBoardTemplateName = board->CustomBoardTemplateName();
    data.CustomBoardTextureFileName = board->CustomBoardTextureFileName();
    // HasPlayingBoardData compares this stamp with the running app's version.
    data.SavedVersion = engine::Application::Version();
    Saver().Save();
}

// Compares only what identifies the level. The app version and the piece list are not looked at
// here; ApplyPlayingData checks the pieces against the board itself.
bool LevelBuilder::IsPlayingDataFor(const LevelInfo& levelInfo) {
    auto& saver = Saver();
    if (!saver.Exists()) return false;
    const auto& data = saver.Data();
    if (data.GameMode != levelInfo.GameMode() || data.Level != levelInfo.Level()) return false;
    // Keys a mode does not use hold 0 on both sides, so they compare equal there too.
    if (data.Difficulty != levelInfo.Difficulty() || data.PuzzlePackKey != levelInfo.PuzzlePackKey() ||
        data.EventKey != levelInfo.EventKey())
        return false;
    // Custom puzzles are told apart by their picture file. Their template name is left out of the
    // comparison, because it comes from the loaded picture data and not from the level info.
    if (levelInfo.GameMode() == GameMode::CustomPuzzle &&
        data.CustomBoardTextureFileName != levelInfo.CustomBoardTextureFileName())
        return false;
    if (levelInfo.GameMode() == GameMode::Level && data.CustomBoardTemplateName != levelInfo.CustomBoardTemplateName())
        return false;
    return true;
}

// Returns true only when the board now stands as it was saved; after false it is as it was built.
// A record for another level is deleted, so opening a different level gives up the board that was
// in progress.
bool LevelBuilder::ApplyPlayingData(Board* board, const LevelInfo& levelInfo) {
    if (!board) throw engine::ArgumentNullException("board");
    if (!Saver().Exists()) return false;
    if (!IsPlayingDataFor(levelInfo)) {
        Saver().Delete();
        return false;
    }
    const auto& data = Saver().Data();
    // The piece list decides: a record whose pieces do not fit this board brings nothing.
    if (!board->IsValid(data.PieceDataList)) {
        Saver().Delete();
        return false;
    }
    // Moves, pieces and swap history are restored from the same record, which stays stored after a
    // successful resume.
    board->ApplyMoves(data.Moves);
    board->ApplyPieceDataList(data.PieceDataList);
    board->ApplyHistoryOfSwapDataList(data.HistoryOfSwapDataList);
    return true;
}

// Accepts null and a board that is already destroyed, so Create can call it without knowing how
// far the build came.
void LevelBuilder::Terminate(Board* board) {
    if (board && !board->IsDestroyed()) Board::Terminate(board);
}

}  // namespace Game
