// The custom puzzle screen: listing and stale entries, the limits of 9 own and 18 received
// puzzles, delete mode by a one-second hold, delete, play at the template's difficulty, and the
// create flow through its photo slot.
#include <gtest/gtest.h>

#include "engine/input/ScriptedInputSource.h"
#include "engine/storage/FileSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/custom_puzzle/CustomPuzzleScreenBuilder.h"
#include "game/custom_puzzle/UICustomPuzzle.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "tests/game/custom_puzzle/CustomPuzzleSharingFixture.h"

namespace {

using namespace custompuzzletest;
using Game::UICustomPuzzle;
using Game::UICustomPuzzleContent;

// Puts the custom puzzle screen on a canvas of its own, beside the dialogs and services
// SharingTest has set up, and drives it with scripted touches. A test first writes entries with
// Keep, then calls Open. Keep touches only files and the record, so a puzzle added while the
// screen is up is looked for only after the next Open.
class CustomPuzzleScreenTest : public SharingTest {
protected:
    void SetUp() override {
        SharingTest::SetUp();
        _input = engine::ScriptedInputSource::Attach();
        auto* canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("ScreenCanvas");
        canvasObject->AddComponent<engine::Canvas>();
        _screen = Game::CustomPuzzleScreenBuilder::Create(canvasObject->GetTransform());
    }

