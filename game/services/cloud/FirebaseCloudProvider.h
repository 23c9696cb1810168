#pragma once

// The cloud provider's sign-in, file store and document store, beside its analytics half
// (FirebaseSDKProvider): both are ready together, when the analytics half's dependency check has
// passed. Before that every call is refused with the warning "Firebase is not initialized".
//
// Every wait on a client is bounded by ClientTimeoutSeconds of unscaled time and takes a
// cancellation token; a time-out is reported like a failure. Object paths are relative to the
// bucket root (a setting): paths with "..", "." or empty segments, absolute paths and backslashes
// are refused before any store call. User ids never reach the log at warning level.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/clients/cloud/AuthClient.h"
#include "engine/clients/cloud/CloudDocumentStore.h"
#include "engine/clients/cloud/CloudFileStore.h"
#include "engine/clients/cloud/LocalCloudServer.h"

namespace Game {

struct CloudClients {
    std::shared_ptr<engine::IAuthClient> Auth;
    std::shared_ptr<engine::ICloudFileStore> FileStore;
    std::shared_ptr<engine::ICloudDocumentStore> DocumentStore;
    // The loopback server of the local file store's public downloads, when one was asked for.
    std::shared_ptr<engine::LocalCloudServer> PublicServer;

    // The local stand-ins: the sign-in in "<dataFolder>/cloud/auth.json" (one anonymous user per
    // game), the file store in "<sharedFolder>/storage" and the documents in "<sharedFolder>/docs".
    // Games that name one shared folder share one cloud, as devices share the real one; an empty
    // shared folder is "<dataFolder>/cloud".
    static CloudClients CreateLocal(const std::string& dataFolder, bool servePublicDownloads,
                                    const std::string& sharedFolder = {});
    // "$XDG_DATA_HOME/picture-swap-cloud", else "~/.local/share/picture-swap-cloud": beside the
    // games' data folders, in none of them. Empty when neither variable is set.
    static std::string DefaultSharedFolder();
};

class FirebaseCloudProvider {
public:
    static constexpr std::size_t MaxDownloadBytes = 512000;

    // `bucketRoot` is "gs://<bucket>/"; `isReady` tells whether the analytics half is ready.
    FirebaseCloudProvider(CloudClients clients, std::string bucketRoot, std::function<bool()> isReady);
    ~FirebaseCloudProvider();
    FirebaseCloudProvider(const FirebaseCloudProvider&) = delete;
    FirebaseCloudProvider& operator=(const FirebaseCloudProvider&) = delete;

    bool IsInitialized() const;
    // Subscribes to sign-in changes once the provider is ready (also done by the first call after).
    void OnReady();

    // The signed-in user's id, signing in anonymously when nobody is; none on any failure.
    engine::Task<std::optional<std::string>> AuthAsync(engine::CancellationToken token = {});
    void AuthStateChanged();

    // The stored object's path, none on failure.
    engine::Task<std::optional<std::string>> UploadToStorageAsync(std::string localPath,
                                                                  std::vector<std::uint8_t> uploadBytes,
                                                                  engine::StorageMetadata newMetadata,
                                                                  engine::CancellationToken token = {});
    engine::Task<bool> DeleteFromStorageAsync(std::string localPath, engine::CancellationToken token = {});
    // At most MaxDownloadBytes; a larger object is a failure.
    engine::Task<std::optional<std::vector<std::uint8_t>>> DownloadFromStorageAsync(
        std::string localPath, engine::CancellationToken token = {});
    // Bucket root + path; none for a refused path.
    std::optional<std::string> GetStorageRef(const std::string& localPath) const;

    // The public, unauthenticated download address of an object: public host + bucket + "/" +
    // path (the host is a setting; the local server's BaseUrl() here). None for a refused path.
    void SetPublicHost(std::string publicHost);
    std::optional<std::string> GetPublicDownloadUrl(const std::string& localPath) const;

    // None (with the warning) before readiness.
    std::shared_ptr<engine::ICloudDocumentStore> GetFirebaseFirestore();

    // The user the sign-in change handler saw last.
    const std::optional<std::string>& FirebaseUser() const { return _firebaseUser; }

private:
    bool CheckReady();

    CloudClients _clients;
    std::string _bucketRoot;
    std::string _publicHost;
    std::function<bool()> _isReady;
    std::optional<std::string> _firebaseUser;
    std::optional<int> _authSubscription;
};

}  // namespace Game
