#pragma once

// Starts several awaitable operations under one cancellation source linked to the caller's token
// and reports which ended first, with its value where it has one.
//
// Beware: when the caller's own token is cancelled, the race completes NORMALLY with the default
// result (index 0, or (false, default)), which looks the same as "operation 0 won" or "the right
// one won" (an operation that ends with a value inside that cancellation still wins). Callers that
// must tell these apart test their own token after the race.
//
// The others are cancelled only after a successful first ending; after a failed or cancelled
// first ending they run on until the caller's token ends. The linked source drops its link to the
// caller's token once it is itself cancelled, so long-lived tokens don't collect registrations.
//
// The race watches each operation only until the race cancels it: an operation that goes on
// after its cancellation (or never ends at all) keeps nothing of the race alive, and the race
// does not wait for it.

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Game {

template <class T = void>
using TaskFunc = std::function<engine::Task<T>(engine::CancellationToken)>;

// `task` as seen by someone who stops waiting once `token` is cancelled: ends as `task` does, or
// as cancelled when the token is cancelled first (at once when it already is). `task` itself runs
// on; a failure of it after the cancellation is dropped. Neither side holds the other: a task that
// never ends keeps only its own state.
template <class T>
engine::Task<T> WithCancellation(engine::Task<T> task, engine::CancellationToken token) {
    if (task.IsCompleted() || !token.CanBeCanceled()) return task;
    if (token.IsCancellationRequested()) {
        task.MarkObserved();
        return engine::FromCanceled<T>();
    }
    struct Link {
        engine::TaskCompletionSource<T> Source;
        engine::CancellationTokenRegistration Registration;
    };
    auto link = std::make_shared<Link>();
    auto result = link->Source.GetTask();
    std::weak_ptr<Link> weakLink = link;
    link->Registration = token.Register([weakLink] {
        if (auto l = weakLink.lock()) l->Source.TrySetCanceled();
    });
    // The callback lives in the task's own state, so it must not hold that state.
    std::weak_ptr<typename engine::Task<T>::State> weakTask = task.StateForInternalUse();
    task.ContinueWith([link, weakTask] {
        link->Registration.Dispose();
        auto state = weakTask.lock();
        if (!state) return;
        state->MarkObserved();
        if (link->Source.IsCompleted()) return;
        if (state->Status() != engine::TaskStatus::Succeeded) {
            link->Source.TrySetException(state->Error());
        } else if constexpr (std::is_void_v<T>) {
            link->Source.TrySetResult();
        } else {
            link->Source.TrySetResult(state->Value());
        }
    });
    return result;
}

namespace race_detail {

template <class R>
struct RaceState {
    engine::CancellationTokenSource Linked;
    engine::TaskCompletionSource<R> Completion;
    R Result{};
    bool Decided = false;
};

// Ends the race on the first ending of `task` unless something decided it already.
// `store` puts the winner's value into the result.
template <class R, class T, class Store>
void Watch(const std::shared_ptr<RaceState<R>>& state, engine::Task<T> operation, Store store) {
    operation.MarkObserved();  // later endings are dropped, never reported
    // The race's view of the operation ends when the race cancels it, whether or not the
    // operation does. Until then the view keeps the race alive; the race holds no operation.
    auto watched = WithCancellation(operation, state->Linked.Token());
    watched.MarkObserved();
    std::weak_ptr<typename engine::Task<T>::State> weakTask = watched.StateForInternalUse();
    watched.ContinueWith([s = state, weakTask, store]() {
        auto taskState = weakTask.lock();
        if (s->Decided || !taskState) return;
        s->Decided = true;
        engine::Task<T> task(taskState);
        switch (task.Status()) {
            case engine::TaskStatus::Succeeded: {
                store(s->Result, task);
                // Tell the others to stop before the caller resumes.
                s->Linked.Cancel();
                s->Completion.TrySetResult(s->Result);
                break;
            }
            case engine::TaskStatus::Canceled:
                if (s->Linked.IsCancellationRequested())
                    s->Completion.TrySetResult(s->Result);
                else
                    s->Completion.TrySetException(task.Error());
                break;
            default: s->Completion.TrySetException(task.Error()); break;
        }
    });
}

// A factory that throws ends the race the way an operation ending so would.
template <class R>
void FailFromFactory(const std::shared_ptr<RaceState<R>>& state, std::exception_ptr error) {
    state->Decided = true;
    if (engine::IsCancellation(error) && state->Linked.IsCancellationRequested())
        state->Completion.TrySetResult(state->Result);
    else
        state->Completion.TrySetException(error);
}

template <class R, class... Tasks, std::size_t... I, class... Stores>
engine::Task<R> Run(engine::CancellationToken cancellationToken, R defaultResult,
                    std::tuple<std::function<Tasks(engine::CancellationToken)>...> factories, std::index_sequence<I...>,
                    std::tuple<Stores...> stores) {
    auto state = std::make_shared<RaceState<R>>();
    state->Linked = engine::CancellationTokenSource::CreateLinkedTokenSource(cancellationToken);
    state->Result = std::move(defaultResult);
    auto result = state->Completion.GetTask();

    std::tuple<Tasks...> tasks;
    std::size_t started = 0;
    bool failed = false;
    auto start = [&](auto& factory, auto& slot) {
        if (failed) return;
        try {
            slot = factory(state->Linked.Token());
            ++started;
        } catch (...) {
            failed = true;
            FailFromFactory(state, std::current_exception());
        }
    };
    (start(std::get<I>(factories), std::get<I>(tasks)), ...);
    if (failed) {
        // Operations already started run on; their endings are not reported.
        auto observe = [&](std::size_t index, auto& task) {
            if (index < started) task.MarkObserved();
        };
        (observe(I, std::get<I>(tasks)), ...);
        return result;
    }
    (Watch(state, std::get<I>(tasks), std::get<I>(stores)), ...);
    return result;
}

template <class T>
struct TaskValueOf;
template <class T>
struct TaskValueOf<engine::Task<T>> {
    using type = T;
};

}  // namespace race_detail

class TaskRaceHelper {
public:
    // WhenAnyWithCancellation(factory1, factory2, ..., cancellationToken). Each factory takes a
    // cancellation token and returns a task; each is called exactly once, inside this call. The
    // result's shape follows the operations:
    // - two without results: the index of the first to end (default 0);
    // - a left one with a value of T and a right one without: (true, value) when the left ended
    //   first, (false, default T) when the right one did;
    // - two to fifteen of one result type T: (index, value);
    // - two to fifteen of different result types: (index, one slot per operation), only the
    //   winner's slot holding its value.
    template <class... Args>
        requires(sizeof...(Args) >= 3 && sizeof...(Args) <= 16)
    static auto WhenAnyWithCancellation(Args... args) {
        auto all = std::make_tuple(std::move(args)...);
        constexpr std::size_t n = sizeof...(Args) - 1;
        engine::CancellationToken token = std::get<n>(all);
        return Dispatch(token, all, std::make_index_sequence<n>{});
    }

private:
    template <class F>
    using ResultOf = typename race_detail::TaskValueOf<std::invoke_result_t<F, engine::CancellationToken>>::type;

    template <class Tuple, std::size_t... I>
    static auto Dispatch(engine::CancellationToken ct, Tuple& all, std::index_sequence<I...> seq) {
        using Values = std::tuple<ResultOf<std::tuple_element_t<I, Tuple>>...>;
        using First = std::tuple_element_t<0, Values>;
        constexpr bool allVoid = (std::is_void_v<std::tuple_element_t<I, Values>> && ...);
        constexpr bool allSame = (std::is_same_v<std::tuple_element_t<I, Values>, First> && ...);
        constexpr bool noneVoid = (!std::is_void_v<std::tuple_element_t<I, Values>> && ...);
        auto funcs = std::make_tuple(TaskFunc<std::tuple_element_t<I, Values>>(std::get<I>(all))...);
        if constexpr (allVoid) {
            static_assert(sizeof...(I) == 2, "Operations without results race in pairs.");
            using R = int;
            auto store = [](int i) { return [i](R& r, const engine::Task<void>&) { r = i; }; };
            return race_detail::Run<R, engine::Task<void>, engine::Task<void>>(ct, 0, funcs, seq,
                                                                               std::make_tuple(store(0), store(1)));
        } else if constexpr (sizeof...(I) == 2 && !std::is_void_v<First> &&
                             std::is_void_v<std::tuple_element_t<1, Values>>) {
            using R = std::tuple<bool, First>;
            auto left = [](R& r, const engine::Task<First>& t) { r = R(true, t.GetResult()); };
            auto right = [](R& r, const engine::Task<void>&) { r = R(false, First{}); };
            return race_detail::Run<R, engine::Task<First>, engine::Task<void>>(ct, R(false, First{}), funcs, seq,
                                                                                std::make_tuple(left, right));
        } else if constexpr (allSame) {
            using R = std::tuple<int, First>;
            auto store = [](int i) { return [i](R& r, const engine::Task<First>& t) { r = R(i, t.GetResult()); }; };
            return race_detail::Run<R, engine::Task<std::tuple_element_t<I, Values>>...>(
                ct, R(0, First{}), funcs, seq, std::make_tuple(store(static_cast<int>(I))...));
        } else {
            static_assert(noneVoid, "Mixed operations need a value each.");
            using R = std::tuple<int, std::tuple_element_t<I, Values>...>;
            auto store = [](auto index) {
                constexpr std::size_t i = decltype(index)::value;
                using Ti = std::tuple_element_t<i, Values>;
                return [](R& r, const engine::Task<Ti>& t) {
                    r = R{};
                    std::get<0>(r) = static_cast<int>(i);
                    std::get<i + 1>(r) = t.GetResult();
                };
            };
            return race_detail::Run<R, engine::Task<std::tuple_element_t<I, Values>>...>(
                ct, R{}, funcs, seq, std::make_tuple(store(std::integral_constant<std::size_t, I>{})...));
        }
    }
};

}  // namespace Game
