// The game scene's wiring of the shell's hooks, in the real game from launch: with the local ad
// client filling rewarded ads, reward buttons leave their loading look (the in-play skip and any
// UIRewardButton), and a tap on a button plays the select clip on the recording audio backend.
// The settings dialog with the skip ready, the result and the top page are drawn to PNGs in the
// build's data folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/catalogue/AnniversaryUtils.h"
#include "game/play/GameController.h"
#include "game/play/board/Board.h"
#include "game/play/board/Piece.h"
#include "game/play/presentation/CameraController.h"
#include "game/scenes/GameScenes.h"
#include "game/services/hub/SDKProvider.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIRewardButton.h"
#include "game/shell/dialogs/ReviewDialogWithTapViewController.h"
#include "game/shell/dialogs/UINativeWaiting.h"
#include "game/shell/dialogs/UIResult.h"
#include "game/shell/dialogs/UISettingDialogHandler.h"
#include "game/shell/headers/UITopFooter.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/home/UIHomePuzzle.h"
#include "game/shell/home/UITop.h"
#include "tests/support/game/LaunchFixture.h"
#include "tests/support/game/PlayerMoves.h"

using namespace Game;

namespace {

// Launches the real game for each test and checks that its parts are connected: reward buttons to
// the ad client, taps to sound, a level's clear to the review prompt, and the anniversary switch
// to remote config. The fixture keeps a hold on the audio backend it installs, so a test can read
// back what was played. Tests find buttons by name, and step frames until a state is reached
// before they tap. The first two play levels with the shared solver; the third needs no more than
// the loaded game scene.
class SceneWiringTest : public e2etest::LaunchTest {
protected:
    SceneWiringTest() : LaunchTest("wiring", "e2e_wiring_") {}
    void SetUp() override {
        LaunchTest::SetUp();
        // Shared with the audio system: the game plays into it and SelectSounds reads the same
        // record.
        _audio = std::make_shared<engine::NullAudioBackend>();
        engine::Audio::SetBackend(_audio);
    }
    // Null also means "not on screen", and the review test relies on this to show that the prompt
    // is absent.
    static UIMyButton* ShownButton(const std::string& name) {
        for (auto* button : engine::FindObjectsByType<UIMyButton>())
            if (button->GetGameObject()->Name() == name && button->GetGameObject()->ActiveInHierarchy()) return button;
        return nullptr;
    }
    // Counts plays since the last Clear. Muted calls are recorded too but are left out, as the
    // player would not hear them; a play without a clip is passed over before its name is read.
    int SelectSounds() const {
        int count = 0;
        for (const auto& call : _audio->Plays())
            if (call.Clip && call.Clip->Name() == "Select" && !call.Muted) ++count;
        return count;
    }
    static engine::Vector2 ScreenOf(Piece* piece) { return e2etest::ScreenOf(piece); }
    void Drag(engine::Vector2 from, engine::Vector2 to) { e2etest::Drag(_frames, *_input, from, to); }
    // A failed ASSERT leaves just this helper, not the test that called it; the test goes on to
    // its own wait for the result screen.
    void Solve(GameController* play) { ASSERT_TRUE(e2etest::Solve(_frames, *_input, play)); }

    std::shared_ptr<engine::NullAudioBackend> _audio;
};

}  // namespace

