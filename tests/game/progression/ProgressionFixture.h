/*
 * Gives each test its own save folder and full control over time, zone and build flags, then puts
 * the process back as it was. Tests set the moment with SetUtc, move it with Advance, and reach
 * the saved records through the static accessors. The clock callback reads _now from the fixture
 * object, so TearDown has to remove it before that object goes.
 */
#pragma once
// The progression rules on a clean engine: a save store in a temporary folder, the shipped level
// lists, a pinned UTC clock and a chosen time zone, a release-like build (no events forced open).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>

#include "engine/base/DateTime.h"
#include "engine/core/Application.h"
#include "game/foundation/save_data/AnniversaryDataSaver.h"
#include "game/foundation/save_data/EventDataSaver.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/services/hub/BuildFlags.h"
#include "tests/support/EngineFixture.h"

namespace progressiontest {

class ProgressionTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        static int s_counter = 0;
        // The process id keeps test programs that run side by side apart, and the counter does the
        // same for tests within one process.
        _folder = std::filesystem::temp_directory_path() /
                  ("puzzle-progression-" + std::to_string(::getpid()) + "-" + std::to_string(++s_counter));
        // Process ids are reused, so a folder left by an interrupted run may be in the way and
        // would bring old saves with it.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        engine::Application::SetPersistentDataPath((_folder / "persistent").string());
        engine::Application::SetContentPath(PUZZLE_CONTENT_DIR);
        Game::BuildFlags::Set(Game::BuildFlags{false, false, false});
        // Copied before SetZone overwrites the variable, since the pointer from getenv may not
        // survive setenv. An empty optional means TZ was not set at all, which TearDown restores
        // with unsetenv.
        if (const char* tz = std::getenv("TZ")) _savedTz = tz;
        SetZone("UTC");
        SetUtc(engine::DateTime(2024, 10, 20, 12, 0, 0, engine::DateTimeKind::Utc));
    }
    void TearDown() override {
        engine::DateTime::ResetClock();
        if (_savedTz)
            setenv("TZ", _savedTz->c_str(), 1);
        else
            unsetenv("TZ");
        EngineTest::TearDown();
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    // The callback reads _now at each call, so Advance only has to change the number; the clock
    // never moves by itself.
    void SetUtc(engine::DateTime utc) {
        _now = utc.Ticks();
        engine::DateTime::SetClockForTests([this] { return _now; });
    }
    void Advance(engine::TimeSpan span) { _now += span.Ticks(); }
    static void SetZone(const char* zone) { setenv("TZ", zone, 1); }
    // Drops every cached record, as a restart of the game does; the store stays.
    static void Restart() { engine::Application::RunOnLoadResets(); }

    // The accessors go through Instance().Data() on each call, so they also give the current
    // record after a Restart.
    static Game::SaveData::PlayerData& Player() { return Game::SaveData::PlayerDataSaver::Instance().Data(); }
    static Game::SaveData::LevelData& Levels() { return Game::SaveData::LevelDataSaver::Instance().Data(); }
    static Game::SaveData::EventData& Events() { return Game::SaveData::EventDataSaver::Instance().Data(); }
    static Game::SaveData::AnniversaryData& Anniversary() {
        return Game::SaveData::AnniversaryDataSaver::Instance().Data();
    }
    // Clears in the sense of completing, not erasing. Both ends are included, and a range with
    // from above to does nothing.
    static void ClearLevels(int from, int to, Game::Difficulty difficulty) {
        for (int level = from; level <= to; ++level) Levels().SetCompleted(level, difficulty);
    }

    std::filesystem::path _folder;
    std::int64_t _now = 0;
    std::optional<std::string> _savedTz;
};

}  // namespace progressiontest
