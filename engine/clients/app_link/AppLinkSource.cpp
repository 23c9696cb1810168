/*
 * Receives app links through a named pipe and hands them to the main thread. Listen opens the pipe
 * and starts a reader thread, which splits the bytes into lines and posts each link. On the main
 * thread a link goes to the listeners, or waits until LaunchLink picks it up. Another process
 * calls SendToRunning to write its link into the same pipe. The destructor stops the reader
 * through a second pipe.
 */
#include "engine/clients/app_link/AppLinkSource.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/async/MainThreadDispatcher.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Built on first use and returned by reference, so Set can replace the one shared pointer that
// Current reads.
std::shared_ptr<IAppLinkSource>& CurrentSource() {
    static std::shared_ptr<IAppLinkSource> source = std::make_shared<FakeAppLinkSource>();
    return source;
}

}  // namespace

std::shared_ptr<IAppLinkSource> AppLinks::Current() { return CurrentSource(); }

void AppLinks::Set(std::shared_ptr<IAppLinkSource> source) {
    // A null source becomes a new fake, so Current never returns null.
    CurrentSource() = source ? std::move(source) : std::make_shared<FakeAppLinkSource>();
}

// What the main thread's posted work reaches: it outlives the source only as long as work for it
// is queued, and stops delivering once the source is gone.
struct LocalAppLinkSource::Shared {
    Event<std::string> Activated;
    // Holds only the newest link that came while nobody listened.
    std::string Pending;
    bool Alive = true;
};

LocalAppLinkSource::LocalAppLinkSource(std::string launchLink)
    : _launchLink(std::move(launchLink)), _shared(std::make_shared<Shared>()) {}

LocalAppLinkSource::~LocalAppLinkSource() {
    _shared->Alive = false;
    if (_stopPipe[1] >= 0) {
        // One byte makes the stop pipe readable and ends the reader's unlimited poll; without it
        // the join below could wait forever.
        const char stop = 1;
        (void)!::write(_stopPipe[1], &stop, 1);
    }
    if (_reader.joinable()) _reader.join();
    // Closed only after the join, because the reader polls the read end until it returns.
    for (int fd : _stopPipe)
        if (fd >= 0) ::close(fd);
}

Event<std::string>& LocalAppLinkSource::OnLinkActivated() { return _shared->Activated; }

std::string LocalAppLinkSource::LaunchLink() {
    if (!_shared->Pending.empty()) {
        // The waiting link replaces the original launch link for later calls too.
        _launchLink = std::move(_shared->Pending);
        // A moved-from string has unspecified content, so it is emptied for the next check.
        _shared->Pending.clear();
    }
    return _launchLink;
}

bool LocalAppLinkSource::Listen(const std::string& path) {
    // While a reader exists, a further call changes nothing, even with another path.
    if (_reader.joinable()) return true;
    struct stat info{};
    if (::lstat(path.c_str(), &info) == 0) {
        // lstat does not follow symbolic links, so a link that points to a pipe is refused as
        // well.
        if (!S_ISFIFO(info.st_mode)) {
            Log::Warning("App links: " + path + " is not a pipe; links from a second launch are not received.");
            return false;
        }
    } else if (::mkfifo(path.c_str(), 0600) != 0) {
        Log::Warning("App links: cannot make " + path + ": " + std::strerror(errno));
        return false;
    }
    // Opened for reading and writing, so the pipe never reports an end while no writer is there.
    const int fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        Log::Warning("App links: cannot open " + path + ": " + std::strerror(errno));
        return false;
    }
    if (::pipe2(_stopPipe, O_CLOEXEC) != 0) {
        ::close(fd);
        Log::Warning(std::string("App links: no stop pipe: ") + std::strerror(errno));
        return false;
    }
    // The reader takes over fd and closes it when its loop ends.
    _reader = std::thread([this, fd, stopFd = _stopPipe[0]] { ReadLoop(fd, stopFd); });
    return true;
}

void LocalAppLinkSource::ReadLoop(int fd, int stopFd) {
    std::weak_ptr<Shared> shared = _shared;
    std::string line;
    bool dropping = false;
    char buffer[4096];
    for (;;) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {stopFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // Checked before reading, so a stop wins over links still waiting in the pipe.
        if (fds[1].revents) break;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            break;
        }
        // Reads do not line up with links, so `line` and `dropping` carry over: "ab" followed by
        // "c\nd" posts abc and keeps d.
        for (ssize_t i = 0; i < n; ++i) {
            const char c = buffer[i];
            if (c != '\n') {
                if (dropping) continue;
                // A link of exactly MaxLineBytes still passes; one more byte discards everything
                // up to the next newline.
                if (line.size() >= MaxLineBytes) {
                    dropping = true;
                    line.clear();
                    continue;
                }
                line += c;
                continue;
            }
            if (dropping) {
                MainThreadDispatcher::Post([] { Log::Warning("App links: a link over 64 KB was dropped."); });
            } else if (!line.empty()) {
                MainThreadDispatcher::Post([shared, link = std::move(line)] {
                    auto state = shared.lock();
                    if (!state || !state->Alive) return;
                    // Before anything listens (the game is still starting) the link waits as the
                    // launch link, for the receiver made later.
                    if (state->Activated.ListenerCount() == 0)
                        state->Pending = link;
                    else
                        state->Activated.Invoke(link);
                });
            }
            line.clear();
            dropping = false;
        }
    }
    ::close(fd);
}

// True means that the whole line went into the pipe, not that the running game has handled it.
bool LocalAppLinkSource::SendToRunning(const std::string& path, const std::string& link) {
    struct stat info{};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISFIFO(info.st_mode)) return false;
    // Without a reader this open fails (ENXIO) at once: no game runs, nothing is written.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    std::string text = link;
    // A newline ends a link for the reader, so one inside the text would split it in two.
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    text += '\n';
    std::size_t written = 0;
    bool ok = true;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EAGAIN || errno == EINTR) {
                pollfd out{fd, POLLOUT, 0};
                // The 2000 ms limit applies to each wait for space in a full pipe, not to the
                // whole link.
                if (::poll(&out, 1, 2000) <= 0) {
                    ok = false;
                    break;
                }
                continue;
            }
            ok = false;
            break;
        }
        // A write may take only part of the text; the loop goes on from the first unsent byte.
        written += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return ok;
}

}  // namespace engine
