/*
 * Runs the GoogleTest tests after registering the environment that sets up logging.
 */
#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new enginetest::QuietLogEnvironment());
    return RUN_ALL_TESTS();
}
