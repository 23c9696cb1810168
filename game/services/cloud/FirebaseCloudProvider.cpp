/*
 * Sign-in, upload, download and delete share one path: check readiness, give the client a callback
 * that fills a shared Pending, await that Pending with a time-out, and turn a failure into a log
 * warning and an empty or false result. The storage calls first turn the local path into a bucket
 * reference. The readiness check also subscribes to sign-in changes, so the first accepted call
 * starts the tracking of the current user. The clients are supplied from outside; CreateLocal
 * builds a set backed by local folders.
 */
#include "game/services/cloud/FirebaseCloudProvider.h"

#include <algorithm>
#include <cstdlib>

#include "engine/clients/cloud/CloudObjectPath.h"
#include "engine/clients/cloud/LocalAuthClient.h"
#include "engine/clients/cloud/LocalDocumentStore.h"
#include "engine/clients/cloud/LocalFolderFileStore.h"
#include "engine/net/Url.h"
#include "game/foundation/core/Logging.h"
#include "game/services/hub/ClientWait.h"

namespace Game {

namespace {

constexpr const char* NotInitialized = "Firebase is not initialized";

// Held by shared_ptr from both the waiting coroutine and the client's callback, so an answer that
// arrives after the time-out still writes to live memory. Result means something only once Done is
// true.
template <class R>
struct Pending {
    bool Done = false;
    R Result;
};

// Waits for a client's answer. None after the time-out (logged as "<operation> timed out").
template <class R>
engine::Task<std::optional<R>> AwaitAnswer(std::shared_ptr<Pending<R>> pending, std::string operation,
                                           engine::CancellationToken token) {
    std::function<bool()> done = [pending] { return pending->Done; };
    auto waiting = WaitForClientAsync(std::move(done), ClientTimeoutSeconds, token);
    const bool answered = co_await waiting;
    if (!answered) {
        Logging::Warning(operation + " timed out");
        co_return std::nullopt;
    }
    co_return pending->Result;
}

// Makes the callback handed to a client. The first answer wins and later ones are dropped, and
// Done is set last, so a poll that sees it finds Result filled.
template <class R>
std::function<void(R)> Answerer(const std::shared_ptr<Pending<R>>& pending) {
    return [pending](R result) {
        if (pending->Done) return;
        pending->Result = std::move(result);
        pending->Done = true;
    };
}

// Reports a store answer as the warnings of the operation; true when it completed.
bool ReportStorageAnswer(const std::optional<engine::StorageResult>& answer, const std::string& operation) {
    // An empty answer is a time-out that AwaitAnswer has already logged, so it gets no second
    // warning.
    if (!answer) return false;
    switch (answer->Status) {
        case engine::CloudTaskStatus::Completed: return true;
        case engine::CloudTaskStatus::Canceled: Logging::Warning(operation + " failed"); return false;
        case engine::CloudTaskStatus::Faulted:
            Logging::Warning(operation + " encountered an error: " + answer->Error);
            return false;
    }
    // Reached only by a status outside the three cases above; it counts as a failure.
    return false;
}

}  // namespace

CloudClients CloudClients::CreateLocal(const std::string& dataFolder, bool servePublicDownloads,
                                       const std::string& sharedFolder) {
    // With data folder "/d" and no shared folder, files go to "/d/cloud/storage" and documents to
    // "/d/cloud/docs".
    const std::string shared = sharedFolder.empty() ? dataFolder + "/cloud" : sharedFolder;
    CloudClients clients;
    clients.Auth = std::make_shared<engine::LocalAuthClient>(dataFolder);
    clients.FileStore = std::make_shared<engine::LocalFolderFileStore>(shared + "/storage");
    clients.DocumentStore = std::make_shared<engine::LocalDocumentStore>(shared + "/docs");
    if (servePublicDownloads) {
        // The server gets the same folder as FileStore, so what is uploaded there is what it
        // serves. If it can't start it is dropped, which leaves the provider's public host empty
        // and GetPublicDownloadUrl without a result until SetPublicHost is called.
        clients.PublicServer = std::make_shared<engine::LocalCloudServer>(shared + "/storage");
        if (!clients.PublicServer->Start()) clients.PublicServer.reset();
    }
    return clients;
}

std::string CloudClients::DefaultSharedFolder() {
    // A variable that is set but empty is treated as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/picture-swap-cloud";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/picture-swap-cloud";
    return {};
}

FirebaseCloudProvider::FirebaseCloudProvider(CloudClients clients, std::string bucketRoot,
                                             std::function<bool()> isReady)
    : _clients(std::move(clients)), _bucketRoot(std::move(bucketRoot)), _isReady(std::move(isReady)) {
    if (!_bucketRoot.empty() && _bucketRoot.back() != '/') _bucketRoot += '/';
    if (_clients.PublicServer) _publicHost = _clients.PublicServer->BaseUrl();
}

void FirebaseCloudProvider::SetPublicHost(std::string publicHost) {
    _publicHost = std::move(publicHost);
    // The bucket name is appended directly to the host, hence the closing slash. An empty host
    // stays empty because that is how GetPublicDownloadUrl recognises that none is set.
    if (!_publicHost.empty() && _publicHost.back() != '/') _publicHost += '/';
}

std::optional<std::string> FirebaseCloudProvider::GetPublicDownloadUrl(const std::string& localPath) const {
    auto reference = GetStorageRef(localPath);
    auto parsed = reference ? engine::StorageUrl::Parse(*reference) : std::nullopt;
    if (!parsed || _publicHost.empty()) return std::nullopt;
    std::string url = _publicHost + engine::UrlEscape(parsed->Bucket);
    // Segments are escaped one at a time so that the slashes between them survive. For "ab/cd" the
    // first slash is at 2, giving "ab" and start 3; the next find fails, min clamps it to the size
    // 5, giving "cd" and start 6, which ends the loop.
    std::size_t start = 0;
    while (start <= parsed->Path.size()) {
        const std::size_t slash = std::min(parsed->Path.find('/', start), parsed->Path.size());
        url += "/" + engine::UrlEscape(std::string_view(parsed->Path).substr(start, slash - start));
        start = slash + 1;
    }
    return url;
}

FirebaseCloudProvider::~FirebaseCloudProvider() {
    // The subscribed handler captures a bare `this`, so it has to be removed before the object
    // goes away.
    if (_authSubscription && _clients.Auth) _clients.Auth->RemoveStateChanged(*_authSubscription);
}

bool FirebaseCloudProvider::IsInitialized() const { return _isReady && _isReady(); }

void FirebaseCloudProvider::OnReady() {
    // Safe to call repeatedly: it does nothing before readiness, and an existing subscription is
    // not doubled.
    if (_authSubscription || !IsInitialized() || !_clients.Auth) return;
    _authSubscription = _clients.Auth->AddStateChanged([this] { AuthStateChanged(); });
}

bool FirebaseCloudProvider::CheckReady() {
    if (!IsInitialized()) {
        Logging::Warning(NotInitialized);
        return false;
    }
    OnReady();
    return true;
}

engine::Task<std::optional<std::string>> FirebaseCloudProvider::AuthAsync(engine::CancellationToken token) {
    if (!CheckReady() || !_clients.Auth) co_return std::nullopt;
    // A user who is already signed in is returned at once, without a new sign-in or a wait.
    if (auto current = _clients.Auth->CurrentUserId()) co_return current;
    auto pending = std::make_shared<Pending<engine::SignInResult>>();
    _clients.Auth->SignInAnonymously(Answerer(pending));
    auto waiting = AwaitAnswer(pending, "SignInAnonymouslyAsync", token);
    auto answer = co_await waiting;
    if (!answer) co_return std::nullopt;
    switch (answer->Status) {
        case engine::CloudTaskStatus::Completed: co_return answer->UserId;
        case engine::CloudTaskStatus::Canceled: Logging::Warning("SignInAnonymouslyAsync failed"); break;
        case engine::CloudTaskStatus::Faulted:
            Logging::Warning("SignInAnonymouslyAsync encountered an error: " + answer->Error);
            break;
    }
    co_return std::nullopt;
}

// Compares the client's current user with the last one seen, so a repeated notification for the
// same user is ignored. A direct change from one user to another logs a sign-in but no sign-out.
void FirebaseCloudProvider::AuthStateChanged() {
    if (!IsInitialized()) {
        Logging::Warning(NotInitialized);
        return;
    }
    const auto current = _clients.Auth ? _clients.Auth->CurrentUserId() : std::nullopt;
    if (current == _firebaseUser) return;
    if (current)
        Logging::Debug("AuthChanged:Signin:" + *current, "#Info#");
    else if (_firebaseUser)
        Logging::Warning("AuthChanged:Signout");
    // Stored after the logging, because the sign-out branch needs the previous value.
    _firebaseUser = current;
}

std::optional<std::string> FirebaseCloudProvider::GetStorageRef(const std::string& localPath) const {
    if (!engine::IsSafeObjectPath(localPath)) return std::nullopt;
    return _bucketRoot + localPath;
}

engine::Task<std::optional<std::string>> FirebaseCloudProvider::UploadToStorageAsync(
    std::string localPath, std::vector<std::uint8_t> uploadBytes, engine::StorageMetadata newMetadata,
    engine::CancellationToken token) {
    // Readiness comes before the path check, so an early call logs the initialisation warning even
    // when its path would be refused. A missing file store ends the call with no warning of its
    // own.
    if (!CheckReady() || !_clients.FileStore) co_return std::nullopt;
    auto reference = GetStorageRef(localPath);
    if (!reference) {
        Logging::Warning("Storage PutBytesAsync refused: the object path is not allowed");
        co_return std::nullopt;
    }
    auto pending = std::make_shared<Pending<engine::StorageResult>>();
    _clients.FileStore->PutBytes(*reference, std::move(uploadBytes), std::move(newMetadata), Answerer(pending));
    auto waiting = AwaitAnswer(pending, "Storage PutBytesAsync", token);
    auto answer = co_await waiting;
    if (!ReportStorageAnswer(answer, "Storage PutBytesAsync")) co_return std::nullopt;
    // This is the path the client reported, not the local path passed in.
    co_return answer->Path;
}

engine::Task<bool> FirebaseCloudProvider::DeleteFromStorageAsync(std::string localPath,
                                                                 engine::CancellationToken token) {
    if (!CheckReady() || !_clients.FileStore) co_return false;
    auto reference = GetStorageRef(localPath);
    if (!reference) {
        Logging::Warning("Storage DeleteAsync refused: the object path is not allowed");
        co_return false;
    }
    auto pending = std::make_shared<Pending<engine::StorageResult>>();
    _clients.FileStore->Delete(*reference, Answerer(pending));
    auto waiting = AwaitAnswer(pending, "Storage DeleteAsync", token);
    auto answer = co_await waiting;
    co_return ReportStorageAnswer(answer, "Storage DeleteAsync");
}

engine::Task<std::optional<std::vector<std::uint8_t>>> FirebaseCloudProvider::DownloadFromStorageAsync(
    std::string localPath, engine::CancellationToken token) {
    if (!CheckReady() || !_clients.FileStore) co_return std::nullopt;
    auto reference = GetStorageRef(localPath);
    if (!reference) {
        Logging::Warning("Storage GetBytesAsync refused: the object path is not allowed");
        co_return std::nullopt;
    }
    auto pending = std::make_shared<Pending<engine::StorageResult>>();
    // The size limit is enforced by the client; an oversized object comes back as a failed answer
    // and not as truncated bytes.
    _clients.FileStore->GetBytes(*reference, MaxDownloadBytes, Answerer(pending));
    auto waiting = AwaitAnswer(pending, "Storage GetBytesAsync", token);
    auto answer = co_await waiting;
    if (!ReportStorageAnswer(answer, "Storage GetBytesAsync")) co_return std::nullopt;
    // A member of a local is not moved implicitly on return, so without std::move the whole buffer
    // would be copied.
    co_return std::move(answer->Bytes);
}

// Null has two causes: the provider is not ready, which logs a warning, or no document store was
// supplied, which does not.
std::shared_ptr<engine::ICloudDocumentStore> FirebaseCloudProvider::GetFirebaseFirestore() {
    if (!CheckReady()) return nullptr;
    return _clients.DocumentStore;
}

}  // namespace Game
