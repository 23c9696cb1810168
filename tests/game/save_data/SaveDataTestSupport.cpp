/*
 * Gives each save-data test its own folder and a clock that reads _nowTicks, so no result depends
 * on the machine's time or on earlier saves. The base fixture starts first and ends last.
 */
#include "tests/game/save_data/SaveDataTestSupport.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"

namespace savedatatest {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "savedata-XXXXXX").string();
    // mkdtemp fills in the six X's in place, so pattern holds the real path afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void SaveDataTest::SetUp() {
    EngineTest::SetUp();
    engine::Application::SetPersistentDataPath(_temp.Path());
    // Reads the member at each call, so changing _nowTicks moves the clock at once.
    engine::DateTime::SetClockForTests([this] { return _nowTicks; });
}

void SaveDataTest::TearDown() {
    engine::DateTime::ResetClock();
    EngineTest::TearDown();
}

void SaveDataTest::SetNow(engine::DateTime utc) { _nowTicks = utc.Ticks(); }

void SaveDataTest::AddLevelList(const std::string& resourceName, int rows) {
    std::string text;
    for (int i = 0; i < rows; ++i) text += "Pieces_15_A,Picture_" + std::to_string(i) + "\n";
    engine::Resources::Add(resourceName, std::make_shared<engine::TextAsset>(resourceName, text));
}

void SaveDataTest::Restart() { engine::Application::RunOnLoadResets(); }

}  // namespace savedatatest
