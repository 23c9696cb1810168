/*
 * Tests the settings dialog in its home and in-play forms: which controls each form offers, how
 * switches are applied and saved, which events the buttons report, and how a screen rotation runs.
 * Conditions such as the group key, tablet flag and ad readiness are set before the dialog is
 * opened. Switches leave the dialog open and are written at once, while restart, give up, skip and
 * quit report their event and close it. Assertions on saved values go to the store, those on
 * effects to the audio sources and the haptics call log.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/foundation/feedback/AudioManager.h"
#include "game/foundation/save_data/SettingDataSaver.h"
#include "game/shell/PlayScreenBuilder.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIScreen.h"
#include "game/shell/controls/UIToggle.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "game/shell/dialogs/UISettingDialog.h"
#include "game/shell/dialogs/UISettingDialogHandler.h"
#include "game/shell/levels/UIDifficultyToggle.h"
#include "tests/support/game/ScreenFixture.h"

using namespace engine;
using namespace Game;
using Game::SaveData::SettingData;
using Game::SaveData::SettingDataSaver;

namespace {

class SettingsTest : public screentest::ScreenTest {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        handler = PlayScreenBuilder::CreateSettingDialog(Root());
        _frames.Step(1);
    }
    const UISettingDialog::Parts& P() { return handler->View()->Bound(); }
    static bool Shown(const Component* c) { return c->GetGameObject()->ActiveSelf(); }
    // Tells whether a record was written at all, which StoredSettings cannot show because it falls
    // back to defaults.
    bool Stored() { return SaveData::SaverStore::Current().Exists("SettingData"); }
    SettingData StoredSettings() {
        return SaveData::SaverStore::Current().LoadOrDefault<SettingData>("SettingData", SettingData{});
    }
    // The manager keeps its sources on the listener's object. Tests look at indices 0 and 1, since
    // the sound switch has to mute both.
    AudioSource* ManagerSource(int index) {
        auto* listener = FindFirstObjectByType<AudioListener>();
        return listener->GetGameObject()->GetComponents<AudioSource>().at(index);
    }
    // Keeps just the on/off calls in the order they were made, so back() is the current state even
    // if other haptics were played in between.
    std::vector<bool> HapticSwitches() const {
        std::vector<bool> switches;
        for (const auto& call : haptics->Calls())
            if (call.Kind == HapticCallKind::SetActive) switches.push_back(call.Active);
        return switches;
    }
    void Open(bool inHome, bool canSkip) {
        handler->Show(inHome, canSkip);
        _frames.Step(5);
    }
    UIMyButton* SwitchOf(UIToggle* toggle) { return toggle->GetGameObject()->GetComponent<UIMyButton>(); }

    UISettingDialogHandler* handler = nullptr;
};

}  // namespace

TEST_F(SettingsTest, WhatEachFormOffers) {
    // The first fields set up the situation and the last row of bools is what must be visible.
    // restartAndGiveUp stands for two buttons that appear together.
    struct Case {
        const char* what;
        bool inHome, canSkip, tablet, adReady;
        const char* abkey;
        bool quit, restartAndGiveUp, skip, skipUsable, rotate, difficulty;
    };
    // Skip needs canSkip to be visible and a ready ad to be usable: an ad alone offers nothing,
    // and canSkip without an ad shows a disabled button. The difficulty controls need both the
    // home form and the "sltdiff" group, so the same key in play shows none of them.
    const Case cases[] = {
        {"home", true, false, false, false, "", true, false, false, false, false, false},
        {"home, sltdiff", true, false, false, false, "sltdiff", true, false, false, false, false, true},
        {"home, tablet", true, false, true, false, "", true, false, false, false, true, false},
        {"play, not the current level", false, false, false, true, "", false, true, false, false, false, false},
        {"play, current level, no ad", false, true, false, false, "", false, true, true, false, false, false},
        {"play, current level, ad ready", false, true, false, true, "", false, true, true, true, false, false},
        {"play, sltdiff", false, false, false, false, "sltdiff", false, true, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        mediation->Tablet = c.tablet;
        SetAbKey(c.abkey);
        ShellHooks::SetRewardReadySource([&c] { return c.adReady; });
        Open(c.inHome, c.canSkip);
        EXPECT_TRUE(handler->IsShow());
        EXPECT_EQ(Shown(P().QuitGameButton), c.quit);
        EXPECT_EQ(Shown(P().RestartButton), c.restartAndGiveUp);
        EXPECT_EQ(Shown(P().GiveUpButton), c.restartAndGiveUp);
        EXPECT_EQ(Shown(P().SkipButton), c.skip);
        // Usability matters just while the button is visible, so rows without it make no claim
        // about its state.
        if (c.skip) {
            EXPECT_EQ(P().SkipButton->Interactable(), c.skipUsable);
        }
        EXPECT_EQ(Shown(P().RotationButton), c.rotate);
        EXPECT_EQ(Shown(P().DifficultyToggle), c.difficulty);
        EXPECT_EQ(P().Separator->ActiveSelf(), c.difficulty);
        EXPECT_EQ(Shown(P().RotationModeToggle), c.difficulty);
        EXPECT_EQ(Shown(P().GrayscaleModeToggle), c.difficulty);
        EXPECT_FALSE(Shown(P().ShareButton));
        EXPECT_FALSE(Shown(P().PrivacyButton)) << "the hub is not up, so no consent region";
        // Closes the dialog so that the next row is opened afresh under its own conditions.
        handler->Hide();
        _frames.Step(5);
    }
}

TEST_F(SettingsTest, OpeningAppliesTheSettingsWithoutWritingThem) {
    // Alters the live settings in memory only. Opening must pick this up for the toggle and both
    // audio sources, yet leave the store without a record.
    SettingDataSaver::Instance().Data().SoundEnabled = false;
    Open(true, false);
    EXPECT_FALSE(Stored()) << "nothing changed, nothing written";
    EXPECT_FALSE(P().SoundToggle->IsOn());
    EXPECT_TRUE(P().HapticToggle->IsOn());
    EXPECT_TRUE(ManagerSource(0)->Mute() && ManagerSource(1)->Mute());
    ASSERT_FALSE(HapticSwitches().empty());
    // The haptics setting was left at its default, so opening has to send an explicit "on" as
    // well, not just the changed switch.
    EXPECT_TRUE(HapticSwitches().back());
}

TEST_F(SettingsTest, SoundAndHapticSwitchesApplyAtOnceAndAreSavedBeforeTheDialogCloses) {
    Open(false, false);
    TapOn(SwitchOf(P().SoundToggle));
    EXPECT_TRUE(handler->IsShow());
    // Checked while the dialog is still open, which rules out saving on close.
    EXPECT_FALSE(StoredSettings().SoundEnabled);
    EXPECT_TRUE(ManagerSource(0)->Mute());
    _frames.Step(4);
    TapOn(SwitchOf(P().HapticToggle));
    EXPECT_FALSE(StoredSettings().HapticEnabled);
    EXPECT_EQ(HapticSwitches().back(), false);

    // Reopening proves that the toggles are set from the settings again, and the next tap must
    // therefore turn sound back on and unmute both sources.
    handler->Hide();
    _frames.Step(5);
    Open(false, false);
    EXPECT_FALSE(P().SoundToggle->IsOn());
    EXPECT_FALSE(P().HapticToggle->IsOn());
    TapOn(SwitchOf(P().SoundToggle));
    EXPECT_TRUE(StoredSettings().SoundEnabled);
    EXPECT_FALSE(ManagerSource(0)->Mute() || ManagerSource(1)->Mute());
}

TEST_F(SettingsTest, DifficultyRotationAndGrayscaleChoicesAreSaved) {
    SetAbKey("sltdiff");
    Open(true, false);
    // This pointer is used again after the dialog is reopened, since hiding does not replace the
    // control.
    auto* difficulty = P().DifficultyToggle;
    TapOn(difficulty->GetTransform()->Find("Expert")->GetGameObject()->GetComponent<UIMyButton>());
    EXPECT_EQ(StoredSettings().Difficulty, Difficulty::Expert);
    // The static accessor must agree with the store straight after the tap, without the dialog
    // being closed first.
    EXPECT_EQ(UISettingDialogHandler::Difficulty(), Difficulty::Expert);
    EXPECT_TRUE(difficulty->GetTransform()->Find("Expert/Active")->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(difficulty->GetTransform()->Find("Normal/Active")->GetGameObject()->ActiveSelf());
    _frames.Step(4);
    TapOn(SwitchOf(P().RotationModeToggle));
    _frames.Step(4);
    TapOn(SwitchOf(P().GrayscaleModeToggle));
    // Read once after both taps, so it also shows that saving the second choice kept the first.
    const auto stored = StoredSettings();
    EXPECT_TRUE(stored.IsRotationMode);
    EXPECT_TRUE(stored.IsGrayscaleMode);
    EXPECT_TRUE(handler->IsShow());

    handler->Hide();
    _frames.Step(5);
    Open(true, false);
    EXPECT_EQ(difficulty->Difficulty(), Difficulty::Expert);
    EXPECT_TRUE(P().RotationModeToggle->IsOn());
    EXPECT_TRUE(P().GrayscaleModeToggle->IsOn());
}

TEST_F(SettingsTest, GameLevelButtonsReportAndCloseTheDialog) {
    std::vector<std::string> reported;
    handler->OnRestart = [&] { reported.push_back("restart"); };
    handler->OnGiveUp = [&] { reported.push_back("give up"); };
    handler->OnSkip = [&] { reported.push_back("skip"); };
    handler->OnQuitGame = [&] { reported.push_back("quit"); };
    // Skip is disabled without a ready ad, so the tap on it below would otherwise report nothing.
    ShellHooks::SetRewardReadySource([] { return true; });
    struct Case {
        bool inHome;
        // A pointer to a member of Parts lets each row name its button before the dialog is open;
        // it is resolved against the bound parts at the moment of the tap.
        UIMyButton* UISettingDialog::Parts::* button;
        const char* event;
    };
    const Case cases[] = {{false, &UISettingDialog::Parts::RestartButton, "restart"},
                          {false, &UISettingDialog::Parts::GiveUpButton, "give up"},
                          {false, &UISettingDialog::Parts::SkipButton, "skip"},
                          {true, &UISettingDialog::Parts::QuitGameButton, "quit"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        Open(c.inHome, true);
        TapOn(P().*c.button);
        EXPECT_EQ(reported.back(), c.event);
        EXPECT_FALSE(handler->IsShow());
        _frames.Step(5);
    }
    // Four taps and four entries: no button reported twice or set off another one's event.
    EXPECT_EQ(reported.size(), 4u);
    // Unset events are skipped; the dialog still closes.
    handler->OnRestart = nullptr;
    Open(false, false);
    TapOn(P().RestartButton);
    EXPECT_FALSE(handler->IsShow());
    _frames.Step(5);
    Open(false, false);
    TapOn(P().CloseButton);
    EXPECT_FALSE(handler->IsShow());
}

// The message dialog is opened last and so lies on top. The first press must stop there, and the
// settings dialog closes on the second.
TEST_F(SettingsTest, OneBackPressClosesOnlyTheTopmostDialog) {
    auto* message = PlayScreenBuilder::CreateMessageDialog(Root());
    _frames.Step(1);
    Open(true, false);
    message->ShowMessageAndCloseDialog("On top", nullptr);
    _frames.Step(5);
    Back();
    EXPECT_FALSE(message->IsShow());
    EXPECT_TRUE(handler->IsShow());
    _frames.Step(5);
    Back();
    EXPECT_FALSE(handler->IsShow());
}

TEST_F(SettingsTest, RotateFadesOutTurnsReportsWaitsAndFadesInWithTheDialogOpen) {
    auto* overlay = GameObject::CreateWith<RectTransform>("Overlay", Root());
    static_cast<RectTransform*>(overlay->GetTransform())->StretchToParent();
    auto* group = overlay->AddComponent<CanvasGroup>();
    // The overlay starts transparent and lets taps through, as the rotation button beneath it
    // still has to be reached.
    group->SetAlpha(0);
    group->SetBlocksRaycasts(false);
    auto* screen = overlay->AddComponent<UIScreen>();
    screen->Setup(group, overlay->AddComponent<Image>());
    // A fixed start makes the targets predictable: Portrait turns to LandscapeLeft, and the next
    // turn goes to PortraitUpsideDown.
    Screen::SetOrientation(ScreenOrientation::Portrait);
    // The rotation button is offered on tablets, so the flag has to be set before the dialog
    // opens.
    mediation->Tablet = true;
    std::vector<ScreenOrientation> reported;
    handler->OnChangedScreenOrientation = [&](ScreenOrientation o) { reported.push_back(o); };
    Open(true, false);

    TapOn(P().RotationButton);
    // Input is blocked from the tap on, before the fade has covered anything, so nothing else can
    // be pressed during the turn.
    EXPECT_TRUE(screen->IsBlocking());
    EXPECT_TRUE(reported.empty()) << "not before the screen is covered";
    _frames.StepUntil([&] { return !reported.empty(); });
    // At the moment of the report the overlay is fully opaque, which keeps the turn itself out of
    // sight.
    EXPECT_FLOAT_EQ(screen->Alpha(), 1);
    EXPECT_EQ(reported, (std::vector<ScreenOrientation>{ScreenOrientation::LandscapeLeft}));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    _frames.Step(5);  // 0.25 s of the 0.3 s pause
    EXPECT_TRUE(screen->IsBlocking());
    // Seven frames make 0.35 s, just past the 0.3 s pause. Blocking ends there, while the fade
    // back to transparent is given five more frames.
    _frames.Step(2);
    EXPECT_FALSE(screen->IsBlocking());
    EXPECT_TRUE(handler->IsShow());
    _frames.Step(5);
    EXPECT_FLOAT_EQ(screen->Alpha(), 0);
    EXPECT_FALSE(handler->IsRotating());
    // The next turn goes on round.
    TapOn(P().RotationButton);
    // 20 frames are a full second, enough for the second turn to cover the screen and report.
    _frames.Step(20);
    EXPECT_EQ(reported.back(), ScreenOrientation::PortraitUpsideDown);
}
