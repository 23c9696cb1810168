/*
 * Checks the message text of engine exceptions, how a captured exception is described or
 * recognised as a cancellation, and which log lines reach a sink.
 */
#include <gtest/gtest.h>

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"

using namespace engine;

TEST(Exceptions, OutOfRangeNamesTheParameter) {
    ArgumentOutOfRangeException e("dir");
    EXPECT_EQ(e.ParamName(), "dir");
    EXPECT_STREQ(e.what(), "Specified argument was out of the range of valid values. (Parameter 'dir')");
}

TEST(Exceptions, DescribeGivesTypeAndMessage) {
    auto error = std::make_exception_ptr(IOException("disk full"));
    EXPECT_EQ(DescribeException(error), "engine::IOException: disk full");
    EXPECT_FALSE(IsCancellation(error));
    EXPECT_TRUE(IsCancellation(std::make_exception_ptr(OperationCanceledException())));
}

TEST(Log, CaptureSinkKeepsLinesAtOrAboveTheMinimum) {
    auto sink = std::make_shared<CaptureLogSink>();
    // Sinks belong to the shared Log, so this one is removed before the checks and later tests do
    // not write to it.
    Log::AddSink(sink);
    Log::Debug("hidden");
    Log::Warning("Save failed.IOException");
    Log::Exception(InvalidOperationException("bad"));
    Log::RemoveSink(sink);
    // Three calls leave two entries, because the Debug line falls below the minimum.
    ASSERT_EQ(sink->Entries().size(), 2u);
    EXPECT_TRUE(sink->Contains(LogLevel::Warning, "Save failed.IOException"));
    EXPECT_EQ(sink->Lines(LogLevel::Exception).at(0), "engine::InvalidOperationException: bad");
}
