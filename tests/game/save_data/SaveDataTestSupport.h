#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/DateTime.h"
#include "engine/storage/JsonMapping.h"
#include "tests/support/EngineFixture.h"

namespace savedatatest {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

// The engine fixture with the save store in a fresh folder and the clock pinned.
class SaveDataTest : public enginetest::EngineTest {
protected:
    static constexpr std::int64_t NowTicks = 638'600'000'000'000'000;  // 2024-09-24, UTC

    void SetUp() override;
    void TearDown() override;

    void SetNow(engine::DateTime utc);
    // Gives a level list `rows` rows, so the level counts see it.
    static void AddLevelList(const std::string& resourceName, int rows);
    // Drops every saver's cached record and closes the store, as a restart of the game would.
    static void Restart();

    template <class T>
    static nlohmann::json Json(const T& record) {
        return engine::JsonWrite(record);
    }

    TempFolder _temp;
    std::int64_t _nowTicks = NowTicks;
};

}  // namespace savedatatest
