/*
 * Drives SimpleStateMachineAsync with an Owner whose actions write their names into a trace, so a
 * test can read the order of exit, transition, enter and update. ChangeState with true starts a
 * change in the call; with false it reserves the state for a later Update. Enters and exits are
 * tasks, and an enter can be held open to look at the machine in the middle of a change. The
 * fixture registers A, B and C and leaves None and Missing without actions.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "game/foundation/core/SimpleStateMachineAsync.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace Game;

namespace {

ENGINE_ENUM_VALUES(S, int, (None, 0), (A, 1), (B, 2), (C, 3), (Missing, 9))

// One owner: every action notes itself; enters can be held open by a pending source.
class Owner {
public:
    explicit Owner(CancellationToken ct) : Machine(ct) {}

    void Register(S s) {
        // The actions capture this, so an Owner must stay at one address while its machine can
        // call them; the fixture keeps it behind a unique_ptr.
        Machine.RegisterAction(
            s, [this, s](CancellationToken ct) { return Enter(s, ct); },
            [this, s](float) { Trace.push_back("update " + EnumName(s)); },
            [this, s](CancellationToken ct) { return Exit(s, ct); }, nullptr);
    }

    Task<void> Enter(S s, CancellationToken ct) {
        Trace.push_back("enter " + EnumName(s));
        // The hook runs before the enter can wait, so a request made from it meets a machine that
        // is still changing.
        if (OnEnter) OnEnter(s);
        if (HoldEnter == s) {
            co_await Hold.GetTask();
            // A cancel during the wait ends the enter here, before "entered" is noted.
            ct.ThrowIfCancellationRequested();
        }
        Trace.push_back("entered " + EnumName(s));
    }

    Task<void> Exit(S s, CancellationToken) {
        Trace.push_back("exit " + EnumName(s));
        co_return;
    }

    // Reading also empties the trace, so the next check sees just what came after.
    std::vector<std::string> TakeTrace() { return std::exchange(Trace, {}); }

    SimpleStateMachineAsync<S> Machine;
    std::vector<std::string> Trace;
    std::function<void(S)> OnEnter;
    // Missing has no registered actions, so by default no enter waits.
    S HoldEnter = S::Missing;
    TaskCompletionSource<void> Hold;
};

class StateMachineTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        owner = std::make_unique<Owner>(source.Token());
        for (S s : {S::A, S::B, S::C}) owner->Register(s);
    }
    void TearDown() override {
        owner.reset();
        EngineTest::TearDown();
    }
    using Trace = std::vector<std::string>;
    // Declared before owner, so it is destroyed after the machine that was given its token.
    CancellationTokenSource source;
    std::unique_ptr<Owner> owner;
};

}  // namespace

TEST_F(StateMachineTest, FirstChangeRunsOnlyTheEnterAndUpdatesFollow) {
    owner->Machine.ChangeState(S::A, true);
    EXPECT_EQ(owner->TakeTrace(), (Trace{"enter A", "entered A"}));
    EXPECT_EQ(owner->Machine.State(), S::A);
    EXPECT_EQ(owner->Machine.PrevState(), S::None);
    owner->Machine.Update(0.05f);
    EXPECT_EQ(owner->TakeTrace(), (Trace{"update A"}));
}

TEST_F(StateMachineTest, ADuplicateRequestThrowsAndTheReservationStillStarts) {
    owner->Machine.ChangeState(S::A, true);
    owner->Machine.ChangeState(S::B, false);
    try {
        // A reservation blocks immediate requests too, and the throw leaves it in place: the
        // Update below starts B, not C.
        owner->Machine.ChangeState(S::C, true);
        FAIL();
    } catch (const engine::Exception& e) {
        EXPECT_STREQ(e.what(), "Can not Change State. Duplicate request. NewState=C, ReservedState=B, CurState=A");
    }
    owner->TakeTrace();
    // One Update starts the reserved change, and as its tasks finish at once, B gets its update in
    // the same call.
    owner->Machine.Update(0.05f);
    EXPECT_EQ(owner->TakeTrace(), (Trace{"exit A", "enter B", "entered B", "update B"}));
}

TEST_F(StateMachineTest, AReservationDuringAChangeWaitsForItToEnd) {
    owner->HoldEnter = S::A;
    owner->Machine.ChangeState(S::A, true);
    owner->Machine.ChangeState(S::B, false);
    owner->Machine.Update(0.05f);
    owner->Machine.Update(0.05f);
    EXPECT_EQ(owner->Machine.State(), S::A);  // A's enter still pending: B not started
    owner->Hold.TrySetResult();
    owner->TakeTrace();
    owner->Machine.Update(0.05f);
    EXPECT_EQ(owner->TakeTrace(), (Trace{"exit A", "enter B", "entered B", "update B"}));
}

TEST_F(StateMachineTest, AReservationMadeInsideAnEnterStartsOneUpdateLater) {
    owner->Machine.ChangeState(S::A, false);
    owner->OnEnter = [&](S s) {
        if (s == S::A) owner->Machine.ChangeState(S::B, false);
    };
    // A's enter reserves B while this Update is starting A; the Update goes on to A's own update
    // and leaves B for the next one.
    owner->Machine.Update(0.05f);
    EXPECT_EQ(owner->Machine.State(), S::A);
    EXPECT_EQ(owner->TakeTrace(), (Trace{"enter A", "entered A", "update A"}));
    owner->Machine.Update(0.05f);
    EXPECT_EQ(owner->Machine.State(), S::B);
}

TEST_F(StateMachineTest, AChangeToTheCurrentStateRunsExitAndEnterAgain) {
    owner->Machine.ChangeState(S::A, true);
    owner->TakeTrace();
    owner->Machine.ChangeState(S::A, true);
    EXPECT_EQ(owner->TakeTrace(), (Trace{"exit A", "enter A", "entered A"}));
    // The request is not dropped as needless, so the previous state now equals the current one.
    EXPECT_EQ(owner->Machine.PrevState(), S::A);
}

TEST_F(StateMachineTest, AnUnregisteredStateFailsAfterTheExitAndTheMachineCanGoOn) {
    owner->Machine.ChangeState(S::A, true);
    owner->TakeTrace();
    owner->Machine.ChangeState(S::Missing, true);
    // The exit runs before the missing state is reported, so A has already been left when the
    // change fails.
    EXPECT_EQ(owner->TakeTrace(), (Trace{"exit A"}));
    // ChangeState does not throw here; the error stays in the change's task, which nobody awaits,
    // and shows up among the fixture's unobserved messages.
    ASSERT_EQ(UnobservedMessages(), (std::vector<std::string>{"engine::Exception: State not found. state=Missing"}));
    // State() still says A although the machine has no state to update, so it does not tell
    // whether A is running.
    EXPECT_EQ(owner->Machine.State(), S::A);
    owner->Machine.Update(0.05f);
    EXPECT_TRUE(owner->TakeTrace().empty());  // no current state, no update
    // The failed change cleared its flag, so a reservation still starts.
    owner->Machine.ChangeState(S::B, false);
    owner->Machine.Update(0.05f);
    EXPECT_EQ(owner->Machine.State(), S::B);
}

TEST_F(StateMachineTest, AnImmediateChangeFromInsideAnEnterNests) {
    owner->HoldEnter = S::A;
    owner->OnEnter = [&](S s) {
        if (s == S::A) owner->Machine.ChangeState(S::B, true);
    };
    owner->Machine.ChangeState(S::A, true);
    // B's whole change runs inside A's hook, before A reaches its wait, hence exit A with no
    // entered A.
    EXPECT_EQ(owner->TakeTrace(), (Trace{"enter A", "exit A", "enter B", "entered B"}));
    EXPECT_EQ(owner->Machine.State(), S::B);
    EXPECT_EQ(owner->Machine.PrevState(), S::A);
    // One flag, not a count: B's change ended and cleared it while A's enter still waits.
    EXPECT_FALSE(owner->Machine.IsChanging());
    // A's enter resumes after B has taken over and writes its note, but the state is not set back
    // to A.
    owner->Hold.TrySetResult();
    EXPECT_EQ(owner->TakeTrace(), (Trace{"entered A"}));
    EXPECT_EQ(owner->Machine.State(), S::B);
}

TEST_F(StateMachineTest, ACancelledTokenStopsRequestsAndUpdates) {
    owner->Machine.ChangeState(S::A, true);
    owner->Machine.ChangeState(S::B, false);
    owner->TakeTrace();
    source.Cancel();
    EXPECT_THROW(
        {
            try {
                owner->Machine.ChangeState(S::C, true);
            } catch (const engine::Exception& e) {
                EXPECT_STREQ(e.what(), "Already cancelled");
                throw;
            }
        },
        engine::Exception);
    // B was reserved before the cancel, but this Update does nothing, so neither B's enter nor A's
    // update runs.
    owner->Machine.Update(0.05f);
    EXPECT_TRUE(owner->TakeTrace().empty());
    EXPECT_EQ(owner->Machine.State(), S::A);
}

TEST_F(StateMachineTest, RegisteringTwiceFailsWithTheMemberNames) {
    EXPECT_THROW(
        {
            try {
                owner->Register(S::A);
            } catch (const engine::Exception& e) {
                EXPECT_STREQ(e.what(), "State is already exists. state=A");
                throw;
            }
        },
        engine::Exception);
    owner->Machine.RegisterTransitionAction(S::A, S::B, [](CancellationToken) { return CompletedTask(); });
    try {
        owner->Machine.RegisterTransitionAction(S::A, S::B, [](CancellationToken) { return CompletedTask(); });
        FAIL();
    } catch (const engine::Exception& e) {
        EXPECT_STREQ(e.what(), "Transition is already exists. fromState=A, toState=B");
    }
}

TEST_F(StateMachineTest, TransitionsRunBetweenExitAndEnterAndAStateWithNoActionsCompletesAtOnce) {
    owner->Machine.RegisterTransitionAction(S::A, S::B, [this](CancellationToken) {
        owner->Trace.push_back("transit");
        return CompletedTask();
    });
    // Null is accepted for each of the four actions. Such a state has nothing to wait for, so
    // IsChanging is false as soon as ChangeState returns.
    owner->Machine.RegisterAction(S::None, nullptr, nullptr, nullptr, nullptr);
    owner->Machine.ChangeState(S::None, true);
    EXPECT_FALSE(owner->Machine.IsChanging());
    owner->Machine.ChangeState(S::A, true);
    owner->TakeTrace();
    owner->Machine.ChangeState(S::B, true);
    EXPECT_EQ(owner->TakeTrace(), (Trace{"exit A", "transit", "enter B", "entered B"}));
}
