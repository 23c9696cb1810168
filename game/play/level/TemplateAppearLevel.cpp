/*
 * Answers questions about upcoming board templates from one shared, lazily loaded list. Each query
 * awaits that list and scans it in full, so the rows need not be sorted by level.
 */
#include "game/play/level/TemplateAppearLevel.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/Application.h"
#include "game/play/level/TemplateAppearLevelListLoader.h"

namespace Game {

namespace {

std::unique_ptr<TemplateAppearLevelListLoader>& Loader() {
    // The reference to the pointer itself is handed out so that the application-load hook can
    // empty it; the next query then makes a new loader and reads the list again.
    static std::unique_ptr<TemplateAppearLevelListLoader> loader;
    if (!loader) loader = std::make_unique<TemplateAppearLevelListLoader>();
    return loader;
}

ENGINE_ON_APPLICATION_LOAD("Game::TemplateAppearLevel", [] { Loader().reset(); });

std::optional<int> LowestAbove(const TemplateAppearLevelData& data, int curLevel) {
    std::optional<int> best;
    for (int level : data.AppearLevelList)
        if (level > curLevel && (!best || level < *best)) best = level;
    return best;
}

}  // namespace

engine::Task<float> TemplateAppearLevel::GetProgressForNewAppear(int curLevel) {
    auto loading = Loader()->Load();
    auto data = co_await loading;
    std::optional<int> a;
    for (int level : data->AppearLevelList)
        if (level <= curLevel && (!a || level > *a)) a = level;
    int from = a.value_or(1);
    auto b = LowestAbove(*data, curLevel);
    // Without a next level there is nothing to divide by. Below level 1 the gap can be zero: level
    // 0 with a row at 1 gives from = 1 and b = 1.
    if (!b || *b <= from || curLevel < 1) co_return 1.0f;
    // With rows at 5 and 10, level 7 gives (7 - 5 + 1) / (10 - 5) = 0.6, and level 9 already gives
    // 1.
    co_return static_cast<float>(curLevel - from + 1) / static_cast<float>(*b - from);
}

engine::Task<std::string> TemplateAppearLevel::GetNewTemplateName(int curLevel) {
    auto loading = Loader()->Load();
    auto data = co_await loading;
    auto level = LowestAbove(*data, curLevel);
    if (!level) co_return std::string();
    for (std::size_t i = 0; i < data->AppearLevelList.size(); ++i)
        if (data->AppearLevelList[i] == *level) co_return data->AppearTemplateNameList[i];
    co_return std::string();
}

engine::Task<int> TemplateAppearLevel::GetMaxAppearLevel() {
    auto loading = Loader()->Load();
    auto data = co_await loading;
    if (data->AppearLevelList.empty()) co_return 0;
    co_return *std::max_element(data->AppearLevelList.begin(), data->AppearLevelList.end());
}

}  // namespace Game
