// The custom puzzle level dialog, driven by taps and drags: the carousel starts on the saved
// choice, a tab glides to the fewest pieces of its difficulty, a tapped item glides to the centre
// without choosing those it passes, a flick snaps once it is slow and ticks only under the finger,
// and the reward, the remembered pair, the hidden switches, Play and the back key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/base/EnumNames.h"
#include "engine/ui/Carousel.h"
#include "game/custom_puzzle/CustomPuzzleDialogBuilder.h"
#include "game/custom_puzzle/UICustomPuzzleLevelDialog.h"
#include "game/foundation/save_data/CustomPuzzleDataSaver.h"
#include "game/play/level/PiecePattern.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIMyToggle.h"
#include "tests/support/game/ScreenFixture.h"

namespace {

using Game::Difficulty;
using Game::PieceShapeType;
using Game::UICustomPuzzleLevelDialog;
using Game::UIPieceShapeToggle;

class CustomPuzzleLevelDialogTest : public screentest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        _dialog = Game::CustomPuzzleDialogBuilder::CreateLevelDialog(Root());
    }
    static Game::SaveData::CustomPuzzlePlayerData& Record() {
        return Game::SaveData::CustomPuzzleDataSaver::Instance().Data();
    }
    void Settle(int frames = 20) { _frames.Step(frames, 0.05); }
    void ShowAndSettle() {
        _dialog->Show();
        Settle();
        // Every choice from here on is written down, in order.
        for (auto* item : _dialog->Choice().Items()) {
            auto previous = item->OnSelected;
            item->OnSelected = [this, previous](PieceShapeType shape, int count, Difficulty difficulty) {
                selected.push_back(engine::EnumName(shape) + std::to_string(count));
                previous(shape, count, difficulty);
            };
        }
    }
    template <class T>
    T* Named(const std::string& name) const {
        for (auto* control : engine::FindObjectsByType<T>(true))
            if (control->GetGameObject()->Name() == name) return control;
        return nullptr;
    }
    long Ticks() const { return std::count(trace.begin(), trace.end(), "haptic:Selection"); }
    bool TabOn(const std::string& name) const { return Named<Game::UIMyToggle>(name)->Toggle()->IsOn(); }
    // The selection is the item standing in the centre, and it is the one turned on.
    void ExpectCentred(PieceShapeType shape, int count) {
        auto* nearest = _dialog->Choice().NearestItem();
        ASSERT_NE(nearest, nullptr);
        EXPECT_TRUE(nearest->IsMatchShapeAndCount(shape, count))
            << engine::EnumName(nearest->ShapeType()) << nearest->PieceCount();
        EXPECT_NEAR(nearest->ScrollBaseOffsetX(), 0, 0.5);
        EXPECT_TRUE(nearest->IsOn());
        EXPECT_EQ(_dialog->SelectedPieceShapeType(), shape);
        EXPECT_EQ(_dialog->SelectedPieceCount(), count);
    }

    UICustomPuzzleLevelDialog* _dialog = nullptr;
    std::vector<std::string> selected;
};

TEST_F(CustomPuzzleLevelDialogTest, StartsOnTheSavedChoiceAndTabsGlideToTheirFewestPieces) {
    Record().SelectedPieceShapeTypeInDialog = PieceShapeType::Triangle;
    Record().SelectedPieceCountInDialog = 22;
    ShowAndSettle();
    ASSERT_TRUE(_dialog->IsShow());
    EXPECT_EQ(_dialog->Choice().Items().size(), 21u);
    ExpectCentred(PieceShapeType::Triangle, 22);
    EXPECT_EQ(_dialog->SelectedDifficulty(), Difficulty::Hard);
    EXPECT_EQ(_dialog->RewardText(), "40");
    EXPECT_TRUE(TabOn("HardTab"));

    // Each tab glides to the first item of its difficulty, which is chosen when it gets there.
    struct Case {
        const char* Tab;
        Difficulty Level;
        const char* Reward;
    };
    for (const Case& c : {Case{"NormalTab", Difficulty::Normal, "30"}, Case{"ExpertTab", Difficulty::Expert, "50"},
                          Case{"HardTab", Difficulty::Hard, "40"}}) {
        SCOPED_TRACE(c.Tab);
        selected.clear();
        TapOn(Named<Game::UIMyToggle>(c.Tab));
        const long ticksAfterTap = Ticks();  // the tab's own tap feedback
        Settle();
        EXPECT_EQ(Ticks(), ticksAfterTap) << "no tick for a glide the game made";
        const auto rows = Game::PiecePattern::GetPieceShapeInfoListAllDifficulty();
        const Game::PieceShapeInfo* fewest = nullptr;
        for (const auto& row : rows)
            if (row.Difficulty == c.Level && (!fewest || row.Count < fewest->Count)) fewest = &row;
        ASSERT_NE(fewest, nullptr);
        ExpectCentred(fewest->ShapeType, fewest->Count);
        EXPECT_EQ(selected.size(), 1u) << "the items passed on the way are not chosen";
        EXPECT_EQ(_dialog->SelectedDifficulty(), c.Level);
        EXPECT_EQ(_dialog->RewardText(), c.Reward);
        EXPECT_TRUE(TabOn(c.Tab));
        EXPECT_EQ(Record().SelectedPieceCountInDialog, fewest->Count);
    }
}

