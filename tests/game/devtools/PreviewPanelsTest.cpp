/*
 * Opens each preview panel as a scene and presses its buttons, checking that every button brings
 * up what its caption says. Opening a panel takes simulated seconds, because its services have to
 * start, and then all requested ads are reported as loaded, so that the ad buttons have something
 * to show. Whether a screen opened is judged by comparing a number before and after the tap: shown
 * dialogs, running animations or calls to the fake ad client. A log sink added for each test lets
 * the checks look for errors and warnings. With the screenshot switch defined, the panels are also
 * drawn to picture files.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/clients/ads/FakeAdMediationClient.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/custom_puzzle/template_choice/UIGetNewTemplate.h"
#include "game/devtools/legacy/UIAchieved.h"
#include "game/devtools/legacy/UIBonus.h"
#include "game/devtools/legacy/UIBoosterShop.h"
#include "game/devtools/legacy/UIChallenge.h"
#include "game/devtools/legacy/UIDailyBonus.h"
#include "game/devtools/legacy/UIFooter.h"
#include "game/devtools/legacy/UISmallDialogs.h"
#include "game/devtools/lives/UIGetMoreLives.h"
#include "game/devtools/preview/PreviewPanels.h"
#include "game/features/anniversary/UILimitedLevel.h"
#include "game/features/skin/UISkin.h"
#include "game/play/level/BoardTemplateDefinition.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/dialogs/ReviewDialogWithTapViewController.h"
#include "game/shell/dialogs/UINativeWaiting.h"
#include "game/shell/dialogs/UIResult.h"
#include "game/shell/dialogs/UISettingDialogHandler.h"
#include "game/shell/effects/UIHeaderGemAnimation.h"
#include "game/shell/headers/UIHeader.h"
#include "game/shell/levels/UILevelGroupList.h"
#include "game/shell/levels/UILevelList.h"
#include "tests/game/devtools/DevtoolsFixture.h"
#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/SdlRenderBackend.h"
#endif

namespace {

using namespace Game::DevTools;

// 1 while the screen shows: a dialog of it (or the screen itself, where it is one) is shown.
int ActiveUnder(const engine::Component* screen) {
    // A screen without an instance gives -1, below the 0 of a hidden one, so callers may pass
    // Instance() without checking it first.
    if (!screen) return -1;
    const auto* object = screen->GetGameObject();
    int shown = 0;
    // IsShow alone isn't enough: a dialog can count itself as shown while an object above it is
    // switched off.
    if (auto* own = object->GetComponent<Game::UISimpleDialog>()) shown += own->IsShow() && object->ActiveInHierarchy();
    for (auto* dialog : object->GetComponentsInChildren<Game::UISimpleDialog>(true))
        shown += dialog->IsShow() && dialog->GetGameObject()->ActiveInHierarchy();
    // Several dialogs may be shown under one screen, so the sum is cut to 0 or 1 and a check for
    // exactly 1 holds.
    return shown > 0 ? 1 : 0;
}

class PreviewPanelsTest : public devtoolstest::DevtoolsTest {
public:
    void SetUp() override {
        DevtoolsTest::SetUp();
        // The sink is added before any scene is loaded, so it also catches what the panels log
        // while starting up.
        log = std::make_shared<engine::CaptureLogSink>();
        engine::Log::AddSink(log);
        // The scenes must be registered before Open can load one by name.
        Game::GameScenes::Register();
        mediation->InitializeAfterFrames = 1;
        // Interstitials from level 1 on, with no waits between them.
        for (const char* key : {"iStartLevel", "iStartTimer", "iRvTimer", "iTimer"})
            events->SetRemoteValue(key, std::string(key) == "iStartLevel" ? "1" : "0");
    }
    void TearDown() override {
        // Log keeps its sinks beyond a single test, so this one is taken out again before the base
        // fixture goes down.
        engine::Log::RemoveSink(log);
        DevtoolsTest::TearDown();
    }
    engine::Scene& Open(const std::string& name) {
        auto& scene = engine::SceneManager::LoadScene(name);
        // Time for the services the panel starts (the hub bounds each wait at 5 s).
        StepSeconds(12);
        // Every ad asked for comes in.
        for (const auto& call : mediation->CallsStartingWith("Load")) {
            // Takes the unit from a recorded call, the part after its first space: \"LoadX unit\"
            // gives \"unit\". Without a space, find returns npos, adding 1 wraps to 0, and the
            // whole text is used.
            const auto unit = call.substr(call.find(' ') + 1);
            // Readiness is set before the event, so a listener that asks at once finds the ad
            // there.
            mediation->SetReady(unit, true);
            mediation->EmitLoaded(unit);
        }
        // Two frames for the loaded events to take effect before a button is tapped.
        _frames.Step(2);
        return scene;
    }
    // Goes by the name of the button's object, which for the preview buttons is the caption. The
    // first match in root order wins, and null means there is none.
    Game::UIMyButton* ButtonNamed(engine::Scene& scene, const std::string& name) {
        for (auto* root : scene.GetRootGameObjects())
            for (auto* b : root->GetComponentsInChildren<Game::UIMyButton>())
                if (b->GetGameObject()->Name() == name) return b;
        return nullptr;
    }

    std::shared_ptr<engine::CaptureLogSink> log;
};

// One row per button: the scene, the caption, and what shows that the screen opened (a count
// before and after the click).
struct ButtonCase {
    const char* Scene;
    const char* Button;
    // Called once before and once after the tap. It has to give a higher number when the screen
    // has opened; the number itself doesn't matter.
    std::function<int(devtoolstest::DevtoolsTest&)> Shown;
};

// Counts the calls that begin with the prefix. The count is a running total, so a tap shows as a
// rise and not as a fixed value.
int Calls(devtoolstest::DevtoolsTest& t, const char* prefix) { return t.mediation->CountCalls(prefix); }

TEST_F(PreviewPanelsTest, EveryButtonOpensItsScreen) {
    const ButtonCase cases[] = {
        {UIDevLevelListSceneName, "Level list", [](auto&) { return ActiveUnder(Game::UILevelList::Instance()); }},
        {UIDevLevelListSceneName, "Level groups",
         [](auto&) { return ActiveUnder(Game::UILevelGroupList::Instance()); }},
        {UIDevOldSceneName, "Reward ad", [](auto& t) { return Calls(t, "ShowRewardedAd"); }},
        {UIDevOldSceneName, "Interstitial", [](auto& t) { return Calls(t, "ShowInterstitial"); }},
        {UIDevOldSceneName, "Banner", [](auto& t) { return Calls(t, "ShowBanner"); }},
        {UIDevSceneName, "Header gems",
         [](auto&) {
             // The animation is no dialog, so the players now running anywhere in the active scene
             // are counted.
             int playing = 0;
             for (auto* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
                 for (auto* g : root->GetComponentsInChildren<Game::UIHeaderGemAnimation>()) playing += g->IsPlaying();
             return playing;
         }},
        {UIDevDailyBonusSceneName, "Day 1", [](auto&) { return ActiveUnder(Game::UIDailyBonus::Instance()); }},
        {UIDevDailyBonusSceneName, "Day 5", [](auto&) { return ActiveUnder(Game::UIDailyBonus::Instance()); }},
        {UIDevDialogSceneName, "Achieved", [](auto&) { return ActiveUnder(Game::UIAchieved::Instance()); }},
        {UIDevDialogSceneName, "Result", [](auto&) { return ActiveUnder(Game::UIResult::Instance()); }},
        {UIDevDialogSceneName, "Result record", [](auto&) { return ActiveUnder(Game::UIResult::Instance()); }},
        {UIDevDialogSceneName, "Settings", [](auto&) { return ActiveUnder(Game::UISettingDialogHandler::Instance()); }},
        {UIDevDialogSceneName, "Booster shop", [](auto&) { return ActiveUnder(Game::UIBoosterShop::Instance()); }},
        {UIDevDialogSceneName, "Exit confirm", [](auto&) { return ActiveUnder(Game::UIExitConfirm::Instance()); }},
        {UIDevDialogSceneName, "Out of moves", [](auto&) { return ActiveUnder(Game::UIOutOfMoves::Instance()); }},
        {UIDevDialogSceneName, "Waiting", [](auto&) { return ActiveUnder(Game::UINativeWaiting::Instance()); }},
        {UIDevDialogSceneName, "Review",
         [](auto&) {
             // Counts the active objects under the review controller. Some may be active already,
             // so opening shows as a rise from that number and not as a step from 0 to 1.
             int active = 0;
             auto* review = Ostrinel::ReviewDialog::ReviewDialogWithTapViewController::Instance();
             for (auto* t : review->GetGameObject()->GetComponentsInChildren<engine::Transform>(true))
                 active += t->GetGameObject()->ActiveInHierarchy();
             return active;
         }},
        {UIDevDialogSceneName, "Offline", [](auto&) { return ActiveUnder(Game::UIOffline::Instance()); }},
        {UIDevDialogSceneName, "Consent", [](auto& t) { return Calls(t, "ShowConsentFlow"); }},
        {UIDevDialogSceneName, "Skins", [](auto&) { return ActiveUnder(Game::UISkin::Instance()); }},
        {UIDevDialogSceneName, "Challenge", [](auto&) { return ActiveUnder(Game::UIChallenge::Instance()); }},
        {UIDevDialogSceneName, "More lives", [](auto&) { return ActiveUnder(Game::UIGetMoreLives::Instance()); }},
        {UIDevDialogSceneName, "Limited level",
         [](auto&) {
             // Open with the first limited level's picture on its stage.
             auto* offer = Game::UILimitedLevel::Instance();
             // Being open isn't enough, the picture must be set too. A missing instance gives -1
             // from ActiveUnder, so the && stops before the pointer is used.
             return ActiveUnder(offer) == 1 && offer->LevelSprite() ? 1 : 0;
         }},
        {UIDevDialogSceneName, "New template",
         [](auto&) {
             // The same double condition: the notice is open and has a template to show.
             auto* notice = Game::UIGetNewTemplate::Instance();
             return ActiveUnder(notice) == 1 && notice->ShownTemplate() ? 1 : 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Scene) + " / " + c.Button);
        // The scene is loaded again for every row, even when the row before used the same one, so
        // each button is tapped on a newly opened panel.
        auto& scene = Open(c.Scene);
        auto* button = ButtonNamed(scene, c.Button);
        ASSERT_NE(button, nullptr);
        // Read after Open and not before it, because starting the services can add ad calls of its
        // own that must not pass for the button's work.
        const int before = c.Shown(*this);
        TapOn(button);
        _frames.Step(10);
        // Greater, not equal to 1: the ad calls and the active objects don't have to start from 0.
        EXPECT_GT(c.Shown(*this), before);
    }
}

TEST_F(PreviewPanelsTest, EveryPanelOpensAndASecondOpenFindsTheServicesUp) {
    for (const char* name :
         {UIDevLevelListSceneName, UIDevOldSceneName, UIDevSceneName, UIDevDailyBonusSceneName, UIDevDialogSceneName}) {
        SCOPED_TRACE(name);
        auto& scene = Open(name);
        // The expected captions come from the panel code itself, so a caption added there without
        // a button fails here.
        for (const auto& caption : PreviewButtonNames(name)) EXPECT_NE(ButtonNamed(scene, caption), nullptr) << caption;
        EXPECT_TRUE(log->Lines(engine::LogLevel::Error).empty());
    }
    // Emptied first, so the warning looked for below has to come from this last open. It shows
    // that the audio service outlived the earlier scenes and was found running.
    log->Clear();
    Open(UIDevDialogSceneName);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Audio Manager is already initialized"));
}

// The header and footer panel sets both up with its sample counts on its first frame.
TEST_F(PreviewPanelsTest, TheHeaderPanelShowsTheHeaderAndTheOlderFooterWithSampleCounts) {
    Open(UIDevSceneName);
    auto* footer = Game::UIFooter::Instance();
    ASSERT_NE(footer, nullptr);
    EXPECT_TRUE(footer->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(footer->HammerNum(), 999);
    EXPECT_EQ(footer->ShuffleNum(), 999);
    EXPECT_EQ(footer->ActiveBoosterType, Game::BoosterType::None);
    // The two boosters' labels must be the only texts in the footer that read 999; the numbers
    // held by the footer were checked before.
    int countsShown = 0;
    for (auto* text : footer->GetGameObject()->GetComponentsInChildren<engine::Text>())
        countsShown += text->GetText() == "999";
    EXPECT_EQ(countsShown, 2);
    auto* header = Game::UIHeader::Instance();
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(header->ViewGemCount(), 99999);

    // Its buttons reach what the panel wired: a booster with a count opens its detail, the
    // settings button the in-play settings.
    auto footerButton = [footer](const std::string& name) -> Game::UIMyButton* {
        // Looks under the footer alone, so a button of the same name in the header or in a dialog
        // can't be taken for it.
        for (auto* b : footer->GetGameObject()->GetComponentsInChildren<Game::UIMyButton>())
            if (b->GetGameObject()->Name() == name) return b;
        return nullptr;
    };
    _frames.Step(10);  // the footer's slide up
    ASSERT_NE(footerButton("Hammer"), nullptr);
    TapOn(footerButton("Hammer"));
    _frames.Step(2);
    EXPECT_EQ(footer->ActiveBoosterType, Game::BoosterType::Hammer);
    // An open detail hides the row of buttons, so it has to be closed before the settings button
    // can be reached.
    footer->CloseBoosterDetail();
    ASSERT_NE(footerButton("Setting"), nullptr);
    TapOn(footerButton("Setting"));
    _frames.Step(10);
    EXPECT_EQ(ActiveUnder(Game::UISettingDialogHandler::Instance()), 1);
    // Giving up from those settings asks to quit.
    auto* settings = Game::UISettingDialogHandler::Instance();
    // Makes sure that the panel set the handler before the test calls it in place of a tap on the
    // give up button.
    ASSERT_TRUE(settings->OnGiveUp);
    settings->OnGiveUp();
    _frames.Step(10);
    EXPECT_EQ(ActiveUnder(Game::UIExitConfirm::Instance()), 1);
}

TEST_F(PreviewPanelsTest, TheTemplateButtonWalksTheTemplateTable) {
    EXPECT_EQ(NewTemplatePreviewName(0), Game::BoardTemplateDefinition::Rows().front().TemplateName);
    // An index equal to the number of rows starts again at the first, so repeated taps can go on
    // past the end of the table.
    EXPECT_EQ(NewTemplatePreviewName(static_cast<int>(Game::BoardTemplateDefinition::Rows().size())),
              NewTemplatePreviewName(0));
    // Neighbouring indexes have to give different templates, or the tap would seem to do nothing.
    EXPECT_NE(NewTemplatePreviewName(1), NewTemplatePreviewName(0));
    EXPECT_EQ(LimitedLevelPreviewPicture(), "an_0001");
}

#ifdef PUZZLE_DEVTOOLS_SCREENSHOT
// Each panel drawn off screen into the build's data folder, for a person to look at; the dialog
// panel also with one of its dialogs open over it.
TEST_F(PreviewPanelsTest, Screenshots) {
    auto backend = std::make_shared<engine::sdl::SdlRenderBackend>(nullptr);
    // The font comes from the same backend that draws, and both are in place before the first
    // panel is opened.
    engine::Font::SetDefault(backend->TextFont());
    engine::Renderer::SetBackend(backend);
    const std::filesystem::path folder = std::filesystem::path(PUZZLE_DATA_DIR) / "devtools-screenshots";
    std::filesystem::create_directories(folder);
    // Runs one frame so that the picture shows the current state, then writes it. A file of 1000
    // bytes or less counts as a failed drawing.
    auto save = [&](const std::string& name) {
        _frames.Step(1);
        const auto path = folder / (name + ".png");
        backend->SaveScreenshot(path.string());
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
        std::printf("screenshot: %s\n", path.c_str());
    };
    for (const char* name :
         {UIDevLevelListSceneName, UIDevOldSceneName, UIDevSceneName, UIDevDailyBonusSceneName, UIDevDialogSceneName}) {
        Open(name);
        save(std::string("preview_") + name);
    }
    // Relies on the loop above ending with the dialog panel, which is still the active scene here.
    TapOn(ButtonNamed(engine::SceneManager::GetActiveScene(), "Settings"));
    _frames.Step(20);
    save("preview_UIDevDialog_settings");
    // Opens the panel afresh, so the settings dialog isn't in the next picture.
    Open(UIDevDialogSceneName);
    TapOn(ButtonNamed(engine::SceneManager::GetActiveScene(), "Limited level"));
    // Three seconds give the limited level dialog time to open fully before it is drawn.
    StepSeconds(3);
    save("preview_UIDevDialog_limited_level");
    Open(UIDevDialogSceneName);
    TapOn(ButtonNamed(engine::SceneManager::GetActiveScene(), "New template"));
    StepSeconds(1);
    save("preview_UIDevDialog_new_template");
    // A larger cut in its place.
    Game::UIGetNewTemplate::Instance()->Show("Pieces_24_I").Forget();
    StepSeconds(1);
    save("preview_UIDevDialog_new_template_24");
    // Backend and font are static settings that outlast this test, so both are reset and later
    // tests don't draw through them.
    engine::Renderer::SetBackend(nullptr);
    engine::Font::SetDefault(nullptr);
}
#endif

}  // namespace
