/*
 * Runs the cloud provider over two kinds of client: local ones that keep objects, the user and
 * documents as files in the test folder, and fakes that the test answers by hand. A test first
 * calls Local or OnFakes, which builds the clients and a provider on top, then starts a call and
 * lets Run step frames until its task ends. Tests on local clients compare the files on disk and
 * what the public server sends; tests on fakes count calls and play through endings and waits. An
 * expected failure is an empty or false result plus, in most cases, a warning in the log; the task
 * itself still completes successfully.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/async/CancellationToken.h"
#include "engine/clients/cloud/FakeAuthClient.h"
#include "engine/clients/cloud/FakeCloudFileStore.h"
#include "engine/clients/cloud/LocalAuthClient.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/FileSystem.h"
#include "game/services/cloud/FirebaseCloudProvider.h"
#include "tests/support/game/DeviceServicesFixture.h"

using namespace engine;
using Game::CloudClients;
using Game::FirebaseCloudProvider;

namespace {

// The trailing slash lets an object path follow directly. The local store's folder and the public
// download address use the name without its scheme.
constexpr const char* Bucket = "gs://quorbin-test/";

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class CloudProviderTest : public deviceservicestest::DeviceServicesTest {
public:
    // The provider goes first: its destructor takes its handler off the auth client, and its ready
    // callback points into this fixture. Open requests are aborted before the clients are let go,
    // and the base fixture comes last because the members above it depend on what it set up.
    void TearDown() override {
        _provider.reset();
        HttpClient::AbortAll();
        _clients = {};
        DeviceServicesTest::TearDown();
    }

    // With serve set, the clients also carry a public HTTP server. A second call in the same test
    // builds new clients over the same folder, which stands for the next run of the game. It also
    // destroys the former provider, so a reference returned earlier must not be used again.
    FirebaseCloudProvider& Local(bool serve = false) {
        _clients = CloudClients::CreateLocal(Folder(), serve);
        _provider = std::make_unique<FirebaseCloudProvider>(_clients, Bucket, [this] { return _ready; });
        return *_provider;
    }
    // The fakes are owned jointly by the clients and by _auth and _store, so a test can answer
    // calls and read counters while the provider uses the same objects.
    FirebaseCloudProvider& OnFakes() {
        _clients = {};
        _clients.Auth = _auth = std::make_shared<FakeAuthClient>();
        _clients.FileStore = _store = std::make_shared<FakeCloudFileStore>();
        _provider = std::make_unique<FirebaseCloudProvider>(_clients, Bucket, [this] { return _ready; });
        return *_provider;
    }
    // Steps until the task ends or the frames run out. A task that faulted, was cancelled or is
    // still pending fails the test here and yields T{}, so GetResult is not called on it. For an
    // optional result T{} is empty too, which is why the check above the return matters to callers
    // that expect an empty answer.
    template <class T>
    T Run(Task<T> task, int frames = 20) {
        _frames.StepUntil([&] { return task.IsCompleted(); }, frames);
        EXPECT_TRUE(task.IsCompletedSuccessfully());
        return task.IsCompletedSuccessfully() ? task.GetResult() : T{};
    }

    // The provider asks for this through a callback instead of holding a copy, so a test can
    // change it at any time.
    bool _ready = true;
    CloudClients _clients;
    std::unique_ptr<FirebaseCloudProvider> _provider;
    // This and _store stay null unless the test calls OnFakes.
    std::shared_ptr<FakeAuthClient> _auth;
    std::shared_ptr<FakeCloudFileStore> _store;
};

}  // namespace

TEST_F(CloudProviderTest, UploadServesPublicDownloadWithMetadataHeaderThenDelete) {
    auto& cloud = Local(true);
    // An assertion, not an expectation, because the server is dereferenced further down.
    ASSERT_TRUE(_clients.PublicServer);
    StorageMetadata metadata{"image/jpeg", {{"template", "Pieces_15_A"}, {"userId", "uploader-uid"}}};
    auto stored = Run(cloud.UploadToStorageAsync("CustomPuzzle/abc.jpg", Bytes("jpeg-bytes"), metadata));
    EXPECT_EQ(stored, "CustomPuzzle/abc.jpg");
    // On disk an object lies under the bucket name and its own path. Its metadata is a second file
    // beside it, with .meta.json added to the full name.
    const std::string object = Folder() + "/cloud/storage/quorbin-test/CustomPuzzle/abc.jpg";
    EXPECT_EQ(FileSystem::ReadFile(object), "jpeg-bytes");
    auto meta = nlohmann::json::parse(FileSystem::ReadAllBytes(object + ".meta.json"));
    EXPECT_EQ(meta["contentType"], "image/jpeg");
    EXPECT_EQ(meta["customMetadata"]["template"], "Pieces_15_A");

    auto url = cloud.GetPublicDownloadUrl("CustomPuzzle/abc.jpg");
    ASSERT_TRUE(url);
    EXPECT_EQ(*url, _clients.PublicServer->BaseUrl() + "quorbin-test/CustomPuzzle/abc.jpg");
    auto download = HttpClient::GetAsync(*url, 5);
    AwaitNetwork(download);
    auto response = download.GetResult();
    EXPECT_EQ(response.StatusCode, 200);
    EXPECT_EQ(response.BodyText(), "jpeg-bytes");
    // Custom metadata comes back as headers with the x-goog-meta- prefix, while the content type
    // becomes the ordinary Content-Type header.
    EXPECT_EQ(response.Headers.Get("x-goog-meta-template"), "Pieces_15_A");
    EXPECT_EQ(response.Headers.Get("Content-Type"), "image/jpeg");
    // The uploader's id stays with the store.
    EXPECT_FALSE(response.Headers.Get("x-goog-meta-userId"));
    EXPECT_EQ(response.BodyText().find("uploader-uid"), std::string::npos);

    EXPECT_EQ(Run(cloud.DownloadFromStorageAsync("CustomPuzzle/abc.jpg")), Bytes("jpeg-bytes"));
    EXPECT_TRUE(Run(cloud.DeleteFromStorageAsync("CustomPuzzle/abc.jpg")));
    // Deleting has to take the sidecar along with the object; the address that worked above then
    // answers 404.
    EXPECT_FALSE(FileSystem::FileExists(object));
    EXPECT_FALSE(FileSystem::FileExists(object + ".meta.json"));
    auto gone = HttpClient::GetAsync(*url, 5);
    AwaitNetwork(gone);
    EXPECT_EQ(gone.GetResult().StatusCode, 404);
    // A second delete finds nothing: reported, false.
    EXPECT_FALSE(Run(cloud.DeleteFromStorageAsync("CustomPuzzle/abc.jpg")));
    EXPECT_TRUE(_log->Contains(LogLevel::Warning, "Storage DeleteAsync encountered an error: object does not exist"));
}

TEST_F(CloudProviderTest, ServerRefusesPathsOutsideTheStoreAndSidecars) {
    auto& cloud = Local(true);
    // The object has to exist, or the sidecar and double-slash requests below would give 404 just
    // because nothing was stored.
    Run(cloud.UploadToStorageAsync("CustomPuzzle/abc.jpg", Bytes("x"), {"image/jpeg", {}}));
    // A real file beside the storage folder, outside what the server may hand out.
    std::ofstream(Folder() + "/cloud/secret.txt") << "secret";
    // The encoded paths turn into a step upwards only once decoded: %2F is a slash and %2E a dot,
    // so quorbin-test/%2E%2E/secret.txt reads quorbin-test/../secret.txt. In the fourth path the
    // step up stands where the bucket name belongs, and the last one has an empty segment.
    for (const char* path :
         {"quorbin-test/CustomPuzzle/abc.jpg.meta.json", "quorbin-test/..%2Fsecret.txt",
          "quorbin-test/%2E%2E/secret.txt", "..%2Fsecret.txt/x", "quorbin-test//CustomPuzzle/abc.jpg"}) {
        auto request = HttpClient::GetAsync(_clients.PublicServer->BaseUrl() + path, 5);
        AwaitNetwork(request);
        EXPECT_EQ(request.GetResult().StatusCode, 404) << path;
    }
}

TEST_F(CloudProviderTest, RefusedObjectPathsNeverReachTheStore) {
    auto& cloud = OnFakes();
    // Refused are the empty path, a slash at either end, empty, single-dot and double-dot
    // segments, a backslash and a line break. The provider has to settle these itself: the fake
    // store would leave a call open until the test answered it, and Run would report the
    // unfinished task.
    for (const char* path : {"", "/CustomPuzzle/a.jpg", "CustomPuzzle/../a.jpg", "..", "CustomPuzzle//a.jpg",
                             "CustomPuzzle/./a.jpg", "CustomPuzzle/", "CustomPuzzle\\a.jpg", "a\nb"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(cloud.GetStorageRef(path));
        EXPECT_FALSE(Run(cloud.UploadToStorageAsync(path, Bytes("x"), {})));
        EXPECT_FALSE(Run(cloud.DeleteFromStorageAsync(path)));
        EXPECT_FALSE(Run(cloud.DownloadFromStorageAsync(path)));
    }
    EXPECT_TRUE(_store->Calls.empty());
    // An accepted path is simply appended to the bucket.
    EXPECT_EQ(cloud.GetStorageRef("CustomPuzzle/a.jpg"), "gs://quorbin-test/CustomPuzzle/a.jpg");
}

TEST_F(CloudProviderTest, NotReadyRefusesEveryCallWithTheWarning) {
    _ready = false;
    auto& cloud = OnFakes();
    EXPECT_FALSE(Run(cloud.AuthAsync()));
    EXPECT_FALSE(Run(cloud.UploadToStorageAsync("a.jpg", Bytes("x"), {})));
    EXPECT_FALSE(Run(cloud.DeleteFromStorageAsync("a.jpg")));
    EXPECT_FALSE(cloud.GetFirebaseFirestore());
    // One warning for each of the four calls above, including the Firestore getter, which returns
    // at once instead of through a task.
    EXPECT_EQ(_log->Lines(LogLevel::Warning).size(), 4u);
    EXPECT_TRUE(_log->Contains(LogLevel::Warning, "Firebase is not initialized"));
    EXPECT_TRUE(_store->Calls.empty());
    EXPECT_EQ(_auth->SignInCalls, 0);
}

// The store's three endings, and a store that never answers: the wait gives up after 30 s of
// unscaled time, also with the game paused, and a token ends it as cancelled.
TEST_F(CloudProviderTest, StoreAnswersCancellationAndTimeOut) {
    auto& cloud = OnFakes();
    struct Row {
        CloudTaskStatus status;
        const char* warning;
    };
    // Both rows answer with the same error text, but the expected warning quotes it only for the
    // faulted ending.
    for (const Row& row : {Row{CloudTaskStatus::Canceled, "Storage PutBytesAsync failed"},
                           Row{CloudTaskStatus::Faulted, "Storage PutBytesAsync encountered an error: quota"}}) {
        // The upload is started before the answer is given, because Answer settles a call that the
        // fake is already holding.
        auto upload = cloud.UploadToStorageAsync("a.jpg", Bytes("x"), {});
        _store->Answer({row.status, "quota", "", {}});
        EXPECT_FALSE(Run(upload));
        EXPECT_TRUE(_log->Contains(LogLevel::Warning, row.warning));
    }

    Time::SetTimeScale(0);
    auto silent = cloud.DownloadFromStorageAsync("a.jpg");
    // Steps of one second each: after 29 the wait is still open, and two more bring it to 31, past
    // the limit of 30.
    _frames.Step(29, 1.0);
    EXPECT_FALSE(silent.IsCompleted());
    _frames.Step(2, 1.0);
    ASSERT_TRUE(silent.IsCompletedSuccessfully());
    // Timing out is an ordinary completion with an empty result, unlike the cancelled delete
    // below, whose task itself ends as cancelled.
    EXPECT_FALSE(silent.GetResult());
    EXPECT_TRUE(_log->Contains(LogLevel::Warning, "Storage GetBytesAsync timed out"));
    // The size limit travels with the request, so the store can refuse a larger object itself.
    EXPECT_EQ(_store->Calls.back().MaxSize, 512000u);

    CancellationTokenSource source;
    auto canceled = cloud.DeleteFromStorageAsync("a.jpg", source.Token());
    source.Cancel();
    _frames.Step(1);
    EXPECT_TRUE(canceled.IsCanceled());
    // A late answer after the wait ended is harmless.
    _store->Answer({});
    // Two calls were left open, the timed-out download and the cancelled delete, so there is an
    // answer for each.
    _store->Answer({});
}

TEST_F(CloudProviderTest, DownloadOverTheSizeLimitFails) {
    auto& cloud = Local();
    // One byte over the limit. Uploading has no such limit here; only the download fails.
    std::vector<std::uint8_t> big(FirebaseCloudProvider::MaxDownloadBytes + 1, 7);
    Run(cloud.UploadToStorageAsync("big.bin", big, {"application/octet-stream", {}}));
    EXPECT_FALSE(Run(cloud.DownloadFromStorageAsync("big.bin")));
    EXPECT_TRUE(_log->Contains(LogLevel::Warning, "Storage GetBytesAsync encountered an error: object exceeds"));
    // Now exactly at the limit, which is still allowed. The upload replaces the object under the
    // same path.
    big.pop_back();
    Run(cloud.UploadToStorageAsync("big.bin", big, {"application/octet-stream", {}}));
    EXPECT_EQ(Run(cloud.DownloadFromStorageAsync("big.bin"))->size(), FirebaseCloudProvider::MaxDownloadBytes);
}

TEST_F(CloudProviderTest, MetadataThatCannotTravelAsAHeaderIsRefused) {
    auto& cloud = Local();
    // A line break in a value or in the content type would begin a new header line, and a header
    // name cannot contain a space.
    for (StorageMetadata bad :
         {StorageMetadata{"image/jpeg", {{"template", "a\r\nSet-Cookie: x"}}},
          StorageMetadata{"image/jpeg", {{"bad name", "v"}}}, StorageMetadata{"text/html\r\nX: y", {}}}) {
        EXPECT_FALSE(Run(cloud.UploadToStorageAsync("a.jpg", Bytes("x"), bad)));
    }
    // The refusal comes before anything is written, so no object is left without its metadata.
    EXPECT_FALSE(FileSystem::FileExists(Folder() + "/cloud/storage/quorbin-test/a.jpg"));
}

TEST_F(CloudProviderTest, SignInKeepsOneIdAcrossRuns) {
    std::string first;
    {
        auto& cloud = Local();
        auto id = Run(cloud.AuthAsync());
        ASSERT_TRUE(id);
        first = *id;
        // The id has 28 characters, each a letter, a digit, a hyphen or an underscore.
        EXPECT_EQ(first.size(), 28u);
        EXPECT_EQ(first.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos);
        EXPECT_EQ(Run(cloud.AuthAsync()), first);
        EXPECT_EQ(cloud.FirebaseUser(), first) << "the change handler saw the sign-in";
    }
    // The next run: a new client reads the same user from the data folder.
    auto& again = Local();
    EXPECT_EQ(Run(again.AuthAsync()), first);
    EXPECT_EQ(nlohmann::json::parse(FileSystem::ReadAllBytes(Folder() + "/cloud/auth.json"))["uid"], first);
    // The user id must not show up in warnings, even though the sign-in itself may log it at a
    // lower level.
    for (const auto& line : _log->Lines(LogLevel::Warning)) EXPECT_EQ(line.find(first), std::string::npos);
}

TEST_F(CloudProviderTest, SignInEndingsAndChangeLogging) {
    auto& cloud = OnFakes();
    struct Row {
        SignInResult answer;
        std::optional<std::string> id;
        const char* warning;
    };
    // The failed endings come first on purpose: each must leave the provider able to start a new
    // sign-in, which the pending check in the loop confirms.
    for (const Row& row : {Row{{CloudTaskStatus::Canceled, "", ""}, std::nullopt, "SignInAnonymouslyAsync failed"},
                           Row{{CloudTaskStatus::Faulted, "", "network"},
                               std::nullopt,
                               "SignInAnonymouslyAsync encountered an error: network"},
                           Row{{CloudTaskStatus::Completed, "uid-1", ""}, "uid-1", nullptr}}) {
        auto signing = cloud.AuthAsync();
        ASSERT_TRUE(_auth->HasPendingSignIn());
        _auth->AnswerSignIn(row.answer);
        EXPECT_EQ(Run(signing), row.id);
        if (row.warning) {
            EXPECT_TRUE(_log->Contains(LogLevel::Warning, row.warning));
        }
    }
    // Signed in now: no second sign-in.
    EXPECT_EQ(Run(cloud.AuthAsync()), "uid-1");
    // One sign-in per row; the extra AuthAsync after them was answered from the current user.
    EXPECT_EQ(_auth->SignInCalls, 3);

    _log->Clear();
    _auth->SetUser("uid-1");  // subscribed on first use; the user is new to the handler
    EXPECT_TRUE(_log->Contains(LogLevel::Info, "AuthChanged:Signin:uid-1"));
    _log->Clear();
    // Setting the same user again is no change, so the handler logs nothing.
    _auth->SetUser("uid-1");
    EXPECT_TRUE(_log->Entries().empty());
    _auth->SetUser(std::nullopt);
    EXPECT_TRUE(_log->Contains(LogLevel::Warning, "AuthChanged:Signout"));
    for (const auto& line : _log->Lines(LogLevel::Warning)) EXPECT_EQ(line.find("uid-1"), std::string::npos);
    // Several AuthAsync calls still add up to a single subscription. Destroying the provider has
    // to remove it, since the auth client lives on and would otherwise call into a dead object.
    EXPECT_EQ(_auth->HandlerCount(), 1u);
    _provider.reset();
    EXPECT_EQ(_auth->HandlerCount(), 0u);
}

TEST_F(CloudProviderTest, DocumentWriteIsOneJsonFileWithTypedFields) {
    auto& cloud = Local();
    auto store = cloud.GetFirebaseFirestore();
    ASSERT_TRUE(store);
    const std::string id = store->NewDocumentId("ReportPuzzles");
    EXPECT_EQ(id.size(), 20u);
    // Starts out as faulted, so a callback that never comes cannot pass for success.
    DocumentResult result{CloudTaskStatus::Faulted, "never answered"};
    store->SetInTransaction("ReportPuzzles", id,
                            {{"puzzleId", std::string("p1")},
                             {"reporter", std::string("u1")},
                             {"expireAt", DateTime(2025, 1, 1, 0, 0, 0, DateTimeKind::Utc)}},
                            [&](DocumentResult r) { result = r; });
    _frames.Step(2);
    EXPECT_EQ(result.Status, CloudTaskStatus::Completed);
    const std::string file = Folder() + "/cloud/docs/ReportPuzzles/" + id + ".json";
    // Each value is wrapped in a tag for its type, s for a string and ts for a UTC time, and the
    // keys are in alphabetical order whatever order they were passed in.
    EXPECT_EQ(FileSystem::ReadFile(file),
              R"({"expireAt":{"ts":"2025-01-01T00:00:00Z"},"puzzleId":{"s":"p1"},"reporter":{"s":"u1"}})");

    // The result still says Completed from the first write, so reading Faulted proves that this
    // callback ran as well.
    store->SetInTransaction("../escape", "x", {}, [&](DocumentResult r) { result = r; });
    _frames.Step(2);
    EXPECT_EQ(result.Status, CloudTaskStatus::Faulted);
    // This is where the path would lead if the step up from the docs folder were followed.
    EXPECT_FALSE(FileSystem::FileExists(Folder() + "/cloud/escape/x.json"));
}
