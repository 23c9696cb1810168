/*
 * Checks on which frame the engine's waits finish, by stepping the player loop by hand with chosen
 * deltas. Most tests wrap a wait in MarkFrame, which writes the frame number into a shared int,
 * and compare that with a worked-out frame. Others look at the task itself to see timeouts,
 * cancels and results. Time scale, frame count and scheduler are shared engine state, so the
 * expected numbers hold only from a fresh start.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/async/FrameWaits.h"
#include "engine/async/MainThreadDispatcher.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

#include <thread>

using namespace engine;

namespace {

class FrameWaitsTest : public enginetest::EngineTest {};

// Counts the frame on which `wait` finished.
Task<void> MarkFrame(Task<void> wait, std::shared_ptr<int> frame) {
    // A cancelled or failed wait throws here, so the frame is not written and keeps its starting
    // value.
    co_await wait;
    *frame = Time::FrameCount();
}

}  // namespace

TEST_F(FrameWaitsTest, DelaysCountGameTimeAtTheEndOfEachFrame) {
    // Step is the delta of one frame, seconds the delay asked for, and frames the frame number on
    // which it should end.
    struct Case {
        double step;
        float seconds;
        int frames;
    };
    // A delay ends on the first frame whose added-up deltas reach its duration, counted in whole
    // ticks: three steps of 1/30 fall just short of 0.1, ten steps of 0.01 reach it.
    for (Case c : {Case{1.0 / 30, 0.1f, 4}, Case{0.03, 0.1f, 4}, Case{0.05, 0.1f, 2}, Case{0.05, 0.12f, 3},
                   Case{0.25, 0.1f, 1}, Case{0.01, 0.1f, 10}}) {
        // Starts the frame count again for this case; otherwise the recorded number would include
        // the frames of the cases before it.
        ResetEngineState();
        auto frame = std::make_shared<int>(0);
        MarkFrame(Delay(c.seconds), frame).Forget();
        // Twelve steps go past the longest expected wait of ten, so a delay that ends a little
        // late shows its real frame instead of 0.
        _frames.Step(12, c.step);
        EXPECT_EQ(*frame, c.frames) << c.step << " " << c.seconds;
    }
}

TEST_F(FrameWaitsTest, ADelayStartedInsideAFrameCountsFromTheNextOne) {
    struct Starter : Component {
        std::shared_ptr<int> Done = std::make_shared<int>(0);
        // Start runs inside frame 1, whose own delta must not count. Frames 2 and 3 then add 0.05
        // each and reach 0.1, hence the expected 3.
        void Start() override { MarkFrame(Delay(0.1f), Done).Forget(); }
    };
    auto* starter = GameObject::Create("starter")->AddComponent<Starter>();
    _frames.Step(4, 0.05);
    EXPECT_EQ(*starter->Done, 3);
}

TEST_F(FrameWaitsTest, GameTimeDelaysFollowTheTimeScaleAndRealTimeDelaysDoNot) {
    auto game = std::make_shared<int>(0), real = std::make_shared<int>(0);
    // At half speed a 0.05 step adds 0.025 of game time, so 0.1 takes four frames; on real time it
    // takes two.
    Time::SetTimeScale(0.5f);
    MarkFrame(Delay(0.1f), game).Forget();
    MarkFrame(Delay(0.1f, DelayType::Realtime), real).Forget();
    _frames.Step(5, 0.05f);
    EXPECT_EQ(*real, 2);
    EXPECT_EQ(*game, 4);
}

TEST_F(FrameWaitsTest, WaitUntilFirstTestsAtTheNextUpdate) {
    int tests = 0;
    bool ready = true;
    auto done = std::make_shared<int>(0);
    MarkFrame(WaitUntil([&] {
                  ++tests;
                  return ready;
              }),
              done)
        .Forget();
    // Making the wait does not call the condition, even though it already holds.
    EXPECT_EQ(tests, 0);
    _frames.Step(1);
    EXPECT_EQ(tests, 1);
    EXPECT_EQ(*done, 1);

    ready = false;
    auto whileDone = std::make_shared<int>(0);
    MarkFrame(WaitWhile([&] { return !ready; }), whileDone).Forget();
    // These are frames 2 and 3, with the condition still holding the wait. The flag turns before
    // frame 4, which is the number expected below.
    _frames.Step(2);
    EXPECT_EQ(*whileDone, 0);
    ready = true;
    _frames.Step(1);
    EXPECT_EQ(*whileDone, 4);
}

TEST_F(FrameWaitsTest, WaitUntilOrTimeoutGivesUpByItsOwnClock) {
    // A paused game (time scale 0) stops game time only: the other clocks still time out.
    Time::SetTimeScale(0.0f);
    auto game = WaitUntilOrTimeout([] { return false; }, 0.1, DelayType::DeltaTime);
    auto unscaled = WaitUntilOrTimeout([] { return false; }, 0.1, DelayType::UnscaledDeltaTime);
    auto real = WaitUntilOrTimeout([] { return false; }, 0.1, DelayType::Realtime);
    _frames.Step(1, 0.05);
    EXPECT_FALSE(unscaled.IsCompleted());
    // The second step brings the two running clocks to 0.1, their limit. False as a result means
    // the time ran out.
    _frames.Step(1, 0.05);
    ASSERT_TRUE(unscaled.IsCompleted() && real.IsCompleted());
    EXPECT_FALSE(unscaled.GetResult());
    EXPECT_FALSE(real.GetResult());
    _frames.Step(10, 0.05);
    EXPECT_FALSE(game.IsCompleted());
    // The twelve frames at scale 0 added nothing to the game clock, so it still needs the full
    // 0.1: two steps at normal speed.
    Time::SetTimeScale(1.0f);
    _frames.Step(2, 0.05);
    ASSERT_TRUE(game.IsCompleted());
    EXPECT_FALSE(game.GetResult());

    // Done in time: true on the frame it holds, asked first before any frame.
    bool ready = false;
    auto answered = WaitUntilOrTimeout([&] { return ready; }, 1.0, DelayType::UnscaledDeltaTime);
    _frames.Step(2, 0.05);
    ready = true;
    _frames.Step(1, 0.05);
    ASSERT_TRUE(answered.IsCompleted());
    EXPECT_TRUE(answered.GetResult());
    // No step follows, so the condition is tested inside the call itself, unlike WaitUntil, which
    // waits for the next update.
    auto already = WaitUntilOrTimeout([] { return true; }, 1.0, DelayType::DeltaTime);
    ASSERT_TRUE(already.IsCompleted());
    EXPECT_TRUE(already.GetResult());

    // A cancelled token wins over an answer already there, and a cancel ends a pending wait.
    auto cancelled = WaitUntilOrTimeout([] { return true; }, 1.0, DelayType::DeltaTime, CancellationToken::Canceled());
    EXPECT_TRUE(cancelled.IsCanceled());
    // Nobody awaits this task, so its cancel is marked as seen by hand.
    cancelled.MarkObserved();
    CancellationTokenSource source;
    auto pending = WaitUntilOrTimeout([] { return false; }, 1.0, DelayType::DeltaTime, source.Token());
    source.Cancel();
    EXPECT_TRUE(pending.IsCanceled());
    pending.MarkObserved();
}

TEST_F(FrameWaitsTest, CancellingAWaitEndsItAtOnce) {
    CancellationTokenSource source;
    auto frame = std::make_shared<int>(-1);
    // The task is kept rather than forgotten, because the test needs to see the cancel pass from
    // the delay through the awaiting coroutine.
    auto task = MarkFrame(Delay(10.0f, source.Token()), frame);
    _frames.Step(1);
    source.Cancel();
    EXPECT_TRUE(task.IsCanceled());
    // The cancel also takes the wait out of the scheduler instead of leaving it there for the rest
    // of its ten seconds.
    EXPECT_EQ(FrameScheduler::PendingCount(), 0u);
    task.MarkObserved();

    EXPECT_TRUE(NextFrame(CancellationToken::Canceled()).IsCanceled());
}

TEST_F(FrameWaitsTest, NextFrameAndDelayFrame) {
    auto next = std::make_shared<int>(0), three = std::make_shared<int>(0);
    MarkFrame(NextFrame(), next).Forget();
    MarkFrame(DelayFrame(3), three).Forget();
    _frames.Step(4);
    EXPECT_EQ(*next, 1);
    EXPECT_EQ(*three, 3);
    // Zero frames is finished at once, without a step.
    EXPECT_TRUE(DelayFrame(0).IsCompletedSuccessfully());
}

TEST_F(FrameWaitsTest, WhenAnyReportsTheFirstAndIgnoresLaterFailuresOfTheOthers) {
    TaskCompletionSource<void> slow, fast;
    auto any = WhenAny({slow.GetTask(), fast.GetTask()});
    fast.TrySetResult();
    ASSERT_TRUE(any.IsCompleted());
    // The result is the position in the list given to WhenAny: fast is second, so 1.
    EXPECT_EQ(any.GetResult(), 1);
    slow.TrySetException(std::make_exception_ptr(IOException("loser")));
    EXPECT_TRUE(_unobserved.empty());
}

TEST_F(FrameWaitsTest, WorkPostedFromAnotherThreadRunsOnTheNextFrame) {
    TaskCompletionSource<int> source;
    // The lambda holds a copy of the source, and completing that copy completes the original: the
    // two share one task.
    std::thread worker([&] { MainThreadDispatcher::Post([source]() mutable { source.TrySetResult(5); }); });
    // After the join the work is surely posted, so the check that follows shows that posting alone
    // does not run it.
    worker.join();
    EXPECT_FALSE(source.IsCompleted());
    _frames.Step(1);
    EXPECT_EQ(source.GetTask().GetResult(), 5);
}
