/*
 * Gives storage tests a temporary folder of their own and points the engine's persistent path at
 * it while a test runs, putting the earlier path back afterwards.
 */
#include "tests/engine/storage/StorageTestSupport.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "engine/core/Application.h"

namespace storagetest {

TempFolder::TempFolder() {
    // mkdtemp replaces the X characters in place, so the pattern has to be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "storage-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void StorageTest::SetUp() {
    EngineTest::SetUp();
    _previousPersistentPath = engine::Application::PersistentDataPath();
    engine::Application::SetPersistentDataPath(_temp.Path());
}

void StorageTest::TearDown() {
    // The engine reset closes the default store before its folder goes.
    EngineTest::TearDown();
    engine::Application::SetPersistentDataPath(_previousPersistentPath);
}

}  // namespace storagetest
