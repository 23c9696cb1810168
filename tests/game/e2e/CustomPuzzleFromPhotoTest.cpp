// A photo becomes a custom puzzle through the custom puzzle screen: reached from the special
// puzzles page, its add button picks a photo, the cropper crops it to 800 x 1200, the template
// dialog previews the cut, Create keeps the picture and its record, the preview shows the puzzle,
// Play starts it, the screen lists it, and once it is solved the result leads back to the screen.
// A photo handed over as `puzzle --photo FILE` or a drop does opens the same screen and flow. Each
// stage is drawn off screen to a PNG in the build's data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

#include "engine/clients/photo/DesktopPhotoPicker.h"
#include "engine/clients/photo/FakePhotoPicker.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/image/ImageCodec.h"
#include "engine/image/ImageOps.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/custom_puzzle/UICustomPuzzle.h"
#include "game/custom_puzzle/create/UIPhotoListDialog.h"
#include "game/custom_puzzle/cropper/PhotoCropper.h"
#include "game/custom_puzzle/template_choice/UICustomPuzzlePreviewDialog.h"
#include "game/custom_puzzle/template_choice/UICustomPuzzleTemplateDialog.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/save_data/BoardDataSaver.h"
#include "game/foundation/save_data/CustomPuzzleDataSaver.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/GameController.h"
#include "game/play/board/Board.h"
#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"
#include "game/scenes/GameScenes.h"
#include "game/services/hub/BuildFlags.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIMyToggle.h"
#include "game/shell/dialogs/UIResult.h"
#include "game/shell/headers/UITopFooter.h"
#include "game/shell/home/HomeController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/LaunchFixture.h"
#include "tests/support/game/PlayerMoves.h"
#include "tools/pictures/PictureGenerator.h"

#ifdef PUZZLE_E2E_SCREENSHOT
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlRenderBackend.h"
#endif

using namespace Game;

namespace {

class CustomPuzzleFromPhotoTest : public e2etest::LaunchTest {
protected:
    CustomPuzzleFromPhotoTest() : LaunchTest("photo", "e2e_") {}
    void SetUp() override {
        LaunchTest::SetUp();
        _picker = std::make_shared<engine::DesktopPhotoPicker>();
        engine::PhotoPicker::SetCurrent(_picker);
        _fakePicker = std::make_shared<engine::FakePhotoPicker>();
    }
    void TearDown() override {
        engine::PhotoPicker::SetCurrent(nullptr);
        LaunchTest::TearDown();
    }
    // The shown button of that name inside the object named `owner`.
    static UIMyButton* ButtonIn(const std::string& owner, const std::string& name) {
        for (auto* button : engine::FindObjectsByType<UIMyButton>()) {
            if (button->GetGameObject()->Name() != name || !button->GetGameObject()->ActiveInHierarchy()) continue;
            for (auto* up = button->GetTransform()->Parent(); up; up = up->Parent())
                if (up->GetGameObject()->Name() == owner) return button;
        }
        return nullptr;
    }
    static UIMyButton* Shown(const std::string& name) {
        for (auto* button : engine::FindObjectsByType<UIMyButton>())
            if (button->GetGameObject()->Name() == name && button->GetGameObject()->ActiveInHierarchy()) return button;
        return nullptr;
    }
    HomeController* LaunchToTop() {
        // A player past the first levels starts on the top page.
        SaveData::PlayerDataSaver::Instance().Data().Level = 5;
        SaveData::PlayerDataSaver::Instance().Save();
        GameScenes::Register();
        engine::SceneManager::LoadScene(GameScenes::StartSceneName);
        HomeController* home = nullptr;
        const bool up = StepUntil([&] {
            home = engine::FindFirstObjectByType<HomeController>();
            return home && home->CurrentState() == HomeController::State::Top && UITopFooter::Instance() &&
                   UITopFooter::Instance()->IsTouchEnable();
        });
        return up ? home : nullptr;
    }
    static bool ScreenShown() {
        auto* screen = UICustomPuzzle::Instance();
        return screen && screen->IsShow() && screen->Result() == UICustomPuzzle::ResultType::None;
    }
    static bool CropperOpen() { return PhotoCropper::Instance() && PhotoCropper::Instance()->IsOpen(); }
    static UICustomPuzzleTemplateDialog* TemplatesWithBoard() {
        auto* templates = UICustomPuzzleTemplateDialog::Instance();
        return templates && templates->IsShow() && templates->Preview()->PreviewBoard() ? templates : nullptr;
    }
    // Where each piece stands, by piece name (the game orders its list for the appear animation).
    static std::string PiecesByName(const Board* board) {
        auto pieces = board->ConvertToPieceDataList();
        std::sort(pieces.begin(), pieces.end(), [](const auto& a, const auto& b) { return a.Name < b.Name; });
        return engine::JsonWrite(pieces).dump();
    }
    // A landscape photo in four colour quarters with a white disc in the middle.
    static engine::PixelImage Photo() {
        engine::PixelImage image(1200, 800);
        engine::Fill(image, {0, 0, 600, 400}, {220, 60, 60, 255});
        engine::Fill(image, {600, 0, 600, 400}, {60, 170, 90, 255});
        engine::Fill(image, {0, 400, 600, 400}, {60, 90, 200, 255});
        engine::Fill(image, {600, 400, 600, 400}, {240, 200, 50, 255});
        for (int y = 250; y < 550; ++y)
            for (int x = 450; x < 750; ++x)
                if ((x - 600) * (x - 600) + (y - 400) * (y - 400) < 150 * 150) {
                    std::uint8_t* p = image.At(x, y);
                    p[0] = p[1] = p[2] = 250;
                }
        return image;
    }
    std::string WritePhoto() {
        const auto path = (_folder / "holiday.jpg").string();
        engine::SaveImageFile(path, Photo(), engine::ImageFormat::Jpeg);
        return path;
    }

