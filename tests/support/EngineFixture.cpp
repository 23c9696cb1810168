#include "tests/support/EngineFixture.h"

#include <cstdlib>

namespace enginetest {

void QuietLogEnvironment::SetUp() {
    engine::Log::ClearSinks();
    if (std::getenv("PUZZLE_TEST_LOG")) engine::Log::AddSink(std::make_shared<engine::StderrLogSink>());
}

}  // namespace enginetest
