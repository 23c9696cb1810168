#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class CancellationTokenSource;
class CancellationToken;

namespace detail {
struct CancellationState;
}

// Keeps one callback registered on a token; unregisters when disposed or destroyed.
class [[nodiscard]] CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}
    CancellationTokenRegistration(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration& operator=(CancellationTokenRegistration&& other) noexcept;
    CancellationTokenRegistration(const CancellationTokenRegistration&) = delete;
    CancellationTokenRegistration& operator=(const CancellationTokenRegistration&) = delete;
    ~CancellationTokenRegistration() { Dispose(); }

    // Safe to call from inside the callback itself, or after the source is gone.
    void Dispose();
    bool IsRegistered() const;

private:
    std::weak_ptr<detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

// A view of a cancellation source. The default token never cancels.
class CancellationToken {
public:
    CancellationToken() = default;

    static CancellationToken None() { return {}; }
    // A token that is cancelled from the start.
    static CancellationToken Canceled();

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return static_cast<bool>(_state); }
    // Throws OperationCanceledException once cancellation is requested.
    void ThrowIfCancellationRequested() const;

    // The callback runs inside Cancel(), at once; on an already cancelled token it runs here.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken& other) const { return _state == other._state; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::CancellationState> _state;
};

// A handle to shared cancellation state: copies cancel the same thing.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    // Cancelled when any of `parents` is (and at once when one already is). The link to a parent is
    // dropped as soon as this source is cancelled or disposed, so long-lived parents don't collect
    // registrations from short-lived children.
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& parent);
    static CancellationTokenSource CreateLinkedTokenSource(const CancellationToken& a, const CancellationToken& b);

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const;

    // Runs every registered callback, in registration order, inside this call. Callbacks may cancel
    // other sources, register or unregister; the first exception a callback throws is rethrown
    // once all have run.
    void Cancel();
    // Drops the links to parent tokens; the source itself stays usable.
    void Dispose();

private:
    std::shared_ptr<detail::CancellationState> _state;
};

namespace detail {

struct CancellationState : std::enable_shared_from_this<CancellationState> {
    struct Entry {
        std::uint64_t Id;
        std::function<void()> Callback;
    };
    bool Canceled = false;
    std::uint64_t NextId = 1;
    std::vector<Entry> Entries;
    std::vector<CancellationTokenRegistration> ParentLinks;

    void Cancel();
    void Unregister(std::uint64_t id);
    bool IsRegistered(std::uint64_t id) const;
};

}  // namespace detail

}  // namespace engine
