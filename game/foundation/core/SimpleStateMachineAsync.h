#pragma once

// The state machine every controller with a flow of its own runs on. A change (exit, transition,
// enter) is an awaited sequence that nobody awaits in turn: it is started and forgotten, so its
// failures go to the unobserved-exception handler. Changes are started at once or reserved and
// started by the owner's next Update once no change is running.

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"

namespace Game {

class IStateAsync {
public:
    virtual ~IStateAsync() = default;
    virtual engine::Task<void> EnterAsync(engine::CancellationToken ct) = 0;
    virtual void Update(float dt) = 0;
    virtual void FixedUpdate(float dt) = 0;
    virtual engine::Task<void> ExitAsync(engine::CancellationToken ct) = 0;
};

class ITransition {
public:
    virtual ~ITransition() = default;
    virtual engine::Task<void> Transit(engine::CancellationToken ct) = 0;
};

// Owners register member functions through small non-coroutine lambdas: a capturing lambda must
// never itself be a coroutine.
using EnterAction = std::function<engine::Task<void>(engine::CancellationToken)>;
using UpdateAction = std::function<void(float)>;
using FixedUpdateAction = std::function<void(float)>;
using ExitAction = std::function<engine::Task<void>(engine::CancellationToken)>;
using TransitAction = std::function<engine::Task<void>(engine::CancellationToken)>;

class ActionState final : public IStateAsync {
public:
    ActionState(EnterAction onEnter, UpdateAction onUpdate, ExitAction onExit, FixedUpdateAction onFixedUpdate)
        : _onEnter(std::move(onEnter)),
          _onUpdate(std::move(onUpdate)),
          _onFixedUpdate(std::move(onFixedUpdate)),
          _onExit(std::move(onExit)) {}

    // The action's own task carries its ending, failure or cancellation alike.
    engine::Task<void> EnterAsync(engine::CancellationToken ct) override {
        return _onEnter ? _onEnter(ct) : engine::CompletedTask();
    }
    void Update(float dt) override {
        if (_onUpdate) _onUpdate(dt);
    }
    void FixedUpdate(float dt) override {
        if (_onFixedUpdate) _onFixedUpdate(dt);
    }
    engine::Task<void> ExitAsync(engine::CancellationToken ct) override {
        return _onExit ? _onExit(ct) : engine::CompletedTask();
    }

private:
    EnterAction _onEnter;
    UpdateAction _onUpdate;
    FixedUpdateAction _onFixedUpdate;
    ExitAction _onExit;
};

class ActionTransit final : public ITransition {
public:
    explicit ActionTransit(TransitAction onTransit) : _onTransit(std::move(onTransit)) {}
    engine::Task<void> Transit(engine::CancellationToken ct) override {
        if (!_onTransit) throw engine::InvalidOperationException("Transition has no action.");
        return _onTransit(ct);
    }

private:
    TransitAction _onTransit;
};

// Base of context records for the one-parameter form; owners with a context use their own type.
class Context {
protected:
    Context() = default;

public:
    virtual ~Context() = default;
};

template <class TState, class TContext = std::shared_ptr<Context>>
class SimpleStateMachineAsync {
public:
    SimpleStateMachineAsync(TContext context, engine::CancellationToken ct)
        : _core(std::make_shared<Core>(std::move(context), ct)) {}
    explicit SimpleStateMachineAsync(engine::CancellationToken ct)
        requires std::is_same_v<TContext, std::shared_ptr<Game::Context>>
        : SimpleStateMachineAsync(nullptr, ct) {}

    TState State() const { return _core->State; }
    TState PrevState() const { return _core->PrevState; }
    const TContext& Context() const { return _core->ContextValue; }
    bool IsChanging() const { return _core->IsChanging; }
    bool IsReserved() const { return _core->IsReserved; }

    void RegisterAction(TState tstate, EnterAction onEnter, UpdateAction onUpdate, ExitAction onExit,
                        FixedUpdateAction onFixedUpdate) {
        RegisterState(tstate, std::make_shared<ActionState>(std::move(onEnter), std::move(onUpdate), std::move(onExit),
                                                            std::move(onFixedUpdate)));
    }

