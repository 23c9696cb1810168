// Sharing between two games on one machine through the local cloud: upload and share link,
// receive in a second data folder, report, cloud delete; the refused inputs; the failures and the
// maintenance switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/clients/cloud/LocalAuthClient.h"
#include "engine/clients/cloud/LocalFolderFileStore.h"
#include "engine/image/ImageCodec.h"
#include "engine/storage/FileSystem.h"
#include "game/custom_puzzle/CustomPuzzleDialogs.h"
#include "game/custom_puzzle/CustomPuzzleReceive.h"
#include "game/custom_puzzle/CustomPuzzleSharing.h"
#include "tests/game/custom_puzzle/CustomPuzzleSharingFixture.h"

namespace {

using namespace custompuzzletest;
using Game::CustomPuzzleReceive;
using Game::CustomPuzzleSharing;
using Game::UICustomPuzzleReceiveDialog;
using Outcome = Game::CustomPuzzleReceive::Outcome;

// The same text is expected for a malformed link, a missing object, a bad picture and an unknown
// template, so the player never learns from it which check refused the link.
constexpr const char* NotFound = "This puzzle could not be found.";

// Adds to the shared fixture a loop that plays the receiver's part, and a way to place arbitrary
// objects in the cloud without an upload. The tests rely on the fixture's devices having separate
// save data but one common cloud folder.
class CustomPuzzleSharingTest : public SharingTest {
protected:
    // Receives a link on the current device, keeping the puzzle when the dialog comes up.
    // With `answerMessages`, a message the flow waits on is read into _messages and closed.
    Outcome Receive(const std::string& link, bool keep = true, bool answerMessages = false) {
        // The task is polled rather than waited on, because the dialogs it depends on have to be
        // answered from this same loop.
        auto receiving = CustomPuzzleReceive::ReceiveAsync({}, link, {});
        // The picture comes over a socket: bounded by wall time, not by a number of frames.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!receiving.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
            // Without answerMessages a message is left open, and callers rely on that: they look
            // for its text with OnScreen after Receive returns and then close it themselves.
            if (answerMessages && MessageUp()) {
                // This collects each active text on the whole screen, not just the message's, so
                // callers must search _messages instead of comparing it as a list. It has to run
                // before CloseMessage takes the text away.
                for (auto* label : engine::FindObjectsByType<engine::Text>())
                    if (label->GetGameObject()->ActiveInHierarchy()) _messages.push_back(label->GetText());
                CloseMessage();
            }
            auto* dialog = UICustomPuzzleReceiveDialog::Instance();
            // The dialog may not exist yet on early turns, hence the null check. It is answered on
            // the first turn that finds it shown.
            if (dialog && dialog->IsShow()) {
                if (keep)
                    dialog->OnPlayButton();
                else
                    dialog->Hide();
            }
            _frames.Step(1);
            // Stepped frames take almost no real time, so this short real sleep leaves the picture
            // transfer time to move on and keeps the loop from spinning.
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        // Running out of time is recorded as a failure here, and the result of an unfinished task
        // is never read. The Ignored returned in that case is only a filler.
        EXPECT_TRUE(receiving.IsCompleted());
        return receiving.IsCompleted() ? receiving.GetResult() : Outcome::Ignored;
    }
    std::vector<std::string> _messages;
    // Asked for again on each call because StartDevice changes which device's folder is current.
    // Callers append a bare file name, so the path must end with a separator.
    std::string PictureFolder() const { return Utility::GetSaveDirectoryPath(); }
    bool HasFile(const std::string& name) const { return engine::FileSystem::FileExists(PictureFolder() + name); }

