#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/async/CancellationToken.h"
#include "engine/core/PlayerLoop.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Url.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

std::string BinaryPayload(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    return bytes;
}

// A port on loopback with nobody listening.
int UnusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

struct Outcome {
    int Delivered = 0;
    int Canceled = 0;
    int Failed = 0;
};

Task<void> Observe(Task<HttpResponse> request, std::shared_ptr<Outcome> outcome) {
    try {
        auto response = co_await request;
        (void)response;
        ++outcome->Delivered;
    } catch (const OperationCanceledException&) {
        ++outcome->Canceled;
    } catch (...) {
        ++outcome->Failed;
    }
}

class HttpClientTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AddRoutes();
        // Headers and body go out in separate writes; without this each reply waits on a delayed ACK.
        _server.set_tcp_nodelay(true);
        _port = _server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(_port, 0);
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // stop() is a no-op until the accept loop runs, so wait for it.
        while (!_server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        _dir = fs::temp_directory_path() / ("puzzle-net-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_dir);
        fs::create_directories(_dir);
    }

    void TearDown() override {
        Release();
        EngineTest::TearDown();
        if (_thread.joinable()) {
            _server.stop();
            _thread.join();
        }
        fs::remove_all(_dir);
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(_port) + path; }

    // Steps frames until the task ends; real time has to pass for the sockets, so each frame
    // sleeps a little. The cap keeps a broken transfer from hanging the run.
    template <class T>
    void Await(const Task<T>& task) {
        int frames = _frames.StepUntilReal([&] { return task.IsCompleted(); });
        ASSERT_GE(frames, 0) << "the transfer never ended";
    }

    HttpResponse Run(Task<HttpResponse> task) {
        Await(task);
        return task.IsCompletedSuccessfully() ? task.GetResult() : HttpResponse{};
    }

    // Lets every handler held at the gate answer.
    void Release() {
        std::lock_guard lock(_gateMutex);
        _released = true;
        _gate.notify_all();
    }

    void HoldAtGate() {
        ++_held;
        std::unique_lock lock(_gateMutex);
        _gate.wait_for(lock, std::chrono::seconds(3), [this] { return _released; });
    }

    std::vector<std::string> FilesInDir() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(_dir)) names.push_back(entry.path().filename().string());
        return names;
    }

    struct Received {
        std::string Method, Body, ContentType, Token, Query;
    };
    Received LastReceived() {
        std::lock_guard lock(_receivedMutex);
        return _received;
    }

    void AddRoutes() {
        _server.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            if (res.status != 204) res.set_content("status " + std::string(req.matches[1]), "text/plain");
        });
        _server.Get("/headers", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Puzzle-Token", "abc 123");
            res.set_content("{}", "application/json");
        });
        auto record = [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(_receivedMutex);
            _received = {req.method, req.body, req.get_header_value("Content-Type"),
                         req.get_header_value("X-Client-Token"), req.get_param_value("q")};
            res.set_content("ok", "text/plain");
        };
        _server.Post("/echo", record);
        _server.Put("/echo", record);
        _server.Get("/echo", record);
        _server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            HoldAtGate();
            res.set_content("late", "text/plain");
        });
        _server.Get("/file", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(BinaryPayload(70000), "application/octet-stream");
        });
        // Promises 1000 bytes, sends 500 and drops the connection.
        _server.Get("/truncated", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(1000, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0) return false;
                                         std::string half(500, 'x');
                                         sink.write(half.data(), half.size());
                                         return true;
                                     });
        });
    }

    httplib::Server _server;
    std::thread _thread;
    int _port = 0;
    fs::path _dir;

    std::mutex _gateMutex;
    std::condition_variable _gate;
    bool _released = false;
    std::atomic<int> _held{0};

    std::mutex _receivedMutex;
    Received _received;
};

TEST_F(HttpClientTest, StatusCodesArriveAsResponsesNotFailures) {
    struct Case {
        int status;
        bool success;
        std::string body;
    };
    for (const Case& c : {Case{200, true, "status 200"}, Case{204, true, ""}, Case{404, false, "status 404"},
                          Case{500, false, "status 500"}}) {
        auto response = Run(HttpClient::GetAsync(Url("/status/" + std::to_string(c.status)), 2.0));
        EXPECT_EQ(response.StatusCode, c.status);
        EXPECT_EQ(response.Error, HttpError::None) << response.ErrorMessage;
        EXPECT_EQ(response.IsSuccess(), c.success) << c.status;
        EXPECT_EQ(response.BodyText(), c.body);
    }
    EXPECT_EQ(HttpClient::ActiveTransferCount(), 0);
}

TEST_F(HttpClientTest, ResponseHeadersAreFoundWhateverTheirCase) {
    auto response = Run(HttpClient::GetAsync(Url("/headers"), 2.0));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorMessage;
    EXPECT_EQ(response.Headers.Get("X-Puzzle-Token"), "abc 123");
    EXPECT_EQ(response.Headers.Get("x-puzzle-token"), "abc 123");
    EXPECT_EQ(response.Headers.Get("CONTENT-TYPE"), "application/json");
    EXPECT_EQ(response.Headers.Get("X-Not-Sent"), std::nullopt);
}

