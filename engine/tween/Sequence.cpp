/*
 * Plays tweens and callbacks on one shared timeline. The Sequence methods work out a start tick
 * and pass the item to the core, which checks it and keeps the items sorted by start. Render turns
 * a cycle and a local time into passes over that list, forward or backward. Items can be added
 * only until playing, or its delay, has begun. Callbacks may kill the sequence in the middle of a
 * pass, so the loops check Active as they go.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/base/Exceptions.h"

namespace engine {

namespace detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() { EaseKind = Ease::Linear; }

    void AddTween(TweenTicks start, const Tween& tween) {
        // Checked before anything changes, so a rejected tween leaves the sequence as it was.
        auto child = CheckChild(tween);
        child->Nested = true;
        Place(start, Item{start, child, nullptr});
        // The length grows only when the child ends later: in a sequence of 100 ticks, a 40-tick
        // tween at 0 leaves 100, a 150-tick one makes it 150.
        Duration = std::max(Duration, start + child->TimelineLength());
    }

    void AddCallback(TweenTicks start, TweenCallback callback) {
        CheckOpen();
        Place(start, Item{start, nullptr, std::move(callback)});
        Duration = std::max(Duration, start);
    }

    void AddInterval(TweenTicks length) {
        CheckOpen();
        // A Join after an interval runs alongside the gap: with 100 ticks so far and an interval
        // of 50, Join starts at 100 and the next Append at 150.
        _lastStart = Duration;
        Duration += length;
    }

    void Prepend(const Tween& tween) {
        TweenTicks shift = CheckChild(tween)->TimelineLength();
        // Moves the existing items back to make room: starts 0 and 30 in a length of 50 become 20
        // and 50 in a length of 70 for a 20-tick tween.
        for (auto& item : _items) item.Start += shift;
        Duration += shift;
        AddTween(0, tween);
        _lastStart = 0;
    }

    TweenTicks End() const { return Duration; }
    TweenTicks LastStart() const { return _lastStart; }

protected:
    void Render(int cycle, TweenTicks local) override {
        if (cycle != _cycle) {
            // Finish the pass we are in, then set up the new cycle's start.
            Pass(IsForward(_cycle) ? Duration : 0, IsForward(_cycle), true);
            // A callback fired by that last pass may have killed the sequence.
            if (!Active) return;
            if (IsForward(cycle)) {
                RewindChildren();
                // Rearms the callbacks, which fire once in each forward cycle.
                for (auto& item : _items) item.Fired = false;
            } else if (!IsForward(_cycle)) {
                // Going from one backward cycle to another, the items stand at their start, so
                // they are first run to the end without firing callbacks. After a forward cycle
                // they are there already.
                Pass(Duration, true, false);
            }
            _cycle = cycle;
        }
        bool forward = IsForward(cycle);
        // A backward cycle counts down: 30 ticks into it, a sequence of 100 is at time 70.
        Pass(forward ? local : Duration - local, forward, true);
    }

    void Rewind() override {
        TweenCore::Rewind();
        RewindChildren();
        for (auto& item : _items) item.Fired = false;
        // Otherwise the next Render could see a change of cycle and finish a pass that has been
        // undone.
        _cycle = 0;
    }

    void Release() override {
        TweenCore::Release();
        // A callback may hold a handle to this very sequence; dropping it breaks that ring of
        // shared ownership.
        for (auto& item : _items) item.Callback = nullptr;
    }

    void KillChildren(bool silently) override {
        // Taken out of the member first, so anything a child's kill calls back into finds an empty
        // list and not one being walked.
        auto items = std::move(_items);
        _items.clear();
        for (auto& item : items) {
            if (!item.Tween) continue;
            if (silently)
                item.Tween->KillSilently();
            else
                item.Tween->Kill(false);
        }
    }

private:
    struct Item {
        TweenTicks Start;
        std::shared_ptr<TweenCore> Tween;
        TweenCallback Callback;
        bool Fired = false;
    };

    std::shared_ptr<TweenCore> CheckChild(const Tween& tween) const {
        CheckOpen();
        auto child = tween.CoreForInternalUse();
        if (!child) throw ArgumentNullException("tween");
        if (child.get() == this) throw InvalidOperationException("A sequence cannot contain itself.");
        if (!child->Active || child->Nested || child->Started || child->DelayElapsed > 0)
            throw InvalidOperationException("Only a tween that is alive and has not started can join a sequence.");
        // The sequence needs a finite length from each child to place what follows.
        if (child->IsInfinite()) throw InvalidOperationException("A tween in a sequence cannot loop for ever.");
        return child;
    }

    void CheckOpen() const {
        if (!Active) throw InvalidOperationException("The sequence has been killed.");
        // An elapsed delay counts as started, even before the first item has moved.
        if (Started || DelayElapsed > 0)
            throw InvalidOperationException("A sequence cannot change once it has started playing.");
    }

    // Ordered by start time, in the order added among equal starts.
    void Place(TweenTicks start, Item item) {
        auto at = std::upper_bound(_items.begin(), _items.end(), start,
                                   [](TweenTicks t, const Item& i) { return t < i.Start; });
        _items.insert(at, std::move(item));
        // Join reads this, so it starts with whatever was placed last, be it a callback or an
        // inserted tween.
        _lastStart = start;
    }

    bool IsForward(int cycle) const { return Loop == LoopType::Restart || cycle % 2 == 0; }

    // Moves every item to sequence time `time`. Items may kill anything, this sequence included.
    void Pass(TweenTicks time, bool forward, bool fireCallbacks) {
        // Keeps the core alive until the pass ends, even if a callback drops the last handle.
        auto self = shared_from_this();
        if (forward) {
            for (std::size_t i = 0; i < _items.size() && Active; ++i) {
                // The items are sorted by start, so none after this one is due either; one
                // starting exactly at this time is.
                if (time < _items[i].Start) break;
                if (auto child = _items[i].Tween) {
                    child->GotoTimeline(time - _items[i].Start, fireCallbacks);
                } else if (!_items[i].Fired) {
                    // Marked before the call, so a pass started from inside the callback does not
                    // fire it again. A silent pass marks it too.
                    _items[i].Fired = true;
                    if (fireCallbacks) Invoke(_items[i].Callback);
                }
            }
        } else {
            // Latest first, so where two tweens move the same value the earlier one writes last.
            // At time 70 a child starting at 90 goes to its own 0 and one starting at 40 to 30;
            // callbacks do not fire on the way back.
            for (std::size_t i = _items.size(); i-- > 0 && Active;) {
                auto child = _items[i].Tween;
                if (child && child->Started)
                    child->GotoTimeline(std::max<TweenTicks>(0, time - _items[i].Start), false);
            }
        }
    }

    void RewindChildren() {
        // Latest first, so the earliest tween of a shared value leaves its own start value.
        for (std::size_t i = _items.size(); i-- > 0 && Active;) {
            auto child = _items[i].Tween;
            if (child && child->Active && child->Started) {
                child->RewindNested();
            }
        }
    }

    std::vector<Item> _items;
    TweenTicks _lastStart = 0;
    int _cycle = 0;
};

}  // namespace detail

Sequence detail::MakeSequence() {
    // Pass calls shared_from_this, so the core has to be owned by a shared_ptr.
    auto core = std::make_shared<SequenceCore>();
    RegisterTween(core);
    return Sequence(core);
}

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(std::move(core)) {}

detail::SequenceCore& Sequence::Core() const {
    if (!_core) throw InvalidOperationException("The sequence handle is empty.");
    return static_cast<detail::SequenceCore&>(*_core);
}

Sequence& Sequence::Append(const Tween& tween) {
    Core().AddTween(Core().End(), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    Core().AddInterval(detail::SecondsToTweenTicks(seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    Core().AddCallback(Core().End(), std::move(callback));
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    Core().Prepend(tween);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // Placing at the last start leaves that start unchanged, so several joins in a row all begin
    // together.
    Core().AddTween(Core().LastStart(), tween);
    return *this;
}

Sequence& Sequence::Insert(double atSeconds, const Tween& tween) {
    // A later Append still goes to the end of the whole sequence, not after the inserted tween.
    Core().AddTween(detail::SecondsToTweenTicks(atSeconds), tween);
    return *this;
}

Sequence& Sequence::InsertCallback(double atSeconds, TweenCallback callback) {
    Core().AddCallback(detail::SecondsToTweenTicks(atSeconds), std::move(callback));
    return *this;
}

}  // namespace engine
