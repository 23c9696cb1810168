// Shared custom puzzles in the real game, two games on one machine with one cloud folder: the
// first makes a puzzle on the custom puzzle screen, plays it, and shares it; the second receives
// the share link (the receive dialog, the download from the loopback server, play), and reports
// it; the first deletes it, and its cloud copy goes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/base/EnumNames.h"
#include "engine/clients/device/FakeShareSheet.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/image/ImageCodec.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "game/custom_puzzle/CustomPuzzleDialogs.h"
#include "game/custom_puzzle/CustomPuzzleSharing.h"
#include "game/custom_puzzle/UICustomPuzzle.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/save_data/BoardDataSaver.h"
#include "game/foundation/save_data/CustomPuzzleDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/GameController.h"
#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"
#include "game/scenes/GameScenes.h"
#include "game/services/device/ShareController.h"
#include "game/services/hub/BuildFlags.h"
#include "game/services/hub/RemoteSettings.h"
#include "game/services/hub/SDKProvider.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/home/HomeController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/PlayerMoves.h"
#include "tools/pictures/PictureGenerator.h"

using namespace Game;

namespace {

namespace fs = std::filesystem;
using Utility = CustomPuzzleTextureFileUtility;

// Plays both sides of a share inside one process. Launch switches between the games by resetting
// the scenes and pointing the app at another data folder under _folder, while the cloud folder
// stays common to both, so whatever passes between them has to go through the link and the cloud.
// The test runs as A, then B, then A again, and carries only the file name, the id and the link
// across. Pointers to scene objects are fetched again after each Launch. Nearly every step taps or
// calls something, then steps frames until its effect can be seen.
class CustomPuzzleShareTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes that run side by side out of each other's folders.
        // An id can come round again, so leftovers under the same name are removed before the
        // folder is made.
        _folder = fs::temp_directory_path() / ("puzzle-e2e-share-" + std::to_string(::getpid()));
        fs::remove_all(_folder);
        fs::create_directories(_folder / "cache");
        engine::Application::SetTemporaryCachePath((_folder / "cache").string());
        engine::Application::SetStreamingAssetsPath(std::string(PUZZLE_DATA_DIR) + "/StreamingAssets");
        engine::Application::SetContentPath(PUZZLE_CONTENT_DIR);
        engine::Application::SetVersion("1.0.0");
        BuildFlags::Set(BuildFlags{false, false, false});
        engine::Screen::SetSize(540, 960);
        _input = engine::ScriptedInputSource::Attach();
        _sheet = std::make_shared<engine::FakeShareSheet>();
    }
    void TearDown() override {
        engine::SceneManager::Reset();
        engine::SceneManager::ClearRegistrations();
        engine::HttpClient::AbortAll();
        EngineTest::TearDown();
        std::error_code ec;
        // The error_code overload reports a failed removal in ec instead of throwing, so cleaning
        // up can't fail a test that passed.
        fs::remove_all(_folder, ec);
    }
    bool StepUntil(const std::function<bool()>& done) { return e2etest::StepUntil(_frames, done); }
    std::string Shared() const { return (_folder / "cloud").string(); }

    // Launches the game in its own data folder, on the shared cloud, for a player past the first
    // levels; returns once the top page is up.
    HomeController* Launch(const std::string& device) {
        // The running scene goes first, before the paths and saved state under it are switched to
        // the other game.
        engine::SceneManager::Reset();
        engine::SceneManager::ClearRegistrations();
        const fs::path data = _folder / device;
        fs::create_directories(data);
        // Writes {"cloud":{"folder":"..."}}. The stream is a temporary, so the file is flushed and
        // closed at the end of this statement, before the services are initialized below.
        std::ofstream(data / "services.local.json") << nlohmann::json{{"cloud", {{"folder", Shared()}}}}.dump();
        engine::Application::SetPersistentDataPath(data.string());
        engine::Application::RunOnLoadResets();
        engine::Texture2D::Install();
        // TapOn sends its taps through _input, so the source is attached again after the resets
        // and the old pointer replaced.
        _input = engine::ScriptedInputSource::Attach();
        // Past the first levels, so the top page comes up and links are heard.
        SaveData::PlayerDataSaver::Instance().Data().Level = 5;
        // A board left in play would be resumed first.
        SaveData::BoardDataSaver::Instance().Delete();
        LocalizationManager::Instance().Initialize();
        auto ready = SDKProvider::Instance().Firebase().InitializeSDK(true, {});
        // EXPECT and not ASSERT here and below: the ASSERT macros return without a value, which
        // doesn't compile in a function that returns a pointer. Callers therefore check the
        // returned home themselves.
        EXPECT_TRUE(StepUntil([&] { return ready.IsCompleted(); }));
        GameScenes::Register();
        engine::SceneManager::LoadScene(GameScenes::GameSceneName);
        HomeController* home = nullptr;
        EXPECT_TRUE(StepUntil([&] {
            home = engine::FindFirstObjectByType<HomeController>();
            return home && home->CurrentState() == HomeController::State::Top;
        })) << "the top page did not come up on "
            << device << ": " << (home ? engine::EnumName(home->CurrentState()) : std::string("no home")) << " scene "
            << engine::SceneManager::GetActiveScene().Name();
        RemoteSettings::SetRemoteValue(RemoteConfigKey::share_enable, "1");
        // One fake sheet serves all the launches, so its Calls add up over the test and the newest
        // is at the back.
        ShareController::SetShareSheet(_sheet);
        return home;
    }
    // The control must sit on a RectTransform, as the static_cast doesn't check. The tap lands in
    // the middle: a control at x 100 with width 80 is tapped at x 140. Three frames then pass for
    // the tap to be handled. On a null control the ASSERT leaves only this helper; the failure is
    // recorded and the calling test runs on.
    void TapOn(const engine::Component* control) {
        ASSERT_NE(control, nullptr);
        auto rect = static_cast<engine::RectTransform*>(control->GetTransform())->WorldRect();
        _input->Tap({rect.x + rect.width / 2, rect.y + rect.height / 2});
        _frames.Step(3);
    }
    // Names repeat between dialogs, so a button counts only when some ancestor, at any depth, is
    // called under; its own name isn't compared with that. Inactive buttons are skipped. The
    // result is null while there is no match, which lets the waits use it to ask whether a dialog
    // is up.
    static UIMyButton* ButtonNamed(const std::string& name, const std::string& under) {
        for (auto* button : engine::FindObjectsByType<UIMyButton>()) {
            auto* object = button->GetGameObject();
            if (object->Name() != name || !object->ActiveInHierarchy()) continue;
            for (auto* up = object->GetTransform()->Parent(); up; up = up->Parent())
                if (up->GetGameObject()->Name() == under) return button;
        }
        return nullptr;
    }
    // Asked for afresh at each use, so a check reads the record of the game launched last.
    SaveData::CustomPuzzlePlayerData& Record() { return SaveData::CustomPuzzleDataSaver::Instance().Data(); }
    std::string CloudObject(const std::string& fileName) const {
        return Shared() + "/storage/picture-swap-puzzle.local/CustomPuzzle/" + fileName;
    }

    fs::path _folder;
    std::shared_ptr<engine::ScriptedInputSource> _input;
    std::shared_ptr<engine::FakeShareSheet> _sheet;
};

}  // namespace

