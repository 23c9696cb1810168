/*
 * Keeps an anonymous user in a file: the constructor loads the id, and a completed sign-in reuses
 * it or creates and saves one. State sits in a shared block that pending answers hold weakly, so
 * an answer arriving after the client is gone reports Canceled. On a new sign-in the state
 * handlers run before the caller's callback.
 */
#include "engine/clients/cloud/LocalAuthClient.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/clients/FrameDelivery.h"
#include "engine/clients/cloud/CloudObjectPath.h"
#include "engine/storage/FileSystem.h"

namespace engine {

namespace {

constexpr std::size_t UidLength = 28;

}  // namespace

LocalAuthClient::LocalAuthClient(std::string dataFolder, LocalAuthSettings settings)
    : _settings(settings), _shared(std::make_shared<Shared>()) {
    _shared->Path = dataFolder + "/cloud/auth.json";
    try {
        if (auto text = FileSystem::ReadFile(_shared->Path)) {
            auto json = nlohmann::json::parse(*text);
            // An id of another length is ignored, and a uid that is not text throws into the catch
            // below; both leave the user signed out.
            if (json.is_object() && json.value("uid", "").size() == UidLength)
                _shared->User = json.at("uid").get<std::string>();
        }
    } catch (const std::exception& e) {
        Log::Warning(std::string("cloud/auth.json is not usable; signed out: ") + e.what());
    }
}

void LocalAuthClient::SignInAnonymously(std::function<void(SignInResult)> done) {
    const CloudTaskStatus outcome = _settings.Outcome;
    std::weak_ptr<Shared> weak = _shared;
    DeliverAfterFrames(_settings.AnswerAfterFrames, [weak, outcome, done = std::move(done)] {
        auto shared = weak.lock();
        SignInResult result;
        result.Status = shared ? outcome : CloudTaskStatus::Canceled;
        if (result.Status == CloudTaskStatus::Faulted) result.Error = "local sign-in was told to fail";
        // A user who is already signed in keeps the id, and no handlers run.
        if (result.Status == CloudTaskStatus::Completed && !shared->User) {
            std::string uid = RandomUrlSafeId(UidLength);
            try {
                FileSystem::EnsureDirectory(shared->Path.substr(0, shared->Path.rfind('/')));
                FileSystem::WriteFileAtomic(shared->Path, nlohmann::json{{"uid", uid}}.dump());
                // Set only after the write succeeded, so a failed save leaves no user in memory
                // that the next run would not know.
                shared->User = uid;
            } catch (const std::exception& e) {
                result.Status = CloudTaskStatus::Faulted;
                result.Error = e.what();
            }
            if (shared->User) {
                // Iterating a copy lets a handler add or remove handlers; one removed during this
                // round still runs.
                auto handlers = shared->Handlers;
                for (auto& [id, handler] : handlers) handler();
            }
        }
        // Completed implies a user here: either one existed already or the save above succeeded.
        if (result.Status == CloudTaskStatus::Completed) result.UserId = *shared->User;
        done(std::move(result));
    });
}

int LocalAuthClient::AddStateChanged(std::function<void()> handler) {
    _shared->Handlers[++_shared->NextId] = std::move(handler);
    return _shared->NextId;
}

void LocalAuthClient::RemoveStateChanged(int id) { _shared->Handlers.erase(id); }

}  // namespace engine
