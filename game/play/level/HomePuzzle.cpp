/*
 * Loads the picture rows of a difficulty on demand and works out from the saved records how far
 * the player has come in the chain of pictures. Text lookups go through Row, which fills the
 * shared cache by way of GetInfosAndLoadIfNeed and wraps the group number over the rows. Progress
 * questions start from GetLatestHomePuzzleData, whose level is turned into a group by
 * LevelGroup::CalcGroupNo. Nothing here writes to the saved records.
 */
#include "game/play/level/HomePuzzle.h"

#include <array>
#include <map>

#include "engine/base/EnumNames.h"
#include "engine/base/Format.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "game/foundation/save_data/BoardDataSaver.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/foundation/save_data/SettingDataSaver.h"
#include "game/play/level/LevelBuilder.h"
#include "game/play/level/LevelGroup.h"
#include "game/services/hub/RemoteSettings.h"

namespace Game {

namespace {

std::map<Difficulty, std::vector<HomePuzzle::HomePuzzleInfo>>& Lists() {
    static std::map<Difficulty, std::vector<HomePuzzle::HomePuzzleInfo>> lists;
    return lists;
}

// Clearing the cache ends the life of every reference that GetInfosAndLoadIfNeed and Row have
// returned, so none may be kept across an application load.
ENGINE_ON_APPLICATION_LOAD("Game::HomePuzzle", [] { Lists().clear(); });

// Gives the chain order as a number that can be compared, without relying on the enum's own
// values. A value outside the three cases throws.
int Rank(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Normal: return 0;
        case Difficulty::Hard: return 1;
        case Difficulty::Expert: return 2;
    }
    throw engine::ArgumentOutOfRangeException("difficulty");
}

// Empty fields are kept, so n tabs give n + 1 fields: "a\t\tb" becomes "a", "", "b" and passes the
// three-field check.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    return fields;
}

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

}  // namespace

std::vector<HomePuzzle::HomePuzzleInfo> HomePuzzle::ParseHomePuzzleInfoText(const std::string& text,
                                                                            const std::string& name) {
    std::vector<HomePuzzleInfo> infos;
    std::size_t start = 0;
    int lineNo = 0;
    // The last line sets start to size + 1, which ends the loop. A text that ends in LF gets one
    // more pass over an empty line, which the blank check drops.
    while (start <= text.size()) {
        auto lf = text.find('\n', start);
        std::string line = text.substr(start, lf == std::string::npos ? std::string::npos : lf - start);
        start = lf == std::string::npos ? text.size() + 1 : lf + 1;
        ++lineNo;
        // Files saved on Windows must not leave a CR in the country.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Works only after the CR is gone, as the closing quote would otherwise not be the last
        // character.
        if (line.size() >= 2 && line.front() == '"' && line.back() == '"') line = line.substr(1, line.size() - 2);
        // A line of nothing but tabs counts as blank too, not as a row of empty fields. It still
        // advances lineNo, so the number in the error matches the file.
        if (IsBlank(line)) continue;
        auto fields = SplitTabs(line);
        if (fields.size() < 3)
            throw HomePuzzleFormatException(
                engine::Format("{0} line {1} has {2} fields, 3 needed", name, lineNo, static_cast<int>(fields.size())));
        infos.push_back({fields[0], fields[1], fields[2]});
    }
    if (infos.empty()) throw HomePuzzleFormatException(name + " has no rows");
    return infos;
}

const std::vector<HomePuzzle::HomePuzzleInfo>& HomePuzzle::GetInfosAndLoadIfNeed(Difficulty difficulty) {
    // Called only for its throw: a bad difficulty stops here, before a resource name is made from
    // it.
    Rank(difficulty);
    auto& lists = Lists();
    auto found = lists.find(difficulty);
    if (found != lists.end()) return found->second;
    const std::string name = "HomePuzzle_" + engine::EnumName(difficulty);
    auto asset = engine::Resources::Load<engine::TextAsset>(name);
    if (!asset) throw engine::Exception("HomePuzzle not found");
    // Parsing comes before the insert, so a list that throws is not cached and the next call tries
    // again. Adding another difficulty moves no existing map entry, so earlier references hold.
    return lists.emplace(difficulty, ParseHomePuzzleInfoText(asset->Text(), name)).first->second;
}

const HomePuzzle::HomePuzzleInfo& HomePuzzle::Row(int groupNo, Difficulty difficulty) {
    const auto& infos = GetInfosAndLoadIfNeed(difficulty);
    const int count = static_cast<int>(infos.size());
    // Groups count from 1 and wrap over the rows. With 10 rows, group 10 gives row 9 and group 11
    // row 0; group 0 gives -1, which the next line turns into 9.
    int row = (groupNo - 1) % count;
    if (row < 0) row += count;
    return infos.at(static_cast<std::size_t>(row));
}