    // A cloud object as an upload leaves it, written straight into the shared store.
    void PutCloudObject(const std::string& id, const std::string& bytes, std::optional<std::string> templateName) {
        // The object name is the id plus ".jpg", the same name an own puzzle's file has, so the id
        // in a link is enough to find it.
        const std::string file = CloudObject(id + ".jpg");
        // An output stream does not create missing folders; without this line the write below
        // would silently produce nothing.
        fs::create_directories(fs::path(file).parent_path());
        // The unnamed stream is closed at the end of the statement, so the bytes are on disk
        // before the next step. A second call with the same id overwrites the first object.
        std::ofstream(file, std::ios::binary) << bytes;
        nlohmann::json meta = {{"contentType", "image/jpeg"}, {"customMetadata", nlohmann::json::object()}};
        // With no template name, customMetadata stays an empty object instead of holding an empty
        // name. The "no template header" case depends on that difference.
        if (templateName) meta["customMetadata"]["template"] = *templateName;
        std::ofstream(file + engine::LocalFolderFileStore::MetaSuffix) << meta.dump();
    }
};

TEST_F(CustomPuzzleSharingTest, SharedFromOneGameIsReceivedReportedAndDeletedInAnother) {
    // The clock is pinned so that the report's expiry can be compared exactly, and so that the
    // second share falls inside the 14 days however long the test takes.
    engine::DateTime::SetClockForTests(
        [] { return engine::DateTime(2026, 12, 1, 9, 0, 0, engine::DateTimeKind::Utc).Ticks(); });
    // Device A makes a puzzle and shares it.
    const std::string fileName = MakeOwnPuzzle();
    const std::string id = Utility::StemOf(fileName);
    auto sharing = CustomPuzzleSharing::UploadFileAndShare(fileName, {});
    RunUntilDone(sharing);
    EXPECT_TRUE(sharing.GetResult());
    // The sheet is checked a few frames after the task ends, so a call made on a following frame
    // is counted too.
    _frames.Step(3);
    ASSERT_EQ(_sheet->Calls.size(), 1u);
    const std::string link = "https://picture-swap.example/quorbin_puzzles_preview.html?custom=" + id;
    EXPECT_EQ(_sheet->Calls[0].Url, link);
    EXPECT_EQ(_sheet->Calls[0].Text, "Can you solve this picture puzzle? #quorbin_share\n");
    ASSERT_TRUE(fs::exists(CloudObject(fileName)));
    // The cloud copy must equal the local file byte for byte: the upload does not encode the
    // picture again.
    EXPECT_EQ(engine::FileSystem::ReadAllBytes(CloudObject(fileName)),
              engine::FileSystem::ReadAllBytes(PictureFolder() + fileName));
    auto meta = nlohmann::json::parse(engine::FileSystem::ReadAllBytes(CloudObject(fileName) + ".meta.json"));
    EXPECT_EQ(meta["contentType"], "image/jpeg");
    // The link carries nothing but the id, so the template has to travel with the object. Device
    // B's entry is checked against this same name further down.
    EXPECT_EQ(meta["customMetadata"]["template"], "Pieces_28_G");
    // Kept to be compared with the reporter's id once device B has sent its report.
    const std::string uploader = meta["customMetadata"]["userId"];
    EXPECT_FALSE(uploader.empty());
    // An assertion rather than an expectation, since the next line dereferences the entry.
    ASSERT_TRUE(Record().GetData(fileName));
    EXPECT_TRUE(Record().GetData(fileName)->HasValidFileInWebStorage());
    EXPECT_EQ(CountEvents("upload_custom_puzzle"), 1);

    // A second share within the 14 days goes straight to the sheet with the same link.
    auto again = CustomPuzzleSharing::UploadFileAndShare(fileName, {});
    RunUntilDone(again);
    _frames.Step(3);
    ASSERT_EQ(_sheet->Calls.size(), 2u);
    EXPECT_EQ(_sheet->Calls[1].Url, link);
    // The count is still one although the sheet has opened twice, which shows that the second
    // share uploaded nothing.
    EXPECT_EQ(CountEvents("upload_custom_puzzle"), 1);

    // Device B receives the shared link: the dialog, the download, the kept puzzle.
    StartDevice("B");
    EXPECT_EQ(Receive(link), Outcome::Played);
    // Equal to fileName on device A, because id is that name's stem. Both games therefore know the
    // puzzle under one name, each in its own folder.
    const std::string received = id + ".jpg";
    ASSERT_TRUE(Record().GetData(received));
    // The entry is marked as received, which tells it apart from a puzzle made on this device.
    EXPECT_TRUE(Record().GetData(received)->IsFromWeb());
    EXPECT_EQ(Record().GetData(received)->TemplateName(), "Pieces_28_G");
    EXPECT_TRUE(HasFile(received));
    EXPECT_TRUE(HasFile(id + "_thumb.jpg"));
    auto thumb = Utility::LoadTexture(PictureFolder() + id + "_thumb.jpg");
    EXPECT_EQ(thumb->Width(), Utility::ThumbnailWidth);
    EXPECT_EQ(thumb->Height(), Utility::ThumbnailHeight);
    // The level is built from the id and the template name alone. Pieces_28_G gives Hard here, and
    // the board picture is the received file.
    const auto level = CustomPuzzleReceive::LevelInfoFor(id, "Pieces_28_G");
    EXPECT_EQ(level->Difficulty(), Game::Difficulty::Hard);
    EXPECT_EQ(level->CustomBoardTextureFileName(), received);
    EXPECT_EQ(CountEvents("play_friend_custom_puzzle"), 1);

    // B reports it once; a second report is refused and writes nothing.
    auto report = CustomPuzzleSharing::Report(id);
    RunUntilDone(report);
    EXPECT_EQ(report.GetResult(), CustomPuzzleSharing::ReportResult::Reported);
    EXPECT_TRUE(OnScreen("Thank you. The puzzle has been reported."));
    CloseMessage();
    auto documents = ReportDocuments();
    ASSERT_EQ(documents.size(), 1u);
    auto document = nlohmann::json::parse(engine::FileSystem::ReadAllBytes(documents[0]));
    // Stored fields are wrapped by type: text sits under "s" and a time under "ts".
    EXPECT_EQ(document["puzzleId"]["s"], id);
    EXPECT_FALSE(document["reporter"]["s"].get<std::string>().empty());
    // Each device signs in as its own user, so the report must not carry the uploader's id.
    EXPECT_NE(document["reporter"]["s"], uploader);
    // The pinned 1 December 09:00 UTC plus 14 days gives 15 December at the same hour.
    EXPECT_EQ(document["expireAt"]["ts"], "2026-12-15T09:00:00Z");
    // The reported mark is kept under the bare id, without ".jpg". It is what makes the second
    // report below return AlreadyReported.
    EXPECT_TRUE(Record().HasReportedName(id));
    auto second = CustomPuzzleSharing::Report(id);
    RunUntilDone(second);
    EXPECT_EQ(second.GetResult(), CustomPuzzleSharing::ReportResult::AlreadyReported);
    EXPECT_TRUE(OnScreen("You have already reported this puzzle."));
    CloseMessage();
    EXPECT_EQ(ReportDocuments().size(), 1u);

    // A deletes it: the cloud copy goes, then the local one.
    StartDevice("A");
    // The cloud copy is deleted before the local one. Because this succeeds, DeleteLocal leaves no
    // pending entry behind; the failure test below shows the other outcome.
    auto deleting = CustomPuzzleSharing::DeleteFromCloud(fileName);
    RunUntilDone(deleting);
    EXPECT_TRUE(deleting.GetResult());
    EXPECT_FALSE(fs::exists(CloudObject(fileName)));
    CustomPuzzleSharing::DeleteLocal(fileName);
    EXPECT_FALSE(HasFile(fileName));
    EXPECT_FALSE(HasFile(id + "_thumb.jpg"));
    EXPECT_TRUE(Record().CustomPuzzleDataList.empty());
    EXPECT_TRUE(Record().PendingCloudDeleteList.empty());

    // A third game finds nothing behind the link any more, and keeps nothing.
    StartDevice("C");
    EXPECT_EQ(Receive(link), Outcome::NotFound);
    EXPECT_TRUE(OnScreen(NotFound));
    EXPECT_TRUE(Record().CustomPuzzleDataList.empty());
    EXPECT_FALSE(fs::exists(PictureFolder() + received));
}

TEST_F(CustomPuzzleSharingTest, RefusedInputsSaveNothingAndSayNotFound) {
    StartDevice("B");
    // 22 characters, including the '-' and '_' that a valid id may contain. The last step of this
    // test receives a puzzle under this very id, so the refusals cannot be blamed on it.
    const std::string id = "AbCdEfGhIjKlMnOpQrSt-_";
    const auto jpeg = [](int w, int h) {
        auto bytes = engine::EncodeJpeg(engine::PixelImage(w, h), 90);
        return std::string(bytes.begin(), bytes.end());
    };
    const auto png = [](int w, int h) {
        auto bytes = engine::EncodePng(engine::PixelImage(w, h));
        return std::string(bytes.begin(), bytes.end());
    };
    // One refused input. Empty Bytes means that no object is written for the case, and an absent
    // Template means that the object has no template entry.
    struct Case {
        std::string What;
        std::string Link;
        std::string Bytes;
        std::optional<std::string> Template;
    };
    const std::string link = "quorbin://custom/" + id;
    // In the first five cases a good object is stored under the id, so only the link can cause the
    // refusal. From "tiny picture" to "no template header" the link is good and the object is at
    // fault. The oversized answer starts with the three JPEG marker bytes and is exactly three
    // bytes over MaxDownloadBytes; the PNG is a valid picture of an accepted size, refused for its
    // format. The last case names an id that was never stored.
    const Case cases[] = {
        {"short id", "quorbin://custom/AbCdEf", jpeg(64, 96), "Pieces_12_C"},
        {"escaped traversal", "quorbin://custom/..%2F..%2FetcEfGhIjKlMn", jpeg(64, 96), "Pieces_12_C"},
        {"id with a NUL", "https://x.example/p.html?custom=" + id + "%00", jpeg(64, 96), "Pieces_12_C"},
        {"other scheme", "ftp://custom/" + id, jpeg(64, 96), "Pieces_12_C"},
        {"not a link", "custom/" + id, jpeg(64, 96), "Pieces_12_C"},
        {"tiny picture", link, jpeg(1, 1), "Pieces_12_C"},
        {"one pixel wide", link, jpeg(1, 64), "Pieces_12_C"},
        {"oversized answer", link, "\xFF\xD8\xFF" + std::string(Game::CustomPuzzlePictureLoader::MaxDownloadBytes, 'x'),
         "Pieces_12_C"},
        {"not a picture", link, "\xFF\xD8\xFF this is no JPEG", "Pieces_12_C"},
        {"a PNG", link, png(64, 96), "Pieces_12_C"},
        {"unknown template", link, jpeg(64, 96), "Pieces_99_Z"},
        {"template as a path", link, jpeg(64, 96), "../../Pieces_12_C"},
        {"no template header", link, jpeg(64, 96), std::nullopt},
        {"no object", "quorbin://custom/ZyXwVuTsRqPoNmLkJiHg01", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // Each case replaces the object left by the one before, so a case is judged on its own
        // bytes and template.
        if (!c.Bytes.empty()) PutCloudObject(id, c.Bytes, c.Template);
        EXPECT_EQ(Receive(c.Link), Outcome::NotFound);
        EXPECT_TRUE(OnScreen(NotFound));
        CloseMessage();
        _frames.Step(2);
        EXPECT_TRUE(Record().CustomPuzzleDataList.empty());
        // The folder may not have been created yet. The existence test must come first, because
        // is_empty throws on a missing path.
        EXPECT_TRUE(!fs::exists(PictureFolder()) || fs::is_empty(PictureFolder()));
        // A refused picture must not stay in the loader's cache either, where a later request for
        // the same id could find it.
        EXPECT_FALSE(Game::CustomPuzzlePictureLoader::Instance().IsCached(id));
    }
    // The same object with a good picture and template is received.
    PutCloudObject(id, jpeg(64, 96), "Pieces_12_C");
    // This is the control for the table above: id, link form, size and template are those of the
    // refused cases, so each refusal came from the one thing that was changed.
    EXPECT_EQ(Receive(link), Outcome::Played);
    EXPECT_TRUE(Record().GetExistData(id + ".jpg"));
}

TEST_F(CustomPuzzleSharingTest, DecliningOrAFullListKeepsNothing) {
    const std::string id = "AbCdEfGhIjKlMnOpQrSt-_";
    auto bytes = engine::EncodeJpeg(engine::PixelImage(64, 96), 90);
    PutCloudObject(id, std::string(bytes.begin(), bytes.end()), "Pieces_12_C");
    // With keep false the dialog is hidden instead of played, which the flow reports as Declined.
    EXPECT_EQ(Receive("quorbin://custom/" + id, false), Outcome::Declined);
    EXPECT_TRUE(Record().CustomPuzzleDataList.empty());
    EXPECT_FALSE(Game::CustomPuzzlePictureLoader::Instance().IsCached(id));

    // Eighteen entries marked as received are enough for the list to count as full. They exist
    // only in the record; no picture files are needed for the check.
    for (int i = 0; i < 18; ++i)
        Record().AddData(Game::SaveData::CustomPuzzleData("Friend" + std::to_string(i) + ".jpg", "Pieces_12_C", true));
    // The flow waits on the "cannot receive" message, so it must be closed inside the loop.
    // Without answerMessages this call would run into the 60 second limit.
    EXPECT_EQ(Receive("quorbin://custom/" + id, true, true), Outcome::Declined);
    EXPECT_NE(std::find(_messages.begin(), _messages.end(),
                        "You cannot receive any more shared puzzles.\nDelete a received puzzle to make room."),
              _messages.end());
    EXPECT_FALSE(Record().GetExistData(id + ".jpg"));
}

TEST_F(CustomPuzzleSharingTest, FailuresAreToldAndNothingIsForgotten) {
    // No anonymous user: the upload fails, nothing is shared, the entry stays not uploaded.
    const std::string fileName = MakeOwnPuzzle();
    {
        // A copy of the current clients is changed and then put back with UseClients, so that only
        // the sign-in differs from the working setup.
        Game::ServiceClients clients = Game::SDKProvider::Instance().Clients();
        clients.Cloud.Auth = std::make_shared<engine::LocalAuthClient>(
            (_folder / "A").string(), engine::LocalAuthSettings{engine::CloudTaskStatus::Faulted, 1});
        Game::SDKProvider::UseClients(clients);
        // The services are started again after the swap, and the test waits for that to finish
        // before it uses them.
        auto ready = Game::SDKProvider::Instance().Firebase().InitializeSDK(true, {});
        RunUntilDone(ready);
    }
    auto sharing = CustomPuzzleSharing::UploadFileAndShare(fileName, {});
    RunUntilDone(sharing);
    EXPECT_FALSE(sharing.GetResult());
    EXPECT_TRUE(_sheet->Calls.empty());
    EXPECT_TRUE(OnScreen("The puzzle could not be uploaded. Please try again later."));
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Warning, "AuthAsync failed."));
    CloseMessage();
    EXPECT_FALSE(Record().GetData(fileName)->HasValidFileInWebStorage());
    auto report = CustomPuzzleSharing::Report("ZyXwVuTsRqPoNmLkJiHg01");
    RunUntilDone(report);
    EXPECT_EQ(report.GetResult(), CustomPuzzleSharing::ReportResult::Failed);
    // A failed report must leave no mark, or the player's next try would be turned away as
    // AlreadyReported.
    EXPECT_FALSE(Record().HasReportedName("ZyXwVuTsRqPoNmLkJiHg01"));
    CloseMessage();

