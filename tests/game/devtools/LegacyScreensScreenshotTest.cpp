// Renders each screen of the older mode off screen and writes it as a PNG into the build's data
// folder, for a person to look at.
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/ui/Image.h"
#include "game/devtools/lives/Lives.h"
#include "game/foundation/theme/Theme.h"
#include "game/shell/ShellHooks.h"
#include "tests/game/devtools/LegacyScreensFixture.h"

using namespace engine;
using namespace Game;

namespace {

class LegacyScreensScreenshotTest : public devtoolstest::LegacyScreensTest {
public:
    void SetUp() override {
        LegacyScreensTest::SetUp();
        backend = std::make_shared<sdl::SdlRenderBackend>(nullptr);
        Font::SetDefault(backend->TextFont());
        Renderer::SetBackend(backend);
        // Something behind the dialogs, as a scene would have.
        auto* backdrop = MakeRect("Backdrop", Root(), {270, 480}, {540, 960});
        backdrop->AddComponent<Image>()->SetColor(Theme::Backdrop);
        backdrop->GetTransform()->SetSiblingIndex(0);
        // Only the two texts that take a number get a pattern, with {0} as its place; any other
        // key appears in the image as itself.
        ShellHooks::SetLocalizer([](const std::string& key) -> std::string {
            if (key == "CHALLENGE_HIGHSCORE") return "High score: {0}";
            if (key == "DAILY_BONUS_DAY") return "Day {0}";
            return key;
        });
    }
    void TearDown() override {
        // The shared renderer and font are detached before the backend is released.
        Renderer::SetBackend(nullptr);
        Font::SetDefault(nullptr);
        backend.reset();
        LegacyScreensTest::TearDown();
    }
    void Save(const std::string& name) {
        const std::filesystem::path folder = std::filesystem::path(PUZZLE_DATA_DIR) / "devtools-screenshots";
        std::filesystem::create_directories(folder);
        const auto path = folder / (name + ".png");
        backend->SaveScreenshot(path.string());
        // A file of 1000 bytes or less counts as a failed shot. The check is not fatal, so the
        // remaining screens are still saved.
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        std::printf("screenshot: %s\n", path.c_str());
    }

    std::shared_ptr<sdl::SdlRenderBackend> backend;
};

TEST_F(LegacyScreensScreenshotTest, EachScreen) {
    Player().Level = 12;
    Player().GemNum = 1250;
    // Three challenges in three different states, so that one image shows cleared, failed and
    // unlocked side by side.
    Player().ChallengeData.SetChallengeState(1, ChallengeState::Cleared);
    Player().ChallengeData.SetHighScore(1, 4096);
    Player().ChallengeData.SetChallengeState(2, ChallengeState::Failed);
    Player().ChallengeData.SetChallengeState(3, ChallengeState::Unlock);
    Lives::SetLives(3);
    Advance(200);
    // The name serves twice, as the key that DevScreens opens and as part of the file name:
    // "Bonus" becomes legacy_Bonus.png. The arrange step runs after the screen has opened.
    struct Shot {
        const char* name;
        std::function<void()> arrange;
    };
    const std::vector<Shot> shots = {
        {"Challenge", [] {}},
        {"GetMoreLives", [] {}},
        {"Achieved", [] {}},
        {"Bonus", [this] { _frames.Step(50); }},
        {"BonusResult", [] {}},
        {"OutOfMoves", [] {}},
        {"Footer",
         [this] {
             // One booster at zero and one in stock show both looks of the counter in a single
             // shot.
             S().Footer->SetHammerBoosterNum(0);
             S().Footer->SetShuffleBoosterNum(3);
         }},
        {"BoosterShop", [] {}},
        {"DailyBonus",
         [this] {
             // Set before the tap on Receive, so the tap finds a bonus last received 3 h 12 min 5
             // s ago: with the clock at 12:03:20 that is 08:51:15.
             Player().DailyBonusLastReceivedAt = Now() - engine::TimeSpan(3, 12, 5);
             TapOn(S().DailyBonus->GetTransform()->Find("Panel/Receive")->GetGameObject()->GetComponent<UIMyButton>());
         }},
        {"ExitConfirm", [] {}},
        {"Offline", [] {}},
        {"AdBreak", [] {}},
    };
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.name);
        ASSERT_TRUE(devScreens->Open(shot.name));
        _frames.Step(10);
        shot.arrange();
        _frames.Step(4);
        // Checked after the arrange step, since a tap in it could have closed the screen, and the
        // image would then show only the backdrop.
        EXPECT_TRUE(devScreens->IsOpen(shot.name));
        Save(std::string("legacy_") + shot.name);
        devScreens->Close(shot.name);
        // The closing screen gets ten frames to go away before the next one opens.
        _frames.Step(10);
    }
}

}  // namespace

#endif
