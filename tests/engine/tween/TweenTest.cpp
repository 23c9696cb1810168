/*
 * Drives single tweens through real engine frames and checks their values, callbacks, awaits and
 * end states. A test makes tweens whose setters write to its locals, steps the frames and compares
 * what arrived; a default step lasts 0.05 s, so a 0.2 s tween shows quarters. Waits go through a
 * small coroutine that notes in a shared trace how the wait ended, with the frame number, so the
 * order of callbacks and continuations can be compared as one list. Several tests also act between
 * or inside steps, since killing, completing and starting tweens take effect without waiting for
 * the next frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class TweenTest : public enginetest::EngineTest {};

using Setter = std::function<void(float)>;

// One row of the table test. Make gets the setter from the loop, so a row describes only the tween
// while the loop owns the value it writes to. The length of Expected is also the number of frames
// the tween may stay active.
struct FrameCase {
    const char* Name;
    float TimeScale;
    std::function<Tween(Setter)> Make;
    // The value after each 0.05 s frame; the tween completes in the last one.
    std::vector<float> Expected;
};

// Records the stage of a flow as it goes, with the frame it happened in.
using Trace = std::shared_ptr<std::vector<std::string>>;
// Call it when the event happens: the frame count is read here, which is what lets a trace tell
// work done inside a call from work done by a later step.
void Note(const Trace& trace, const std::string& what) {
    trace->push_back(std::to_string(Time::FrameCount()) + ":" + what);
}

// The parameters are taken by value because the coroutine outlives the call that started it, and
// references to the caller's temporaries would dangle after the first suspension. A killed tween
// surfaces as OperationCanceledException, so one of the two notes tells how the wait ended.
Task<void> AwaitTween(Tween tween, CancellationToken token, Trace trace) {
    try {
        co_await tween.AwaitCompletion(token);
        Note(trace, "completed");
    } catch (const OperationCanceledException&) {
        Note(trace, "cancelled");
    }
}

// Starts a tween from its Update, once.
class TweenStarter : public Component {
public:
    explicit TweenStarter(std::shared_ptr<float> value) : _value(std::move(value)) {}
    Tween Started;

protected:
    void Update() override {
        // Update runs again in later frames; without this check each of them would start another
        // tween.
        if (Started.IsValid()) return;
        // The setter holds its own share of the value instead of the component pointer, so it does
        // not depend on the component staying alive.
        auto value = _value;
        Started = Tweens::FromTo<float>([value](float v) { *value = v; }, 0.f, 10.f, 0.2).SetEase(Ease::Linear);
    }

private:
    std::shared_ptr<float> _value;
};

}  // namespace

TEST_F(TweenTest, ValuesAfterEachFrameFollowTheEaseLoopsDelayAndClock) {
    // A frame landing exactly on a loop border shows the next pass: restart gives 5, 0, 5, 10,
    // while a yoyo shows the turning point 10. On the way back a yoyo replays its eased values in
    // reverse, so the first frame back is 9.375, not 10 - 4.375 = 5.625. With the delay, frame 2
    // ends the wait and sets the start value 0. At time scale 0.5 a frame counts as 0.025 s, so
    // 0.1 s takes four frames, or two when unscaled.
    const std::vector<FrameCase> cases = {
        {"linear",
         1,
         [](Setter s) { return Tweens::FromTo<float>(s, 0, 10, 0.2).SetEase(Ease::Linear); },
         {2.5f, 5, 7.5f, 10}},
        {"out-quad is the default",
         1,
         [](Setter s) { return Tweens::FromTo<float>(s, 0, 10, 0.2); },
         {4.375f, 7.5f, 9.375f, 10}},
        {"in-quad",
         1,
         [](Setter s) { return Tweens::FromTo<float>(s, 0, 16, 0.2).SetEase(Ease::InQuad); },
         {1, 4, 9, 16}},
        {"yoyo twice comes back",
         1,
         [](Setter s) {
             // Two passes of 0.1 s fill four frames, and the second runs back, so the tween
             // completes at 0 and not at 10.
             return Tweens::FromTo<float>(s, 0, 10, 0.1).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
         },
         {5, 10, 5, 0}},
        {"yoyo keeps its ease on the way back",
         1,
         [](Setter s) { return Tweens::FromTo<float>(s, 0, 10, 0.2).SetLoops(2, LoopType::Yoyo); },
         {4.375f, 7.5f, 9.375f, 10, 9.375f, 7.5f, 4.375f, 0}},
        {"restart loops jump back",
         1,
         [](Setter s) { return Tweens::FromTo<float>(s, 0, 10, 0.1).SetEase(Ease::Linear).SetLoops(2); },
         {5, 0, 5, 10}},
        {"delay leaves the value alone",
         1,
         [](Setter s) { return Tweens::FromTo<float>(s, 0, 10, 0.1).SetEase(Ease::Linear).SetDelay(0.1); },
         {-1, 0, 5, 10}},
        {"game time follows the time scale",
         0.5f,
         [](Setter s) { return Tweens::FromTo<float>(s, 0, 10, 0.1).SetEase(Ease::Linear); },
         {2.5f, 5, 7.5f, 10}},
        {"unscaled ignores the time scale",
         0.5f,
         [](Setter s) { return Tweens::FromTo<float>(s, 0, 10, 0.1).SetEase(Ease::Linear).SetUpdate(true); },
         {5, 10}},
        {"a keyframed curve as the ease",
         1,
         [](Setter s) {
             // The curve returns to 0 at its last key, so the tween completes at 0: the final
             // value follows the ease and is not forced to the end value 10.
             return Tweens::FromTo<float>(s, 0, 10, 0.2)
                 .SetEase(AnimationCurve::FromPoints({{0, 0}, {0.5f, 1}, {1, 0}}, TangentMode::Linear));
         },
         {5, 10, 5, 0}},
        {"a zero duration ends in the first frame", 1, [](Setter s) { return Tweens::FromTo<float>(s, 3, 7, 0); }, {7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Rows share one test body, so tweens and time left over from the previous row must go
        // first.
        engine::ResetEngineState();
        Time::SetTimeScale(c.TimeScale);
        // No row produces -1, so it marks a value the setter has not touched. That is how the
        // delay row shows that frame 1 writes nothing.
        auto value = std::make_shared<float>(-1);
        int updates = 0, completions = 0;
        Tween tween = c.Make([value](float v) { *value = v; });
        tween.OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
        EXPECT_EQ(*value, -1) << "nothing moves before the first frame";
        for (std::size_t frame = 0; frame < c.Expected.size(); ++frame) {
            // Checked before each step, so a tween that completes a frame too early fails here
            // even when its value is right.
            EXPECT_TRUE(tween.IsActive()) << "frame " << frame + 1;
            _frames.Step(1);
            EXPECT_FLOAT_EQ(*value, c.Expected[frame]) << "frame " << frame + 1;
        }
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_TRUE(tween.IsComplete());
        _frames.Step(2);
        EXPECT_FLOAT_EQ(*value, c.Expected.back()) << "a finished tween stays put";
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, IntsVectorsAndColoursGoThroughTheirSetters) {
    int count = 0;
    // The end 3 over four frames gives 0.75, 1.5, 2.25 and 3. The setter receives rounded ints:
    // cutting off the fraction would give 0, 1, 2, 3 instead.
    auto counter = Tweens::To<int>([&] { return count; }, [&](int v) { count = v; }, 3, 0.2).SetEase(Ease::Linear);
    Vector3 position{1, 1, 1};
    Tweens::To<Vector3>([&] { return position; }, [&](Vector3 v) { position = v; }, Vector3{3, 5, 1}, 0.1)
        .SetEase(Ease::Linear);
    Color colour = Color::Clear();
    Tweens::FromTo<Color>([&](Color c) { colour = c; }, Color::Clear(), Color::White(), 0.1).SetEase(Ease::Linear);

    std::vector<int> counts;
    for (int i = 0; i < 4; ++i) {
        _frames.Step(1);
        counts.push_back(count);
        // Only the first frame is halfway for the 0.1 s tweens: x goes 1 to 3 and y 1 to 5, so (2,
        // 3, 1). They end in the second.
        if (i == 0) {
            EXPECT_EQ(position, (Vector3{2, 3, 1}));
            EXPECT_FLOAT_EQ(colour.a, 0.5f);
        }
    }
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 2, 3})) << "0.75, 1.5, 2.25 round half to even";
    EXPECT_EQ(position, (Vector3{3, 5, 1}));
    EXPECT_EQ(colour, Color::White());
    EXPECT_FALSE(counter.IsActive());
}

TEST_F(TweenTest, ToReadsTheStartValueWhenItStartsAfterItsDelay) {
    float value = 0;
    Tweens::To<float>([&] { return value; }, [&](float v) { value = v; }, 10.f, 0.1)
        .SetEase(Ease::Linear)
        .SetDelay(0.1);
    _frames.Step(1);
    value = 4;  // moved by someone else during the delay
    // The first of these frames ends the delay and reads the start 4; the second is halfway, 4 +
    // (10 - 4) * 0.5 = 7. A start read at creation would give 5.
    _frames.Step(2);
    EXPECT_FLOAT_EQ(value, 7);
    _frames.Step(1);
    EXPECT_FLOAT_EQ(value, 10);
}

TEST_F(TweenTest, TheEndValueIsSetExactlyWhenTheSumWouldMissIt) {
    float value = 0;
    Tweens::FromTo<float>([&](float v) { value = v; }, 0.1f, 0.3f, 0.3).SetEase(Ease::InBack);
    _frames.Step(3, 0.1);
    // Compared exactly, not with a float tolerance: start + (end - start) in floats need not give
    // the end value back, so the last frame has to store the end value itself.
    EXPECT_EQ(value, 0.3f);
}

TEST_F(TweenTest, ATweenStartedInsideAFrameFirstMovesInTheNextOne) {
    auto value = std::make_shared<float>(-1);
    auto* starter = GameObject::Create("starter")->AddComponent<TweenStarter>(value);
    _frames.Step(1);
    ASSERT_TRUE(starter->Started.IsValid());
    // The tween was made during this frame, and its setter has not run yet. Its first step is a
    // full frame, 0.05 of 0.2 s, so the next value is 2.5 and no time is lost or counted twice.
    EXPECT_FLOAT_EQ(*value, -1);
    _frames.Step(1);
    EXPECT_FLOAT_EQ(*value, 2.5f);

    // The same for one started by another tween's completion in the middle of the step.
    float chained = -1;
    Tween second;
    // This tween lasts one frame, so its completion starts the second while the tweens are being
    // stepped. The new one must already count as playing but wait for the next frame to move.
    Tweens::FromTo<float>([](float) {}, 0, 1, 0.05).OnComplete([&] {
        second = Tweens::FromTo<float>([&](float v) { chained = v; }, 0, 10, 0.1).SetEase(Ease::Linear);
    });
    _frames.Step(1);
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_FLOAT_EQ(chained, -1);
    _frames.Step(1);
    EXPECT_FLOAT_EQ(chained, 5);
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndKillStopsWhereItIs) {
    auto trace = std::make_shared<std::vector<std::string>>();
    float completed = 0, killed = 0, killedComplete = 0;
    auto make = [&](float* value, const std::string& name) {
        return Tweens::FromTo<float>([value](float v) { *value = v; }, 0, 10, 0.2)
            .SetEase(Ease::Linear)
            .OnComplete([trace, name] { Note(trace, name + " complete"); })
            .OnKill([trace, name] { Note(trace, name + " kill"); });
    };
    Tween a = make(&completed, "a"), b = make(&killed, "b"), c = make(&killedComplete, "c");
    AwaitTween(a, {}, trace).Forget();
    AwaitTween(b, {}, trace).Forget();
    _frames.Step(1);

    a.Complete();
    b.Kill();
    c.Kill(true);
    // The calls do their work before they return, so all the entries carry frame 1. Completing
    // runs OnComplete, then OnKill, then whoever awaits; a plain kill skips OnComplete and cancels
    // the wait. Kill(true) gives the same two callbacks as Complete.
    EXPECT_EQ(*trace, (std::vector<std::string>{"1:a complete", "1:a kill", "1:completed", "1:b kill", "1:cancelled",
                                                "1:c complete", "1:c kill"}));
    EXPECT_FLOAT_EQ(completed, 10);
    EXPECT_FLOAT_EQ(killed, 2.5f);
    EXPECT_FLOAT_EQ(killedComplete, 10);
    for (auto* t : {&a, &b, &c}) {
        EXPECT_FALSE(t->IsActive());
        EXPECT_FALSE(t->IsPlaying());
    }
    // How a tween ended can still be asked after its death, and the awaits further down depend on
    // it: a completed tween answers with success, a killed or empty one with cancellation.
    EXPECT_TRUE(a.IsComplete());
    EXPECT_FALSE(b.IsComplete());

    // Nothing happens to dead tweens, and awaiting one now answers at once.
    a.Complete();
    b.Complete();
    b.Restart();
    _frames.Step(2);
    EXPECT_FLOAT_EQ(killed, 2.5f);
    EXPECT_EQ(trace->size(), 7u);
    EXPECT_TRUE(a.AwaitCompletion().IsCompletedSuccessfully());
    EXPECT_TRUE(b.AwaitCompletion().IsCanceled());
    EXPECT_TRUE(Tween().AwaitCompletion().IsCanceled());
}

TEST_F(TweenTest, PausedTweensWaitAndKeptTweensRestart) {
    float value = 0;
    int completions = 0;
    Tween tween = Tweens::FromTo<float>([&](float v) { value = v; }, 0, 10, 0.1)
                      .SetEase(Ease::Linear)
                      .SetAutoKill(false)
                      .OnComplete([&] { ++completions; });
    _frames.Step(1);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    _frames.Step(3);
    EXPECT_FLOAT_EQ(value, 5);
    // Paused frames do not count: one frame ran before the pause, and the three after it add
    // nothing.
    EXPECT_DOUBLE_EQ(tween.Elapsed(), 0.05);
    tween.Play();
    _frames.Step(1);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_TRUE(tween.IsActive()) << "kept after completing";
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    _frames.Step(1);
    EXPECT_EQ(completions, 1) << "play does not restart a finished tween";

    tween.Restart();
    // Restart writes the start value at once, before any frame is stepped.
    EXPECT_FLOAT_EQ(value, 0);
    EXPECT_TRUE(tween.IsPlaying());
    _frames.Step(2);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completions, 2);
    // Completing does not remove a kept tween, so it is ended by hand while the locals its
    // callbacks refer to still exist.
    tween.Kill();
}

TEST_F(TweenTest, EndlessLoopsIgnoreCompleteAndReportTheirDuration) {
    float value = 0;
    Tween pulse = Tweens::FromTo<float>([&](float v) { value = v; }, 0, 1, 0.1).SetLoops(-1, LoopType::Yoyo);
    _frames.Step(25);
    EXPECT_TRUE(pulse.IsPlaying());
    // There is no last pass to jump to, so the call changes nothing. Kill(true) below still ends
    // the tween.
    pulse.Complete();
    EXPECT_TRUE(pulse.IsPlaying());
    EXPECT_EQ(pulse.Duration(), std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(pulse.Duration(false), 0.1);
    // 25 frames of 0.05 s make 1.25 s, which is twelve full passes of 0.1 and half of the
    // thirteenth. Passing false asks about the current pass alone, hence 0.05.
    EXPECT_DOUBLE_EQ(pulse.Elapsed(), 1.25);
    EXPECT_DOUBLE_EQ(pulse.Elapsed(false), 0.05);
    pulse.Kill(true);
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenTest, TargetsGroupTweensForKillAndComplete) {
    int a = 0, b = 0;
    float x = 0, y = 0, z = 0;
    // The target serves as a key: the address groups the tweens, and the int behind it plays no
    // part.
    Tween first = Tweens::FromTo<float>([&](float v) { x = v; }, 0, 1, 1).SetTarget(&a);
    Tween second = Tweens::FromTo<float>([&](float v) { y = v; }, 0, 1, 1).SetTarget(&a);
    Tween other = Tweens::FromTo<float>([&](float v) { z = v; }, 0, 1, 1).SetTarget(&b);
    EXPECT_TRUE(Tweens::IsTweening(&a));
    // The group calls return how many tweens they reached. The values jump to the end without a
    // frame being stepped, while the tween with the other target goes on.
    EXPECT_EQ(Tweens::Complete(&a), 2);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    EXPECT_FALSE(Tweens::IsTweening(&a));
    EXPECT_TRUE(other.IsPlaying());
    EXPECT_EQ(Tweens::Kill(&b), 1);
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(z, 0);

    Tweens::FromTo<float>([](float) {}, 0, 1, 1);
    Tweens::FromTo<float>([](float) {}, 0, 1, 1);
    // Tweens without a target count too, and the three from above no longer do, since completed
    // and killed tweens leave the list.
    EXPECT_EQ(Tweens::ActiveCount(), 2);
    EXPECT_EQ(Tweens::KillAll(), 2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensInTheMiddleOfAStep) {
    float a = 0, b = 0, c = 0;
    Tween tb, tc, fresh;
    Tween ta = Tweens::FromTo<float>([&](float v) { a = v; }, 0, 10, 0.2).SetEase(Ease::Linear);
    tb = Tweens::FromTo<float>([&](float v) { b = v; }, 0, 10, 0.2).SetEase(Ease::Linear);
    tc = Tweens::FromTo<float>([&](float v) { c = v; }, 0, 10, 0.2).SetEase(Ease::Linear);
    // The first kills itself, the one after it, and the one before the next step... and starts one.
    ta.OnUpdate([&] {
        ta.Kill();
        tb.Kill();
        fresh = Tweens::FromTo<float>([](float) {}, 0, 1, 0.1);
    });
    tc.OnUpdate([&] { tc.Kill(true); });
    _frames.Step(1);
    EXPECT_FLOAT_EQ(a, 2.5f);
    EXPECT_FLOAT_EQ(b, 0) << "killed before its turn in the step";
    EXPECT_FLOAT_EQ(c, 10) << "completed from its own update";
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());
    EXPECT_FALSE(tc.IsActive());
    EXPECT_TRUE(fresh.IsPlaying());
    // The fresh tween did not move in the frame that made it, so it needs two full frames for its
    // 0.1 s.
    _frames.Step(2);
    EXPECT_FALSE(fresh.IsActive());
}

TEST_F(TweenTest, AwaitingEndsWithTheTweenAndCancellingTheTokenKillsIt) {
    auto trace = std::make_shared<std::vector<std::string>>();
    Tween finishing = Tweens::FromTo<float>([](float) {}, 0, 1, 0.1);
    Tween cancelled = Tweens::FromTo<float>([](float) {}, 0, 1, 1).OnKill([trace] { Note(trace, "killed"); });
    CancellationTokenSource source;
    auto finished = AwaitTween(finishing, {}, trace);
    auto stopped = ToTask(cancelled, source.Token());
    _frames.Step(1);
    // Cancelling the token kills the tween inside this call, so the entry has frame 1. The wait
    // without a token is not affected and ends with its own tween in frame 2.
    source.Cancel();
    EXPECT_EQ(*trace, (std::vector<std::string>{"1:killed"}));
    EXPECT_TRUE(stopped.IsCanceled());
    EXPECT_FALSE(cancelled.IsActive());
    EXPECT_FALSE(finished.IsCompleted());
    _frames.Step(1);
    EXPECT_TRUE(finished.IsCompletedSuccessfully());
    EXPECT_EQ(trace->back(), "2:completed");
    stopped.MarkObserved();

    // A token cancelled already kills at once.
    Tween early = Tweens::FromTo<float>([](float) {}, 0, 1, 1);
    // An already cancelled token does not merely refuse the wait: the tween itself is killed too.
    auto task = early.AwaitCompletion(CancellationToken::Canceled());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(early.IsActive());
    task.MarkObserved();
}

TEST_F(TweenTest, ALinkedObjectTakesItsTweensWithIt) {
    auto trace = std::make_shared<std::vector<std::string>>();
    auto* object = GameObject::Create("card");
    auto* other = GameObject::Create("panel");
    // The shortcut sets no link here, yet it ties the tween to the object and uses the transform
    // as its target. The other tween is linked by hand and also reacts to its object being
    // switched off.
    Tween move = Tweens::MoveLocal(object->GetTransform(), Vector3{10, 0, 0}, 0.2).SetEase(Ease::Linear);
    Tween fade = Tweens::FromTo<float>([](float) {}, 0, 1, 1).SetLink(other, LinkBehaviour::KillOnDisable);
    AwaitTween(move, {}, trace).Forget();
    _frames.Step(1);
    EXPECT_EQ(object->GetTransform()->LocalPosition(), (Vector3{2.5f, 0, 0}));
    EXPECT_TRUE(Tweens::IsTweening(object->GetTransform()));

    Object::Destroy(object);
    _frames.Step(1);  // this frame's step still moves it; it goes after the update phase
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(*trace, (std::vector<std::string>{"2:cancelled"}));

    other->SetActive(false);
    // Switching the object off does not kill the tween by itself; the link takes effect during the
    // next frame.
    EXPECT_TRUE(fade.IsActive());
    _frames.Step(1);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenTest, TransformShortcutsMoveWorldPositionAndScale) {
    auto* parent = GameObject::Create("parent");
    parent->GetTransform()->SetPosition({1, 0, 0});
    auto* child = GameObject::Create("child", parent->GetTransform());
    // Move works in world space. The child starts at world 1, its parent's position, so halfway to
    // 5 is 3, and the final local position is 5 - 1 = 4.
    Tweens::Move(child->GetTransform(), Vector3{5, 0, 0}, 0.1).SetEase(Ease::Linear);
    Tweens::Scale(child->GetTransform(), 3.f, 0.1).SetEase(Ease::Linear);
    _frames.Step(1);
    EXPECT_EQ(child->GetTransform()->Position(), (Vector3{3, 0, 0}));
    EXPECT_EQ(child->GetTransform()->LocalScale(), (Vector3{2, 2, 2}));
    _frames.Step(1);
    EXPECT_EQ(child->GetTransform()->LocalPosition(), (Vector3{4, 0, 0}));
    // Both tweens had the transform as their target and have completed, so there is nothing left
    // to kill.
    EXPECT_EQ(Tweens::Kill(child->GetTransform()), 0);
}

TEST_F(TweenTest, TheManagerComesBackAfterTheLoopDropsItsSystemsAndResetKillsQuietly) {
    float value = 0;
    Tweens::FromTo<float>([&](float v) { value = v; }, 0, 10, 0.1).SetEase(Ease::Linear);
    PlayerLoop::Reset();
    Tweens::FromTo<float>([](float) {}, 0, 1, 1);  // first use after the loop lost it
    _frames.Step(1);
    // Exactly one step's worth: the tween made before the loop was reset survived, and the manager
    // came back once, as two registrations would have moved it twice.
    EXPECT_FLOAT_EQ(value, 5);

    auto trace = std::make_shared<std::vector<std::string>>();
    Tween pending =
        Tweens::FromTo<float>([](float) {}, 0, 1, 1).OnKill([trace] { Note(trace, "kill"); }).OnComplete([trace] {
            Note(trace, "complete");
        });
    AwaitTween(pending, {}, trace).Forget();
    engine::ResetEngineState();
    // An engine reset runs neither OnKill nor OnComplete, but it does cancel the wait, so the
    // awaiting coroutine can finish instead of hanging. The frame count is already 0 by then.
    EXPECT_EQ(*trace, (std::vector<std::string>{"0:cancelled"}));
    EXPECT_FALSE(pending.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, BadArgumentsAreRefused) {
    EXPECT_THROW(Tweens::FromTo<float>([](float) {}, 0, 1, -1), ArgumentOutOfRangeException);
    // NaN needs its own attention, because every ordering comparison with it is false and a plain
    // check for a negative duration would let it through. Zero is valid and ends in the first
    // frame.
    EXPECT_THROW(Tweens::FromTo<float>([](float) {}, 0, 1, std::nan("")), ArgumentOutOfRangeException);
    EXPECT_THROW(Tweens::FromTo<float>([](float) {}, 0, 1, 1).SetDelay(-0.1), ArgumentOutOfRangeException);
    EXPECT_THROW(Tweens::Move(nullptr, {}, 1), ArgumentNullException);
}

TEST_F(TweenTest, AThrowingCallbackKillsOnlyItsOwnTween) {
    float later = 0;
    // This tween is made first and so throws before the other has had its turn. The error must be
    // caught per tween and logged, or the second would miss its step in this frame.
    Tween broken =
        Tweens::FromTo<float>([](float) {}, 0, 1, 1).OnUpdate([] { throw InvalidOperationException("boom"); });
    Tweens::FromTo<float>([&](float v) { later = v; }, 0, 10, 0.1).SetEase(Ease::Linear);
    _frames.Step(1);
    EXPECT_FALSE(broken.IsActive());
    EXPECT_FLOAT_EQ(later, 5);
    EXPECT_TRUE(_log->Contains(LogLevel::Error, "boom"));
}