    // Uploaded, then the store refuses the delete: the entry waits for another try, and the try
    // after the store is back removes the copy.
    StartDevice("A");
    // UploadFile only uploads and returns the stored name. Its success also shows that StartDevice
    // has replaced the failing sign-in with a working one and kept the puzzle.
    auto upload = CustomPuzzleSharing::UploadFile(fileName, {});
    RunUntilDone(upload);
    ASSERT_EQ(upload.GetResult(), fileName);
    {
        Game::ServiceClients clients = Game::SDKProvider::Instance().Clients();
        // The failing store points at the same folder as the working one, so the uploaded object
        // stays on disk and can be checked after the refused delete.
        clients.Cloud.FileStore = std::make_shared<engine::LocalFolderFileStore>(
            _shared + "/storage", engine::LocalFileStoreSettings{1, engine::CloudTaskStatus::Faulted});
        Game::SDKProvider::UseClients(clients);
        auto ready = Game::SDKProvider::Instance().Firebase().InitializeSDK(true, {});
        RunUntilDone(ready);
    }
    auto deleting = CustomPuzzleSharing::DeleteFromCloud(fileName);
    RunUntilDone(deleting);
    EXPECT_FALSE(deleting.GetResult());
    // The local puzzle is deleted even though its cloud copy remains. The name moves to the
    // pending list, which is then the record's way back to that copy.
    CustomPuzzleSharing::DeleteLocal(fileName);
    ASSERT_EQ(Record().PendingCloudDeleteList.size(), 1u);
    EXPECT_EQ(Record().PendingCloudDeleteList[0].FileName(), fileName);
    EXPECT_TRUE(fs::exists(CloudObject(fileName)));