TEST_F(CustomPuzzleLevelDialogTest, ATappedItemGlidesToTheCentreAndA38PieceChoiceIsExpert) {
    ShowAndSettle();
    ExpectCentred(PieceShapeType::Circle, 12);
    EXPECT_EQ(_dialog->RewardText(), "30");
    // The item two places to the right, tapped where it stands.
    const auto items = _dialog->Choice().Items();
    UIPieceShapeToggle* right = items[2];
    TapOn(right);
    EXPECT_EQ(_dialog->SelectedPieceShapeType(), PieceShapeType::Circle) << "chosen only when it arrives";
    const long ticksAfterTap = Ticks();  // the item's own tap feedback
    Settle();
    ExpectCentred(right->ShapeType(), right->PieceCount());
    EXPECT_EQ(selected.size(), 1u);

    // A far item, as the template dialog's tap asks for it.
    selected.clear();
    _dialog->ScrollToShapeToggle(PieceShapeType::Hexagon, 38);
    Settle();
    ExpectCentred(PieceShapeType::Hexagon, 38);
    EXPECT_EQ(selected, std::vector<std::string>{"Hexagon38"});
    EXPECT_EQ(_dialog->SelectedDifficulty(), Difficulty::Expert);
    EXPECT_EQ(_dialog->RewardText(), "50");
    EXPECT_TRUE(TabOn("ExpertTab"));
    EXPECT_EQ(Ticks(), ticksAfterTap) << "no tick for a glide the game made";
}

TEST_F(CustomPuzzleLevelDialogTest, AFlickSnapsToTheNearestItemOnceSlowAndTicksOnlyUnderTheFinger) {
    ShowAndSettle();
    auto* scroll = _dialog->Choice().Scroll();
    int stops = 0;
    scroll->OnStop().AddListener([&] { ++stops; });
    // The carousel's middle stands at 530 on the screen (the card's lower edge is at 200).
    input->DragOverFrames({450, 530}, {150, 530}, 3);
    _frames.Step(4, 0.05);
    EXPECT_GT(std::fabs(scroll->Carousel()->Velocity().x), Game::UIPieceShapeScroll::MagneticVelocityThreshold);
    EXPECT_EQ(stops, 0) << "no stop while it runs fast";
    const long handTicks = Ticks();
    EXPECT_GT(handTicks, 0) << "items passed under the finger tick";
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "sound"), handTicks) << "and click, once each";
    ASSERT_GT(_frames.StepUntil([&] { return stops > 0; }, 200), 0);
    const long ticksAtStop = Ticks();
    Settle();
    EXPECT_EQ(stops, 1);
    auto* nearest = _dialog->Choice().NearestItem();
    ExpectCentred(nearest->ShapeType(), nearest->PieceCount());
    EXPECT_EQ(_dialog->SelectedDifficulty(),
              Game::PiecePattern::GetDifficulty(nearest->ShapeType(), nearest->PieceCount()));
    EXPECT_GT(nearest->PieceCount(), 12) << "the flick went to the right of the start";
    EXPECT_EQ(Ticks(), ticksAtStop) << "the snap after the release does not tick";
    EXPECT_EQ(Record().SelectedPieceCountInDialog, nearest->PieceCount());
}

TEST_F(CustomPuzzleLevelDialogTest, PlayKeepsTheChoiceAndANewShowStartsWithTheSwitchesOffAndHidden) {
    ShowAndSettle();
    _dialog->ScrollToShapeToggle(PieceShapeType::Hexagon, 38);
    Settle();
    // A switch tap is kept for this show.
    _dialog->OnTappedRotationToggle(true);
    _dialog->OnTappedGrayScaleToggle(true);
    EXPECT_TRUE(_dialog->IsRotationMode());
    EXPECT_TRUE(Record().IsRotationModeInDialog);
    EXPECT_TRUE(Record().IsGrayscaleModeInDialog);
    TapOn(Named<Game::UIMyButton>("PlayNormal"));
    Settle();
    EXPECT_FALSE(_dialog->IsShow());
    EXPECT_EQ(_dialog->Result(), UICustomPuzzleLevelDialog::ResultType::Play);
    EXPECT_EQ(_dialog->SelectedDifficulty(), Difficulty::Expert) << "the carousel's difficulty is played";

    _dialog->Show();
    Settle();
    EXPECT_EQ(_dialog->Result(), UICustomPuzzleLevelDialog::ResultType::None);
    ExpectCentred(PieceShapeType::Hexagon, 38);
    EXPECT_FALSE(_dialog->IsRotationMode());
    EXPECT_FALSE(_dialog->IsGrayScaleMode());
    for (const char* name : {"Rotation", "GrayScale"}) {
        auto* toggle = Named<Game::UIMyToggle>(name);
        ASSERT_NE(toggle, nullptr) << name;
        EXPECT_FALSE(toggle->GetGameObject()->ActiveSelf()) << name;
        EXPECT_FALSE(toggle->Toggle()->IsOn()) << name;
    }
    // The back key closes it without playing.
    Back();
    Settle();
    EXPECT_FALSE(_dialog->IsShow());
    EXPECT_EQ(_dialog->Result(), UICustomPuzzleLevelDialog::ResultType::None);
}

TEST_F(CustomPuzzleLevelDialogTest, ASavedPairNoItemMatchesChoosesTheCentredItem) {
    Record().SelectedPieceShapeTypeInDialog = PieceShapeType::Hexagon;
    Record().SelectedPieceCountInDialog = 13;
    ShowAndSettle();
    ExpectCentred(PieceShapeType::Circle, 12);
    EXPECT_EQ(_dialog->SelectedDifficulty(), Difficulty::Normal);
    EXPECT_EQ(_dialog->RewardText(), "30");
    EXPECT_EQ(Record().SelectedPieceCountInDialog, 12);
}

}  // namespace
