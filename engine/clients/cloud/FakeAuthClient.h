#pragma once

// Scriptable sign-in: a sign-in stays open until the test answers it; the user can be changed
// by the test, which raises the state-changed handlers.

#include <map>

#include "engine/clients/cloud/AuthClient.h"

namespace engine {

class FakeAuthClient : public IAuthClient {
public:
    std::optional<std::string> CurrentUserId() const override { return User; }
    void SignInAnonymously(std::function<void(SignInResult)> done) override {
        ++SignInCalls;
        _pending = std::move(done);
    }
    int AddStateChanged(std::function<void()> handler) override {
        _handlers[++_nextId] = std::move(handler);
        return _nextId;
    }
    void RemoveStateChanged(int id) override { _handlers.erase(id); }

    bool HasPendingSignIn() const { return static_cast<bool>(_pending); }
    // A completed answer also signs the user in.
    void AnswerSignIn(SignInResult result) {
        auto done = std::move(_pending);
        _pending = nullptr;
        if (result.Status == CloudTaskStatus::Completed) User = result.UserId;
        if (done) done(std::move(result));
    }
    void SetUser(std::optional<std::string> user) {
        User = std::move(user);
        auto handlers = _handlers;
        for (auto& [id, handler] : handlers) handler();
    }
    std::size_t HandlerCount() const { return _handlers.size(); }

    std::optional<std::string> User;
    int SignInCalls = 0;

private:
    std::function<void(SignInResult)> _pending;
    std::map<int, std::function<void()>> _handlers;
    int _nextId = 0;
};

}  // namespace engine
