/*
 * Answers HTTP GET requests on loopback, trying stop and failure states first, then bytes held in
 * memory, then a folder on disk, and 404 last. The server's loop runs on `_thread` while handlers
 * run on the library's own threads, so the state they share with the setters is guarded by
 * `_mutex`. A stalled handler sleeps on `_released` until the stall is lifted or the server stops.
 */
#include "tools/picture_server/PictureDeliveryServer.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <httplib.h>

namespace picturedelivery {

namespace {

// Only plain names below the root: a request can never reach outside the folder.
bool IsSafeRelativePath(const std::string& path) {
    // "a//b" and "a/../b" fail in the loop; an empty path, as left by a request for "/", fails
    // here and ends as a 404.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

}  // namespace

PictureDeliveryServer::PictureDeliveryServer(std::string rootFolder, int port)
    : _root(std::move(rootFolder)), _server(std::make_unique<httplib::Server>()) {
    // One request per connection: stopping never waits for an idle keep-alive connection.
    _server->set_keep_alive_max_count(1);
    _server->Get(R"(/(.*))", [this](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(_mutex);
        // Recorded before the wait, so a test can already count a request that is still stalled.
        _requests.push_back(request.path);
        _released.wait(lock, [this] { return !_stalled || _stopping; });
        if (_stopping) {
            response.status = 503;
            return;
        }
        if (_failureStatus != 0) {
            response.status = _failureStatus;
            return;
        }
        if (auto it = _files.find(request.path); it != _files.end()) {
            for (const auto& [name, value] : it->second.Headers) response.set_header(name, value);
            response.set_content(it->second.Bytes, "image/jpeg");
            return;
        }
        // The disk read needs no lock: `_root` is set only at construction, and a slow file must
        // not hold up the other handlers or the setters.
        lock.unlock();
        const std::string relative = request.path.size() > 1 ? request.path.substr(1) : std::string();
        if (!_root.empty() && IsSafeRelativePath(relative)) {
            std::ifstream in(std::filesystem::path(_root) / relative, std::ios::binary);
            if (in) {
                std::ostringstream bytes;
                bytes << in.rdbuf();
                response.set_content(bytes.str(), "image/jpeg");
                return;
            }
        }
        response.status = 404;
    });
    if (port > 0)
        _port = _server->bind_to_port("127.0.0.1", port) ? port : -1;
    else
        _port = _server->bind_to_any_port("127.0.0.1");
    // Both bind calls report failure as -1. Throwing is possible here because no thread has been
    // started that would need joining.
    if (_port <= 0) throw std::runtime_error("picture delivery server: cannot listen on 127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // Connections queue from the bind on; waiting for the loop only keeps Stop() simple.
    for (int i = 0; i < 2000 && !_server->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

PictureDeliveryServer::~PictureDeliveryServer() { Stop(); }

std::string PictureDeliveryServer::BaseAddress() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }

void PictureDeliveryServer::AddFile(const std::string& urlPath, std::string bytes,
                                    std::vector<std::pair<std::string, std::string>> headers) {
    std::lock_guard lock(_mutex);
    _files[urlPath] = Entry{std::move(bytes), std::move(headers)};
}

void PictureDeliveryServer::SetStalled(bool stalled) {
    {
        // Changing the flag under the lock keeps a handler from missing the wake-up between
        // testing the condition and falling asleep.
        std::lock_guard lock(_mutex);
        _stalled = stalled;
    }
    _released.notify_all();
}

void PictureDeliveryServer::Release() { SetStalled(false); }

void PictureDeliveryServer::SetFailureStatus(int status) {
    std::lock_guard lock(_mutex);
    _failureStatus = status;
}

int PictureDeliveryServer::RequestCount() const {
    std::lock_guard lock(_mutex);
    return static_cast<int>(_requests.size());
}

std::vector<std::string> PictureDeliveryServer::RequestedPaths() const {
    std::lock_guard lock(_mutex);
    return _requests;
}

void PictureDeliveryServer::Stop() {
    {
        std::lock_guard lock(_mutex);
        if (_stopping && !_thread.joinable()) return;
        // Set before the server is stopped: a stalled handler would otherwise keep its worker busy
        // and the join below would never return. A second call, such as the destructor's after an
        // explicit Stop(), leaves early.
        _stopping = true;
    }
    _released.notify_all();
    if (_server) _server->stop();
    if (_thread.joinable()) _thread.join();
}

}  // namespace picturedelivery
