#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "engine/clients/cloud/LocalCloudServer.h"

using namespace engine;

namespace {

// A whole HTTP exchange over a blocking socket: what the server answers, "" when it does not.
std::string Ask(int port, const std::string& path) {
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const std::string request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        if (::send(sock, request.data(), request.size(), 0) == static_cast<ssize_t>(request.size())) {
            char buffer[1024];
            for (ssize_t got; (got = ::recv(sock, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, got);
        }
    }
    ::close(sock);
    return answer;
}

}  // namespace

// Starting does not wait for the server's thread: a request made at once is answered from the
// socket's backlog, and a stop that comes before the accept loop runs still stops it.
TEST(LocalCloudServerTest, AnswersAtOnceAndStopsEvenBeforeItsLoopRuns) {
    // No object is stored: every path is missing.
    const std::string root = "/nonexistent/puzzle-cloud-storage";
    {
        LocalCloudServer server(root);
        ASSERT_TRUE(server.Start());
        EXPECT_EQ(Ask(server.Port(), "/bucket/missing.jpg").rfind("HTTP/1.1 404", 0), 0u);
    }
    for (int i = 0; i < 20; ++i) {
        LocalCloudServer server(root);
        ASSERT_TRUE(server.Start());
        server.Stop();
        EXPECT_FALSE(server.IsRunning());
    }
}
