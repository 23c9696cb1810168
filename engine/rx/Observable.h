#pragma once

// A minimal push stream for game events: Subject, Observable with a few operators, frame timers.
// Everything runs on the main thread, synchronously: OnNext delivers to every subscriber inside
// the call. A subscription disposed during delivery (its own or another) gets no further values.

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/base/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Unit.h"

namespace engine {

namespace detail {

template <class T>
struct ObserverState {
    std::function<void(const T&)> OnNextFn;
    std::function<void()> OnCompletedFn;
    bool Stopped = false;

    void Next(const T& value) {
        if (!Stopped && OnNextFn) OnNextFn(value);
    }
    void Complete() {
        if (Stopped) return;
        Stopped = true;
        if (OnCompletedFn) OnCompletedFn();
    }
};

template <class T>
using ObserverPtr = std::shared_ptr<ObserverState<T>>;

template <class T>
ObserverPtr<T> MakeObserver(std::function<void(const T&)> onNext, std::function<void()> onCompleted) {
    auto observer = std::make_shared<ObserverState<T>>();
    observer->OnNextFn = std::move(onNext);
    observer->OnCompletedFn = std::move(onCompleted);
    return observer;
}

// An upstream subscription that operators may dispose from inside a value's delivery.
using SharedDisposable = std::shared_ptr<Disposable>;

std::int64_t RxSecondsToTicks(double seconds, const char* paramName);

// Frame timers, stepped after the components' Update like tweens. The callback gets the count of
// times it fired before; it stops after the first call when `period` is 0.
struct RxTimer {
    std::int64_t Due = 0;
    std::int64_t Period = 0;
    std::int64_t Elapsed = 0;
    bool Unscaled = false;
    bool Alive = true;
    int StartFrame = 0;
    long Fired = 0;
    std::function<void(long)> Fire;
};
std::shared_ptr<RxTimer> ScheduleRxTimer(std::int64_t due, std::int64_t period, bool unscaled,
                                         std::function<void(long)> fire);

}  // namespace detail

template <class T>
class Observable {
public:
    using SubscribeFn = std::function<Disposable(detail::ObserverPtr<T>)>;

    Observable() = default;
    explicit Observable(SubscribeFn subscribe) : _subscribe(std::move(subscribe)) {}

    // The handle owns the subscription: keep it, or AddTo an owner.
    [[nodiscard]] Disposable Subscribe(std::function<void(const T&)> onNext,
                                       std::function<void()> onCompleted = {}) const {
        auto observer = detail::MakeObserver<T>(std::move(onNext), std::move(onCompleted));
        auto upstream = SubscribeObserver(observer);
        return Disposable([observer, upstream] {
            observer->Stopped = true;
            upstream->Dispose();
        });
    }

    Observable<T> Where(std::function<bool(const T&)> predicate) const {
        auto source = *this;
        return Observable<T>([source, predicate](detail::ObserverPtr<T> down) {
            auto up = detail::MakeObserver<T>(
                [down, predicate](const T& v) {
                    if (predicate(v)) down->Next(v);
                },
                [down] { down->Complete(); });
            return source.Forward(up);
        });
    }

    template <class F, class U = std::decay_t<std::invoke_result_t<F&, const T&>>>
    Observable<U> Select(F selector) const {
        auto source = *this;
        return Observable<U>([source, selector](detail::ObserverPtr<U> down) {
            auto up = detail::MakeObserver<T>([down, selector](const T& v) mutable { down->Next(selector(v)); },
                                              [down] { down->Complete(); });
            return source.Forward(up);
        });
    }

    // The first value passes; later ones are dropped until `seconds` have passed since the last
    // value that passed (a value exactly `seconds` later passes). Game time unless `unscaled`.
    Observable<T> ThrottleFirst(double seconds, bool unscaled = false) const {
        const std::int64_t window = detail::RxSecondsToTicks(seconds, "seconds");
        auto source = *this;
        return Observable<T>([source, window, unscaled](detail::ObserverPtr<T> down) {
            struct Gate {
                bool Open = true;
                double LastPassed = 0;
            };
            auto gate = std::make_shared<Gate>();
            auto up = detail::MakeObserver<T>(
                [down, gate, window, unscaled](const T& v) {
                    double now = unscaled ? Time::UnscaledTime() : Time::GameTime();
                    // Whole ticks, so 0.05 s frames add up to exactly the window.
                    if (!gate->Open && std::llround((now - gate->LastPassed) * 1e7) < window) return;
                    gate->Open = false;
                    gate->LastPassed = now;
                    down->Next(v);
                },
                [down] { down->Complete(); });
            return source.Forward(up);
        });
    }