    void RegisterState(TState tstate, std::shared_ptr<IStateAsync> state) {
        if (_core->States.count(tstate))
            throw engine::Exception(engine::Format("State is already exists. state={0}", engine::EnumName(tstate)));
        _core->States[tstate] = std::move(state);
    }

    void RegisterTransitionAction(TState fromState, TState toState, TransitAction onTransit) {
        RegisterTransition(fromState, toState, std::make_shared<ActionTransit>(std::move(onTransit)));
    }

    void RegisterTransition(TState fromState, TState toState, std::shared_ptr<ITransition> transition) {
        auto key = std::make_pair(fromState, toState);
        if (_core->Transitions.count(key))
            throw engine::Exception(engine::Format("Transition is already exists. fromState={0}, toState={1}",
                                                   engine::EnumName(fromState), engine::EnumName(toState)));
        _core->Transitions[key] = std::move(transition);
    }

    // Returns once an immediate change has reached its first pending wait or its end.
    void ChangeState(TState tstate, bool immediately) {
        auto& c = *_core;
        if (c.Token.IsCancellationRequested()) throw engine::Exception("Already cancelled");
        if (c.IsReserved)
            throw engine::Exception(
                engine::Format("Can not Change State. Duplicate request. NewState={0}, ReservedState={1}, CurState={2}",
                               engine::EnumName(tstate), engine::EnumName(c.ReservedState), engine::EnumName(c.State)));
        if (immediately) {
            ChangeStateAsync(_core, tstate).Forget();
            return;
        }
        c.IsReserved = true;
        c.ReservedState = tstate;
    }

    void Update(float dt) {
        auto core = _core;  // an update action may drop the owner, and with it this machine
        if (core->Token.IsCancellationRequested()) return;
        if (core->IsReserved && !core->IsChanging) {
            core->IsReserved = false;
            ChangeStateAsync(core, core->ReservedState).Forget();
        }
        if (auto current = core->CurrentState) current->Update(dt);
    }

    void FixedUpdate(float dt) {
        if (auto current = _core->CurrentState) current->FixedUpdate(dt);
    }

private:
    // Everything a running change touches lives here, shared with its coroutine frame, so a change
    // still pending when the owner goes never reaches freed memory.
    struct Core {
        Core(TContext context, engine::CancellationToken ct) : ContextValue(std::move(context)), Token(ct) {}
        TContext ContextValue;
        std::map<TState, std::shared_ptr<IStateAsync>> States;
        std::map<std::pair<TState, TState>, std::shared_ptr<ITransition>> Transitions;
        std::shared_ptr<IStateAsync> CurrentState;
        TState ReservedState{};
        TState State{};
        TState PrevState{};
        bool IsReserved = false;
        bool IsChanging = false;
        engine::CancellationToken Token;
    };

    static engine::Task<void> ChangeStateAsync(std::shared_ptr<Core> core, TState target) {
        core->IsChanging = true;
        try {
            auto leaving = std::exchange(core->CurrentState, nullptr);
            if (leaving) {
                co_await leaving->ExitAsync(core->Token);
                auto transition = core->Transitions.find(std::make_pair(core->State, target));
                if (transition != core->Transitions.end() && transition->second)
                    co_await transition->second->Transit(core->Token);
            }
            auto entered = core->States.find(target);
            if (entered == core->States.end())
                throw engine::Exception(engine::Format("State not found. state={0}", engine::EnumName(target)));
            core->PrevState = core->State;
            core->State = target;
            core->CurrentState = entered->second;
            if (auto state = entered->second) co_await state->EnterAsync(core->Token);
        } catch (...) {
            // A change that failed must not leave the flag set, or no reservation would ever start again.
            core->IsChanging = false;
            throw;
        }
        core->IsChanging = false;
    }

    std::shared_ptr<Core> _core;
};

}  // namespace Game
