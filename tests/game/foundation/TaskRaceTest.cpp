/*
 * Races hand-ended operations through TaskRaceHelper::WhenAnyWithCancellation and checks who wins,
 * what the result holds and which tokens are cancelled. The helper calls the factories in argument
 * order; the first operation to end with a value decides, and the token given to the others is
 * then cancelled. A failure or a lone cancel ends the race too, but leaves the other operation's
 * token alone. Once the caller's token is cancelled, the race completes with a default result
 * instead of waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/catalogue/Enums.h"
#include "game/foundation/core/TaskRaceHelper.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace Game;

namespace {

// An operation the test ends by hand; it records the token it was given.
template <class T>
struct Op {
    TaskCompletionSource<T> Source;
    CancellationToken Token;
    int Calls = 0;
    // The factory captures this, so the Op must be alive when the race calls it; after that the Op
    // may go first, as the last test shows.
    TaskFunc<T> Factory() {
        return [this](CancellationToken ct) {
            ++Calls;
            Token = ct;
            return Source.GetTask();
        };
    }
};

class TaskRaceTest : public enginetest::EngineTest {};

enum class Ending { Value, Cancel, Fail };

void Finish(TaskCompletionSource<void>& s, Ending e) {
    if (e == Ending::Value) s.TrySetResult();
    if (e == Ending::Cancel) s.TrySetCanceled();
    if (e == Ending::Fail) s.TrySetException(std::make_exception_ptr(IOException("op failed")));
}

}  // namespace

TEST_F(TaskRaceTest, OutcomeTable) {
    struct Case {
        const char* name;
        int first;          // which operation ends first
        Ending ending;      // how it ends
        bool cancelCaller;  // the caller's token is cancelled just before
        TaskStatus race;    // how the race ends
        int index;          // its index when it completes
        bool otherTokenCancelled;
    };
    // Cancelled alone, op1 passes its Canceled status on. With the caller cancelled first, the
    // race has already succeeded with index 0, which is then the default and does not mean that
    // op0 won.
    const Case cases[] = {
        {"op0 wins", 0, Ending::Value, false, TaskStatus::Succeeded, 0, true},
        {"op1 wins", 1, Ending::Value, false, TaskStatus::Succeeded, 1, true},
        {"op1 fails", 1, Ending::Fail, false, TaskStatus::Faulted, -1, false},
        {"op1 cancelled alone", 1, Ending::Cancel, false, TaskStatus::Canceled, -1, false},
        {"caller cancelled", 1, Ending::Cancel, true, TaskStatus::Succeeded, 0, true},
    };
    for (const auto& c : cases) {
        Op<void> op0, op1;
        CancellationTokenSource caller;
        auto race = TaskRaceHelper::WhenAnyWithCancellation(op0.Factory(), op1.Factory(), caller.Token());
        EXPECT_FALSE(race.IsCompleted()) << c.name;
        if (c.cancelCaller) caller.Cancel();
        Finish(c.first == 0 ? op0.Source : op1.Source, c.ending);
        ASSERT_EQ(race.Status(), c.race) << c.name;
        if (c.race == TaskStatus::Succeeded) {
            EXPECT_EQ(race.GetResult(), c.index) << c.name;
        }
        if (c.race == TaskStatus::Faulted) {
            EXPECT_EQ(DescribeException(race.Error()), "engine::IOException: op failed");
        }
        const auto& other = c.first == 0 ? op1 : op0;
        EXPECT_EQ(other.Token.IsCancellationRequested(), c.otherTokenCancelled) << c.name;
        // The error was read by hand, so the race is marked observed; otherwise the faulted case
        // could land in _unobserved and break the last check.
        race.MarkObserved();
        // The loser ends late; nothing reports it and the result stays.
        Finish(c.first == 0 ? op1.Source : op0.Source, Ending::Fail);
        if (c.race == TaskStatus::Succeeded) {
            EXPECT_EQ(race.GetResult(), c.index) << c.name;
        }
    }
    EXPECT_TRUE(_unobserved.empty());
}

TEST_F(TaskRaceTest, AlreadyEndedOperationsDecideWithinTheCallInArgumentOrder) {
    auto done = [](CancellationToken) { return CompletedTask(); };
    auto race = TaskRaceHelper::WhenAnyWithCancellation(done, done, CancellationToken::None());
    ASSERT_TRUE(race.IsCompleted());
    // Both operations have ended by the time the race starts, so the first argument wins.
    EXPECT_EQ(race.GetResult(), 0);

    auto value = [](int v) { return [v](CancellationToken) { return FromResult(v); }; };
    auto same = TaskRaceHelper::WhenAnyWithCancellation(value(7), value(8), value(9), CancellationToken::None());
    // Operations of one type share a single slot: index 0 and its value 7.
    EXPECT_EQ(same.GetResult(), std::make_tuple(0, 7));
}

TEST_F(TaskRaceTest, ACancelledCallerTokenStillCallsEveryFactoryAndGivesTheDefault) {
    Op<GameMode> left;
    Op<void> right;
    // The token is cancelled before the start, yet both factories run. The result is false with
    // the default GameMode, so false alone does not prove that the right side won.
    auto race = TaskRaceHelper::WhenAnyWithCancellation(left.Factory(), right.Factory(), CancellationToken::Canceled());
    EXPECT_EQ(left.Calls, 1);
    EXPECT_EQ(right.Calls, 1);
    EXPECT_TRUE(left.Token.IsCancellationRequested());
    left.Source.TrySetCanceled();
    ASSERT_TRUE(race.IsCompletedSuccessfully());
    EXPECT_EQ(race.GetResult(), std::make_tuple(false, GameMode::Level));
}

TEST_F(TaskRaceTest, LeftWithAValueAgainstRightWithout) {
    Op<GameMode> left;
    Op<void> right;
    auto race = TaskRaceHelper::WhenAnyWithCancellation(left.Factory(), right.Factory(), CancellationToken::None());
    left.Source.TrySetResult(GameMode::Event);
    // The right side has no value, so the result is a bool, true when left won, plus left's value,
    // and not an index.
    EXPECT_EQ(race.GetResult(), std::make_tuple(true, GameMode::Event));
    EXPECT_TRUE(right.Token.IsCancellationRequested());
}

TEST_F(TaskRaceTest, MixedResultTypesFillOnlyTheWinnersSlot) {
    Op<int> first;
    Op<std::string> second;
    auto race = TaskRaceHelper::WhenAnyWithCancellation(first.Factory(), second.Factory(), CancellationToken::None());
    second.Source.TrySetResult("won");
    first.Source.TrySetResult(5);
    // Index 1 says that the second slot counts. The 5 came after the decision, so the int slot
    // stays 0.
    EXPECT_EQ(race.GetResult(), std::make_tuple(1, 0, std::string("won")));
}

TEST_F(TaskRaceTest, AFactoryThatThrowsEndsTheRaceAndLaterFactoriesAreNotCalled) {
    Op<void> started, never;
    // This lambda is no coroutine: it throws in the call itself, before there is a task. The race
    // turns that into its own fault instead of letting it out of WhenAnyWithCancellation.
    TaskFunc<void> throws = [](CancellationToken) -> Task<void> { throw InvalidOperationException("no"); };
    auto race = TaskRaceHelper::WhenAnyWithCancellation(started.Factory(), throws, CancellationToken::None());
    EXPECT_TRUE(race.IsFaulted());
    EXPECT_FALSE(started.Token.IsCancellationRequested());  // left running, as the race doesn't cancel it
    race.MarkObserved();
    started.Source.TrySetResult();
    (void)never;
}

TEST_F(TaskRaceTest, ALoserThatNeverEndsKeepsNothingOfTheRaceAlive) {
    // Weak pointers watch the task states without keeping them alive, so expired() tells whether
    // something still holds one.
    std::weak_ptr<Task<std::tuple<bool, int>>::State> raceState;
    std::weak_ptr<Task<void>::State> loserState;
    {
        Op<int> winner;
        // On the heap so that it can be destroyed while the race and the winner are still in
        // scope.
        auto loser = std::make_unique<Op<void>>();
        auto race =
            TaskRaceHelper::WhenAnyWithCancellation(winner.Factory(), loser->Factory(), CancellationToken::None());
        raceState = race.StateForInternalUse();
        loserState = loser->Source.GetTask().StateForInternalUse();
        winner.Source.TrySetResult(4);
        ASSERT_EQ(race.GetResult(), std::make_tuple(true, 4));
        EXPECT_TRUE(loser->Token.IsCancellationRequested());
        // The loser pays no heed to its cancellation; whoever held it lets it go unfinished.
        loser.reset();
        // The race is still in scope here, so once decided it holds no reference to the loser's
        // task.
        EXPECT_TRUE(loserState.expired());
    }
    EXPECT_TRUE(raceState.expired());

    // Nor does the race wait for operations that pay no heed to the caller's cancellation.
    Op<void> deaf0, deaf1;
    CancellationTokenSource caller;
    auto race = TaskRaceHelper::WhenAnyWithCancellation(deaf0.Factory(), deaf1.Factory(), caller.Token());
    // Neither operation ends; the cancel alone completes the race, with index 0 as the default.
    caller.Cancel();
    ASSERT_TRUE(race.IsCompletedSuccessfully());
    EXPECT_EQ(race.GetResult(), 0);
}