    // A puzzle kept as the create or receive flow keeps it, from a small picture.
    std::string Keep(bool fromWeb, const std::string& templateName = "Pieces_12_C") {
        // The last two flags passed to the save are always opposites: Keep(false) passes true and
        // false, the same pair MakeOwnPuzzle uses for an own puzzle, and Keep(true) passes false
        // and true.
        const std::string fileName = Utility::GetUniqueFileName();
        engine::Texture2D texture(engine::DecodeImage(Bytes(Jpeg("Level_002", 64, 96))), "p");
        Utility::SaveDataAndTextureToLocal(fileName, texture, templateName, !fromWeb, fromWeb);
        return fileName;
    }
    void Open(std::optional<std::string> focus = std::nullopt) {
        _screen->Show(std::move(focus));
        // Show is given two frames to take effect before a test reads the contents or taps a
        // thumbnail.
        _frames.Step(2);
    }
    static engine::Vector2 CenterOf(const engine::Component* component) {
        // The cast is unchecked, so the component must sit on an object with a RectTransform. The
        // rect gives a corner and a size: x 100 and width 80 give a centre at 140.
        auto r = static_cast<engine::RectTransform*>(component->GetTransform())->WorldRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Holds the finger on a thumbnail for `frames` frames of 0.05 s, then lifts it.
    void Hold(UICustomPuzzleContent* content, int frames) {
        // Taken once before the press, so the finger lifts where it went down even if the
        // thumbnail changes during the hold.
        const auto at = CenterOf(content);
        _input->Press(at);
        // Runs one frame more than asked: 18 steps 19 frames and stands for a 0.9 s hold, 20 steps
        // 21 and stands for the full second.
        _frames.Step(frames + 1);
        _input->ReleaseAt(at);
        _frames.Step(2);
    }

    std::shared_ptr<engine::ScriptedInputSource> _input;
    UICustomPuzzle* _screen = nullptr;
};

TEST_F(CustomPuzzleScreenTest, ListsEntriesWithBothFilesAndDropsStaleOnes) {
    const std::string kept = Keep(false);
    const std::string noThumb = Keep(false);
    const std::string received = Keep(true);
    // Only the thumbnail goes; the picture and the record entry stay, so this entry is stale for
    // want of one of its two files.
    fs::remove(Utility::GetSaveDirectoryPath() + Utility::ThumbnailFileNameOf(noThumb));
    // Names no file of ours has: never joined to a path, simply stale.
    Record().AddData(Game::SaveData::CustomPuzzleData("../../escape.jpg", "Pieces_12_C", false));
    Record().AddData(Game::SaveData::CustomPuzzleData("/etc/passwd.jpg", "Pieces_12_C", true));
    Open(received);
    // Five entries were recorded: one lacks its thumbnail and two have names that are refused,
    // which leaves two.
    ASSERT_EQ(_screen->Contents().size(), 2u);
    EXPECT_TRUE(_screen->FindContent(kept));
    EXPECT_TRUE(_screen->FindContent(received));
    EXPECT_FALSE(_screen->IsMyTabOn());  // focused on the received one
    // The stale entries are gone from the saved record too, not just left out of the list, and the
    // survivors keep their order.
    EXPECT_EQ(Record().GetNameList(), (std::vector<std::string>{kept, received}));
    EXPECT_FALSE(_screen->IsDeleteMode());
    // Thumbnails stay between openings; only new entries are added.
    _screen->Hide();
    const std::string later = Keep(true);
    Open();
    EXPECT_EQ(_screen->Contents().size(), 3u);
    EXPECT_TRUE(_screen->IsMyTabOn());
    EXPECT_TRUE(_screen->FindContent(later));
}

TEST_F(CustomPuzzleScreenTest, AddAndSearchButtonsFollowTheLimits) {
    // One short of each limit, 8 of 9 own and 17 of 18 received, so both buttons must still show.
    // The next Keep of each kind reaches the limit exactly.
    for (int i = 0; i < 8; ++i) Keep(false);
    for (int i = 0; i < 17; ++i) Keep(true);
    Open();
    EXPECT_TRUE(_screen->IsAddButtonShown());
    EXPECT_TRUE(_screen->IsSearchButtonShown());
    const std::string ninth = Keep(false);
    Keep(true);
    _screen->Hide();
    Open();
    EXPECT_FALSE(_screen->CanAddMyPuzzle());
    EXPECT_FALSE(_screen->IsAddButtonShown());
    EXPECT_FALSE(_screen->CanAddPuzzleFromWeb());
    EXPECT_FALSE(_screen->IsSearchButtonShown());
    // One delete makes room again, the add button at the end of the own list.
    _screen->DestroyPuzzleContentAndRemoveData(ninth);
    // The delete call is followed by an explicit refresh, and the button is read only after it.
    _screen->RefreshAddButton();
    EXPECT_TRUE(_screen->IsAddButtonShown());
    EXPECT_FALSE(engine::FileSystem::FileExists(Utility::GetSaveDirectoryPath() + ninth));
}

TEST_F(CustomPuzzleScreenTest, AOneSecondHoldOpensDeleteModeAndDeleteAsksFirst) {
    const std::string first = Keep(false);
    // A second puzzle shows that delete mode reaches every thumbnail, and it is the one still
    // listed when Contents()[0] is read after the delete.
    Keep(false);
    Open();
    auto* content = _screen->FindContent(first);
    ASSERT_TRUE(content);
    Hold(content, 18);  // 0.9 s: a slow tap, no delete mode
    EXPECT_FALSE(_screen->IsDeleteMode());
    EXPECT_FALSE(content->IsDeleteMode());
    // The result of the tap is read only after a few more frames.
    _frames.Step(4);
    EXPECT_EQ(_screen->Result(), UICustomPuzzle::ResultType::Play);
    // Opening again clears the Play result, which the None check below relies on. The content
    // pointer is still good because thumbnails outlive a Hide.
    Open();
    Hold(content, 20);  // 1 s
    EXPECT_TRUE(_screen->IsDeleteMode());
    for (auto* c : _screen->Contents()) EXPECT_TRUE(c->IsDeleteMode());
    // The release after the long press did not open the puzzle.
    EXPECT_EQ(_screen->Result(), UICustomPuzzle::ResultType::None);

    // Delete: the red button removes picture, thumbnail and entry; back-key closing returns.
    auto deleting = _screen->OnDelete(first);
    _frames.Step(2);
    ASSERT_TRUE(MessageUp());
    EXPECT_TRUE(OnScreen("Delete this puzzle?"));
    auto* dialog = _screen->GetGameObject()->GetComponent<Game::UISimpleDialog>();
    // The back key is switched off for the screen's own dialog while the question is open, and
    // must be on again once the delete is done.
    EXPECT_FALSE(dialog->BackButtonClosingEnabled());
    bool red = false;
    // Several dialogs may own a button named Red; the active check picks one that is showing.
    for (auto* button : engine::FindObjectsByType<Game::UIMyButton>())
        if (button->GetGameObject()->Name() == "Red" && button->GetGameObject()->ActiveInHierarchy()) {
            _input->Tap(CenterOf(button));
            red = true;
            break;
        }
    // Stops here if no button was tapped, since the delete would then still be waiting for its
    // answer.
    ASSERT_TRUE(red);
    RunUntilDone(deleting);
    EXPECT_FALSE(_screen->FindContent(first));
    EXPECT_FALSE(Record().GetExistData(first));
    EXPECT_FALSE(engine::FileSystem::FileExists(Utility::GetSaveDirectoryPath() + first));
    EXPECT_FALSE(engine::FileSystem::FileExists(Utility::GetSaveDirectoryPath() + Utility::ThumbnailFileNameOf(first)));
    EXPECT_TRUE(dialog->BackButtonClosingEnabled());
    _screen->SwitchContentsPlayMode();
    EXPECT_FALSE(_screen->Contents()[0]->IsDeleteMode());
}

TEST_F(CustomPuzzleScreenTest, PlayTakesTheTemplatesDifficulty) {
    const std::string hexagon = Keep(false, "Pieces_28_G");
    Open();
    auto* content = _screen->FindContent(hexagon);
    ASSERT_TRUE(content);
    _input->Tap(CenterOf(content));
    // The result comes some frames after the tap. The cap of 200 frames, 10 s of game time, turns
    // a tap that does nothing into a failed check instead of an endless loop.
    for (int i = 0; i < 200 && _screen->Result() == UICustomPuzzle::ResultType::None; ++i) _frames.Step(1);
    EXPECT_EQ(_screen->Result(), UICustomPuzzle::ResultType::Play);
    EXPECT_EQ(_screen->SelectedDifficulty(), Game::Difficulty::Hard);
    EXPECT_FALSE(_screen->IsGrayScaleMode());
    EXPECT_FALSE(_screen->IsRotationMode());
    EXPECT_EQ(_screen->SelectedBoardTemplateName(), "Pieces_28_G");
    EXPECT_EQ(_screen->SelectedBoardTextureFileName(), hexagon);
}

TEST_F(CustomPuzzleScreenTest, CreateKeepsWhatThePhotoFlowMadeAndNothingWhenItIsCancelled) {
    Open();
    // Captured by reference, so the same callback first answers with nothing, as a cancelled photo
    // flow does, and later with a picture.
    bool give = false;
    _screen->CreateNewPuzzleAsync = [&](engine::CancellationToken) {
        std::optional<UICustomPuzzle::NewPuzzle> made;
        if (give)
            made = UICustomPuzzle::NewPuzzle{
                std::make_shared<engine::Texture2D>(engine::DecodeImage(Bytes(Jpeg("Level_003", 800, 1200))), "crop"),
                "Pieces_24_K", ""};
        return engine::Task<std::optional<UICustomPuzzle::NewPuzzle>>::FromResult(std::move(made));
    };
    std::vector<UICustomPuzzle::PreviewRequest> previews;
    _screen->ShowPreviewAsync = [&](UICustomPuzzle::PreviewRequest request, engine::CancellationToken) {
        previews.push_back(request);
        return engine::Task<UICustomPuzzle::PreviewChoice>::FromResult(UICustomPuzzle::PreviewChoice::None);
    };
    auto cancelled = _screen->StartCreate();
    RunUntilDone(cancelled);
    EXPECT_TRUE(_screen->Contents().empty());
    EXPECT_TRUE(Record().CustomPuzzleDataList.empty());
    // The folder need not exist when nothing was ever saved, and is_empty throws on a missing
    // path, so existence is tested first.
    EXPECT_TRUE(!fs::exists(Utility::GetSaveDirectoryPath()) || fs::is_empty(Utility::GetSaveDirectoryPath()));

    give = true;
    auto created = _screen->StartCreate();
    RunUntilDone(created);
    ASSERT_EQ(_screen->Contents().size(), 1u);
    const std::string fileName = _screen->Contents()[0]->FileName();
    EXPECT_TRUE(Record().GetExistData(fileName));
    EXPECT_EQ(Record().GetData(fileName)->TemplateName(), "Pieces_24_K");
    EXPECT_FALSE(Record().GetData(fileName)->IsFromWeb());
    auto picture = Utility::LoadTexture(Utility::GetSaveDirectoryPath() + fileName);
    // The picture is kept at its full 800 width; only the thumbnail is made smaller.
    EXPECT_EQ(picture->Width(), 800);
    // Both runs share this list, so a single request also proves that the cancelled run opened no
    // preview.
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_EQ(previews[0].TextureName, Utility::StemOf(fileName));
    EXPECT_TRUE(previews[0].ShareButton);
    EXPECT_FALSE(previews[0].ReportMenu);
    // The preview was handed the thumbnail the list shows.
    EXPECT_EQ(previews[0].Picture->Width(), Utility::ThumbnailWidth);
    EXPECT_EQ(_screen->Result(), UICustomPuzzle::ResultType::None);
}

}  // namespace
