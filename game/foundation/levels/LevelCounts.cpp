/*
 * Finds the name of a level list and counts its rows. The public getters build a resource name and
 * pass it to CountRows, which loads the text once and remembers the count. The main list's name
 * also depends on the pattern provider, and its failed loads are remembered apart from the counts.
 * Both memories sit in one state that is replaced when the application loads.
 */
#include "game/foundation/levels/LevelCounts.h"

#include <map>
#include <set>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Utf.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"

namespace Game {

namespace {

struct CountState {
    std::map<std::string, int> Counts;
    std::set<std::string> MissingMainLists;
};

// Kept outside CountState because the reset replaces that whole struct and would drop the provider
// with it.
std::function<std::int64_t()>& PatternProvider() {
    static std::function<std::int64_t()> provider;
    return provider;
}

CountState& State() {
    static CountState state;
    // The static initializer runs once, so the reset is registered a single time, on first use of
    // the state.
    static const bool registered = [] {
        engine::Application::RegisterOnLoadReset("Game::LevelCounts", [] { State() = CountState{}; });
        return true;
    }();
    (void)registered;
    return state;
}

}  // namespace

std::string LevelCounts::LevelListName(std::int64_t pattern) { return engine::Format("Levels_{0}", pattern); }
std::string LevelCounts::DailyChallengeListName() { return "DailyChallenge_0"; }
std::string LevelCounts::AnniversaryLimitedListName() { return "AnniversaryLimited_0"; }

std::string LevelCounts::PuzzlePackListName(PuzzlePackKey puzzlePackKey) {
    // Formats in two passes: the first gives "PuzzlePack_BabyAnimals_", then "{0}" is appended and
    // filled with 0, giving "PuzzlePack_BabyAnimals_0".
    return engine::Format(engine::Format("PuzzlePack_{0}_", puzzlePackKey) + "{0}", 0);
}

std::string LevelCounts::EventListName(EventKey eventKey) {
    return engine::Format(engine::Format("Event_{0}_", eventKey) + "{0}", 0);
}

void LevelCounts::SetLevelPatternProvider(std::function<std::int64_t()> provider) {
    PatternProvider() = std::move(provider);
}

std::int64_t LevelCounts::LevelPattern() {
    const auto& provider = PatternProvider();
    // Asks the provider on every call, so a changed pattern leads to another list name and another
    // cached count. The test matters because calling an empty std::function throws.
    return provider ? provider() : 0;
}

int LevelCounts::RequireLevelNum() { return CountRows(LevelListName(LevelPattern())); }

int LevelCounts::GetLevelNum() {
    auto& state = State();
    // Built once, so the name recorded as missing is the one that failed. It is outside the try,
    // so an exception from the provider reaches the caller.
    const std::string name = LevelListName(LevelPattern());
    // A list that failed before returns 0 without another load, which also keeps the error to one
    // log entry per name until the reload.
    if (state.MissingMainLists.contains(name)) return 0;
    try {
        return CountRows(name);
    } catch (const engine::Exception& e) {
        // Counted as empty, so the home and its level screens still open; the puzzle built from
        // the list reports it missing.
        state.MissingMainLists.insert(name);
        engine::Log::Error(std::string("The main level list cannot be read; no level is shown. (") + e.what() + ")");
        return 0;
    }
}

int LevelCounts::GetDailyChallengeNum() { return CountRows(DailyChallengeListName()); }
int LevelCounts::GetPuzzlePackLevelNum(PuzzlePackKey puzzlePackKey) {
    return CountRows(PuzzlePackListName(puzzlePackKey));
}
int LevelCounts::GetEventLevelNum(EventKey eventKey) { return CountRows(EventListName(eventKey)); }
int LevelCounts::GetAnniversaryLimitedNum() { return CountRows(AnniversaryLimitedListName()); }

int LevelCounts::CountRows(const std::string& resourceName) {
    auto& counts = State().Counts;
    if (auto it = counts.find(resourceName); it != counts.end()) return it->second;
    auto asset = engine::Resources::Load<engine::TextAsset>(resourceName);
    // Throws before anything is stored, so a missing list is looked up again on the next call.
    if (!asset) throw engine::Exception("Pattern not found. " + resourceName);
    int rows = 0;
    // Blank lines and a trailing newline add nothing: "a\n\nb\n" counts as 2. A list with no rows
    // is cached as 0 like any other count.
    for (const auto& line : engine::Split(asset->Text(), '\n'))
        if (!engine::Trim(line).empty()) ++rows;
    counts.emplace(resourceName, rows);
    return rows;
}

}  // namespace Game