    // A record as the store holds it.
    static nlohmann::json Stored(const std::string& key) {
        return SaveData::SaverStore::Current().LoadJson(key).value_or(nlohmann::json::object());
    }
    static int RewardOf(Difficulty difficulty) {
        if (difficulty == Difficulty::Hard) return Global::HardReward;
        if (difficulty == Difficulty::Expert) return Global::ExpertReward;
        return Global::NormalReward;
    }

    std::shared_ptr<engine::DesktopPhotoPicker> _picker;
    std::shared_ptr<engine::FakePhotoPicker> _fakePicker;
};

}  // namespace

TEST_F(CustomPuzzleFromPhotoTest, FromTheSpecialPuzzlesPageAPhotoIsCroppedChosenPreviewedPlayedAndListed) {
    engine::PhotoPicker::SetCurrent(_fakePicker);
    HomeController* home = LaunchToTop();
    ASSERT_NE(home, nullptr) << "start-up did not reach the top page";
    // The tab bar's custom-puzzle tab never shows; the special puzzles page leads there.
    for (auto* toggle : engine::FindObjectsByType<UIMyToggle>())
        if (toggle->GetGameObject()->Name() == "Custom") {
            EXPECT_FALSE(toggle->GetGameObject()->ActiveInHierarchy());
        }
    UIMyToggle* puzzlesTab = nullptr;
    for (auto* toggle : engine::FindObjectsByType<UIMyToggle>())
        if (toggle->GetGameObject()->Name() == "Puzzles") puzzlesTab = toggle;
    TapOn(puzzlesTab);
    ASSERT_TRUE(StepUntil([&] {
        return home->CurrentState() == HomeController::State::MyPuzzle &&
               ButtonIn("SpecialPuzzles", "CustomPuzzleEntry");
    })) << "the special puzzles page did not come up";
    _frames.Step(10);
    Screenshot("custom_entry");
    TapOn(ButtonIn("SpecialPuzzles", "CustomPuzzleEntry"));
    ASSERT_TRUE(
        StepUntil([&] { return home->CurrentState() == HomeController::State::CustomPuzzle && ScreenShown(); }));
    // Its back button returns to the special puzzles page, and the card opens it again.
    TapOn(ButtonIn("UICustomPuzzle", "CustomPuzzleBack"));
    ASSERT_TRUE(StepUntil([&] {
        return home->CurrentState() == HomeController::State::MyPuzzle &&
               ButtonIn("SpecialPuzzles", "CustomPuzzleEntry");
    }));
    EXPECT_FALSE(UICustomPuzzle::Instance()->IsShow());
    TapOn(ButtonIn("SpecialPuzzles", "CustomPuzzleEntry"));
    ASSERT_TRUE(
        StepUntil([&] { return home->CurrentState() == HomeController::State::CustomPuzzle && ScreenShown(); }));
    auto* screen = UICustomPuzzle::Instance();
    EXPECT_TRUE(screen->Contents().empty());
    _frames.Step(10);
    Screenshot("custom_screen_empty");
    EXPECT_FALSE(UITopFooter::Instance()->IsShow()) << "the screen has the whole window";

    // The add button asks the picker, which hands over the photo.
    TapOn(ButtonIn("UICustomPuzzle", "AddButton"));
    ASSERT_TRUE(StepUntil([&] { return _fakePicker->IsPicking(); }));
    // A detailed picture: flat colours would leave pieces that look alike, which any slot of
    // their look accepts.
    _fakePicker->GivePhoto(picturegen::GeneratePicture("Level_004", 1200, 800), "holiday");
    ASSERT_TRUE(StepUntil(&CropperOpen));
    EXPECT_EQ(PhotoCropper::Instance()->OriginalImageSize(), engine::Vector2(1200, 800));
    _frames.Step(10);
    Screenshot("custom_cropper");
    TapOn(ButtonIn("PhotoCropper", "Confirm"));

    UICustomPuzzleTemplateDialog* templates = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (templates = TemplatesWithBoard()) != nullptr; }));
    EXPECT_FALSE(CropperOpen());
    // The template dialog shuffles by the name the puzzle is kept under.
    const std::string id = templates->PreviewTextureName();
    EXPECT_TRUE(CustomPuzzleTextureFileUtility::CheckValidTextureName(id));
    const std::string chosen = PiecesByName(templates->Preview()->PreviewBoard());
    _frames.Step(20);
    Screenshot("custom_template");
    TapOn(ButtonIn("CustomPuzzleTemplateDialog", "CreateButton"));

    // The picture, its thumbnail and the record entry are kept.
    const std::string folder = CustomPuzzleTextureFileUtility::GetSaveDirectoryPath();
    auto kept = CustomPuzzleTextureFileUtility::LoadTexture(folder + id + ".jpg");
    EXPECT_EQ(kept->Width(), 800);
    EXPECT_EQ(kept->Height(), 1200);
    auto thumbnail = CustomPuzzleTextureFileUtility::LoadTexture(folder + id + "_thumb.jpg");
    EXPECT_EQ(thumbnail->Width(), 171);
    EXPECT_EQ(thumbnail->Height(), 256);
    auto* entry = SaveData::CustomPuzzleDataSaver::Instance().Data().GetData(id + ".jpg");
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->IsFromWeb());

    UICustomPuzzlePreviewDialog* preview = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        preview = UICustomPuzzlePreviewDialog::Instance();
        return preview && preview->IsShow() && preview->Preview()->PreviewBoard();
    }));
    EXPECT_EQ(preview->Preview()->BoardTemplateName(), entry->TemplateName());
    const std::string previewed = PiecesByName(preview->Preview()->PreviewBoard());
    EXPECT_EQ(previewed, chosen) << "the preview shuffles as the template dialog did";
    EXPECT_NE(ButtonIn("CustomPuzzlePreviewDialog", "ShareButton"), nullptr);
    EXPECT_EQ(ButtonIn("CustomPuzzlePreviewDialog", "ReportButton"), nullptr);
    _frames.Step(20);
    Screenshot("custom_preview");
    TapOn(ButtonIn("CustomPuzzlePreviewDialog", "PlayButton"));

    GameController* play = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        play = engine::FindFirstObjectByType<GameController>();
        return play && play->CurrentState() == GameController::State::InGame;
    })) << "the custom puzzle did not start";
    EXPECT_EQ(play->PlayingLevelInfo()->GameMode(), GameMode::CustomPuzzle);
    EXPECT_EQ(play->PlayingLevelInfo()->CustomBoardTextureFileName(), id + ".jpg");
    // The preview showed the game's own cut and shuffle.
    Board* played = nullptr;
    for (auto* board : engine::FindObjectsByType<Board>())
        if (board->GetGameObject()->Name() != "Board_Preview") played = board;
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(PiecesByName(played), previewed);
    _frames.Step(60);  // the pieces' appear animation
    Screenshot("custom_play");

    // The new puzzle was listed on the screen before its preview's Play was acted on.
    ASSERT_EQ(screen->Contents().size(), 1u);
    EXPECT_EQ(screen->Contents()[0]->FileName(), id + ".jpg");
    EXPECT_FALSE(screen->IsShow());

    // Played to its result: the clear pays its difficulty's gems and counts as a clear, but gives
    // no star and no level progress (the descriptor's level 1 stays as it was), and the board in
    // play is gone. The records are read back from the store.
    const auto before = Stored("PlayerData");
    const Difficulty difficulty = play->PlayingLevelInfo()->Difficulty();
    EXPECT_EQ(difficulty, screen->SelectedDifficulty()) << "the difficulty of the puzzle's template";
    ASSERT_TRUE(e2etest::Solve(_frames, *_input, play)) << "the custom puzzle could not be solved";
    ASSERT_TRUE(StepUntil([&] { return UIResult::Instance() && UIResult::Instance()->IsShow(); }));
    _frames.Step(20);
    Screenshot("custom_result");
    const auto after = Stored("PlayerData");
    EXPECT_EQ(after["GemNum"].get<int>(), before["GemNum"].get<int>() + RewardOf(difficulty));
    EXPECT_EQ(after["CompleteNum"].get<int>(), before["CompleteNum"].get<int>() + 1);
    EXPECT_EQ(after["StarNum"], before["StarNum"]);
    EXPECT_EQ(after["Level"], before["Level"]);
    EXPECT_FALSE(SaveData::LevelDataSaver::Instance().Data().IsCompletedAnyDifficulty(1));
    EXPECT_FALSE(SaveData::BoardDataSaver::Instance().Exists());

    // Next returns to the custom puzzle screen on the own puzzles, the puzzle still listed and kept.
    TapOn(Shown("Next"));
    ASSERT_TRUE(StepUntil([&] { return home->CurrentState() == HomeController::State::CustomPuzzle && ScreenShown(); }))
        << "the result did not return to the custom puzzle screen";
    EXPECT_FALSE(play->IsPlaying());
    EXPECT_TRUE(screen->IsMyTabOn());
    ASSERT_EQ(screen->Contents().size(), 1u);
    EXPECT_EQ(screen->Contents()[0]->FileName(), id + ".jpg");
    EXPECT_FALSE(UITopFooter::Instance()->IsShow());
    const auto record = Stored("CustomPuzzlePlayerData");
    ASSERT_NE(SaveData::CustomPuzzleDataSaver::Instance().Data().GetData(id + ".jpg"), nullptr);
    EXPECT_NE(record.dump().find(id + ".jpg"), std::string::npos) << record.dump();
    EXPECT_TRUE(std::filesystem::exists(folder + id + ".jpg"));
    EXPECT_TRUE(std::filesystem::exists(folder + id + "_thumb.jpg"));
    _frames.Step(20);
    Screenshot("custom_screen_after_play");
    // From there the back key leads on to the special puzzles page, as the back button does.
    _input->KeyPress(engine::KeyCode::Escape);
    ASSERT_TRUE(StepUntil([&] {
        return home->CurrentState() == HomeController::State::MyPuzzle &&
               ButtonIn("SpecialPuzzles", "CustomPuzzleEntry");
    }));
    EXPECT_FALSE(screen->IsShow());
}

