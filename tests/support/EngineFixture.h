#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Log.h"

namespace enginetest {

// Keeps test output readable: the log goes to a capture sink only, unless PUZZLE_TEST_LOG is set.
class QuietLogEnvironment : public ::testing::Environment {
public:
    void SetUp() override;
};

}  // namespace enginetest
