/*
 * Pins down how tasks and cancellation tokens behave when nothing steps a frame. The small
 * coroutines at the top are the subjects: they record, throw or add around an awaited task, and a
 * TaskCompletionSource decides when and how that task ends. The fixture collects failures nobody
 * observed, which lets tests count what was reported. The Cancellation tests at the end use plain
 * sources and need no fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/async/Task.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

using Trace = std::shared_ptr<std::vector<std::string>>;

// The trace shows how far the body has run, and the 7 shows that a value gets through after a
// wait.
Task<int> RecordAround(Trace trace, Task<void> wait) {
    trace->push_back("before");
    co_await wait;
    trace->push_back("after");
    co_return 7;
}

Task<void> ThrowBeforeFirstWait() {
    throw InvalidOperationException("State not found. state=Foo");
    // Not reached, but it makes this function a coroutine. Without it the throw would leave an
    // ordinary function and hit the caller instead of being stored in the task.
    co_return;
}

Task<void> ThrowAfterWait(Task<void> wait) {
    co_await wait;
    throw IOException("late");
}

Task<int> AddOne(Task<int> inner) {
    int value = co_await inner;
    co_return value + 1;
}

// The flag turns true only if the wait succeeded, since a cancel or a failure throws at the
// co_await.
Task<void> AwaitFlag(Task<void> wait, std::shared_ptr<bool> flag) {
    co_await wait;
    *flag = true;
}

class TaskTest : public enginetest::EngineTest {};

}  // namespace

TEST_F(TaskTest, RunsHotUpToTheFirstPendingWaitAndResumesInsideTheCompletingCall) {
    auto trace = std::make_shared<std::vector<std::string>>();
    TaskCompletionSource<void> source;
    // The body runs up to its wait during this call, so "before" is there although nothing has
    // completed yet.
    auto task = RecordAround(trace, source.GetTask());
    EXPECT_EQ(*trace, (std::vector<std::string>{"before"}));
    EXPECT_FALSE(task.IsCompleted());

    // The rest of the body runs inside this call, so the trace can be checked right after it
    // without stepping a frame.
    source.TrySetResult();
    EXPECT_EQ(*trace, (std::vector<std::string>{"before", "after"}));
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), 7);
}

TEST_F(TaskTest, AwaitingAFinishedTaskContinuesInTheSameCall) {
    auto trace = std::make_shared<std::vector<std::string>>();
    auto task = RecordAround(trace, CompletedTask());
    EXPECT_EQ(trace->size(), 2u);
    EXPECT_TRUE(task.IsCompletedSuccessfully());

    // The value goes 1, 2, 3 through two nested awaits, all in this one statement.
    auto chained = AddOne(AddOne(FromResult(1)));
    EXPECT_EQ(chained.GetResult(), 3);
}

TEST_F(TaskTest, TheThreeEndingsAreToldApart) {
    // Finish ends the source in one of three ways; expected is the status the awaiting task must
    // take over from it.
    struct Case {
        const char* name;
        std::function<void(TaskCompletionSource<void>&)> finish;
        TaskStatus expected;
    };
    std::vector<Case> cases = {
        {"value", [](auto& s) { s.TrySetResult(); }, TaskStatus::Succeeded},
        {"cancel", [](auto& s) { s.TrySetCanceled(); }, TaskStatus::Canceled},
        {"fail", [](auto& s) { s.TrySetException(std::make_exception_ptr(IOException("x"))); }, TaskStatus::Faulted},
    };
    for (auto& c : cases) {
        TaskCompletionSource<void> source;
        auto flag = std::make_shared<bool>(false);
        auto task = AwaitFlag(source.GetTask(), flag);
        c.finish(source);
        EXPECT_EQ(task.Status(), c.expected) << c.name;
        EXPECT_EQ(*flag, c.expected == TaskStatus::Succeeded) << c.name;
        // Two of the three endings leave a task that nobody awaits, so it is marked as observed.
        task.MarkObserved();
    }
}

TEST_F(TaskTest, AFailureBeforeTheFirstWaitOfAForgottenTaskGoesToTheHandlerNotTheCaller) {
    // The throw happens while the coroutine is being called, yet it lands in the task; Forget then
    // passes it to the handler.
    EXPECT_NO_THROW(ThrowBeforeFirstWait().Forget());
    ASSERT_EQ(_unobserved.size(), 1u);
    EXPECT_EQ(UnobservedMessages()[0], "engine::InvalidOperationException: State not found. state=Foo");
}

TEST_F(TaskTest, ForgottenFailuresAfterAWaitAndDroppedFailedTasksAreReported) {
    TaskCompletionSource<void> source;
    // Forgetting a task that is still pending reports nothing yet. The report comes once the
    // source completes and the body throws.
    ThrowAfterWait(source.GetTask()).Forget();
    EXPECT_TRUE(_unobserved.empty());
    source.TrySetResult();
    ASSERT_EQ(UnobservedMessages(), (std::vector<std::string>{"engine::IOException: late"}));

    // Nobody awaited or forgot this one: reported when the last handle goes.
    {
        // The task has already failed when it is made, and leaving this block drops its last
        // handle.
        auto dropped = ThrowAfterWait(CompletedTask());
    }
    EXPECT_EQ(_unobserved.size(), 2u);

    // Awaited failures are observed and never reported.
    auto awaited = AwaitFlag(ThrowAfterWait(CompletedTask()), std::make_shared<bool>());
    awaited.MarkObserved();
    EXPECT_EQ(_unobserved.size(), 2u);
}

TEST_F(TaskTest, DefaultHandlerLogsCancellationsQuietlyAndFailuresAsErrors) {
    // The engine's default handler takes over from the fixture's collecting one, so the outcome
    // shows up in the log.
    ResetUnobservedExceptionHandler();
    // A cancel is logged at Debug, which the usual Info minimum would drop. The minimum is put
    // back before the checks.
    Log::SetMinimumLevel(LogLevel::Debug);
    FromCanceled().Forget();
    FromException(std::make_exception_ptr(IOException("disk"))).Forget();
    Log::SetMinimumLevel(LogLevel::Info);
    EXPECT_TRUE(_log->Contains(LogLevel::Debug, "OperationCanceledException"));
    EXPECT_TRUE(_log->Contains(LogLevel::Error, "engine::IOException: disk"));
}

TEST(Cancellation, CallbacksRunInsideCancelAndMayCancelOtherSources) {
    CancellationTokenSource first, second;
    std::vector<std::string> order;
    auto a = first.Token().Register([&] {
        order.push_back("first");
        second.Cancel();
    });
    auto b = second.Token().Register([&] { order.push_back("second"); });
    auto c = first.Token().Register([&] { order.push_back("first-late"); });
    // The first callback cancels the second source, whose callback runs to its end inside that
    // call. Only then does the first source go on to its later callback, which gives the order
    // first, second, first-late.
    first.Cancel();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "first-late"}));
    EXPECT_TRUE(second.IsCancellationRequested());
    first.Cancel();  // a second cancel runs nothing
    EXPECT_EQ(order.size(), 3u);
}

TEST(Cancellation, UnregisteringDuringCancelSkipsTheCallback) {
    CancellationTokenSource source;
    int ran = 0;
    // Declared before the callback that disposes it and filled in afterwards. The disposing
    // callback has to be registered first, so that it runs while the other one is still waiting
    // its turn.
    CancellationTokenRegistration later;
    auto first = source.Token().Register([&] { later.Dispose(); });
    later = source.Token().Register([&] { ++ran; });
    source.Cancel();
    EXPECT_EQ(ran, 0);
}

TEST(Cancellation, LinkedSources) {
    CancellationTokenSource parent;
    parent.Cancel();
    // Linking to a parent that is already cancelled gives a source that starts out cancelled.
    EXPECT_TRUE(CancellationTokenSource::CreateLinkedTokenSource(parent.Token()).IsCancellationRequested());

    CancellationTokenSource live;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(live.Token());
    bool childCallback = false;
    auto reg = linked.Token().Register([&] { childCallback = true; });
    // The cancel goes down from parent to child and runs the child's callbacks before it returns.
    live.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_TRUE(childCallback);

    // Cancelling the child leaves the parent alone.
    CancellationTokenSource other;
    auto child = CancellationTokenSource::CreateLinkedTokenSource(other.Token());
    child.Cancel();
    EXPECT_FALSE(other.IsCancellationRequested());

    EXPECT_TRUE(CancellationToken::Canceled().IsCancellationRequested());
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
}

TEST(Cancellation, RegisteringOnACancelledTokenRunsAtOnce) {
    bool ran = false;
    // There is no later cancel to wait for, so Register itself runs the callback.
    auto reg = CancellationToken::Canceled().Register([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_THROW(CancellationToken::Canceled().ThrowIfCancellationRequested(), OperationCanceledException);
}