TEST_F(SceneWiringTest, RewardButtonsTurnReadyWithTheLocalFillAndATapPlaysTheSelectSound) {
    GameScenes::Register();
    engine::SceneManager::LoadScene(GameScenes::StartSceneName);
    GameController* play = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        play = engine::FindFirstObjectByType<GameController>();
        return play && play->CurrentState() == GameController::State::InGame;
    })) << "start-up did not reach level 1";
    _frames.Step(30);

    // A reward button placed in the running scene leaves its loading look once an ad is filled.
    auto* holder = engine::GameObject::CreateWith<engine::RectTransform>("RewardProbe");
    auto* loading = engine::GameObject::Create("Loading", holder->GetTransform());
    auto* disable = engine::GameObject::Create("Disable", holder->GetTransform());
    holder->AddComponent<engine::Button>();
    auto* inner = holder->AddComponent<UIMyButton>();
    auto* reward = holder->AddComponent<UIRewardButton>();
    reward->Setup(inner, loading, disable);
    reward->Show();
    // Show alone is not enough: the fill arrives some frames later, so the look is polled.
    ASSERT_TRUE(StepUntil([&] { return !reward->IsLoading(); })) << "no rewarded ad became ready";
    EXPECT_TRUE(reward->Interactable());
    // Both overlays must be off. A button that stopped loading but had no ad to offer could still
    // be showing the disabled look.
    EXPECT_FALSE(loading->ActiveSelf());
    EXPECT_FALSE(disable->ActiveSelf());
    engine::Object::Destroy(holder);
    // One frame lets the destruction take effect before the board is played.
    _frames.Step(1);

    Solve(play);
    ASSERT_TRUE(StepUntil([] { return UIResult::Instance() && UIResult::Instance()->IsShow(); }));
    _frames.Step(20);
    Screenshot("result");
    // Solving the level may have left sounds in the record. Clearing it right before the tap makes
    // the count of 1 belong to this tap.
    _audio->Clear();
    TapOn(ShownButton("Next"));
    EXPECT_EQ(SelectSounds(), 1) << "the tap on the result's Next plays the select clip once";
    auto* home = engine::FindFirstObjectByType<HomeController>();
    ASSERT_TRUE(StepUntil([&] {
        return home->CurrentState() == HomeController::State::Top && UITopFooter::Instance()->IsTouchEnable();
    }));
    _frames.Step(30);
    Screenshot("top");
    // The tab bar: the daily tab is locked for a new player and dims whole; the badges, the hand
    // and the custom-puzzle tab are built and wait hidden for their features.
    auto* footer = UITopFooter::Instance()->GetGameObject();
    // Passing true includes inactive children, without which the hidden badges checked below would
    // not be found. The return type is written out because the two returns, a pointer and nullptr,
    // would not deduce to one type.
    auto find = [&](const std::string& name) -> engine::GameObject* {
        for (auto* t : footer->GetComponentsInChildren<engine::Transform>(true))
            if (t->GetGameObject()->Name() == name) return t->GetGameObject();
        return nullptr;
    };
    auto* daily = find("Daily");
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(daily->GetComponent<engine::CanvasGroup>(), nullptr);
    // The alpha is read from a CanvasGroup on the tab's root, which is what fades its icon and
    // label together.
    EXPECT_FLOAT_EQ(daily->GetComponent<engine::CanvasGroup>()->Alpha(), 0.3f);
    for (const char* name : {"SkinBadge", "DailyBadge", "Hand", "Custom"}) {
        auto* part = find(name);
        ASSERT_NE(part, nullptr) << name;
        // ActiveSelf looks at the part's own flag, so a hidden parent cannot make this pass.
        EXPECT_FALSE(part->ActiveSelf()) << name;
    }

    // Level 2 has the in-play menu: the skip there is paid with the ad, and one is filled.
    TapOn(UITop::Instance()->SelectedHomePuzzle()->PlayButton());
    ASSERT_TRUE(StepUntil([&] { return play->CurrentState() == GameController::State::InGame; }));
    _frames.Step(30);
    TapOn(ShownButton("Setting"));
    ASSERT_TRUE(StepUntil([] { return UISettingDialogHandler::Instance()->IsShow(); }));
    _frames.Step(20);
    auto* skip = ShownButton("Skip");
    ASSERT_NE(skip, nullptr) << "level 2 is the player's level, so it can be skipped";
    // Being visible is one condition and being ready another: the button can be tapped once its ad
    // is there.
    EXPECT_TRUE(skip->Interactable());
    Screenshot("settings_skip_ready");
    TapOn(ShownButton("Close"));
    ASSERT_TRUE(StepUntil([] { return !UISettingDialogHandler::Instance()->IsShow(); }));
}

