/*
 * Turns the text resource of appear levels into two parallel lists and keeps the result for later
 * calls. Load returns the kept data or awaits ParseAppearLevel, which fetches the asset and passes
 * its text to Parse. An exception on the way leaves the cache empty, so the next Load starts over.
 */
#include "game/play/level/TemplateAppearLevelListLoader.h"

#include <cctype>
#include <charconv>
#include <limits>

#include "engine/base/Exceptions.h"
#include "engine/core/Resources.h"

namespace Game {

namespace {

bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string Trim(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

int ParseLevel(const std::string& field) {
    std::string text = Trim(field);
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars accepts a minus sign but not a plus, so the plus is stepped over here.
    if (first != last && *first == '+') ++first;
    int value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // The ptr check refuses trailing characters such as "12a"; ec covers an empty field and a
    // number outside the range of int.
    if (ec != std::errc() || ptr != last || first == last)
        throw engine::FormatException("The appear level is not an integer: '" + field + "'");
    return value;
}

}  // namespace

TemplateAppearLevelData TemplateAppearLevelListLoader::Parse(const std::string& text) {
    TemplateAppearLevelData data;
    std::size_t start = 0;
    // A text ending in a line feed gives one last empty line, which the blank check skips. As
    // start moves past end each time, the loop ends even for an empty text.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // Lists saved with CRLF line ends: the CR belongs to no field.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (Trim(line).empty()) continue;
        std::size_t comma = line.find(',');
        if (comma == std::string::npos)
            throw engine::FormatException("A template appear row has no level: '" + line + "'");
        std::size_t next = line.find(',', comma + 1);
        // For "T,12,x" the commas are at 1 and 4, so two characters are taken from index 2: "12".
        // Without a second comma the rest of the line is the level.
        std::string level = line.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1);
        data.AppearTemplateNameList.push_back(line.substr(0, comma));
        data.AppearLevelList.push_back(ParseLevel(level));
    }
    return data;
}

engine::Task<std::shared_ptr<const TemplateAppearLevelData>> TemplateAppearLevelListLoader::ParseAppearLevel() {
    std::shared_ptr<engine::TextAsset> asset;
    try {
        auto loading = engine::Resources::LoadAsync<engine::TextAsset>("TemplateAppearLevelList");
        asset = co_await loading;
    } catch (const engine::OperationCanceledException&) {
        // Cancellation keeps its own type for the awaiting caller; other load failures fall
        // through to the "not found" exception below.
        throw;
    } catch (const std::exception&) {
        asset = nullptr;
    }
    if (!asset) throw engine::Exception("TemplateAppearLevelList not found");
    co_return std::make_shared<const TemplateAppearLevelData>(Parse(asset->Text()));
}

engine::Task<std::shared_ptr<const TemplateAppearLevelData>> TemplateAppearLevelListLoader::Load() {
    if (_appearLevelData) co_return _appearLevelData;
    auto parsing = ParseAppearLevel();
    auto data = co_await parsing;
    // Stored only after a complete parse. Calls that overlap before this point each parse the
    // list, and the last to finish is the one kept.
    _appearLevelData = data;
    co_return data;
}

}  // namespace Game