std::string HomePuzzle::GetTextureName(int groupNo, Difficulty difficulty) { return Row(groupNo, difficulty).Name; }
std::string HomePuzzle::GetDescription(int groupNo, Difficulty difficulty) {
    return Row(groupNo, difficulty).Description;
}
std::string HomePuzzle::GetCountry(int groupNo, Difficulty difficulty) { return Row(groupNo, difficulty).Country; }

HomePuzzle::LevelData HomePuzzle::GetLatestHomePuzzleData() {
    const int n = LevelGroup::MaxLevelNum();
    const int level = SaveData::PlayerDataSaver::Instance().Data().Level;
    if (level <= n) return {level, Difficulty::Normal};
    const auto& levels = SaveData::LevelDataSaver::Instance().Data();
    const int hard = levels.GetNotClearedMinLevel(Difficulty::Hard);
    if (hard <= n) return {hard, Difficulty::Hard};
    // Returned without a check against n, unlike the two steps before it, because no difficulty
    // follows Expert.
    return {levels.GetNotClearedMinLevel(Difficulty::Expert), Difficulty::Expert};
}

HomePuzzle::LevelData HomePuzzle::GetPlayTarget() {
    if (RemoteSettings::IsAbKey(AbKeys::sltdiff))
        return {SaveData::PlayerDataSaver::Instance().Data().Level,
                SaveData::SettingDataSaver::Instance().Data().Difficulty};
    return GetLatestHomePuzzleData();
}

// A higher frontier difficulty means all groups of the lower ones are reached. With the frontier
// at Hard in group 3, Normal is true for any group, Hard up to group 3, and Expert for none.
bool HomePuzzle::ReachedHomePuzzle(int groupNo, Difficulty difficulty) {
    const int asked = Rank(difficulty);
    const auto [level, frontierDifficulty] = GetLatestHomePuzzleData();
    const int frontier = Rank(frontierDifficulty);
    if (frontier > asked) return true;
    return frontier == asked && LevelGroup::CalcGroupNo(level) >= groupNo;
}

Difficulty HomePuzzle::GetMaxReachedHomePuzzleDifficulty(int groupNo) {
    if (ReachedHomePuzzle(groupNo, Difficulty::Expert)) return Difficulty::Expert;
    if (ReachedHomePuzzle(groupNo, Difficulty::Hard)) return Difficulty::Hard;
    // The fallback is not tested, so a group that has not been reached at all also answers Normal.
    return Difficulty::Normal;
}

HomePuzzle::GroupData HomePuzzle::GetDefaultHomePuzzleGroupData() {
    const auto& player = SaveData::PlayerDataSaver::Instance().Data();
    // The order of the checks is the priority: a picture waiting for its check wins over a board
    // in progress, and that over the frontier.
    if (player.IsWaitingHomePuzzleCheck)
        return {LevelGroup::CalcGroupNo(player.LastNewClearedNormalLevel), player.LastNewClearedDifficulty};
    if (LevelBuilder::HasPlayingBoardData()) {
        const auto& board = SaveData::BoardDataSaver::Instance().Data();
        // Boards of other modes have no home puzzle, so they fall through to the frontier.
        if (board.GameMode == GameMode::Level) return {LevelGroup::CalcGroupNo(board.Level), board.Difficulty};
    }
    const auto [level, difficulty] = GetLatestHomePuzzleData();
    return {LevelGroup::CalcGroupNo(level), difficulty};
}

std::string HomePuzzle::GetDefaultTextureName() {
    const auto [group, difficulty] = GetDefaultHomePuzzleGroupData();
    return GetTextureName(group, difficulty);
}

// Stepping back from group 1 lands on the last group of the difficulty below;
// GetNextHomePuzzleGroupData mirrors this. Only the two ends of the chain, Normal group 1 and the
// last Expert group, give nullopt.
std::optional<HomePuzzle::GroupData> HomePuzzle::GetPrevHomePuzzleGroupData(int groupNo, Difficulty difficulty) {
    if (groupNo >= 2) return GroupData{groupNo - 1, difficulty};
    const int last = LevelGroup::MaxGroupNum();
    switch (difficulty) {
        case Difficulty::Normal: return std::nullopt;
        case Difficulty::Hard: return GroupData{last, Difficulty::Normal};
        case Difficulty::Expert: return GroupData{last, Difficulty::Hard};
    }
    throw engine::ArgumentOutOfRangeException("difficulty");
}

std::optional<HomePuzzle::GroupData> HomePuzzle::GetNextHomePuzzleGroupData(int groupNo, Difficulty difficulty) {
    if (groupNo + 1 <= LevelGroup::MaxGroupNum()) return GroupData{groupNo + 1, difficulty};
    switch (difficulty) {
        case Difficulty::Normal: return GroupData{1, Difficulty::Hard};
        case Difficulty::Hard: return GroupData{1, Difficulty::Expert};
        case Difficulty::Expert: return std::nullopt;
    }
    throw engine::ArgumentOutOfRangeException("difficulty");
}

}  // namespace Game