    // Starting the device again shows that the pending list is saved, not just held in memory, and
    // brings back a store that accepts deletes.
    StartDevice("A");
    ASSERT_EQ(Record().PendingCloudDeleteList.size(), 1u);
    auto retry = CustomPuzzleSharing::RetryPendingCloudDeletes();
    RunUntilDone(retry);
    EXPECT_TRUE(Record().PendingCloudDeleteList.empty());
    EXPECT_FALSE(fs::exists(CloudObject(fileName)));
}

TEST_F(CustomPuzzleSharingTest, MaintenanceRefusesReceiveAndReport) {
    Game::RemoteSettings::SetRemoteValue(Game::RemoteConfigKey::share_enable, "0");
    const std::string id = "AbCdEfGhIjKlMnOpQrSt-_";
    // No object was stored for this id, yet the answer is Maintenance and not NotFound: the switch
    // is checked before the puzzle is looked for.
    EXPECT_EQ(Receive("quorbin://custom/" + id), Outcome::Maintenance);
    EXPECT_TRUE(OnScreen("Puzzle sharing is under maintenance. Please try again later."));
    CloseMessage();
    auto report = CustomPuzzleSharing::Report(id);
    RunUntilDone(report);
    EXPECT_EQ(report.GetResult(), CustomPuzzleSharing::ReportResult::Maintenance);
    EXPECT_TRUE(ReportDocuments().empty());
    CloseMessage();
    // The receive dialog's play stays put in maintenance.
    auto* dialog = UICustomPuzzleReceiveDialog::Instance();
    // The dialog is opened directly, with no picture, because the flow above ended in Maintenance
    // without reaching a played result.
    dialog->Show(id, nullptr, "Pieces_12_C");
    dialog->OnPlayButton();
    EXPECT_TRUE(dialog->IsShow());
    EXPECT_EQ(dialog->Result(), UICustomPuzzleReceiveDialog::ResultType::None);
}

}  // namespace