TEST_F(CustomPuzzleFromPhotoTest, ADroppedPhotoOpensTheScreensCreateFlowAndGivingUpKeepsNothing) {
    HomeController* home = LaunchToTop();
    ASSERT_NE(home, nullptr) << "start-up did not reach the top page";
    ASSERT_EQ(_picker->DeliverFile(WritePhoto()), "");
    ASSERT_TRUE(StepUntil(&CropperOpen)) << "the dropped photo did not reach the cropper";
    EXPECT_EQ(home->CurrentState(), HomeController::State::CustomPuzzle);
    EXPECT_TRUE(ScreenShown());
    EXPECT_FALSE(_picker->HasOfferedPhoto()) << "the create flow took the photo";
    TapOn(ButtonIn("PhotoCropper", "Confirm"));
    ASSERT_TRUE(StepUntil([] { return TemplatesWithBoard() != nullptr; }));
    const std::string id = UICustomPuzzleTemplateDialog::Instance()->PreviewTextureName();
    TapOn(ButtonIn("CustomPuzzleTemplateDialog", "CloseButton"));
    _frames.Step(20);
    EXPECT_FALSE(UICustomPuzzleTemplateDialog::Instance()->IsShow());
    EXPECT_FALSE(UICustomPuzzle::Instance()->IsCreating());
    EXPECT_TRUE(ScreenShown()) << "giving up stays on the screen";
    EXPECT_TRUE(UICustomPuzzle::Instance()->Contents().empty());
    EXPECT_TRUE(SaveData::CustomPuzzleDataSaver::Instance().Data().CustomPuzzleDataList.empty());
    const std::string folder = CustomPuzzleTextureFileUtility::GetSaveDirectoryPath();
    EXPECT_FALSE(std::filesystem::exists(folder + id + ".jpg"));
    EXPECT_FALSE(std::filesystem::exists(folder + id + "_thumb.jpg"));
}

