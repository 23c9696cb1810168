/*
 * Makes three Logging calls in a row and reads the fixture's log, which holds two entries since
 * Assertion adds none.
 */
#include <gtest/gtest.h>

#include "game/foundation/core/Logging.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace Game;

namespace {

class LoggingTest : public enginetest::EngineTest {};

}  // namespace

TEST_F(LoggingTest, PutsTheFilterFirstAndAssertionWritesNothing) {
    Logging::Info("Initializing sdks...", "#Info#");
    Logging::Assertion("ignored");
    Logging::Warning("Save failed.IOException");
    auto entries = _log->Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Level, LogLevel::Info);
    // The filter is passed second but leads the text, parted by one space.
    EXPECT_EQ(entries[0].Text, "#Info# Initializing sdks...");
    EXPECT_EQ(entries[1].Level, LogLevel::Warning);
}
