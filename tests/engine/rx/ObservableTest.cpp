/*
 * Pushes values through a Subject by hand, or lets timers fire as the fixture steps its frames,
 * and checks what arrives, on which frame, and when a stream lets go of its subscribers. A
 * subscription lasts only as long as its handle, so the tests hold handles in locals unless AddTo
 * gives them to an object or a composite. Time moves only when frames are stepped, so whatever is
 * pushed between two steps happens at the same moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/rx/Observable.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class ObservableTest : public enginetest::EngineTest {};

// Subscribes to a tap stream when it wakes, as screens do, and counts what arrives.
struct TapLog {
    int Taps = 0;
    bool Completed = false;
};

// Shares its log with the test, which can therefore still read the counts once the component is
// destroyed.
class TapCounter : public Component {
public:
    TapCounter(Subject<Unit> taps, std::shared_ptr<TapLog> log) : _taps(std::move(taps)), _log(std::move(log)) {}

protected:
    void Awake() override {
        // The callbacks hold the log itself rather than this component, since completion arrives
        // while the component is being destroyed.
        auto log = _log;
        // TakeUntilDestroy turns the component's destruction into a completion; AddTo keeps the
        // handle, otherwise a temporary, from unsubscribing at the end of the statement.
        _taps.TakeUntilDestroy(this)
            .Subscribe([log](const Unit&) { ++log->Taps; }, [log] { log->Completed = true; })
            .AddTo(this);
    }

private:
    Subject<Unit> _taps;
    std::shared_ptr<TapLog> _log;
};

}  // namespace

TEST_F(ObservableTest, ThrottleFirstLetsTheFirstTapThroughThenWaitsForTheWindow) {
    struct Case {
        const char* Name;
        std::set<int> TapFrames;
        std::set<int> Passed;
        float TimeScale = 1;
        bool Unscaled = false;
    };
    // 0.05 s frames and a 0.2 s window; a tap at frame f comes after f frames.
    const Case cases[] = {
        {"sparse taps", {0, 2, 5, 9}, {0, 5, 9}},
        {"a tap exactly one window later passes", {0, 4, 8}, {0, 4, 8}},
        {"a steady stream passes every fourth", {0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 4, 8}},
        {"the window runs from the last tap that passed", {1, 4, 6, 10}, {1, 6, 10}},
        {"game time at half speed", {0, 4, 8}, {0, 8}, 0.5f},
        {"unscaled time ignores the scale", {0, 4, 8}, {0, 4, 8}, 0.5f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // SetUp runs once for the whole table, so each case resets the engine itself.
        engine::ResetEngineState();
        Time::SetTimeScale(c.TimeScale);
        Subject<int> taps;
        std::set<int> passed;
        auto subscription = taps.ThrottleFirst(0.2, c.Unscaled).Subscribe([&](const int& f) { passed.insert(f); });
        for (int frame = 0; frame <= 10; ++frame) {
            if (c.TapFrames.count(frame)) taps.OnNext(frame);
            _frames.Step(1);
        }
        EXPECT_EQ(passed, c.Passed);
    }
}

TEST_F(ObservableTest, OperatorsChainAndTakeLetsGoOfItsSource) {
    Subject<int> numbers;
    std::vector<std::string> seen;
    bool completed = false;
    // Of 1 to 10, Where passes the even numbers, Skip drops "#2", and Take passes "#4" and "#6"
    // and completes on the second, so 8 and 10 never arrive.
    auto subscription = numbers.Where([](const int& n) { return n % 2 == 0; })
                            .Select([](const int& n) { return "#" + std::to_string(n); })
                            .Skip(1)
                            .Take(2)
                            .Subscribe([&](const std::string& s) { seen.push_back(s); }, [&] { completed = true; });
    for (int n = 1; n <= 10; ++n) numbers.OnNext(n);
    EXPECT_EQ(seen, (std::vector<std::string>{"#4", "#6"}));
    EXPECT_TRUE(completed);
    // The handle is still in scope here, so it was Take that released the source.
    EXPECT_FALSE(numbers.HasObservers());

    bool none = false;
    auto empty = numbers.Take(0).Subscribe([](const int&) {}, [&] { none = true; });
    // Take(0) completes during Subscribe, without waiting for a value.
    EXPECT_TRUE(none);
    // Bad arguments throw when the operator is called, before anyone subscribes.
    EXPECT_THROW((void)numbers.Take(-1), ArgumentOutOfRangeException);
    EXPECT_THROW((void)numbers.ThrottleFirst(-1), ArgumentOutOfRangeException);
}

TEST_F(ObservableTest, DisposingStopsDeliveryEvenFromInsideADelivery) {
    Subject<Unit> taps;
    int first = 0, second = 0, dropped = 0;
    {
        auto gone = taps.Subscribe([&](const Unit&) { ++dropped; });
    }
    // Declared ahead of the first callback, which names it, and filled before the first OnNext,
    // because that callback dereferences it.
    std::optional<Disposable> secondSubscription;
    Disposable firstSubscription;
    firstSubscription = taps.Subscribe([&](const Unit&) {
        ++first;
        firstSubscription.Dispose();    // itself
        secondSubscription->Dispose();  // the one after it in this same delivery
    });
    secondSubscription = taps.Subscribe([&](const Unit&) { ++second; });
    taps.OnNext();
    taps.OnNext();
    EXPECT_EQ(dropped, 0) << "a handle that goes out of scope unsubscribes";
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(taps.HasObservers());

    // Dropping the subscription's own handle from its callback is safe too.
    std::optional<Disposable> self;
    int calls = 0;
    self = taps.Where([](const Unit&) { return true; }).Subscribe([&](const Unit&) {
        ++calls;
        self.reset();
    });
    taps.OnNext();
    taps.OnNext();
    EXPECT_EQ(calls, 1);
}

TEST_F(ObservableTest, CompletionReachesEverySubscriberAndLateOnesAtOnce) {
    Subject<int> values;
    int completions = 0, received = 0;
    auto a = values.Subscribe([&](const int&) { ++received; }, [&] { ++completions; });
    // Subscribed through Select to show that operators pass completion on.
    auto b = values.Select([](const int& v) { return v * 2; })
                 .Subscribe([&](const int&) { ++received; }, [&] { ++completions; });
    values.OnCompleted();
    // A value pushed after completion is dropped, so received stays at 0.
    values.OnNext(1);
    auto late = values.Subscribe([&](const int&) { ++received; }, [&] { ++completions; });
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(received, 0);
    EXPECT_TRUE(values.IsCompleted());
}

TEST_F(ObservableTest, TimerAndIntervalFireOnTheFrameTheirTimeIsUp) {
    std::vector<std::string> events;
    auto note = [&](const std::string& what) { events.push_back(std::to_string(Time::FrameCount()) + ":" + what); };
    auto timer = Observables::Timer(0.1).Subscribe([&](const long& v) { note("timer " + std::to_string(v)); },
                                                   [&] { note("timer done"); });
    Disposable interval;
    // Declared first and assigned afterwards so that the callback can dispose its own
    // subscription.
    interval = Observables::Interval(0.1).Subscribe([&](const long& v) {
        note("tick " + std::to_string(v));
        if (v == 2) interval.Dispose();
    });
    // Set before any frame runs, so each 0.1 s frame adds 0.05 s of game time: the scaled timer
    // and the first tick are due on frame 2 and later ticks every second frame, while the unscaled
    // timer is due on frame 1. Without the Dispose at tick 2, more would follow on frames 8 and
    // 10.
    Time::SetTimeScale(0.5f);
    auto unscaled = Observables::Timer(0.1, true).Subscribe([&](const long&) { note("unscaled"); });
    _frames.Step(10, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"1:unscaled", "2:timer 0", "2:timer done", "2:tick 0", "4:tick 1",
                                                "6:tick 2"}));

    // A frame's time that covers two periods delivers both.
    events.clear();
    Time::SetTimeScale(1);
    // Each 0.1 s frame now covers two 0.05 s periods: ticks 0 and 1 come on frame 11 and tick 2 on
    // frame 12, where Take(3) ends the stream before the fourth.
    auto fast =
        Observables::Interval(0.05).Take(3).Subscribe([&](const long& v) { note("fast " + std::to_string(v)); });
    _frames.Step(2, 0.1);
    EXPECT_EQ(events, (std::vector<std::string>{"11:fast 0", "11:fast 1", "12:fast 2"}));
    // A period of zero is refused, although Timer accepts a zero delay and fires on the next
    // frame.
    EXPECT_THROW((void)Observables::Interval(0), ArgumentOutOfRangeException);
}

TEST_F(ObservableTest, TimersComeBackAfterTheLoopDropsItsSystems) {
    int fired = 0;
    // The loop is emptied before subscribing, so Timer has to put its system back; relying on an
    // earlier registration would leave nothing to fire it.
    PlayerLoop::Reset();
    auto timer = Observables::Timer(0).Subscribe([&](const long&) { ++fired; });
    _frames.Step(1);
    EXPECT_EQ(fired, 1);
}

TEST_F(ObservableTest, StreamsTiedToAnObjectEndWhenItIsDestroyed) {
    Subject<Unit> taps;
    auto* object = GameObject::Create("button");
    auto log = std::make_shared<TapLog>();
    object->AddComponent<TapCounter>(taps, log);
    taps.OnNext();
    EXPECT_EQ(log->Taps, 1);

    int owned = 0;
    auto* panel = GameObject::Create("panel");
    taps.Subscribe([&](const Unit&) { ++owned; }).AddTo(panel);
    taps.OnNext();
    EXPECT_EQ(owned, 1) << "kept alive by its owner, not by the handle";

    // Keeps the object's memory valid after destruction, because its raw pointer is passed to
    // TakeUntilDestroy again below.
    auto keptAfterDestroy = object->shared_from_this();
    Object::Destroy(object);
    Object::Destroy(panel);
    // Gives the requested destruction a frame to run before the next tap.
    _frames.Step(1);
    taps.OnNext();
    EXPECT_EQ(owned, 1);
    EXPECT_FALSE(taps.HasObservers());

    // The two taps sent before the destruction; the one after it is not counted.
    EXPECT_EQ(log->Taps, 2);
    EXPECT_TRUE(log->Completed);

    // Subscribing to a stream of an object already destroyed completes at once.
    bool completed = false;
    auto late = taps.TakeUntilDestroy(object).Subscribe([](const Unit&) {}, [&] { completed = true; });
    EXPECT_TRUE(completed);
}

TEST_F(ObservableTest, ACompositeDisposesEverythingItHolds) {
    Subject<int> values;
    int received = 0;
    CompositeDisposable subscriptions;
    values.Subscribe([&](const int&) { ++received; }).AddTo(subscriptions);
    subscriptions.Add(values.Subscribe([&](const int&) { ++received; }));
    EXPECT_EQ(subscriptions.Count(), 2);
    values.OnNext(1);
    subscriptions.Dispose();
    values.OnNext(2);
    // Value 1 reached both subscribers and value 2 neither.
    EXPECT_EQ(received, 2);
    subscriptions.Add(values.Subscribe([&](const int&) { ++received; }));
    values.OnNext(3);
    EXPECT_EQ(received, 2) << "added after Dispose: disposed at once";
    EXPECT_FALSE(values.HasObservers());
}

TEST_F(ObservableTest, ATimerSubscriberThatThrowsIsLoggedAndOthersStillFire) {
    int fired = 0;
    auto broken = Observables::Interval(0.05).Subscribe([](const long&) { throw InvalidOperationException("boom"); });
    auto fine = Observables::Interval(0.05).Subscribe([&](const long&) { ++fired; });
    _frames.Step(3);
    EXPECT_EQ(fired, 3);
    // The broken subscriber has three ticks due in these frames, yet its failure is logged once,
    // not once per tick.
    EXPECT_EQ(_log->Lines(LogLevel::Error).size(), 1u);
}