namespace {

// A pictures folder of the player's own, named by a user-dirs file as the desktop names it.
class CustomPuzzlePhotoListTest : public CustomPuzzleFromPhotoTest {
protected:
    void SetUp() override {
        CustomPuzzleFromPhotoTest::SetUp();
        const char* config = std::getenv("XDG_CONFIG_HOME");
        _oldConfig = config ? std::optional<std::string>(config) : std::nullopt;
        std::filesystem::create_directories(_folder / "config");
        _pictures = _folder / "My Pictures";
        std::filesystem::create_directories(_pictures);
        std::ofstream((_folder / "config" / "user-dirs.dirs"))
            << "# written by the desktop\nXDG_PICTURES_DIR=\"" << _pictures.string() << "\"\n";
        ::setenv("XDG_CONFIG_HOME", (_folder / "config").c_str(), 1);
    }
    void TearDown() override {
        if (_oldConfig)
            ::setenv("XDG_CONFIG_HOME", _oldConfig->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        CustomPuzzleFromPhotoTest::TearDown();
    }
    void FillPictures() {
        engine::SaveImageFile((_pictures / "holiday.jpg").string(), Photo(), engine::ImageFormat::Jpeg);
        std::ofstream(_pictures / "broken.png") << "not a picture at all";
        std::ofstream(_pictures / "notes.txt") << "not listed";
    }
    // The custom puzzle screen, from the top page.
    HomeController* OpenScreen() {
        HomeController* home = LaunchToTop();
        if (!home) return nullptr;
        home->ChangeStateToCustomPuzzle(std::nullopt);
        const bool shown =
            StepUntil([&] { return home->CurrentState() == HomeController::State::CustomPuzzle && ScreenShown(); });
        _frames.Step(10);
        return shown ? home : nullptr;
    }
    static UIPhotoListDialog* ListShown() {
        auto* list = UIPhotoListDialog::Instance();
        return list && list->IsShow() ? list : nullptr;
    }
    void ExpectGaveUpKeepingNothing() {
        EXPECT_TRUE(StepUntil([] { return !ListShown() && !UICustomPuzzle::Instance()->IsCreating(); }));
        EXPECT_FALSE(_picker->IsPicking());
        EXPECT_FALSE(CropperOpen());
        EXPECT_TRUE(ScreenShown()) << "giving up stays on the screen";
        EXPECT_TRUE(SaveData::CustomPuzzleDataSaver::Instance().Data().CustomPuzzleDataList.empty());
    }

    std::filesystem::path _pictures;
    std::optional<std::string> _oldConfig;
};

}  // namespace

TEST_F(CustomPuzzlePhotoListTest, TheAddButtonListsThePicturesFolderABrokenFileSaysWhyAndAPhotoIsCropped) {
    FillPictures();
    ASSERT_NE(OpenScreen(), nullptr);
    TapOn(ButtonIn("UICustomPuzzle", "AddButton"));
    UIPhotoListDialog* list = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (list = ListShown()) != nullptr; })) << "the add button showed no list";
    EXPECT_TRUE(_picker->IsPicking());
    ASSERT_EQ(list->Files().size(), 2u) << "only JPEG and PNG files are listed";
    EXPECT_EQ(list->Files()[0], (_pictures / "broken.png").string());
    EXPECT_EQ(list->Files()[1], (_pictures / "holiday.jpg").string());
    EXPECT_EQ(list->MessageText(), "");
    auto shownName = [&](std::size_t row) {
        return list->RowButton(row)->GetGameObject()->GetComponentInChildren<engine::Text>()->GetText();
    };
    EXPECT_EQ(shownName(1), "holiday.jpg");
    // A name too long for a row keeps its start and its extension.
    const std::string longName = UIPhotoListDialog::ShownName("/p/" + std::string(50, 'a') + "_summer_2026.jpeg");
    EXPECT_LE(longName.size(), UIPhotoListDialog::MaxShownName + 2);
    EXPECT_TRUE(longName.starts_with("aaaa")) << longName;
    EXPECT_TRUE(longName.ends_with("er_2026.jpeg")) << longName;

    TapOn(list->RowButton(0));
    _frames.Step(5);
    EXPECT_NE(ListShown(), nullptr) << "a broken file leaves the list up";
    EXPECT_TRUE(list->MessageText().starts_with("broken.png: not a picture")) << list->MessageText();
    EXPECT_TRUE(_picker->IsPicking()) << "the pick still waits for a photo";
    EXPECT_FALSE(CropperOpen());
    _frames.Step(20);
    Screenshot("custom_photo_list");

    TapOn(list->RowButton(1));
    ASSERT_TRUE(StepUntil(&CropperOpen)) << "the listed photo did not reach the cropper";
    EXPECT_EQ(PhotoCropper::Instance()->OriginalImageSize(), engine::Vector2(1200, 800));
    EXPECT_EQ(ListShown(), nullptr);
    TapOn(ButtonIn("PhotoCropper", "Cancel"));
    ExpectGaveUpKeepingNothing();
}

