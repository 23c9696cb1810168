/*
 * Drives the partner client against a loopback server that records requests, and checks what is
 * sent, what is stored and what is logged. Registering an install sets a flag in memory at once;
 * only a 200 answer writes it to a file, and a failed registration takes it back. That flag,
 * loaded again at each Init, decides whether ad views are reported. Most tests therefore prepare
 * the flag file and the server's answer first, then call Init, then make a request and wait for
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include "engine/base/Exceptions.h"
#include "engine/base/Guid.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/FileSystem.h"
#include "engine/storage/Preferences.h"
#include "game/services/partner/LumadexMobileSDK.h"
#include "game/services/partner/LumadexPartnerProvider.h"
#include "game/services/partner/LumadexTrack.h"
#include "tests/support/game/DeviceServicesFixture.h"

using namespace Lumadex;
using deviceservicestest::RecordingServer;

namespace {

constexpr const char* UserId = "0f8fad5b-d9cb-469f-a165-70867728950e";
// Sent as the metadata of a registration. The "lumadex/5" in it is also what the log is searched
// for, to show that links are not written there.
constexpr const char* LinkJson = R"({"source":"deeplink","urlParam":"quorbin://lumadex/5"})";

class PartnerClientTest : public deviceservicestest::DeviceServicesTest {
public:
    void SetUp() override {
        DeviceServicesTest::SetUp();
        // A new server for each test, so its list of received requests starts empty.
        _server = std::make_unique<RecordingServer>();
    }
    void TearDown() override {
        // Closes the kept-alive connections first, or the server's stop waits them out.
        engine::HttpClient::AbortAll();
        _server.reset();
        DeviceServicesTest::TearDown();
    }

    // Points the client at the recording server and at the fixture's folder, the same folder
    // FlagFilePath looks in. It reads _server, so it can't be called once the server has been
    // reset.
    LumadexSettings Settings(double timeout = 30) const {
        LumadexSettings settings;
        settings.BaseAddress = _server->Base();
        settings.DataFolder = Folder();
        settings.TimeoutSeconds = timeout;
        return settings;
    }
    // Can be called repeatedly in one test. Each call reads the flag file again, which is how the
    // tests imitate a restart of the app.
    void Init(double timeout = 30) { LumadexMobileSDK::Init("quorbin-puzzles", UserId, Settings(timeout)); }
    std::string FlagFilePath() const { return Folder() + "/lumadex.dat"; }
    // Binary mode keeps "\n" and "\r\n" exactly as given, which the CRLF row of the flag table
    // relies on.
    void WriteFlagFile(const std::string& text) const { std::ofstream(FlagFilePath(), std::ios::binary) << text; }
    // A missing file gives an empty set. Being a set, the result ignores the order of lines and
    // hides repeated ones.
    std::set<std::string> FlagFileLines() const {
        std::set<std::string> lines;
        std::istringstream in(engine::FileSystem::ReadFile(FlagFilePath()).value_or(""));
        for (std::string line; std::getline(in, line);) lines.insert(line);
        return lines;
    }
    // Filters a copy, so the server's own record stays whole. Registrations and validations are
    // left out, which lets a test count ad reports alone.
    std::vector<RecordingServer::Received> TrackRequests() {
        auto all = _server->ReceivedRequests();
        std::erase_if(all, [](const auto& r) { return r.Path != "/api/web2App/track"; });
        return all;
    }

    // May already be empty at TearDown, because one test destroys the server early to get a
    // refused connection; resetting it again does nothing.
    std::unique_ptr<RecordingServer> _server;
};

}  // namespace

// Bodies are compared as text, so key order and number format count too. Each call is awaited
// before the next, which fixes the order of arrival. The registration has to come first: it sets
// the flag without which the ad view would not be sent.
TEST_F(PartnerClientTest, RequestsGoOutAsGoldenBodies) {
    Init();
    auto registering = LumadexMobileSDK::RegisterInstall(LinkJson);
    AwaitNetwork(registering);
    // The missing placement is expected as a JSON null, not left out, and the small revenue in
    // plain decimal digits. Metadata is itself JSON text inside a JSON string, hence the escaped
    // quotes in the expected bodies.
    auto tracking = LumadexMobileSDK::Interstitial(0.0012345, std::string("AppLovin"), std::nullopt);
    AwaitNetwork(tracking);
    auto validating = LumadexMobileSDK::ValidateDeeplink("tok/1");
    AwaitNetwork(validating);

    auto received = _server->ReceivedRequests();
    ASSERT_EQ(received.size(), 3u);
    const char* expected[][2] = {
        {"/api/web2App/register-install",
         R"({"game":"quorbin-puzzles","metadata":"{\"source\":\"deeplink\",\"urlParam\":\"quorbin://lumadex/5\"}","userId":"0f8fad5b-d9cb-469f-a165-70867728950e"})"},
        {"/api/web2App/track",
         R"({"game":"quorbin-puzzles","metadata":"{\"adType\":\"interstitial\",\"eventName\":\"ads\",\"networkName\":\"AppLovin\",\"placement\":null,\"revenue\":0.0012345}","userId":"0f8fad5b-d9cb-469f-a165-70867728950e"})"},
        {"/api/web2App/deep-link/validate", R"({"game":"quorbin-puzzles","token":"tok/1"})"},
    };
    for (std::size_t i = 0; i < received.size(); ++i) {
        SCOPED_TRACE(expected[i][0]);
        EXPECT_EQ(received[i].Method, "POST");
        EXPECT_EQ(received[i].Path, expected[i][0]);
        EXPECT_EQ(received[i].ContentType, "application/json");
        EXPECT_EQ(received[i].Body, expected[i][1]);
    }
}

TEST_F(PartnerClientTest, LinkTextThatIsNotUtf8IsReplacedNotThrown) {
    // The literal is split after \xff because a hex escape takes in every hex digit that follows,
    // and the "b" would become part of it. The invalid byte is expected back as EF BF BD, the
    // UTF-8 form of the replacement character U+FFFD.
    RequestRegisterInstall request{"g", std::string("{\"urlParam\":\"a\xff") + "b\"}", "u"};
    EXPECT_EQ(request.ToJson(),
              "{\"game\":\"g\",\"metadata\":\"{\\\"urlParam\\\":\\\"a\xEF\xBF\xBD"
              "b\\\"}\",\"userId\":\"u\"}");
}

// Only 200 counts: the body comes back and the flag reaches the file; anything else gives "",
// leaves no file, takes the in-memory flag back and logs the status without the body.
TEST_F(PartnerClientTest, RegistrationStatusTable) {
    struct Row {
        int status;
        std::string body;
        std::string result;
        bool flagged;
    };
    for (const Row& row :
         {Row{200, "{\"ok\":1}", "{\"ok\":1}", true}, Row{200, "", "", true}, Row{201, "created-secret", "", false},
          Row{204, "", "", false}, Row{500, "trace-secret", "", false}}) {
        SCOPED_TRACE(row.status);
        // Has to come before Init, or the flag file written by an earlier 200 row would be loaded
        // and the later rows would start out flagged.
        engine::FileSystem::DeleteFile(FlagFilePath());
        _log->Clear();
        _server->SetAnswer("/api/web2App/register-install", {row.status, row.body});
        Init();
        auto registering = LumadexMobileSDK::RegisterInstall(LinkJson);
        // Checked before any waiting: the flag is set by the call itself, so ads shown while the
        // request is under way are already reported.
        EXPECT_TRUE(LumadexMobileSDK::IsWeb2AppUser()) << "set before the answer";
        AwaitNetwork(registering);
        // An HTTP status other than 200 is still a completed task with an empty result. Only
        // failures without a usable answer, such as a timeout, fault the task.
        ASSERT_TRUE(registering.IsCompletedSuccessfully());
        EXPECT_EQ(registering.GetResult(), row.result);
        EXPECT_EQ(LumadexMobileSDK::IsWeb2AppUser(), row.flagged);
        EXPECT_EQ(engine::FileSystem::FileExists(FlagFilePath()), row.flagged);
        if (row.flagged) {
            EXPECT_EQ(FlagFileLines(), std::set<std::string>{"web2AppUser=1"});
        }
        const auto warnings = _log->Lines(engine::LogLevel::Warning);
        if (row.status != 200) {
            // The log was cleared at the start of the row, so exactly one warning belongs to this
            // request.
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find("web2App/register-install answered HTTP " + std::to_string(row.status)),
                      std::string::npos);
        } else {
            EXPECT_TRUE(warnings.empty());
        }
        // The 201 and 500 bodies contain "secret", so this fails if an answer's text is ever
        // logged. The next check does the same for the link that was sent.
        EXPECT_FALSE(_log->Contains("secret"));
        EXPECT_FALSE(_log->Contains("lumadex/5"));
    }
}

TEST_F(PartnerClientTest, TimeoutAndRefusedConnectionFailTheTaskAndLeaveNoFlag) {
    // The last value holds the answer back until Release is called, so the 0.2 second limit runs
    // out first.
    _server->SetAnswer("/api/web2App/register-install", {200, "late", true});
    Init(0.2);
    auto timingOut = LumadexMobileSDK::RegisterInstall(LinkJson);
    AwaitNetwork(timingOut);
    EXPECT_TRUE(timingOut.IsFaulted());
    EXPECT_THROW(timingOut.GetResult(), engine::IOException);
    // Lets the held answer go before the server is destroyed below.
    _server->Release();

    LumadexSettings refused = Settings();
    // The address is saved while the server still exists. Once the server is gone nothing listens
    // on that port, and the next request is refused instead of timing out.
    const std::string base = _server->Base();
    engine::HttpClient::AbortAll();
    _server.reset();
    refused.BaseAddress = base;
    LumadexMobileSDK::Init("quorbin-puzzles", UserId, refused);
    auto refusing = LumadexMobileSDK::RegisterInstall(LinkJson);
    AwaitNetwork(refusing);
    EXPECT_TRUE(refusing.IsFaulted());

    // Both calls had set the flag in memory, so this shows that a faulted request takes it back
    // just as a bad status does.
    EXPECT_FALSE(LumadexMobileSDK::IsWeb2AppUser());
    EXPECT_FALSE(engine::FileSystem::FileExists(FlagFilePath()));
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "web2App/register-install failed: Timeout"));
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "web2App/register-install failed: ConnectionFailed"));
}

// What the file says decides whether ad views are reported; CRLF files count as written.
TEST_F(PartnerClientTest, FlagFileTable) {
    struct Row {
        const char* file;
        bool reports;
    };
    // The value is what follows the first "=" and must be exactly "1": "1=1", "true" and an empty
    // value do not count. Other entries are ignored, the last line needs no line feed, and of two
    // lines with the same key the later one wins, so "1" followed by "0" is off.
    for (const Row& row :
         {Row{nullptr, false}, Row{"web2AppUser=1\n", true}, Row{"web2AppUser=1\r\n", true},
          Row{"other=x\nweb2AppUser=1", true}, Row{"web2AppUser=true\n", false}, Row{"web2AppUser=\n", false},
          Row{"web2AppUser=1=1\n", false}, Row{"web2AppUser\n", false}, Row{"web2AppUser=1\nweb2AppUser=0\n", false}}) {
        SCOPED_TRACE(row.file ? row.file : "(no file)");
        engine::FileSystem::DeleteFile(FlagFilePath());
        if (row.file) WriteFlagFile(row.file);
        // The server keeps its requests across rows, so each row is measured by the increase. A
        // reporting row adds two, one per ad type.
        const auto before = TrackRequests().size();
        Init();
        // With the flag off the call still returns a task that can be awaited; it just ends
        // without a request.
        auto inter = LumadexMobileSDK::Interstitial(0.5, std::string("net"), std::string("p"));
        AwaitNetwork(inter);
        auto reward = LumadexMobileSDK::RewardedVideo(0.5, std::string("net"), std::string("p"));
        AwaitNetwork(reward);
        EXPECT_EQ(TrackRequests().size() - before, row.reports ? 2u : 0u);
    }
}

TEST_F(PartnerClientTest, RegistrationKeepsOtherEntriesAndDropsLinesWithoutEquals) {
    // The four lines cover the cases of a rewrite: "zeta=1=2" is kept whole although it has two
    // equals signs, "noequals" is dropped, "alpha=b" stays, and the old flag value 0 is replaced
    // by 1 rather than added to.
    WriteFlagFile("zeta=1=2\nnoequals\nalpha=b\nweb2AppUser=0\n");
    Init();
    auto registering = LumadexMobileSDK::RegisterInstall(LinkJson);
    AwaitNetwork(registering);
    EXPECT_EQ(FlagFileLines(), (std::set<std::string>{"alpha=b", "web2AppUser=1", "zeta=1=2"}));
    // The flag survives a restart.
    Init();
    EXPECT_TRUE(LumadexMobileSDK::IsWeb2AppUser());
}

TEST_F(PartnerClientTest, AdsShownWhileRegisteringAreReportedOneRequestEach) {
    // Holds the registration open, so both ad views are sent while only the flag in memory is set.
    _server->SetAnswer("/api/web2App/register-install", {200, "", true});
    Init();
    auto registering = LumadexMobileSDK::RegisterInstall(LinkJson);
    auto first = LumadexMobileSDK::Interstitial(0.01, std::string("n"), std::string("p"));
    auto second = LumadexMobileSDK::RewardedVideo(0.02, std::string("n"), std::string("p"));
    AwaitNetwork(first);
    AwaitNetwork(second);
    EXPECT_FALSE(engine::FileSystem::FileExists(FlagFilePath())) << "not before the 200";
    // Must come before the registration is awaited, since its answer is held until then.
    _server->Release();
    AwaitNetwork(registering);
    auto tracks = TrackRequests();
    ASSERT_EQ(tracks.size(), 2u);
    // Both were in flight at once, so they may arrive in either order.
    std::set<std::string> types;
    // Looks for the key with escaped quotes, because metadata travels as JSON text inside the JSON
    // body.
    for (const auto& track : tracks)
        for (const char* type : {"interstitial", "rewarded"})
            if (track.Body.find(std::string("\\\"adType\\\":\\\"") + type) != std::string::npos) types.insert(type);
    EXPECT_EQ(types, (std::set<std::string>{"interstitial", "rewarded"}));
    EXPECT_TRUE(engine::FileSystem::FileExists(FlagFilePath()));
}

TEST_F(PartnerClientTest, NonFiniteRevenueIsNotSent) {
    // Turns reporting on. Without the flag no request would be sent anyway, and the empty list
    // below would prove nothing.
    WriteFlagFile("web2AppUser=1\n");
    Init();
    // JSON has no way to write NaN or infinity. Such a report is dropped with a warning, and its
    // task still completes normally.
    for (double revenue : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        auto report = LumadexMobileSDK::Interstitial(revenue, std::nullopt, std::nullopt);
        AwaitNetwork(report);
        EXPECT_TRUE(report.IsCompletedSuccessfully());
    }
    EXPECT_TRUE(TrackRequests().empty());
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "revenue is not a finite number"));
}

TEST_F(PartnerClientTest, ValidationAnswers) {
    Init();
    _server->SetAnswer("/api/web2App/deep-link/validate", {200, R"({"isValid":true,"metadata":"m","userId":"u"})"});
    auto valid = LumadexMobileSDK::ValidateDeeplink("t");
    AwaitNetwork(valid);
    ASSERT_TRUE(valid.IsCompletedSuccessfully());
    EXPECT_TRUE(valid.GetResult().IsValid);
    EXPECT_EQ(valid.GetResult().Metadata, "m");
    EXPECT_EQ(valid.GetResult().UserId, "u");

    // The body claims to be valid, but the 403 decides: the result is not valid and carries no
    // user id.
    _server->SetAnswer("/api/web2App/deep-link/validate", {403, R"({"isValid":true})"});
    auto refused = LumadexMobileSDK::ValidateDeeplink("t");
    AwaitNetwork(refused);
    EXPECT_FALSE(refused.GetResult().IsValid);
    EXPECT_FALSE(refused.GetResult().UserId.has_value());

    // A 200 whose body can't be parsed is an error, not a plain "not valid"; it surfaces as an
    // exception when the result is read.
    _server->SetAnswer("/api/web2App/deep-link/validate", {200, "not json"});
    auto broken = LumadexMobileSDK::ValidateDeeplink("t");
    AwaitNetwork(broken);
    EXPECT_THROW(broken.GetResult(), engine::FormatException);
}

TEST_F(PartnerClientTest, UnwritableFlagFileIsLoggedAndTheFlagStaysInMemory) {
    // An ordinary file takes the folder's place, so "lumadex.dat" can't be created beneath it.
    std::ofstream(Folder() + "/blocked") << "a file where the folder should be";
    LumadexSettings settings = Settings();
    settings.DataFolder = Folder() + "/blocked";
    LumadexMobileSDK::Init("quorbin-puzzles", UserId, settings);
    auto registering = LumadexMobileSDK::RegisterInstall(LinkJson);
    AwaitNetwork(registering);
    // A failed write does not fail the registration. The partner has accepted it, so ads are
    // reported for this run, but nothing is on disk for the next Init to load.
    EXPECT_TRUE(registering.IsCompletedSuccessfully());
    EXPECT_TRUE(LumadexMobileSDK::IsWeb2AppUser());
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "lumadex.dat could not be written"));
}

TEST_F(PartnerClientTest, BaseAddressMustBeHttpsExceptOnLoopback) {
    struct Row {
        const char* base;
        bool allowed;
    };
    // The refused rows each break one part of the rule: plain http to an outside host, a loopback
    // address that is only the user part before "@" while the real host follows it, a scheme other
    // than http or https, an https address with no host, and an empty string.
    for (const Row& row : {Row{"https://partner.example/", true}, Row{"http://127.0.0.1:8080/", true},
                           Row{"http://localhost/api/", true}, Row{"http://[::1]:9/", true},
                           Row{"http://partner.example/", false}, Row{"http://127.0.0.1@evil.example/", false},
                           Row{"ftp://127.0.0.1/", false}, Row{"https:///", false}, Row{"", false}}) {
        EXPECT_EQ(HttpClient::IsAllowedBaseAddress(row.base), row.allowed) << row.base;
    }
    LumadexSettings settings = Settings();
    settings.BaseAddress = "http://partner.example/";
    LumadexMobileSDK::Init("g", UserId, settings);
    auto registering = LumadexMobileSDK::RegisterInstall(LinkJson);
    // Init accepts the settings without throwing; the refusal shows up in the request. The task is
    // already faulted without any waiting, and nothing reaches the server.
    EXPECT_TRUE(registering.IsFaulted());
    EXPECT_TRUE(_server->ReceivedRequests().empty());
}

TEST_F(PartnerClientTest, ProviderKeepsOneUserIdPerInstallation) {
    // The provider takes its base address from this file. The stream is a temporary, so the text
    // is written out and the file closed before InitializeSDK reads it.
    std::ofstream(Folder() + "/partner.local.json") << R"({"baseAddress":")" + _server->Base() + R"("})";
    Game::LumadexPartnerProvider::InitializeSDK();
    const std::string first = engine::Preferences::GetString(Game::LumadexPartnerProvider::userIdKey);
    auto parsed = engine::Guid::TryParse(first);
    ASSERT_TRUE(parsed.has_value());
    // Formatting the parsed id gives back the same text, so it was stored in the hyphenated "D"
    // form.
    EXPECT_EQ(parsed->ToString("D"), first);
    // A second start must find the stored id and keep it; a new one would make the same
    // installation look like another user.
    Game::LumadexPartnerProvider::InitializeSDK();
    EXPECT_EQ(engine::Preferences::GetString(Game::LumadexPartnerProvider::userIdKey), first);

    // Sets the flag first, since the ad display below is reported only for a registered user.
    auto registering = LumadexMobileSDK::RegisterInstall(LinkJson);
    AwaitNetwork(registering);
    engine::AdInfo ad{"unit", "INTER", "net", "place", 0.25};
    Game::LumadexPartnerProvider::AdInterDisplay(ad);
    // There is no task to await here, so frames are stepped until the report arrives at the
    // server.
    _frames.StepUntilReal([&] { return !TrackRequests().empty(); });
    auto tracks = TrackRequests();
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_NE(tracks[0].Body.find("\"userId\":\"" + first + "\""), std::string::npos);
    EXPECT_TRUE(UnobservedMessages().empty());
}

// The base-address rule holds for the whole exchange: a redirect is an answer, never followed,
// whichever host it names (127.0.0.2 is a loopback host the rule refuses).
TEST_F(PartnerClientTest, RedirectsAreNotFollowedAndDoNotRegister) {
    // Answers 200 on purpose: if a redirect were followed, the registration would succeed and the
    // flag checks below would fail.
    RecordingServer elsewhere("127.0.0.2");
    elsewhere.SetAnswer("/api/web2App/register-install", {200, "{\"ok\":1}"});
    ASSERT_FALSE(HttpClient::IsAllowedBaseAddress(elsewhere.Base()));
    struct Row {
        int status;
        std::string location;
    };
    // Five rows lead to the refused host, one for each redirect status. The last leads back to the
    // allowed server, which shows that redirects are turned down as such and not because of the
    // host they name.
    for (const Row& row : {Row{307, elsewhere.Base() + "web2App/register-install"},
                           Row{308, elsewhere.Base() + "web2App/register-install"},
                           Row{302, elsewhere.Base() + "web2App/register-install"},
                           Row{301, elsewhere.Base() + "web2App/register-install"},
                           Row{303, elsewhere.Base() + "web2App/register-install"},
                           Row{307, _server->Base() + "web2App/register-install-moved"}}) {
        SCOPED_TRACE(std::to_string(row.status) + " to " + row.location);
        engine::FileSystem::DeleteFile(FlagFilePath());
        // The values are the status, the body, whether to hold the answer, and the redirect
        // target.
        _server->SetAnswer("/api/web2App/register-install", {row.status, "", false, row.location});
        _server->SetAnswer("/api/web2App/register-install-moved", {200, "{\"ok\":1}"});
        Init();
        auto registering = LumadexMobileSDK::RegisterInstall(LinkJson);
        AwaitNetwork(registering);
        ASSERT_TRUE(registering.IsCompletedSuccessfully());
        // A redirect status is handled like any other answer that is not 200: the task completes
        // with an empty result and the flag is taken back.
        EXPECT_EQ(registering.GetResult(), "");
        EXPECT_FALSE(LumadexMobileSDK::IsWeb2AppUser());
        EXPECT_FALSE(engine::FileSystem::FileExists(FlagFilePath()));
        EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning,
                                   "web2App/register-install answered HTTP " + std::to_string(row.status)));
    }
    EXPECT_TRUE(elsewhere.ReceivedRequests().empty());
    for (const auto& request : _server->ReceivedRequests()) EXPECT_EQ(request.Path, "/api/web2App/register-install");
    // The second server is destroyed at the end of this body, before TearDown runs, so open
    // connections are closed here first.
    engine::HttpClient::AbortAll();
}

// An answer up to the cap is read; one byte more fails the request and registers nothing.
TEST_F(PartnerClientTest, TheAnswerIsCapped) {
    struct Row {
        std::size_t bytes;
        bool accepted;
    };
    // Tests both sides of the limit, exactly the maximum and one byte over, and then a far larger
    // body of 4 MiB (4,194,304 bytes).
    for (const Row& row : {Row{HttpClient::MaxResponseBytes, true}, Row{HttpClient::MaxResponseBytes + 1, false},
                           Row{4 * 1024 * 1024, false}}) {
        SCOPED_TRACE(row.bytes);
        engine::FileSystem::DeleteFile(FlagFilePath());
        _server->SetAnswer("/api/web2App/register-install", {200, std::string(row.bytes, 'x')});
        Init();
        auto registering = LumadexMobileSDK::RegisterInstall(LinkJson);
        AwaitNetwork(registering);
        EXPECT_EQ(registering.IsCompletedSuccessfully(), row.accepted);
        if (row.accepted) {
            EXPECT_EQ(registering.GetResult().size(), row.bytes);
        } else {
            // An oversized answer faults the task even though its status is 200. The body is not
            // cut to fit, and the registration does not count.
            EXPECT_THROW(registering.GetResult(), engine::IOException);
            EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "web2App/register-install failed: TooLarge"));
        }
        EXPECT_EQ(LumadexMobileSDK::IsWeb2AppUser(), row.accepted);
        EXPECT_EQ(engine::FileSystem::FileExists(FlagFilePath()), row.accepted);
    }
}