// Plays three levels in a row and expects the prompt on the third alone. Each pass starts where
// the last one ended: Next on the result leads to the top page, and Play there opens the following
// level.
TEST_F(SceneWiringTest, TheReviewLevelsNormalClearShowsTheReviewPrompt) {
    GameScenes::Register();
    engine::SceneManager::LoadScene(GameScenes::StartSceneName);
    GameController* play = nullptr;
    // The cast gives auto the type HomeController*; a bare nullptr would make a variable that
    // cannot hold the pointer found later.
    auto* home = static_cast<HomeController*>(nullptr);
    // Levels 1 and 2 from launch, then level 3, the review level of the remote default.
    for (int level = 1; level <= 3; ++level) {
        // Adds the level number to any failure in this pass, since the same lines run three times.
        SCOPED_TRACE(level);
        // Launch itself opens level 1 for a new player, so that pass skips the top page.
        if (level > 1) {
            ASSERT_TRUE(StepUntil([&] {
                home = engine::FindFirstObjectByType<HomeController>();
                return home && home->CurrentState() == HomeController::State::Top &&
                       UITopFooter::Instance()->IsTouchEnable();
            }));
            _frames.Step(30);
            TapOn(UITop::Instance()->SelectedHomePuzzle()->PlayButton());
        }
        ASSERT_TRUE(StepUntil([&] {
            play = engine::FindFirstObjectByType<GameController>();
            return play && play->CurrentState() == GameController::State::InGame;
        }));
        ASSERT_EQ(play->PlayingLevelInfo()->Level(), level);
        _frames.Step(30);
        auto* review = Ostrinel::ReviewDialog::ReviewDialogWithTapViewController::Instance();
        // Checked on every level, so that a prompt missing on levels 1 and 2 means it held back
        // and not that the scene lacks it.
        ASSERT_NE(review, nullptr);
        Solve(play);
        ASSERT_TRUE(StepUntil([] { return UIResult::Instance()->IsShow(); }));
        // The prompt would come up after the result. Without these frames the null check for
        // levels 1 and 2 could pass too early.
        _frames.Step(30);
        auto* shownStar = ShownButton("NoThanks");
        if (level < 3) {
            EXPECT_EQ(shownStar, nullptr) << "the prompt waits for the review level";
            TapOn(ShownButton("Next"));
            continue;
        }
        ASSERT_NE(shownStar, nullptr) << "the review level's clear shows the prompt";
        Screenshot("review_prompt");
        TapOn(shownStar);
        // Looked up afresh, because the old pointer says nothing about whether the button is still
        // shown.
        EXPECT_EQ(ShownButton("NoThanks"), nullptr) << "No thanks closes the prompt";
    }
}

TEST_F(SceneWiringTest, TheGameSceneHoldsTheWaitingCoverAndReadsTheAnniversarySwitch) {
    GameScenes::Register();
    engine::SceneManager::LoadScene(GameScenes::StartSceneName);
    // The controller lives in the game scene, so finding it means the cover can be looked for too.
    ASSERT_TRUE(StepUntil([] { return engine::FindFirstObjectByType<GameController>() != nullptr; }));
    auto* waiting = UINativeWaiting::Instance();
    ASSERT_NE(waiting, nullptr);
    EXPECT_FALSE(waiting->IsShow());

    // The switch follows the remote value "anniversary" (on by default) at each decision.
    const bool open = AnniversaryUtils::IsOpenAnniversary();
    FirebaseRemoteConfigSDKProvider::SetDebugValue(FirebaseRemoteConfigKeys::anniversary, std::int64_t{0});
    // The flags are shared by the whole process, so the last line of the test puts them all back
    // to false.
    BuildFlags::Set(BuildFlags{false, true, false});
    EXPECT_FALSE(AnniversaryUtils::IsOpenAnniversary());
    FirebaseRemoteConfigSDKProvider::ClearDebugValues();
    // The flags are still changed here, so it is the removed value, not the flags, that brings the
    // first answer back. It also shows that the earlier false was not cached.
    EXPECT_EQ(AnniversaryUtils::IsOpenAnniversary(), open);
    BuildFlags::Set(BuildFlags{false, false, false});
}