TEST_F(CustomPuzzleShareTest, MadeAndSharedInOneGameReceivedAndReportedInAnotherThenDeleted) {
    // ---- the first game: make, play, share ----
    auto* home = Launch("A");
    ASSERT_TRUE(home);
    home->ChangeStateToCustomPuzzle(std::nullopt);
    ASSERT_TRUE(StepUntil([] { return UICustomPuzzle::Instance() && UICustomPuzzle::Instance()->IsShow(); }));
    auto* screen = UICustomPuzzle::Instance();
    // Stands in for choosing and cropping a photo, and must be set before AddButton is tapped. The
    // task is already completed when returned. The template name given here is looked for again in
    // the second game.
    screen->CreateNewPuzzleAsync = [](engine::CancellationToken) {
        auto photo = picturegen::GeneratePicture("Level_004", 800, 1200);
        return engine::Task<std::optional<UICustomPuzzle::NewPuzzle>>::FromResult(UICustomPuzzle::NewPuzzle{
            std::make_shared<engine::Texture2D>(std::move(photo), "crop"), "Pieces_12_C", ""});
    };
    TapOn(ButtonNamed("AddButton", "UICustomPuzzle"));
    // The preview of the new puzzle, closed without a choice: it stays listed.
    ASSERT_TRUE(StepUntil([] { return ButtonNamed("CloseButton", "CustomPuzzlePreviewDialog") != nullptr; }));
    TapOn(ButtonNamed("CloseButton", "CustomPuzzlePreviewDialog"));
    ASSERT_TRUE(StepUntil([&] { return screen->Contents().size() == 1; }));
    // Copied as strings because they outlive this scene. The record, the saved picture and the
    // cloud object go by fileName; the board texture, the link and the report go by id.
    const std::string fileName = screen->Contents()[0]->FileName();
    const std::string id = Utility::StemOf(fileName);
    ASSERT_TRUE(Record().GetExistData(fileName));
    EXPECT_TRUE(fs::exists(Utility::GetSaveDirectoryPath() + fileName));

    // Play it: the board is cut from the puzzle's own picture.
    TapOn(screen->Contents()[0]);
    ASSERT_TRUE(StepUntil([] { return ButtonNamed("PlayButton", "CustomPuzzlePreviewDialog") != nullptr; }));
    TapOn(ButtonNamed("PlayButton", "CustomPuzzlePreviewDialog"));
    GameController* play = nullptr;
    // The lambda captures play by reference, so once the wait ends it holds the controller that
    // reached InGame.
    ASSERT_TRUE(StepUntil([&] {
        play = engine::FindFirstObjectByType<GameController>();
        return play && play->CurrentState() == GameController::State::InGame;
    })) << "the custom puzzle did not start";
    EXPECT_EQ(play->BoardTextureName(), id);
    EXPECT_EQ(play->PlayingLevelInfo()->GameMode(), GameMode::CustomPuzzle);
    ASSERT_TRUE(e2etest::Solve(_frames, *_input, play));

    auto sharing = CustomPuzzleSharing::UploadFileAndShare(fileName, {});
    // The upload moves on as frames are stepped, and its result is read only after completion. The
    // share sheet call is waited for separately, so it may come later than the task's end.
    ASSERT_TRUE(StepUntil([&] { return sharing.IsCompleted(); }));
    EXPECT_TRUE(sharing.GetResult());
    ASSERT_TRUE(StepUntil([&] { return !_sheet->Calls.empty(); }));
    const std::string link = _sheet->Calls.back().Url;
    EXPECT_EQ(link, "https://picture-swap.example/quorbin_puzzles_preview.html?custom=" + id);
    EXPECT_TRUE(fs::exists(CloudObject(fileName)));

    // ---- the second game: receive the link, play, report ----
    home = Launch("B");
    ASSERT_TRUE(home);
    // Shows that the launch really changed to an empty record. Without this, the checks below
    // could pass on the first game's own copy.
    EXPECT_FALSE(Record().GetExistData(fileName));
    // The link goes straight to the handler, exactly as the first game's share sheet got it.
    home->OnDeepLinkActivated(link);
    ASSERT_TRUE(StepUntil([] {
        auto* dialog = UICustomPuzzleReceiveDialog::Instance();
        return dialog && dialog->IsShow();
    })) << "the receive dialog did not come up";
    EXPECT_EQ(UICustomPuzzleReceiveDialog::Instance()->TextureName(), id);
    TapOn(ButtonNamed("ReceivePlay", "UICustomPuzzleReceiveDialog"));
    ASSERT_TRUE(StepUntil([&] {
        // Looked up again, as the controller found earlier belonged to the scene that Launch
        // reset.
        play = engine::FindFirstObjectByType<GameController>();
        return play && play->CurrentState() == GameController::State::InGame;
    })) << "the received puzzle did not start";
    EXPECT_EQ(play->BoardTextureName(), id);
    ASSERT_TRUE(Record().GetData(fileName));
    EXPECT_TRUE(Record().GetData(fileName)->IsFromWeb());
    // Nothing in the second game picked a template, so this value must have arrived with the
    // share.
    EXPECT_EQ(Record().GetData(fileName)->TemplateName(), "Pieces_12_C");
    EXPECT_TRUE(fs::exists(Utility::GetSaveDirectoryPath() + fileName));
    EXPECT_TRUE(fs::exists(Utility::GetSaveDirectoryPath() + id + "_thumb.jpg"));

    auto report = CustomPuzzleSharing::Report(id);
    ASSERT_TRUE(StepUntil([&] { return report.IsCompleted(); }));
    EXPECT_EQ(report.GetResult(), CustomPuzzleSharing::ReportResult::Reported);
    EXPECT_TRUE(Record().HasReportedName(id));
    // Asserted first because is_empty throws when the path doesn't exist.
    ASSERT_TRUE(fs::exists(fs::path(Shared()) / "docs" / "ReportPuzzles"));
    EXPECT_FALSE(fs::is_empty(fs::path(Shared()) / "docs" / "ReportPuzzles"));

    // ---- the first game again: delete it from the screen; the cloud copy goes too ----
    home = Launch("A");
    ASSERT_TRUE(home);
    ASSERT_TRUE(Record().GetData(fileName)->HasValidFileInWebStorage());
    home->ChangeStateToCustomPuzzle(std::nullopt);
    ASSERT_TRUE(StepUntil([] { return UICustomPuzzle::Instance() && UICustomPuzzle::Instance()->IsShow(); }));
    screen = UICustomPuzzle::Instance();
    // Exactly one puzzle listed also means that the ContentDelete button found below can only be
    // this one's.
    ASSERT_EQ(screen->Contents().size(), 1u);
    screen->SwitchContentsDeleteMode();
    _frames.Step(2);
    TapOn(ButtonNamed("ContentDelete", "UICustomPuzzle"));
    ASSERT_TRUE(StepUntil([] { return ButtonNamed("Red", "UIMessageDialog") != nullptr; }));
    TapOn(ButtonNamed("Red", "UIMessageDialog"));
    // No frames are stepped after this wait, so the record, the local file, the cloud object and
    // the pending list must all be settled by the time the puzzle leaves the screen.
    ASSERT_TRUE(StepUntil([&] { return screen->Contents().empty(); }));
    EXPECT_FALSE(Record().GetExistData(fileName));
    EXPECT_FALSE(fs::exists(Utility::GetSaveDirectoryPath() + fileName));
    EXPECT_FALSE(fs::exists(CloudObject(fileName)));
    EXPECT_TRUE(Record().PendingCloudDeleteList.empty());
}
