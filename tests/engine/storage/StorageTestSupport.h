#pragma once

#include <string>

#include "tests/support/EngineFixture.h"

namespace storagetest {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return _path; }
    std::string File(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};

// The engine fixture with the persistent-data folder pointed at a temporary folder.
class StorageTest : public enginetest::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    TempFolder _temp;

private:
    std::string _previousPersistentPath;
};

}  // namespace storagetest
