// The top page's backdrop and the play button of its home-puzzle card, in the real game scene.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/shell/headers/UITopFooter.h"
#include "game/shell/home/UIHomePuzzle.h"
#include "game/shell/home/UITop.h"
#include "game/shell/home/UITopBackground.h"
#include "game/shell/home/UITopPlayButton.h"
#include "tests/game/home/HomeFixture.h"

using namespace Game;
using hometest::HomeTest;
using S = HomeController::State;

namespace {

// A null object counts as not shown, so a marker that was never bound passes the EXPECT_FALSE
// checks below but fails the EXPECT_TRUE ones.
bool Shown(engine::GameObject* object) { return object && object->ActiveSelf(); }

}  // namespace

TEST_F(HomeTest, TheBackdropComesAndGoesWithTheTopPage) {
    Player().Level = 12;
    ClearLevels(1, 11, Difficulty::Normal);
    LoadGameScene();
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top; }));
    auto* background = UITopBackground::Instance();
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->IsShow());
    // No frame is stepped between this call and the check, so the backdrop has to go within the
    // call itself.
    UITop::Instance()->HideImmediately();
    EXPECT_FALSE(background->IsShow());
}

TEST_F(HomeTest, ThePlayButtonMarksItsDifficultyAndPopsItsLabelOnALevelGained) {
    Player().Level = 12;
    ClearLevels(1, 11, Difficulty::Normal);
    LoadGameScene();
    ASSERT_TRUE(StepUntil([&] { return State() == S::Top && UITopFooter::Instance()->IsTouchEnable(); }));
    auto* button = UITop::Instance()->SelectedHomePuzzle()->TopPlayButton();
    ASSERT_NE(button, nullptr);
    const auto& p = button->Bound();
    EXPECT_EQ(p.LevelText->GetText(), "Level 12");
    EXPECT_FALSE(Shown(p.HardActive) || Shown(p.ExpertActive) || Shown(p.LevelUpGlow) || Shown(p.LevelUpSparkle));

    struct Case {
        Difficulty difficulty;
        const char* label;
        bool hard, expert;
    };
    // Normal comes last on purpose: it must switch off the marker that Expert left on, and it
    // leaves "Level 7" as the label for the check after the loop.
    const Case cases[] = {{Difficulty::Hard, "Level 7 Hard", true, false},
                          {Difficulty::Expert, "Level 7 Expert", false, true},
                          {Difficulty::Normal, "Level 7", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        button->SetLevel(7, c.difficulty);
        EXPECT_EQ(p.LevelText->GetText(), c.label);
        EXPECT_EQ(Shown(p.HardActive), c.hard);
        EXPECT_EQ(Shown(p.ExpertActive), c.expert);
    }
    // The level changes too, from 7 to 8, so a label rewritten despite the unknown difficulty
    // would read differently.
    button->SetLevel(8, static_cast<Difficulty>(9));
    EXPECT_EQ(p.LevelText->GetText(), "Level 7") << "an unknown difficulty leaves the label";

    // The glow for 0.9 s, then the sparkle while the label pops to 1.3 and settles back.
    button->PlayLevelUpEffect();
    EXPECT_TRUE(Shown(p.LevelUpGlow));
    // A step is 0.05 s here, so the checks sit one step either side of the 0.9 s change: 17 steps
    // make 0.85 s, two more make 0.95 s.
    _frames.Step(17);  // 0.85 s
    EXPECT_TRUE(Shown(p.LevelUpGlow));
    EXPECT_FALSE(Shown(p.LevelUpSparkle));
    _frames.Step(2);  // 0.95 s
    EXPECT_FALSE(Shown(p.LevelUpGlow));
    EXPECT_TRUE(Shown(p.LevelUpSparkle));
    _frames.Step(1);  // 1.0 s
    // The scale is still moving at this point, so only a lower bound is checked; the exact value
    // is checked once it has settled.
    EXPECT_GT(p.LevelText->GetTransform()->LocalScale().x, 1.1f);
    _frames.Step(6);  // past 1.2 s
    EXPECT_FLOAT_EQ(p.LevelText->GetTransform()->LocalScale().x, 1.0f);
    button->HideEffect();
    EXPECT_FALSE(Shown(p.LevelUpSparkle));
}
