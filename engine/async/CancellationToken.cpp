/*
 * Delivers cancellation from a source to the callbacks registered on its tokens. Source and tokens
 * share one state, which holds the flag and the callback list, while a registration refers to it
 * weakly by id and so never keeps it alive. Cancel sets the flag and then drains the list; after
 * that, Register runs a callback at once instead of storing it. A linked source is a separate
 * state whose cancellation is itself a callback registered on each parent.
 */
#include "engine/async/CancellationToken.h"

#include <algorithm>

#include "engine/base/Exceptions.h"

namespace engine {

// Zeroing the id leaves the moved-from object empty, so its destructor does not unregister the
// callback that now belongs to this one.
CancellationTokenRegistration::CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(other._id) {
    other._id = 0;
}

CancellationTokenRegistration& CancellationTokenRegistration::operator=(
    CancellationTokenRegistration&& other) noexcept {
    if (this != &other) {
        // Removes the callback held so far; overwriting the id first would leave it registered
        // with no way to remove it.
        Dispose();
        _state = std::move(other._state);
        _id = other._id;
        other._id = 0;
    }
    return *this;
}

void CancellationTokenRegistration::Dispose() {
    // Ids start at 1, so 0 means that nothing is held and a second Dispose does nothing.
    if (_id == 0) return;
    if (auto state = _state.lock()) state->Unregister(_id);
    _id = 0;
    _state.reset();
}

bool CancellationTokenRegistration::IsRegistered() const {
    auto state = _state.lock();
    return state && _id != 0 && state->IsRegistered(_id);
}

namespace detail {

void CancellationState::Cancel() {
    if (Canceled) return;
    // Set before any callback runs: a nested Cancel returns at once, and a callback registered
    // meanwhile runs immediately instead of joining the list.
    Canceled = true;
    // Keep ourselves alive: a callback may drop the last handle to this source.
    auto self = shared_from_this();
    ParentLinks.clear();
    std::exception_ptr first;
    // Entries are taken one at a time from the front, so callbacks that register or unregister
    // while we run see a consistent list, and a removed entry never runs.
    while (!Entries.empty()) {
        auto callback = std::move(Entries.front().Callback);
        // Removed before the call, so the callback may dispose its own registration: Unregister
        // then finds no such id and does nothing.
        Entries.erase(Entries.begin());
        try {
            if (callback) callback();
        } catch (...) {
            // Later exceptions are dropped, and the remaining callbacks still run.
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

void CancellationState::Unregister(std::uint64_t id) {
    auto it = std::find_if(Entries.begin(), Entries.end(), [id](const Entry& e) { return e.Id == id; });
    if (it != Entries.end()) Entries.erase(it);
}

bool CancellationState::IsRegistered(std::uint64_t id) const {
    return std::any_of(Entries.begin(), Entries.end(), [id](const Entry& e) { return e.Id == id; });
}

}  // namespace detail

CancellationToken CancellationToken::Canceled() {
    auto state = std::make_shared<detail::CancellationState>();
    state->Canceled = true;
    return CancellationToken(state);
}

bool CancellationToken::IsCancellationRequested() const { return _state && _state->Canceled; }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    // A default token has no state, so the callback is dropped and the registration returned is
    // empty.
    if (!_state) return {};
    if (_state->Canceled) {
        callback();
        return {};
    }
    auto id = _state->NextId++;
    _state->Entries.push_back({id, std::move(callback)});
    return CancellationTokenRegistration(_state, id);
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const CancellationToken& parent) {
    return CreateLinkedTokenSource(parent, CancellationToken::None());
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const CancellationToken& a,
                                                                         const CancellationToken& b) {
    CancellationTokenSource linked;
    // The parent's callback holds the child weakly, so a long-lived parent does not keep an
    // abandoned child alive.
    std::weak_ptr<detail::CancellationState> weak = linked._state;
    for (const auto* parent : {&a, &b}) {
        if (!parent->CanBeCanceled()) continue;
        if (parent->IsCancellationRequested()) {
            // Setting the flag is enough, as nobody can have registered on the new source yet. If
            // the first parent is live and the second already cancelled, clearing the links undoes
            // the registration on the first.
            linked._state->Canceled = true;
            linked._state->ParentLinks.clear();
            break;
        }
        linked._state->ParentLinks.push_back(parent->Register([weak] {
            if (auto state = weak.lock()) state->Cancel();
        }));
    }
    return linked;
}

bool CancellationTokenSource::IsCancellationRequested() const { return _state->Canceled; }

void CancellationTokenSource::Cancel() { _state->Cancel(); }

// Cuts only the parents off; callbacks registered on this source stay, and its own Cancel still
// runs them.
void CancellationTokenSource::Dispose() { _state->ParentLinks.clear(); }

}  // namespace engine
