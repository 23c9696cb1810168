/*
 * Tests the path from a tab-separated table to the text on screen. LocalizationTableParser picks
 * one language column and gives a map from key to text; LocalizationManager finds the table among
 * the resources, chooses the column from the device culture and answers Get; TextLocalizer writes
 * the answer into a Text. The tests ship tables in memory and read the fixture's log, since
 * fallbacks and failed loads show there rather than as exceptions.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/localization/LocalizationTableParser.h"
#include "game/foundation/localization/SystemLanguage.h"
#include "game/foundation/localization/TextLocalizer.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::LogLevel;
using Game::DeviceLocale;
using Game::LocalizationManager;
using Game::LocalizationTableParser;
using Game::SystemLanguage;

class LocalizationTest : public enginetest::EngineTest {
protected:
    // Only tables the test ships in memory are found.
    void SetUp() override {
        EngineTest::SetUp();
        // Saved before it is replaced, as TearDown has to put the path back for later tests.
        _contentPath = engine::Application::ContentPath();
        engine::Application::SetContentPath(::testing::TempDir() + "no-content-here");
    }
    void TearDown() override {
        engine::Application::SetContentPath(_contentPath);
        EngineTest::TearDown();
    }
    std::string _contentPath;

    static void ShipTable(const std::string& text) {
        // Shipping again under the same path serves later loads; a table already loaded keeps its
        // text until the manager loads again.
        engine::Resources::Add(LocalizationManager::FilePath,
                               std::make_shared<engine::TextAsset>("LocalizationText", text));
    }
    static std::string Lookup(const std::string& table, const std::string& language, const std::string& key) {
        auto parsed = LocalizationTableParser::Parse(table, language);
        auto it = parsed.find(key);
        // A marker is needed because an empty text is a valid answer: ONLY_KEY gives an empty
        // text, while a row with a blank key gives no entry.
        return it == parsed.end() ? "<missing>" : it->second;
    }
};

TEST_F(LocalizationTest, TheTableFormat) {
    const std::string table =
        "Key\ten\tja\n"
        "HELLO\tHello\tKonnichiwa\n"
        "\"QUOTED\tWhole line\tquoted\"\n"
        "CELL\t\"Only the text\"\tquoted \n"
        "ONLY_KEY\n"
        "   \tNo key\tnone\n"
        "\n"
        "  SPACED  \t  padded text \u3000\tx\n"
        "DUP\tfirst\tone\n"
        "DUP\tsecond\ttwo\n"
        "INNER\tsays \"hi\"\tz\n"
        "CRLF\tcarriage\treturn\r\n"
        "SHORT\tonly English";
    struct Case {
        std::string Language, Key, Expected;
    };
    const std::vector<Case> cases = {
        {"ja", "HELLO", "Konnichiwa"},
        {"en", "HELLO", "Hello"},
        {"ja", "QUOTED", "quoted"},
        {"en", "QUOTED", "Whole line"},
        {"en", "CELL", "\"Only the text\""},
        {"ja", "ONLY_KEY", ""},
        {"en", "ONLY_KEY", ""},
        {"en", "", "<missing>"},
        {"en", "SPACED", "padded text"},
        {"en", "DUP", "second"},
        {"en", "INNER", "says \"hi\""},
        {"ja", "CRLF", "return"},
        {"ja", "SHORT", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Lookup(table, c.Language, c.Key), c.Expected) << c.Language << " " << c.Key;
    EXPECT_FALSE(_log->Contains(LogLevel::Warning, "Language not found"));
}

TEST_F(LocalizationTest, TheLanguageColumnIsTheFirstExactHeaderMatchAfterTheKeyColumn) {
    EXPECT_EQ(Lookup("Title\ten\tja\nK\tE\tJ", "ja", "K"), "J");
    EXPECT_EQ(Lookup("Title\tja\tja\nK\tfirst\tsecond", "ja", "K"), "first");
    EXPECT_FALSE(_log->Contains(LogLevel::Warning, "Language not found"));

    // With ja standing over the keys alone, the search finds nothing, warns and falls back to
    // column 1, so the English E is returned.
    EXPECT_EQ(Lookup("ja\ten\tde\nK\tE\tD", "ja", "K"), "E") << "the key column is never a language";
    EXPECT_TRUE(_log->Contains(LogLevel::Warning, "Language not found.language=ja"));
    _log->Clear();
    EXPECT_EQ(Lookup("Key\t en\tja\nK\tE\tJ", "en", "K"), "E") << "header cells are not trimmed: column 1 by fallback";
    EXPECT_TRUE(_log->Contains(LogLevel::Warning, "Language not found.language=en"));
    _log->Clear();
    // The \r must be gone from the header before the match, or the last cell would not equal es
    // and the lookup would fall back to E.
    EXPECT_EQ(Lookup("Key\ten\tes\r\nK\tE\tS\r\n", "es", "K"), "S") << "a CRLF table still finds its last column";
    EXPECT_FALSE(_log->Contains(LogLevel::Warning, "Language not found"));
}

TEST_F(LocalizationTest, AHeaderOfOneCellGivesAnEmptyTable) {
    // A table needs at least two columns. The empty string counts as one cell and fails the same
    // way, with an error in the log and no exception.
    for (const std::string table : {"Key only\nK\tv", ""}) {
        _log->Clear();
        EXPECT_TRUE(LocalizationTableParser::Parse(table, "en").empty());
        EXPECT_TRUE(_log->Contains(LogLevel::Error, "Invalid localization format"));
    }
}

TEST_F(LocalizationTest, DeviceLanguagesMapToTableColumns) {
    const std::string header = "Key\ten\tja\tzh-Hans\tzh-TW\tde\tfr\tko\tru\tpt\tit\tes\n";
    // The row repeats the header codes, so the text returned names the column that was chosen.
    const std::string row = "K\ten\tja\tzh-Hans\tzh-TW\tde\tfr\tko\tru\tpt\tit\tes\n";
    const std::vector<std::pair<std::string, std::string>> cultures = {
        {"en-US", "en"},
        {"ja-JP", "ja"},
        {"zh", "zh-Hans"},
        {"zh-CN", "zh-Hans"},
        {"zh-Hans-SG", "zh-Hans"},
        {"zh-TW", "zh-TW"},
        {"zh-Hant-HK", "zh-TW"},
        {"de-AT", "de"},
        {"fr-CA", "fr"},
        {"ko-KR", "ko"},
        {"ru-RU", "ru"},
        {"pt-BR", "pt"},
        {"it-IT", "it"},
        {"es-MX", "es"},
        {"nl-NL", "en"},
        {"pl-PL", "en"},
        {"xx", "en"},
    };
    ShipTable(header + row);
    for (const auto& [culture, code] : cultures) {
        // The resets run before the culture is set and Instance() after it, so each round loads
        // the table for its own culture; otherwise the first language would answer for the rest.
        engine::Application::RunOnLoadResets();
        DeviceLocale::SetCultureNameForTests(culture);
        EXPECT_EQ(LocalizationManager::Instance().Get("K"), code) << culture;
    }
    // Dutch is recognised as such, so the en answer for nl-NL above is a fallback made after
    // detection.
    EXPECT_EQ(DeviceLocale::LanguageOfCulture("nl-NL"), SystemLanguage::Dutch);
    EXPECT_EQ(DeviceLocale::LanguageOfCulture("zh-MO"), SystemLanguage::ChineseTraditional);
}

TEST_F(LocalizationTest, GetLoadsOnDemandAndTheBackgroundLoadReplacesTheTable) {
    DeviceLocale::SetCultureNameForTests("ja-JP");
    ShipTable("Key\ten\tja\nHELLO\tHello\tKonnichiwa\n");
    auto& manager = LocalizationManager::Instance();
    EXPECT_EQ(&manager, &LocalizationManager::Instance());

    // Null and empty keys give an empty text with no warning, but the call still loads the table,
    // as the info line shows.
    EXPECT_EQ(manager.Get(nullptr), "");
    EXPECT_EQ(manager.Get(""), "");
    EXPECT_FALSE(_log->Contains(LogLevel::Warning, "Localize Text not found"));
    EXPECT_TRUE(_log->Contains(LogLevel::Info, "LocalizationManager is initialized"));
    // The background load writes a semicolon and the language after the same words; their absence
    // here tells the two loads apart.
    EXPECT_FALSE(_log->Contains(LogLevel::Info, "LocalizationManager is initialized;"));
    EXPECT_FALSE(manager.IsInitialized()) << "the on-demand load does not count";

    EXPECT_EQ(manager.Get("NOPE"), "");
    EXPECT_TRUE(_log->Contains(LogLevel::Warning, "Localize Text not found. key=NOPE"));

    ShipTable("Key\ten\tja\nHELLO\tHello\tYaa\n");
    // Initialize returns before the new table is in place: the old text still answers until a
    // frame has run.
    manager.Initialize();
    EXPECT_FALSE(manager.IsInitialized());
    EXPECT_EQ(manager.Get("HELLO"), "Konnichiwa");
    _frames.Step(1);
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_TRUE(_log->Contains(LogLevel::Info, "LocalizationManager is initialized;ja"));
    EXPECT_EQ(manager.Get("HELLO"), "Yaa");
}

TEST_F(LocalizationTest, AMissingTableWarnsOnceAndAnswersEmpty) {
    auto& manager = LocalizationManager::Instance();
    EXPECT_EQ(manager.Get("HELLO"), "");
    EXPECT_EQ(manager.Get("HELLO"), "");
    // One warning is for the file and two are for the key, one a lookup, so the second Get does
    // not try the file again.
    EXPECT_EQ(_log->Lines(LogLevel::Warning).size(), 3u);
    EXPECT_TRUE(_log->Contains(LogLevel::Warning, "Localization file not found. path=Localization/LocalizationText"));

    manager.Initialize();
    _frames.Step(1);
    EXPECT_TRUE(manager.IsInitialized()) << "set whatever the outcome";
    EXPECT_TRUE(_log->Contains(LogLevel::Info, "LocalizationManager is initialized;en"));
}

TEST_F(LocalizationTest, TheDebugLanguageReloadsButDoesNotChangeTheLanguage) {
    DeviceLocale::SetCultureNameForTests("de-DE");
    ShipTable("Key\ten\tde\nYES\tYes\tJa\n");
    auto& manager = LocalizationManager::Instance();
    EXPECT_EQ(manager.GetDebugLanguage(), SystemLanguage::English);
    EXPECT_EQ(manager.Get("YES"), "Ja");

    ShipTable("Key\ten\tde\nYES\tYes\tJawohl\n");
    // Setting the debug language reloads the table, hence the new text, but the column stays de,
    // the device's language.
    manager.SetDebugLanguage(SystemLanguage::French);
    EXPECT_EQ(manager.GetDebugLanguage(), SystemLanguage::French);
    EXPECT_EQ(manager.Get("YES"), "Jawohl");
}

TEST_F(LocalizationTest, ATextLocalizerFillsItsTextWhenCreated) {
    ShipTable("Key\ten\nOK\tOK!\n");
    auto* object = engine::GameObject::CreateWith<engine::RectTransform>("Label");
    // The Text has to be there first, because the localizer fills it while being added.
    auto* text = object->AddComponent<engine::Text>();
    object->AddComponent<Game::TextLocalizer>("OK");
    EXPECT_EQ(text->GetText(), "OK!");

    auto* bare = engine::GameObject::Create("NoText");
    EXPECT_NO_THROW(bare->AddComponent<Game::TextLocalizer>("OK"));
}

}  // namespace
