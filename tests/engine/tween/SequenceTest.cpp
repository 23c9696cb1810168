/*
 * Plays sequences of tweens, intervals and callbacks frame by frame and checks both the values and
 * the frame in which each callback ran. The helpers build linear tweens on two shared floats and
 * callbacks that log to a shared event list; a test assembles a timeline from them, steps the
 * frames and compares the records. A default step is 0.05 s, so a 0.1 s tween takes two frames.
 * Frame numbers run on through a test, which is why its second half expects later ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class SequenceTest : public enginetest::EngineTest {
protected:
    // What happened in each frame: the values and events, as "frame:what".
    std::vector<std::string> _events;
    // The tweens from MoveX and MoveY read and write these through the fixture pointer, so a value
    // left by one tween is the start of the next.
    float _x = 0;
    float _y = 0;

    TweenCallback Event(std::string name) {
        // The frame number is read when the callback runs, not when it is made, so the entry tells
        // when the timeline reached it.
        return [this, name] { _events.push_back(std::to_string(Time::FrameCount()) + ":" + name); };
    }
    Tween MoveX(float to, double duration) {
        return Tweens::To<float>([this] { return _x; }, [this](float v) { _x = v; }, to, duration)
            .SetEase(Ease::Linear);
    }
    Tween MoveY(float to, double duration) {
        return Tweens::To<float>([this] { return _y; }, [this](float v) { _y = v; }, to, duration)
            .SetEase(Ease::Linear);
    }
    // Values are taken after each step, so a value that is set and overwritten within one frame
    // leaves only the last one here.
    std::vector<float> StepRecordingX(int frames) {
        std::vector<float> xs;
        for (int i = 0; i < frames; ++i) {
            _frames.Step(1);
            xs.push_back(_x);
        }
        return xs;
    }
};

}  // namespace

TEST_F(SequenceTest, AppendedTweensIntervalsAndCallbacksPlayInTimelineOrder) {
    Sequence s = Tweens::CreateSequence();
    s.Append(MoveX(1, 0.1))
        .AppendInterval(0.1)
        .AppendCallback(Event("after interval"))
        .Append(MoveX(2, 0.1).OnComplete(Event("second done")))
        .InsertCallback(0.05, Event("inserted"))
        .OnComplete(Event("sequence done"));
    // Two tweens of 0.1 s and the interval make 0.3. The callbacks add no time, and the one
    // inserted at 0.05 lies inside the first tween.
    EXPECT_DOUBLE_EQ(s.Duration(), 0.3);

    EXPECT_EQ(StepRecordingX(6), (std::vector<float>{0.5f, 1, 1, 1, 1.5f, 2}));
    // The second tween reads its start (1) when the timeline reaches it, not when it was made (0).
    EXPECT_EQ(_events,
              (std::vector<std::string>{"1:inserted", "4:after interval", "6:second done", "6:sequence done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, JoinInsertAndPrependPlaceTweensInParallelAndAtTheFront) {
    Sequence s = Tweens::CreateSequence();
    // Join starts the y tween together with the x tween appended before it, and Prepend shifts all
    // the earlier entries by 0.05. The end is 0.05 + 0.2 = 0.25 s, which is five frames.
    s.Append(MoveX(1, 0.1)).Join(MoveY(4, 0.2)).Insert(0.1, MoveX(3, 0.1)).Prepend(MoveX(-1, 0.05));
    // -1 first (0..0.05), then x: -1 -> 1 and y: 0 -> 4 together, then x 1 -> 3 from 0.15.
    std::vector<std::pair<float, float>> seen;
    for (int i = 0; i < 5; ++i) {
        _frames.Step(1);
        seen.emplace_back(_x, _y);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<float, float>>{{-1, 0}, {0, 1}, {1, 2}, {2, 3}, {3, 4}}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, LoopsReplayTheTimelineAndItsCallbacks) {
    Sequence restart = Tweens::CreateSequence();
    restart.Append(MoveX(2, 0.1)).AppendCallback(Event("end of pass")).SetLoops(2);
    // Frame 2 ends the first pass and begins the second, so x already reads 0 there although the
    // end callback has run. The last pass has no successor and stays at 2.
    EXPECT_EQ(StepRecordingX(4), (std::vector<float>{1, 0, 1, 2}));
    EXPECT_EQ(_events, (std::vector<std::string>{"2:end of pass", "4:end of pass"}));

    _x = 0;
    _events.clear();
    Sequence yoyo = Tweens::CreateSequence();
    yoyo.AppendCallback(Event("start")).Append(MoveX(2, 0.1)).SetLoops(3, LoopType::Yoyo).OnComplete(Event("done"));
    // The second pass runs backwards and is back at the start in frame 8, where the third begins.
    // The callback at time 0 is reached from both sides there but is logged once.
    EXPECT_EQ(StepRecordingX(6), (std::vector<float>{1, 2, 1, 0, 1, 2}));
    // A pass that starts exactly at a frame's end begins in that frame.
    EXPECT_EQ(_events, (std::vector<std::string>{"5:start", "8:start", "10:done"}));
}

TEST_F(SequenceTest, CompleteRunsWhatIsLeftAndKillStopsTheChildrenToo) {
    Sequence s = Tweens::CreateSequence();
    Tween first = MoveX(1, 0.1);
    s.Append(first).AppendCallback(Event("callback")).Append(MoveY(5, 0.1)).OnComplete(Event("done"));
    _frames.Step(1);
    // Complete runs the rest of the timeline inside the call: x jumps to its end, the callback
    // fires and y gets its whole move, all still in frame 1.
    s.Complete();
    EXPECT_EQ(_x, 1);
    EXPECT_EQ(_y, 5);
    EXPECT_EQ(_events, (std::vector<std::string>{"1:callback", "1:done"}));
    EXPECT_FALSE(s.IsActive());
    EXPECT_TRUE(s.AwaitCompletion().IsCompletedSuccessfully());

    _x = 0;
    Tween inner = MoveX(1, 0.2);
    Sequence killed = Tweens::CreateSequence();
    killed.Append(inner).OnKill(Event("killed"));
    auto awaitInner = inner.AwaitCompletion();
    _frames.Step(1);
    // One frame of 0.2 s has moved x to 0.25. Killing the sequence ends the child as well, which
    // cancels a wait on the child itself, and the two later frames leave x alone.
    killed.Kill();
    _frames.Step(2);
    EXPECT_FLOAT_EQ(_x, 0.25f);
    EXPECT_FALSE(inner.IsActive());
    EXPECT_TRUE(awaitInner.IsCanceled());
    EXPECT_EQ(_events.back(), "2:killed");
    awaitInner.MarkObserved();
}

TEST_F(SequenceTest, ACallbackMayKillItsOwnSequence) {
    Sequence s = Tweens::CreateSequence();
    // The callback sits at time 0, so the kill comes before the appended tween has set anything.
    // The rest of the timeline must be dropped even though the sequence is in the middle of its
    // own step.
    s.AppendCallback([&s] { s.Kill(); }).Append(MoveX(1, 0.1));
    _frames.Step(2);
    EXPECT_EQ(_x, 0);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, TheTimelineIsFixedOnceItPlays) {
    Tween started = MoveX(1, 1);
    _frames.Step(1);
    Sequence s = Tweens::CreateSequence();
    EXPECT_THROW(s.Append(started), InvalidOperationException) << "a child must not have started";
    // An endless child has no end, so nothing could be placed after it.
    EXPECT_THROW(s.Append(MoveX(1, 1).SetLoops(-1)), InvalidOperationException);
    EXPECT_THROW(s.Append(Tween()), ArgumentNullException);
    Tween child = MoveY(1, 0.1);
    s.Append(child);
    EXPECT_THROW(Tweens::CreateSequence().Append(child), InvalidOperationException) << "one sequence per tween";
    _frames.Step(1);
    EXPECT_THROW(s.AppendInterval(1), InvalidOperationException);
    // Halfway after one frame means the child starts at time 0: the refused appends above took no
    // room on the timeline, and the refused interval did not disturb play.
    EXPECT_FLOAT_EQ(_y, 0.5f);
}

TEST_F(SequenceTest, ASequenceCanNestInAnother) {
    Sequence inner = Tweens::CreateSequence();
    inner.Append(MoveX(1, 0.1)).AppendCallback(Event("inner end"));
    Sequence outer = Tweens::CreateSequence();
    // The inner sequence runs from 0.05 to 0.15 on the outer timeline. It no longer plays by
    // itself, or x would have moved in frame 1 already.
    outer.AppendInterval(0.05).Append(inner).Append(MoveX(0, 0.1)).OnComplete(Event("outer done"));
    EXPECT_EQ(StepRecordingX(5), (std::vector<float>{0, 0.5f, 1, 0.5f, 0}));
    EXPECT_EQ(_events, (std::vector<std::string>{"3:inner end", "5:outer done"}));
}
