#pragma once

// The operating system's app links: the link the app was launched with, and the links that
// arrive while it runs (always raised on the main thread). The game reads them through
// AppLinks::Current(); tests put a FakeAppLinkSource in place.

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "engine/ui/events/Event.h"

namespace engine {

class IAppLinkSource {
public:
    virtual ~IAppLinkSource() = default;
    // Empty when the app was launched without one.
    virtual std::string LaunchLink() = 0;
    virtual Event<std::string>& OnLinkActivated() = 0;
};

class AppLinks {
public:
    // A source with no launch link and no links to come unless one was set.
    static std::shared_ptr<IAppLinkSource> Current();
    static void Set(std::shared_ptr<IAppLinkSource> source);
};

class FakeAppLinkSource : public IAppLinkSource {
public:
    explicit FakeAppLinkSource(std::string launchLink = {}) : _launchLink(std::move(launchLink)) {}
    std::string LaunchLink() override { return _launchLink; }
    Event<std::string>& OnLinkActivated() override { return _activated; }
    // As the platform raises a link while the app runs.
    void Activate(const std::string& link) { _activated.Invoke(link); }

private:
    std::string _launchLink;
    Event<std::string> _activated;
};

// The desktop's links: the launch link from the command line, later links from a second launch
// of the game, which writes them to a named pipe (FIFO) in the data folder that the running game
// reads, one link a line.
class LocalAppLinkSource : public IAppLinkSource {
public:
    // Longer lines are dropped whole (with a warning), so a writer cannot grow the reader's memory.
    static constexpr std::size_t MaxLineBytes = 64 * 1024;

    explicit LocalAppLinkSource(std::string launchLink);
    ~LocalAppLinkSource() override;
    // The command line's link, or the last one a second launch sent before anything listened.
    std::string LaunchLink() override;
    Event<std::string>& OnLinkActivated() override;

    // Makes the pipe at `path` (owner only) unless one is there, and reads it on a thread of its
    // own; each line reaches OnLinkActivated on the main thread. False, with a warning, when the
    // path holds something else or the pipe cannot be made.
    bool Listen(const std::string& path);
    // Hands `link` to the game reading the pipe at `path`. False when no game reads it (then
    // nothing is written and the caller starts the game itself).
    static bool SendToRunning(const std::string& path, const std::string& link);

private:
    struct Shared;
    void ReadLoop(int fd, int stopFd);

    std::string _launchLink;
    std::shared_ptr<Shared> _shared;
    std::thread _reader;
    int _stopPipe[2] = {-1, -1};
};

}  // namespace engine
