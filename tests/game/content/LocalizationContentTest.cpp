/*
 * Checks the shipped localization table as a file, against the game's source code and through the
 * localization manager. The first test reads the raw text for line ends, columns, duplicate keys
 * and matching placeholders. The second collects the keys that the code uses and looks each one up
 * in the table. The last loads the table in every language and expects no warnings. The content
 * directory is set at build time, and the game's sources must lie beside it when the tests run.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Utf.h"
#include "engine/core/Application.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/catalogue/PuzzlePackDefinition.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/localization/SystemLanguage.h"
#include "tests/support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// The order matters: it is compared with the table's header column by column.
const std::vector<std::string> Codes = {"en", "ja", "zh-Hans", "zh-TW", "de", "fr", "ko", "ru", "pt", "it", "es"};

// Binary mode keeps carriage returns, which text mode would remove on Windows, hiding them from
// the line end check. A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string ShippedTable() { return ReadFile(fs::path(PUZZLE_CONTENT_DIR) / "Localization" / "LocalizationText.txt"); }

// Empty lines are dropped, so the line end at the close of the file adds no row.
std::vector<std::vector<std::string>> Rows(const std::string& table) {
    std::vector<std::vector<std::string>> rows;
    for (const auto& line : engine::Split(table, '\n'))
        if (!line.empty()) rows.push_back(engine::Split(line, '\t'));
    return rows;
}

// A multiset ignores order but keeps repeats, so a translation may turn "{0} of {1}" around but
// not leave one out. Anything after the number counts as well: {0:N0} differs from {0}.
std::multiset<std::string> Placeholders(const std::string& text) {
    std::multiset<std::string> found;
    static const std::regex placeholder(R"(\{\d+[^}]*\})");
    for (std::sregex_iterator it(text.begin(), text.end(), placeholder), end; it != end; ++it) found.insert(it->str());
    return found;
}

// Keys the game's code spells out: literal keys passed to Get, the pack catalogue's theme keys,
// and the keys built from names and numbers.
std::set<std::string> KeysTheCodeNames() {
    std::set<std::string> keys;
    // Only keys written out in the call are matched; the group keeps the key without its quotes.
    // Keys put together at run time are missed here and have to be added below.
    static const std::regex literalGet(R"(\bGet\(\s*"([A-Z][A-Z0-9_]*)\")");
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(PUZZLE_CONTENT_DIR) / ".." / "game")) {
        auto extension = entry.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        std::string source = ReadFile(entry.path());
        for (std::sregex_iterator it(source.begin(), source.end(), literalGet), end; it != end; ++it)
            keys.insert((*it)[1].str());
    }
    for (const auto& info : Game::PuzzlePackDefinition::PuzzlePackInfoList()) keys.insert(info.ThemeLocalizationKey());
    // The name is put in capitals without separators, so WinterWonderland becomes
    // EVENT_WINTERWONDERLAND.
    for (const auto& [eventKey, dates] : Game::Global::EventScheduleMap())
        keys.insert("EVENT_" + engine::ToUpperAscii(engine::EnumName(eventKey)));
    for (int day = 1; day <= 7; ++day) {
        keys.insert("NOTIFICATION_TITLE_" + std::to_string(day));
        keys.insert("NOTIFICATION_MESSAGE_" + std::to_string(day));
    }
    for (const char* key : {"DAILY_CHALLENGE_NOTIFY_TITLE", "DAILY_CHALLENGE_NOTIFY_MESSAGE"}) keys.insert(key);
    return keys;
}

TEST(LocalizationContentTest, TheTableHasLfLineEndsAndAColumnPerLanguage) {
    const std::string table = ShippedTable();
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table.find('\r'), std::string::npos) << "the table must be saved with LF line ends";
    // Stripping the mark would shorten the text, so equal sizes mean there is none.
    EXPECT_EQ(engine::StripBom(table).size(), table.size()) << "no byte order mark";

    auto rows = Rows(table);
    std::vector<std::string> header = {"Key"};
    header.insert(header.end(), Codes.begin(), Codes.end());
    EXPECT_EQ(rows.at(0), header);

    std::set<std::string> seen;
    // Row 0 is the header.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const auto& row = rows[i];
        SCOPED_TRACE(row[0]);
        EXPECT_EQ(row.size(), header.size());
        // The insertion reports false when the key was there before.
        EXPECT_TRUE(seen.insert(row[0]).second) << "duplicate key";
        // A key with spaces around it would not match the one the code asks for.
        EXPECT_EQ(engine::Trim(row[0]), row[0]);
        for (std::size_t column = 1; column < row.size(); ++column) {
            EXPECT_FALSE(row[column].empty()) << header[column];
            // Callers fill the placeholders: every language must carry the same ones.
            EXPECT_EQ(Placeholders(row[column]), Placeholders(row[1])) << header[column];
        }
    }
}

TEST(LocalizationContentTest, EveryKeyTheCodeNamesIsInTheTable) {
    std::set<std::string> tableKeys;
    auto rows = Rows(ShippedTable());
    for (std::size_t i = 1; i < rows.size(); ++i) tableKeys.insert(rows[i][0]);
    // The check goes one way: a key in the table that no code uses is not reported.
    for (const auto& key : KeysTheCodeNames()) EXPECT_TRUE(tableKeys.contains(key)) << key;
}

class ShippedLocalizationTest : public enginetest::EngineTest {};

TEST_F(ShippedLocalizationTest, TheManagerReadsTheShippedTableInEveryLanguage) {
    // The path is shared by the whole process, so it is kept here and put back at the end.
    const std::string contentPath = engine::Application::ContentPath();
    engine::Application::SetContentPath(PUZZLE_CONTENT_DIR);
    for (const char* culture :
         {"en-US", "ja-JP", "zh-CN", "zh-TW", "de-DE", "fr-FR", "ko-KR", "ru-RU", "pt-BR", "it-IT", "es-ES"}) {
        // The resets clear what the previous language left behind and must come before the new
        // culture is set and the manager is used.
        engine::Application::RunOnLoadResets();
        Game::DeviceLocale::SetCultureNameForTests(culture);
        // Get returns the text with its placeholder still unfilled.
        EXPECT_EQ(Game::LocalizationManager::Instance().Get("COMMON_LEVEL"), "Level {0}") << culture;
    }
    // The part after << runs only if the check fails, so front is never called on an empty list.
    EXPECT_TRUE(_log->Lines(engine::LogLevel::Warning).empty()) << _log->Lines(engine::LogLevel::Warning).front();
    engine::Application::SetContentPath(contentPath);
}

}  // namespace