TEST_F(CustomPuzzlePhotoListTest, CancelAndTheBackKeyEndThePickAndADropClosesTheList) {
    ASSERT_NE(OpenScreen(), nullptr);
    TapOn(ButtonIn("UICustomPuzzle", "AddButton"));
    UIPhotoListDialog* list = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (list = ListShown()) != nullptr; }));
    EXPECT_TRUE(list->Files().empty());
    EXPECT_EQ(list->MessageText(), "No JPEG or PNG files in " + _pictures.string());
    _frames.Step(20);
    Screenshot("custom_photo_list_empty");
    TapOn(ButtonIn("UIPhotoListDialog", "PhotoListCancel"));
    ExpectGaveUpKeepingNothing();

    FillPictures();
    TapOn(ButtonIn("UICustomPuzzle", "AddButton"));
    ASSERT_TRUE(StepUntil([&] { return (list = ListShown()) != nullptr; }));
    EXPECT_EQ(list->Files().size(), 2u) << "the folder is read again for each pick";
    _frames.Step(20);
    _input->KeyPress(engine::KeyCode::Escape);
    _frames.Step(2);
    ExpectGaveUpKeepingNothing();

    // A file dropped while the list shows is the pick's photo.
    TapOn(ButtonIn("UICustomPuzzle", "AddButton"));
    ASSERT_TRUE(StepUntil([&] { return ListShown() != nullptr; }));
    EXPECT_EQ(_picker->DeliverFile(WritePhoto()), "");
    ASSERT_TRUE(StepUntil(&CropperOpen));
    EXPECT_EQ(ListShown(), nullptr);
}
