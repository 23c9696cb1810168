// The daily challenge in the real game from launch: a player at main level 15 (the unlock) starts
// the game, the daily tab carries its badge, opens the calendar on day 1, Play starts the daily
// puzzle (its picture ships with the game), the player solves it with drags, and the
// way back shows day 1's piece revealed and the next puzzle counting down. Drawn to PNGs in the
// build's data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "game/features/daily_challenge/UIDailyChallenge.h"
#include "game/features/daily_challenge/UIDailyChallengeCalendar.h"
#include "game/features/daily_challenge/UIDailyChallengeContent.h"
#include "game/features/daily_challenge/UIDailyChallengePiecesTemplate.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/GameController.h"
#include "game/scenes/GameScenes.h"
#include "game/services/hub/BuildFlags.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIMyToggle.h"
#include "game/shell/controls/UITimerMyButton.h"
#include "game/shell/dialogs/UIResult.h"
#include "game/shell/headers/UITopFooter.h"
#include "game/shell/home/HomeController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/game/LaunchFixture.h"
#include "tests/support/game/PlayerMoves.h"

#ifdef PUZZLE_E2E_SCREENSHOT
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlRenderBackend.h"
#endif

using namespace Game;

namespace {

// Runs a single launch from the start scene through one daily puzzle and back to the calendar.
// Progress is seeded into the save data before the scene loads, since start-up decides from it
// what the player sees. From then on the test taps controls found by name or through the calendar
// page, and waits for a state together with the end of its animation before the next tap. The
// calendar page exists only while the calendar is shown, so it is fetched again after play.
class DailyFromLaunchTest : public e2etest::LaunchTest {
protected:
    DailyFromLaunchTest() : LaunchTest("daily", "e2e_daily_") {}
    // Buttons are searched before toggles, so a button wins if both carry the name. Component is
    // the base the two share, which is what TapOn needs. Null when neither has it.
    static engine::Component* Shown(const std::string& name) {
        for (auto* button : engine::FindObjectsByType<UIMyButton>())
            if (button->GetGameObject()->Name() == name) return button;
        for (auto* toggle : engine::FindObjectsByType<UIMyToggle>())
            if (toggle->GetGameObject()->Name() == name) return toggle;
        return nullptr;
    }
    // Reads the badge's own active flag, not that of its parents, and the first object with the
    // name decides. No such object counts as not shown.
    static bool BadgeShown() {
        for (auto* rect : engine::FindObjectsByType<engine::RectTransform>(true))
            if (rect->GetGameObject()->Name() == "DailyBadge") return rect->GetGameObject()->ActiveSelf();
        return false;
    }
    // A player who has cleared the first 14 levels and is about to play level 15.
    static void SeedPlayerAtLevel15() {
        auto& levels = SaveData::LevelDataSaver::Instance();
        // Levels 1 to 14 inclusive are marked, which agrees with the player's Level of 15 below:
        // the next level to play is the first one not completed.
        for (int level = 1; level <= 14; ++level) levels.Data().SetCompleted(level, Difficulty::Normal);
        levels.Save();
        auto& players = SaveData::PlayerDataSaver::Instance();
        players.Data().Level = 15;
        players.Save();
    }
};

}  // namespace

TEST_F(DailyFromLaunchTest, AtLevel15TheDailyTabOpensTheCalendarAndPlaysTheDailyPuzzle) {
    SeedPlayerAtLevel15();
    GameScenes::Register();
    engine::SceneManager::LoadScene(GameScenes::StartSceneName);

    HomeController* home = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        home = engine::FindFirstObjectByType<HomeController>();
        // The order matters: the footer is used without a null check, so it is asked only once
        // home has reached Top. Its touch flag is part of the wait because a tab is tapped next.
        return home && home->CurrentState() == HomeController::State::Top && UITopFooter::Instance()->IsTouchEnable();
    })) << "start-up did not reach the top page";
    EXPECT_TRUE(BadgeShown()) << "day 1 waits";

    TapOn(Shown("Daily"));
    ASSERT_EQ(home->CurrentState(), HomeController::State::DailyChallenge);
    auto* screen = UIDailyChallenge::Instance();
    // The state has already changed by now; what is waited for is the calendar's opening animation
    // and the footer taking touches again.
    ASSERT_TRUE(StepUntil([&] {
        return screen->IsShow() && !screen->IsPlayingShowCalendar() && UITopFooter::Instance()->IsTouchEnable();
    }));
    auto* page = screen->SelectedCalendar();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->TitleText(), "Days 1-15");
    // Days count from 1 and pieces from 0, so day 1 is Piece(0) here and in the check after play.
    EXPECT_EQ(page->Pieces()->MarkedDay(), 1);
    EXPECT_TRUE(page->Pieces()->Piece(0)->HasTexture()) << "the shipped page picture";
    Screenshot("calendar");

    // Found before Play is tapped and kept, so the same controller is followed through the start
    // and the solving.
    auto* play = engine::FindFirstObjectByType<GameController>();
    TapOn(page->PlayButton());
    ASSERT_TRUE(StepUntil([&] { return play->CurrentState() == GameController::State::InGame; }))
        << "the daily puzzle did not start";
    EXPECT_EQ(play->PlayingLevelInfo()->GameMode(), GameMode::DailyChallenge);
    EXPECT_EQ(play->PlayingLevelInfo()->Level(), 1);
    // From here page is out of use until it is fetched again on the way back.
    EXPECT_EQ(screen->SelectedCalendar(), nullptr) << "no calendar picture during play";
    _frames.Step(30);
    Screenshot("puzzle");

    ASSERT_TRUE(e2etest::Solve(_frames, *_input, play));
    ASSERT_TRUE(StepUntil([&] { return UIResult::Instance() && UIResult::Instance()->IsShow(); }));
    _frames.Step(20);
    // The daily level has gone from 1 to 2 while the result is still up, before Next is tapped.
    EXPECT_EQ(SaveData::PlayerDataSaver::Instance().Data().DailyChallengeLevel, 2);
    Screenshot("result");
    TapOn(Shown("Next"));

    ASSERT_TRUE(StepUntil([&] {
        auto* shown = screen->SelectedCalendar();
        // The page is tested for null before the animation check, as there is none until the
        // calendar has been built again.
        return home->CurrentState() == HomeController::State::DailyChallenge && shown &&
               !screen->IsPlayingShowCalendar() && UITopFooter::Instance()->IsTouchEnable();
    })) << "back from the daily puzzle to the calendar";
    page = screen->SelectedCalendar();
    EXPECT_TRUE(page->Pieces()->Piece(0)->IsPictureShown()) << "day 1's piece is revealed";
    // The mark moves on to day 2 at once, although Play can't be pressed for it yet.
    EXPECT_EQ(page->Pieces()->MarkedDay(), 2);
    EXPECT_FALSE(page->PlayButton()->Interactable()) << "the next one opens in 23 hours";
    // The badge was on while day 1 could be played and is off now that day 2 is still locked.
    EXPECT_FALSE(BadgeShown());
    Screenshot("calendar_after");
}
