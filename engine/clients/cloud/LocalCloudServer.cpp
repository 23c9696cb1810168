#include "engine/clients/cloud/LocalCloudServer.h"

#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/base/Log.h"
#include "engine/clients/cloud/LocalFolderFileStore.h"
#include "engine/storage/FileSystem.h"

namespace engine {

struct LocalCloudServer::Impl {
    std::string Root;
    httplib::Server Server;
    std::thread Thread;
    std::atomic<bool> Ended = false;  // the accept loop has returned
    int Port = 0;
};

LocalCloudServer::LocalCloudServer(std::string root) : _impl(std::make_unique<Impl>()) {
    _impl->Root = std::move(root);
    const std::string objectRoot = _impl->Root;
    _impl->Server.Get(R"(/([^/]+)/(.+))", [objectRoot](const httplib::Request& req, httplib::Response& res) {
        const auto file = LocalFolderFileStore::ObjectFile(objectRoot, req.matches[1], req.matches[2]);
        auto metadata = file ? LocalFolderFileStore::ReadMetadata(*file) : std::nullopt;
        std::optional<std::string> bytes;
        if (metadata) {
            try {
                bytes = FileSystem::ReadFile(*file);
            } catch (const std::exception&) {
            }
        }
        if (!bytes) {
            res.status = 404;
            return;
        }
        // Only the board template travels back: the rest of the metadata (the uploader's id) is
        // for the store, never for whoever downloads a shared picture.
        if (auto it = metadata->CustomMetadata.find(PublicMetadataName); it != metadata->CustomMetadata.end())
            res.set_header(std::string("x-goog-meta-") + PublicMetadataName, it->second);
        res.set_content(std::move(*bytes),
                        metadata->ContentType.empty() ? "application/octet-stream" : metadata->ContentType.c_str());
    });
    _impl->Server.set_tcp_nodelay(true);
}

LocalCloudServer::~LocalCloudServer() { Stop(); }

bool LocalCloudServer::Start(int port) {
    if (IsRunning()) return true;
    if (port == 0) {
        _impl->Port = _impl->Server.bind_to_any_port("127.0.0.1");
    } else {
        _impl->Port = _impl->Server.bind_to_port("127.0.0.1", port) ? port : -1;
    }
    if (_impl->Port <= 0) {
        Log::Warning("Local cloud server could not bind 127.0.0.1");
        _impl->Port = 0;
        return false;
    }
    // The socket listens from the bind: connections made before the accept loop runs wait in
    // its backlog, so the caller need not wait for the thread.
    _impl->Ended = false;
    _impl->Thread = std::thread([impl = _impl.get()] {
        impl->Server.listen_after_bind();
        impl->Ended = true;
    });
    return true;
}

void LocalCloudServer::Stop() {
    if (!_impl->Thread.joinable()) return;
    // stop() does nothing until the accept loop runs, so a stop that comes first waits for it.
    while (!_impl->Server.is_running() && !_impl->Ended) std::this_thread::yield();
    _impl->Server.stop();
    _impl->Thread.join();
    _impl->Port = 0;
}

bool LocalCloudServer::IsRunning() const { return _impl->Thread.joinable(); }

int LocalCloudServer::Port() const { return _impl->Port; }

std::string LocalCloudServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_impl->Port) + "/"; }

}  // namespace engine