    // The first `count` values, then completes and lets go of the source.
    Observable<T> Take(int count) const {
        if (count < 0) throw ArgumentOutOfRangeException("count");
        auto source = *this;
        return Observable<T>([source, count](detail::ObserverPtr<T> down) {
            if (count == 0) {
                down->Complete();
                return Disposable();
            }
            struct State {
                int Remaining;
                detail::SharedDisposable Upstream;
            };
            auto state = std::make_shared<State>(State{count, nullptr});
            auto up = detail::MakeObserver<T>(
                [down, state](const T& v) {
                    if (state->Remaining <= 0) return;
                    --state->Remaining;
                    down->Next(v);
                    if (state->Remaining == 0) {
                        down->Complete();
                        if (state->Upstream) state->Upstream->Dispose();
                    }
                },
                [down] { down->Complete(); });
            state->Upstream = source.SubscribeObserver(up);
            if (state->Remaining == 0) state->Upstream->Dispose();
            return Disposable([state] { state->Upstream->Dispose(); });
        });
    }

    Observable<T> Skip(int count) const {
        if (count < 0) throw ArgumentOutOfRangeException("count");
        auto source = *this;
        return Observable<T>([source, count](detail::ObserverPtr<T> down) {
            auto remaining = std::make_shared<int>(count);
            auto up = detail::MakeObserver<T>(
                [down, remaining](const T& v) {
                    if (*remaining > 0) {
                        --*remaining;
                        return;
                    }
                    down->Next(v);
                },
                [down] { down->Complete(); });
            return source.Forward(up);
        });
    }

    // Completes when `owner` (a component or game object) is destroyed, and lets go of the source.
    Observable<T> TakeUntilDestroy(Object* owner) const {
        if (!owner) throw ArgumentNullException("owner");
        CancellationToken token = owner->GetCancellationTokenOnDestroy();
        auto source = *this;
        return Observable<T>([source, token](detail::ObserverPtr<T> down) {
            if (token.IsCancellationRequested()) {
                down->Complete();
                return Disposable();
            }
            struct State {
                detail::SharedDisposable Upstream;
                CancellationTokenRegistration Registration;
            };
            auto state = std::make_shared<State>();
            auto up = detail::MakeObserver<T>([down](const T& v) { down->Next(v); }, [down] { down->Complete(); });
            state->Upstream = source.SubscribeObserver(up);
            state->Registration = token.Register([down, state] {
                down->Complete();
                state->Upstream->Dispose();
            });
            return Disposable([state] {
                state->Registration.Dispose();
                state->Upstream->Dispose();
            });
        });
    }

    // Subscribes an observer from an operator; shared so a delivery can dispose it.
    detail::SharedDisposable SubscribeObserver(const detail::ObserverPtr<T>& observer) const {
        if (!_subscribe) return std::make_shared<Disposable>();
        return std::make_shared<Disposable>(_subscribe(observer));
    }

private:
    template <class>
    friend class Observable;

    Disposable Forward(const detail::ObserverPtr<T>& observer) const {
        if (!_subscribe) return Disposable();
        return _subscribe(observer);
    }

    SubscribeFn _subscribe;
};

// A stream you push values into. Copies share the same subscribers.
template <class T>
class Subject : public Observable<T> {
public:
    Subject() : Subject(std::make_shared<State>()) {}

    void OnNext(const T& value) const {
        auto state = _state;  // a subscriber may drop the last other handle
        if (state->Completed) return;
        auto entries = state->Entries;
        for (auto& entry : entries)
            if (!entry->Removed) entry->Observer->Next(value);
    }

    void OnNext() const
        requires std::is_same_v<T, Unit>
    {
        OnNext(Unit{});
    }

    // Completes every subscriber; later values are ignored and later subscribers complete at once.
    void OnCompleted() const {
        auto state = _state;
        if (state->Completed) return;
        state->Completed = true;
        auto entries = std::move(state->Entries);
        state->Entries.clear();
        for (auto& entry : entries)
            if (!entry->Removed) entry->Observer->Complete();
    }

    bool HasObservers() const { return !_state->Entries.empty(); }
    bool IsCompleted() const { return _state->Completed; }
    Observable<T> AsObservable() const { return *this; }

private:
    struct Entry {
        detail::ObserverPtr<T> Observer;
        bool Removed = false;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> Entries;
        bool Completed = false;
    };

    explicit Subject(std::shared_ptr<State> state) : Observable<T>(SubscribeTo(state)), _state(std::move(state)) {}

    static typename Observable<T>::SubscribeFn SubscribeTo(const std::shared_ptr<State>& state) {
        std::weak_ptr<State> weak = state;
        return [weak](detail::ObserverPtr<T> observer) {
            auto s = weak.lock();
            if (!s || s->Completed) {
                observer->Complete();
                return Disposable();
            }
            auto entry = std::make_shared<Entry>(Entry{std::move(observer), false});
            s->Entries.push_back(entry);
            return Disposable([weak, entry] {
                entry->Removed = true;
                if (auto subject = weak.lock()) std::erase(subject->Entries, entry);
            });
        };
    }

    std::shared_ptr<State> _state;
};

// Streams made by the frame loop.
class Observables {
public:
    // One value (0) after `seconds`, then completes. Counting starts with the next frame when made
    // inside a frame, as delays do. Game time unless `unscaled`.
    static Observable<long> Timer(double seconds, bool unscaled = false);
    // 0, 1, 2, ... every `period` seconds (more than zero), as many as the frame's time covers.
    static Observable<long> Interval(double period, bool unscaled = false);
};

}  // namespace engine
