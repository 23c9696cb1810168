/*
 * Gives each test its own save folder, then a way to set the length of the level list. Tests
 * change the savers only after SetUp has pointed the engine at that folder.
 */
#pragma once
// The level-progress rules over real save records: a fresh persistent-data folder per test and a
// main level list of a chosen length.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "tests/support/EngineFixture.h"

namespace playtest {

class ProgressTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _folder = std::filesystem::temp_directory_path() /
                  ("play-progress-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A rerun can get the same folder name, so leftovers of an interrupted run are cleared
        // before the folder is created.
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        engine::Application::SetPersistentDataPath(_folder.string());
    }
    void TearDown() override {
        EngineTest::TearDown();
        // Comes after the base teardown, so files written during it are removed too.
        std::filesystem::remove_all(_folder);
    }
    static void SetLevelCount(int rows) {
        std::string text;
        // One row is one level: rows count from 0, while level numbers start at 1.
        for (int i = 0; i < rows; ++i) text += "Pieces_15_A,Picture_" + std::to_string(i) + "\n";
        engine::Resources::Add("Levels_0", std::make_shared<engine::TextAsset>("Levels_0", text));
    }

    std::filesystem::path _folder;
};

}  // namespace playtest