TEST_F(HttpClientTest, BodiesContentTypesHeadersAndQueriesArriveAsSent) {
    {
        std::string json = R"({"name":"Zoë","levels":[1,2,3]})";
        auto response = Run(HttpClient::PostJsonAsync(Url("/echo"), json, 2.0));
        ASSERT_TRUE(response.IsSuccess()) << response.ErrorMessage;
        auto got = LastReceived();
        EXPECT_EQ(got.Method, "POST");
        EXPECT_EQ(got.Body, json);
        EXPECT_EQ(got.ContentType, "application/json");
    }
    {
        HttpRequest request;
        request.Method = HttpMethod::Put;
        request.Url = Url("/echo");
        request.Body = BinaryPayload(5000);  // NULs, CR/LF and high bytes, past curl's 1 KiB "Expect" size
        request.ContentType = "application/octet-stream";
        request.Headers = {{"X-Client-Token", "t-42"}};
        auto response = Run(HttpClient::SendAsync(request));
        ASSERT_TRUE(response.IsSuccess()) << response.ErrorMessage;
        auto got = LastReceived();
        EXPECT_EQ(got.Method, "PUT");
        EXPECT_EQ(got.Body, request.Body);
        EXPECT_EQ(got.ContentType, "application/octet-stream");
        EXPECT_EQ(got.Token, "t-42");
    }
    {
        std::string value = "a&b=c?d#e f+g/é";
        auto response = Run(HttpClient::GetAsync(QueryString().Add("q", value).AppendTo(Url("/echo")), 2.0));
        ASSERT_TRUE(response.IsSuccess()) << response.ErrorMessage;
        EXPECT_EQ(LastReceived().Query, value);
    }
}

TEST_F(HttpClientTest, TransportFailuresArriveAsErrorKinds) {
    struct Case {
        const char* name;
        HttpRequest request;
        HttpError error;
    };
    HttpRequest slow;
    slow.Url = Url("/slow");
    slow.TimeoutSeconds = 0.2;
    HttpRequest refused;
    refused.Url = "http://127.0.0.1:" + std::to_string(UnusedPort()) + "/";
    refused.TimeoutSeconds = 0.5;
    HttpRequest large;
    large.Url = Url("/file");
    large.MaxResponseBytes = 1000;
    HttpRequest foreignScheme;
    foreignScheme.Url = "file:///etc/passwd";

    for (const Case& c :
         {Case{"timeout", slow, HttpError::Timeout}, Case{"refused", refused, HttpError::ConnectionFailed},
          Case{"too large", large, HttpError::TooLarge}, Case{"file scheme", foreignScheme, HttpError::Other}}) {
        auto started = std::chrono::steady_clock::now();
        auto task = HttpClient::SendAsync(c.request);
        Await(task);
        ASSERT_TRUE(task.IsCompletedSuccessfully()) << c.name;
        auto response = task.GetResult();
        EXPECT_EQ(response.Error, c.error) << c.name << ": " << response.ErrorMessage;
        EXPECT_FALSE(response.ErrorMessage.empty()) << c.name;
        EXPECT_FALSE(response.IsSuccess()) << c.name;
        EXPECT_TRUE(response.Body.empty()) << c.name;
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << c.name;
    }
}

TEST_F(HttpClientTest, RequestsThatCouldForgeHeadersAreRefusedUnsent) {
    HttpRequest request;
    request.Url = Url("/echo");
    request.Headers = {{"X-Client-Token", "a\r\nX-Admin: 1"}};
    auto task = HttpClient::SendAsync(request);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), ArgumentException);

    HttpRequest getWithBody;
    getWithBody.Url = Url("/echo");
    getWithBody.Body = "lost";
    EXPECT_TRUE(HttpClient::SendAsync(getWithBody).IsFaulted());
    EXPECT_EQ(HttpClient::ActiveTransferCount(), 0);
}

