#pragma once

// The public download side of the local file store: a loopback HTTP server that answers
// GET /<bucket>/<path> with the object's bytes, its content type, and the public custom metadata
// entry ("template") as an "x-goog-meta-template" header, as the cloud store renders it; other
// entries stay private. Paths are checked as the
// store checks them; anything else is 404. The server runs on its own thread and only reads.

#include <memory>
#include <string>

namespace engine {

class LocalCloudServer {
public:
    static constexpr const char* PublicMetadataName = "template";

    // `root` is the file store's root folder.
    explicit LocalCloudServer(std::string root);
    ~LocalCloudServer();
    LocalCloudServer(const LocalCloudServer&) = delete;
    LocalCloudServer& operator=(const LocalCloudServer&) = delete;

    // Binds 127.0.0.1 on `port` (0: any free port). False when it cannot.
    bool Start(int port = 0);
    void Stop();
    bool IsRunning() const;
    int Port() const;
    // "http://127.0.0.1:<port>/", the public host of the downloads.
    std::string BaseUrl() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
