// Draws the daily calendar off screen as the player sees it and writes PNGs into the build's data
// folder, for a person to look at: a page on a gift day, a completed page, and the gift dialog.
#ifdef PUZZLE_DAILY_SCREENSHOT

#include <filesystem>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "tests/game/daily_challenge/DailyCalendarFixture.h"

using namespace dailytest;

namespace {

// Adds a real drawing backend to the calendar flow fixture, so the same taps and frames that the
// flow tests drive also give pixels to save.
class DailyCalendarScreenshotTest : public DailyCalendarFlowTest {
protected:
    void SetUp() override {
        DailyCalendarFlowTest::SetUp();
        _backend = std::make_shared<engine::sdl::SdlRenderBackend>(nullptr);
        engine::Font::SetDefault(_backend->TextFont());
        engine::Renderer::SetBackend(_backend);
    }
    void TearDown() override {
        // Lets go of the scenes while the backend and the default font are still set, then unhooks
        // both before the last reference held here is reset.
        engine::SceneManager::Reset();
        engine::Renderer::SetBackend(nullptr);
        engine::Font::SetDefault(nullptr);
        _backend.reset();
        DailyCalendarFlowTest::TearDown();
    }
    // Steps one frame first so that the picture shows the state the test has just reached. A file
    // of 2000 bytes or less fails the check, and a missing file fails too, because file_size
    // throws.
    void Save(const std::string& name) {
        _frames.Step(1);
        const auto path = std::filesystem::path(PUZZLE_DATA_DIR) / name;
        _backend->SaveScreenshot(path.string());
        EXPECT_GT(std::filesystem::file_size(path), 2000u) << path;
        std::printf("screenshot: %s\n", path.c_str());
    }
    // The last clear lies three hours before Start, so counted from Start 20 of the 23 hours of
    // waiting remain.
    void Record(int level, int checked) {
        Player().DailyChallengeLevel = level;
        Player().DailyChallengeCheckedDay = checked;
        Player().IsFirstOpenDailyChallenge = false;
        Player().DailyChallengeLastClearAt = Start - TimeSpan(3, 0, 0);
        Player().GemNum = 1250;
    }

    std::shared_ptr<engine::sdl::SdlRenderBackend> _backend;
};

}  // namespace

TEST_F(DailyCalendarScreenshotTest, APageOnAGiftDay) {
    Record(5, 5);
    Open();
    OpenTheTab();
    EXPECT_EQ(Pieces()->MarkedDay(), 5);
    Save("daily_calendar_gift_day.png");
}

TEST_F(DailyCalendarScreenshotTest, ACompletedPage) {
    Record(31, 31);
    Open();
    OpenTheTab();
    ASSERT_TRUE(Pieces()->IsComplete());
    Save("daily_calendar_complete.png");
}

TEST_F(DailyCalendarScreenshotTest, TheGiftDialog) {
    // Day 10 carries a 150 gem gift. The level is one past the checked day here, while the two
    // page tests keep both equal and get the calendar.
    Record(11, 10);
    InAdGroup = true;
    AdAnswers = {true};
    Open();
    TapOn(FindToggle("Daily"));
    ASSERT_TRUE(WaitForGiftDialog());
    Save("daily_gift_dialog.png");
    TapOn(Find("OpenGiftButton"));
    // Waits on the dialog's own state, since the offer need not be there on the frame of the tap;
    // the limit of 120 keeps a lost offer from hanging the run.
    ASSERT_TRUE(StepUntil([] { return UIDailyChallengeDialog::Instance()->IsRewardOffered(); }, 120));
    _frames.Step(10);
    Save("daily_gift_dialog_ad.png");
}

#endif