TEST_F(HttpClientTest, CancellingMidTransferEndsTheTaskAtOnceAndDeliversNothing) {
    CancellationTokenSource source;
    auto outcome = std::make_shared<Outcome>();
    auto task = HttpClient::GetAsync(Url("/slow"), 2.0, source.Token());
    Observe(task, outcome).Forget();
    _frames.StepUntilReal([&] { return _held > 0; });
    ASSERT_EQ(_held, 1) << "the server never saw the request";

    source.Cancel();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(outcome->Canceled, 1);
    EXPECT_EQ(HttpClient::ActiveTransferCount(), 0);

    Release();
    for (int i = 0; i < 50; ++i) {
        _frames.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(outcome->Delivered, 0);
    EXPECT_EQ(outcome->Canceled, 1);

    // An already cancelled token never starts a transfer.
    EXPECT_TRUE(HttpClient::GetAsync(Url("/status/200"), 2.0, CancellationToken::Canceled()).IsCanceled());
    EXPECT_EQ(HttpClient::ActiveTransferCount(), 0);
}

TEST_F(HttpClientTest, AnEngineResetCancelsTransfersInFlightAndTheClientWorksAfterIt) {
    auto task = HttpClient::GetAsync(Url("/slow"), 2.0);
    _frames.Step(2);
    ResetEngineState();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(HttpClient::ActiveTransferCount(), 0);

    auto response = Run(HttpClient::GetAsync(Url("/status/200"), 2.0));
    EXPECT_TRUE(response.IsSuccess()) << response.ErrorMessage;
}

TEST_F(HttpClientTest, AFailedDownloadLeavesNoFileAndKeepsWhatWasThere) {
    auto target = (_dir / "picture.jpg").string();
    {
        std::ofstream old(target, std::ios::binary);
        old << "old picture";
    }
    struct Case {
        std::string url;
        double timeout;
    };
    for (const Case& c : {Case{Url("/status/404"), 2.0}, Case{Url("/truncated"), 2.0}, Case{Url("/slow"), 0.2},
                          Case{"http://127.0.0.1:" + std::to_string(UnusedPort()) + "/", 0.5}}) {
        auto response = Run(HttpClient::DownloadToFileAsync(c.url, target, c.timeout));
        EXPECT_FALSE(response.IsSuccess()) << c.url;
        EXPECT_EQ(FilesInDir(), std::vector<std::string>{"picture.jpg"}) << c.url;
        std::ifstream in(target, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "old picture") << c.url;
    }

    // A cancelled download leaves nothing either.
    fs::remove(target);
    CancellationTokenSource source;
    auto task = HttpClient::DownloadToFileAsync(Url("/slow"), target, 2.0, source.Token());
    _frames.Step(3);
    source.Cancel();
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(FilesInDir().empty());
}

TEST_F(HttpClientTest, ASuccessfulDownloadLeavesExactlyTheServedBytes) {
    auto target = (_dir / "picture.jpg").string();
    auto response = Run(HttpClient::DownloadToFileAsync(Url("/file"), target, 2.0));
    ASSERT_TRUE(response.IsSuccess()) << response.ErrorMessage;
    EXPECT_EQ(FilesInDir(), std::vector<std::string>{"picture.jpg"});
    std::ifstream in(target, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), BinaryPayload(70000));

    // A folder that does not exist fails the task with the IO exception, not a response.
    auto missing = HttpClient::DownloadToFileAsync(Url("/file"), (_dir / "no" / "such.jpg").string(), 2.0);
    ASSERT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.GetResult(), IOException);
}

TEST(UrlTest, EscapingKeepsOnlyUnreservedCharacters) {
    struct Case {
        std::string text, escaped;
    };
    for (const Case& c : {Case{"AZaz09-._~", "AZaz09-._~"}, Case{"a b", "a%20b"}, Case{"a+b&c=d", "a%2Bb%26c%3Dd"},
                          Case{"/?#[]@!$'()*,;:", "%2F%3F%23%5B%5D%40%21%24%27%28%29%2A%2C%3B%3A"}, Case{"é", "%C3%A9"},
                          Case{std::string("\0\xff", 2), "%00%FF"}, Case{"", ""}}) {
        EXPECT_EQ(UrlEscape(c.text), c.escaped);
        EXPECT_EQ(UrlUnescape(c.escaped), c.text);
    }
    // Lower-case hex decodes; broken escapes and '+' stay as written.
    EXPECT_EQ(UrlUnescape("%c3%a9"), "é");
    EXPECT_EQ(UrlUnescape("100%"), "100%");
    EXPECT_EQ(UrlUnescape("%4"), "%4");
    EXPECT_EQ(UrlUnescape("%zz%41"), "%zzA");
    EXPECT_EQ(UrlUnescape("a+b"), "a+b");
}

TEST(UrlTest, QueryStringsJoinOntoAnyUrl) {
    QueryString query;
    query.Add("id", "7").Add("name", "a b&c");
    EXPECT_EQ(query.ToString(), "id=7&name=a%20b%26c");
    struct Case {
        std::string url, joined;
    };
    for (const Case& c : {Case{"http://h/p", "http://h/p?id=7&name=a%20b%26c"},
                          Case{"http://h/p?x=1", "http://h/p?x=1&id=7&name=a%20b%26c"},
                          Case{"http://h/p?", "http://h/p?id=7&name=a%20b%26c"},
                          Case{"http://h/p#top", "http://h/p?id=7&name=a%20b%26c#top"}})
        EXPECT_EQ(query.AppendTo(c.url), c.joined);
    EXPECT_EQ(QueryString().AppendTo("http://h/p"), "http://h/p");
}

}  // namespace
