/*
 * Checks the play screen's header, which holds a portrait and a landscape set of parts and keeps
 * both up to date whichever is shown. The tests call its setters and then read texts, active
 * flags, slider values and scales from the bound parts. Animated values are sampled in frames of
 * 0.05 s, midway and again at the end, which tells a running animation from a jump.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/shell/PlayScreenBuilder.h"
#include "game/shell/headers/UIHeader.h"
#include "tests/support/game/ScreenFixture.h"

using namespace engine;
using namespace Game;

namespace {

class HeaderTest : public screentest::ScreenTest {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        header = PlayScreenBuilder::CreateHeader(Root());
        _frames.Step(1);
    }
    // These return references and not copies, which lets the tests below loop over the addresses
    // of both layouts.
    const UIHeaderComponents::Parts& P() { return header->Portrait().Bound(); }
    const UIHeaderComponents::Parts& L() { return header->Landscape().Bound(); }
    static bool Active(const Component* c) { return c->GetGameObject()->ActiveSelf(); }

    UIHeader* header = nullptr;
};

}  // namespace

TEST_F(HeaderTest, LevelTextByGameModeInBothLayouts) {
    // Stored before Setup runs, because the daily challenge reads its number from the saved data
    // when the header is set up.
    SaveData::PlayerDataSaver::Instance().Data().DailyChallengeLevel = 5;
    struct Case {
        GameMode mode;
        int level;
        const char* portrait;
        const char* landscape;
    };
    const Case cases[] = {
        {GameMode::Level, 12, "Level 12", "12"},
        {GameMode::PuzzlePack, 3, "Level 3", "3"},
        {GameMode::Event, 7, "Level 7", "7"},
        {GameMode::AnniversaryLimited, 2, "Level 2", "2"},
        // The player's day, whatever level was passed.
        {GameMode::DailyChallenge, 99, "Day 5", "5"},
        {GameMode::CustomPuzzle, 1, "My Puzzle", ""},
    };
    // One header goes through all the cases, so each Setup must also replace what the case before
    // left behind: the custom puzzle has to blank the landscape "5" of the daily challenge.
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.mode));
        header->Setup(c.mode, Difficulty::Normal, c.level, 3, 0, true);
        EXPECT_EQ(P().LevelText->GetText(), c.portrait);
        EXPECT_EQ(L().LevelText->GetText(), c.landscape);
    }
}

TEST_F(HeaderTest, DifficultyMarksAndTheTutorialHidingTheMenu) {
    // The last argument decides whether the hint, skin and setting buttons and the gem display are
    // visible; the false passed further down hides all four.
    header->Setup(GameMode::Level, Difficulty::Hard, 4, 3, 0, true);
    for (const auto* p : {&P(), &L()}) {
        EXPECT_TRUE(p->HardText->ActiveSelf());
        EXPECT_FALSE(p->ExpertText->ActiveSelf());
        EXPECT_TRUE(Active(p->HintButton) && Active(p->SkinButton) && Active(p->SettingButton) && p->Gem->ActiveSelf());
    }
    // Going from Hard straight to Expert also checks that the earlier mark is taken away, not just
    // the new one added.
    header->Setup(GameMode::Level, Difficulty::Expert, 1, 3, 0, false);
    for (const auto* p : {&P(), &L()}) {
        EXPECT_FALSE(p->HardText->ActiveSelf());
        EXPECT_TRUE(p->ExpertText->ActiveSelf());
        EXPECT_FALSE(Active(p->HintButton) || Active(p->SkinButton) || Active(p->SettingButton) ||
                     p->Gem->ActiveSelf());
    }
    header->Setup(GameMode::Level, Difficulty::Normal, 1, 3, 0, true);
    EXPECT_FALSE(P().HardText->ActiveSelf() || P().ExpertText->ActiveSelf());
}

TEST_F(HeaderTest, HintBadgeShowsTheCountThePriceOrTheAd) {
    struct Case {
        int hints, gems;
        bool count, gem, ad;
    };
    // Hints left always win over gems, as with 1 hint and 500 gems. With none left, 100 gems just
    // reach the price and 99 fall back to the ad. A negative count is treated like zero.
    const Case cases[] = {{2, 0, true, false, false},
                          {1, 500, true, false, false},
                          {0, 100, false, true, false},
                          {0, 99, false, false, true},
                          {-1, 0, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.hints) + " hints, " + std::to_string(c.gems) + " gems");
        header->SetHintNum(c.hints, c.gems);
        for (const auto* p : {&P(), &L()}) {
            EXPECT_EQ(p->HintNum->ActiveSelf(), c.count);
            EXPECT_EQ(p->HintGem->ActiveSelf(), c.gem);
            EXPECT_EQ(p->HintAd->ActiveSelf(), c.ad);
            // The number is written even while its badge is hidden, so -1 hints still puts "-1"
            // into the text.
            EXPECT_EQ(p->HintNumText->GetText(), std::to_string(c.hints));
        }
    }
    EXPECT_EQ(P().HintGemCountText->GetText(), "100");
}

TEST_F(HeaderTest, GemCountInPlainDigitsAtOnceOrCountedOver0_2Seconds) {
    // Without animation the texts change inside the call, so no frame is stepped before they are
    // read. This number carries no group separator.
    header->SetGemNum(12345, false);
    EXPECT_EQ(P().GemText->GetText(), "12345");
    EXPECT_EQ(L().GemText->GetText(), "12345");
    header->SetGemNum(12445, true);
    // Half of the 0.2 s count has passed, so the number shown must lie strictly between the old
    // and the new one.
    _frames.Step(2);  // 0.1 s
    const int mid = header->ViewGemCount();
    EXPECT_GT(mid, 12345);
    EXPECT_LT(mid, 12445);
    EXPECT_EQ(P().GemText->GetText(), std::to_string(mid));
    // Five frames in all make 0.25 s, just past the end of the count.
    _frames.Step(3);
    EXPECT_EQ(header->ViewGemCount(), 12445);
    EXPECT_EQ(L().GemText->GetText(), "12445");
}

TEST_F(HeaderTest, GaugeMovesOver0_25SecondsOnlyWhenTheCountChanges) {
    header->Setup(GameMode::Level, Difficulty::Normal, 3, 3, 0, true);
    header->SetMaxPieceNum(20);
    EXPECT_FLOAT_EQ(P().ProgressionSlider->MaxValue(), 20);
    header->PlayGauge(5);
    // 0.1 s into the 0.25 s movement, so the slider is under way but not yet at 5.
    _frames.Step(2);
    const float mid = P().ProgressionSlider->Value();
    EXPECT_GT(mid, 0);
    EXPECT_LT(mid, 5);
    // The same count again does not start the gauge over.
    header->PlayGauge(5);
    // Together with the first two frames this makes exactly 0.25 s. Had the second call restarted
    // the gauge, only 0.15 s of the movement would be done and the slider would stand short of 5.
    _frames.Step(3);
    EXPECT_FLOAT_EQ(P().ProgressionSlider->Value(), 5);
    EXPECT_FLOAT_EQ(L().ProgressionSlider->Value(), 5);
    EXPECT_EQ(header->PieceNum(), 5);
    // A new level starts the gauge from nothing.
    header->Setup(GameMode::Level, Difficulty::Normal, 4, 3, 0, true);
    EXPECT_EQ(header->PieceNum(), 0);
    EXPECT_FLOAT_EQ(P().ProgressionSlider->Value(), 0);
}

TEST_F(HeaderTest, HintPulseGrowsTo1_1AndStopsBackAtExactly1) {
    header->PlayHintButtonAnimation();
    auto* hint = P().HintButton->GetTransform();
    _frames.Step(5);  // 0.25 s into the 0.5 s swing
    const float scale = hint->LocalScale().x;
    EXPECT_GT(scale, 1.0f);
    EXPECT_LT(scale, 1.1f);
    // Ten frames complete the 0.5 s swing, which puts the scale at its peak.
    _frames.Step(5);
    EXPECT_NEAR(hint->LocalScale().x, 1.1f, 1e-4);
    _frames.Step(5);  // and back down
    EXPECT_LT(hint->LocalScale().x, 1.1f);
    header->StopHintButtonAnimation();
    // Compared exactly, since stopping must reset the scale and not leave it wherever the pulse
    // happened to be.
    EXPECT_EQ(hint->LocalScale(), Vector3::One());
    // A pulse that was only reset but still running would change the scale again during these
    // frames.
    _frames.Step(5);
    EXPECT_EQ(hint->LocalScale(), Vector3::One());
    EXPECT_EQ(L().HintButton->GetTransform()->LocalScale(), Vector3::One());
    // Hiding the header stops a pulse too.
    header->PlayHintButtonAnimation();
    _frames.Step(3);
    header->Hide();
    EXPECT_EQ(hint->LocalScale(), Vector3::One());
}

TEST_F(HeaderTest, TheLayoutOfTheOrientationIsShownAndItsButtonsReachThePlayController) {
    EXPECT_FLOAT_EQ(P().CanvasGroup->Alpha(), 0) << "hidden at creation";
    header->Setup(GameMode::Level, Difficulty::Normal, 3, 0, 150, true);
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    // Without an argument the layout follows the screen's orientation. The later Show(true) brings
    // up portrait although the screen is still landscape.
    header->Show();
    EXPECT_FLOAT_EQ(L().CanvasGroup->Alpha(), 1);
    EXPECT_FLOAT_EQ(P().CanvasGroup->Alpha(), 0);
    EXPECT_TRUE(L().CanvasGroup->BlocksRaycasts());
    header->Show(true);
    EXPECT_FLOAT_EQ(P().CanvasGroup->Alpha(), 1);
    EXPECT_FALSE(P().ResolveButton->GetGameObject()->ActiveSelf());

    std::vector<std::string> clicks;
    // Assigned after Setup and Show, so the buttons must look up these callbacks when clicked and
    // not keep earlier ones.
    header->OnHintCLick = [&] { clicks.push_back("hint"); };
    header->OnSkinCLick = [&] { clicks.push_back("skin"); };
    header->OnSettingClick = [&] { clicks.push_back("setting"); };
    _frames.Step(1);
    // Portrait is tapped because it is the layout Show(true) has just made visible.
    TapOn(P().HintButton);
    TapOn(P().SkinButton);
    TapOn(P().SettingButton);
    EXPECT_EQ(clicks, (std::vector<std::string>{"hint", "skin", "setting"}));
    header->SetSkinNotification(true);
    EXPECT_TRUE(P().SkinNotification->ActiveSelf() && L().SkinNotification->ActiveSelf());
    header->SetSkinNotification(false);
    EXPECT_FALSE(P().SkinNotification->ActiveSelf() || L().SkinNotification->ActiveSelf());
}
