/*
 * Exercises choosing a template for a custom puzzle: the carousel of piece shapes and counts, the
 * dialog that shows it beside a preview board, and the separate preview dialog with its share and
 * play buttons. A test builds a dialog under the screen root, shows it with the generated picture
 * and steps frames before looking, because selection, gliding and board placement finish over
 * several frames. A choice is followed from the carousel item into the saved data and on to the
 * preview's template name. Input is either a direct call or a simulated drag, and haptic ticks are
 * read back from the fixture's trace.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/RawImage.h"
#include "game/custom_puzzle/template_choice/TemplateChoiceBuilder.h"
#include "game/custom_puzzle/template_choice/UIPuzzleTemplatePreview.h"
#include "game/foundation/save_data/CustomPuzzleDataSaver.h"
#include "game/play/board/Board.h"
#include "game/play/level/BoardTemplateDefinition.h"
#include "game/play/pictures/CustomPuzzleTextureFileUtility.h"
#include "game/play/presentation/PlayPresentation.h"
#include "tests/support/game/ScreenFixture.h"
#include "tools/pictures/PictureGenerator.h"

namespace {

using namespace Game;
using engine::Vector2;

// Serves both as the texture's name and as the id handed to Show, so the preview's texture name,
// its seed and the reported id can all be checked against one value.
constexpr const char* PictureId = "AbCdEfGhIjKlMnOpQrSt-_";

class TemplateChoiceTest : public screentest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The board templates, wherever the test runs from.
        engine::Application::SetContentPath(PUZZLE_CONTENT_DIR);
        PlayPresentation::Install();
        picture = std::make_shared<engine::Texture2D>(picturegen::GeneratePicture("custom", 160, 240), PictureId);
    }
    // By default 20 frames of 0.05 s, one simulated second, enough for the glides and board
    // placements in these tests to end.
    void Settle(int frames = 20) { _frames.Step(frames, 0.05); }
    // Writes each item as shape, piece count and the first letter of its difficulty, so a Hard
    // triangle of 22 pieces reads "Triangle22H ". The trailing space closes each entry, so a
    // prefix or suffix check matches whole items.
    static std::string Names(const std::vector<UIPieceShapeToggle*>& items) {
        std::string names;
        for (auto* item : items)
            names += engine::EnumName(item->ShapeType()) + std::to_string(item->PieceCount()) +
                     engine::EnumName(item->GetDifficulty()).substr(0, 1) + " ";
        return names;
    }
    std::shared_ptr<engine::Texture2D> picture;
};

TEST_F(TemplateChoiceTest, CarouselReadsByPieceCountAndStartsOnTheSavedChoice) {
    // A reference to the live record: the choice has to be in place before Show, which starts the
    // carousel on it.
    auto& record = SaveData::CustomPuzzleDataSaver::Instance().Data();
    record.SelectedPieceShapeTypeInDialog = PieceShapeType::Triangle;
    record.SelectedPieceCountInDialog = 22;
    auto* dialog = TemplateChoiceBuilder::CreateTemplateDialog(Root());
    dialog->Show(PictureId, picture);
    Settle();
    const auto items = dialog->Choice().Items();
    // Fatal on purpose: with an empty list the position loop below would compare nothing and pass.
    ASSERT_EQ(items.size(), 21u);
    // Piece count sorts before shape: three different shapes of 12 pieces come first, and the
    // 42-piece triangle ends the list.
    EXPECT_TRUE(Names(items).starts_with("Circle12N Jigsaw12N Trapezoid12N ")) << Names(items);
    EXPECT_TRUE(Names(items).ends_with("Triangle42E ")) << Names(items);
    // Items stand in the carousel in that order.
    for (std::size_t i = 1; i < items.size(); ++i)
        EXPECT_LT(items[i - 1]->GetGameObject()->GetTransform()->Position().x,
                  items[i]->GetGameObject()->GetTransform()->Position().x);

    auto* saved = dialog->Choice().Find(PieceShapeType::Triangle, 22);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->GetDifficulty(), Difficulty::Hard);
    EXPECT_TRUE(saved->IsOn());
    // The lit toggle and the carousel's position are separate facts; this one shows that the
    // carousel really scrolled to the saved item.
    EXPECT_EQ(dialog->Choice().NearestItem(), saved);
    EXPECT_NEAR(saved->FocusTime(), 1, 0.01);
    EXPECT_EQ(saved->FocusState(), "FocusHard");
    EXPECT_EQ(dialog->SelectedPieceShapeType(), PieceShapeType::Triangle);
    ASSERT_TRUE(dialog->Preview()->PreviewBoard());
    EXPECT_EQ(dialog->Preview()->BoardTemplateName(),
              BoardTemplateDefinition::GetBoardTemplateName(PieceShapeType::Triangle, 22));
    EXPECT_EQ(dialog->PreviewTextureName(), PictureId);
    // The dialog shows its camera's picture, made as the preview first showed.
    auto* image = dialog->Preview()->GetGameObject()->GetComponent<engine::RawImage>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->GetTexture(), nullptr);
    EXPECT_EQ(image->GetTexture()->Width(), UIPuzzleTemplatePreview::ImageWidth);
}

TEST_F(TemplateChoiceTest, TappingAFarItemGlidesThereWithoutSelectingThoseItPasses) {
    auto* dialog = TemplateChoiceBuilder::CreateTemplateDialog(Root());
    dialog->Show(PictureId, picture);
    Settle();
    std::vector<std::string> selected;
    auto items = dialog->Choice().Items();
    for (auto* item : items) {
        // The dialog's own handler is kept and called after recording, since it is what saves the
        // choice and changes the preview checked below.
        auto previous = item->OnSelected;
        item->OnSelected = [&selected, previous](PieceShapeType shape, int count, Difficulty difficulty) {
            selected.push_back(engine::EnumName(shape) + std::to_string(count));
            previous(shape, count, difficulty);
        };
    }
    dialog->Choice().OnTapped(PieceShapeType::Triangle, 42);
    Settle();
    // Exactly one entry: an item selected in passing would have added its own name before the
    // target's.
    EXPECT_EQ(selected, std::vector<std::string>{"Triangle42"});
    EXPECT_EQ(SaveData::CustomPuzzleDataSaver::Instance().Data().SelectedPieceCountInDialog, 42);
    EXPECT_EQ(dialog->Preview()->BoardTemplateName(),
              BoardTemplateDefinition::GetBoardTemplateName(PieceShapeType::Triangle, 42));
    // Ticks belong to a finger's drag, so a glide started by a tap must leave none in the trace.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "haptic:Selection"), 0);
}

TEST_F(TemplateChoiceTest, AFlickSnapsOnceSlowAndAHandDragTicksPerItem) {
    auto* dialog = TemplateChoiceBuilder::CreateTemplateDialog(Root());
    dialog->Show(PictureId, picture);
    Settle();
    auto* carousel = dialog->Choice().Scroll()->Carousel();
    int stops = 0;
    dialog->Choice().Scroll()->OnStop().AddListener([&] { ++stops; });
    // The carousel sits at y 195 + 40 of the card's lower edge (card from 40 to 920).
    input->DragOverFrames({400, 235}, {100, 235}, 3);
    _frames.Step(4, 0.05);
    // The absolute value is compared because the sign of the velocity only tells the direction.
    // Above the threshold the snap must not have begun, hence no stop yet.
    EXPECT_GT(std::fabs(carousel->Velocity().x), UIPieceShapeScroll::MagneticVelocityThreshold);
    EXPECT_EQ(stops, 0);
    const long ticks = std::count(trace.begin(), trace.end(), "haptic:Selection");
    EXPECT_GT(ticks, 0);  // items passed under the finger
    ASSERT_GT(_frames.StepUntil([&] { return stops > 0; }, 200), 0);
    Settle();
    auto* nearest = dialog->Choice().NearestItem();
    EXPECT_NEAR(nearest->ScrollBaseOffsetX(), 0, 0.5);
    EXPECT_TRUE(nearest->IsOn());
    EXPECT_EQ(dialog->SelectedPieceCount(), nearest->PieceCount());
    // Counted again after settling, so a second stop raised by the snap itself would show.
    EXPECT_EQ(stops, 1);
}

TEST_F(TemplateChoiceTest, OnlyTheNewestOfQuickTemplateChangesPlacesABoard) {
    // The preview dialog's preview: no carousel changes the template there.
    auto* dialog = TemplateChoiceBuilder::CreatePreviewDialog(Root());
    dialog->Show(picture, PictureId, "Pieces_12_C", false, false, UICustomPuzzlePreviewDialog::TitleType::MyPuzzle);
    auto* preview = dialog->Preview();
    // Both changes are made with no frame between them, on top of the template Show asked for, so
    // the earlier placements are overtaken before they can finish.
    preview->ChangeBoardTemplate("Pieces_24_K");
    preview->ChangeBoardTemplate("Pieces_15_A");
    Settle();
    EXPECT_EQ(preview->BoardTemplateName(), "Pieces_15_A");
    int boards = 0;
    // Other boards may exist, so only those named for the preview count; each comparison adds 0 or
    // 1.
    for (auto* board : engine::FindObjectsByType<Board>()) boards += board->GetGameObject()->Name() == "Board_Preview";
    EXPECT_EQ(boards, 1);
    dialog->Hide();
    Settle(2);
    EXPECT_EQ(preview->PreviewBoard(), nullptr);
}

TEST_F(TemplateChoiceTest, PreviewDialogPlaysSharesAndRefusesSharingInMaintenance) {
    bool shareEnabled = false;
    std::vector<std::string> messages;
    UICustomPuzzlePreviewDialog::Hooks hooks;
    // Captures the flag by reference, so turning it on later changes the answer without installing
    // the hooks again.
    hooks.IsShareEnabled = [&] { return shareEnabled; };
    hooks.ShowMaintenanceMessage = [&](const std::string& text) { messages.push_back(text); };
    hooks.OpenReport = [&](const std::string& id) { messages.push_back("report:" + id); };
    UICustomPuzzlePreviewDialog::SetHooks(hooks);
    auto* dialog = TemplateChoiceBuilder::CreatePreviewDialog(Root());
    dialog->Show(picture, PictureId, "Pieces_12_C", true, true, UICustomPuzzlePreviewDialog::TitleType::Friend);
    Settle();
    ASSERT_TRUE(dialog->Preview()->PreviewBoard());
    EXPECT_EQ(dialog->Preview()->RandomSeed(), CustomPuzzleTextureFileUtility::GetSeedFromTextureName(PictureId));
    // With sharing off the press only reports maintenance: the dialog stays open and no result is
    // set.
    dialog->OnShareButton();
    EXPECT_TRUE(dialog->IsShow());
    EXPECT_EQ(dialog->Result(), UICustomPuzzlePreviewDialog::ResultType::None);
    dialog->OnHamburgerMenuButton();
    EXPECT_EQ(messages,
              (std::vector<std::string>{"CUSTOM_PUZZLE_SHARE_MAINTENANCE", std::string("report:") + PictureId}));
    shareEnabled = true;
    dialog->OnShareButton();
    EXPECT_FALSE(dialog->IsShow());
    EXPECT_EQ(dialog->Result(), UICustomPuzzlePreviewDialog::ResultType::Share);
    // Shown again after closing with Share, so the Play result below must replace the earlier one.
    dialog->Show(picture, PictureId, "Pieces_12_C", false, false, UICustomPuzzlePreviewDialog::TitleType::Created);
    dialog->OnPlayButton();
    EXPECT_EQ(dialog->Result(), UICustomPuzzlePreviewDialog::ResultType::Play);
}

}  // namespace
