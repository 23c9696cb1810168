#pragma once

// A loopback stand-in for the picture delivery network and the cloud store's public downloads:
// serves the files of a folder (and files added in memory) over HTTP on 127.0.0.1, on a port of
// its choosing. Tests can make it stall (for time-outs), fail with a status, or count requests.

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace picturedelivery {

class PictureDeliveryServer {
public:
    // `rootFolder` may be empty: only files added in memory are served. Port 0: any free port.
    explicit PictureDeliveryServer(std::string rootFolder = {}, int port = 0);
    ~PictureDeliveryServer();
    PictureDeliveryServer(const PictureDeliveryServer&) = delete;
    PictureDeliveryServer& operator=(const PictureDeliveryServer&) = delete;

    // "http://127.0.0.1:<port>/".
    std::string BaseAddress() const;
    int Port() const { return _port; }

    // Served at `urlPath` ("/pictures/ABCD1234_pic.jpg"), with extra response headers.
    void AddFile(const std::string& urlPath, std::string bytes,
                 std::vector<std::pair<std::string, std::string>> headers = {});
    // Every request waits until Release() (or the server stops).
    void SetStalled(bool stalled);
    void Release();
    // Non-zero: every request answers this status with an empty body.
    void SetFailureStatus(int status);
    int RequestCount() const;
    std::vector<std::string> RequestedPaths() const;

    void Stop();

private:
    struct Entry {
        std::string Bytes;
        std::vector<std::pair<std::string, std::string>> Headers;
    };

    std::string _root;
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    int _port = 0;

    mutable std::mutex _mutex;
    std::condition_variable _released;
    std::map<std::string, Entry> _files;
    std::vector<std::string> _requests;
    bool _stalled = false;
    bool _stopping = false;
    int _failureStatus = 0;
};

}  // namespace picturedelivery
