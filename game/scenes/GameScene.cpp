// The game scene, as one ordered list: first every object in creation (update) order, then the
// wiring of every seam and callback between them. Nothing else in the game sets these up.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/clients/ads/LocalAdMediationClient.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/custom_puzzle/CustomPuzzleDialogBuilder.h"
#include "game/custom_puzzle/CustomPuzzleDialogs.h"
#include "game/custom_puzzle/CustomPuzzleHomePage.h"
#include "game/custom_puzzle/CustomPuzzleReceive.h"
#include "game/custom_puzzle/CustomPuzzleScreenBuilder.h"
#include "game/custom_puzzle/create/CustomPuzzlePhotoFlow.h"
#include "game/custom_puzzle/cropper/PhotoCropperBuilder.h"
#include "game/custom_puzzle/level_dialog/LevelDialogV2Builder.h"
#include "game/custom_puzzle/template_choice/TemplateChoiceBuilder.h"
#include "game/features/FeaturePageHeader.h"
#include "game/features/FeaturePlayScreenPort.h"
#include "game/features/achievements/AchievementHomePage.h"
#include "game/features/achievements/AchievementScreens.h"
#include "game/features/anniversary/AnniversaryBonuses.h"
#include "game/features/anniversary/AnniversaryHomePage.h"
#include "game/features/anniversary/AnniversaryScreens.h"
#include "game/features/anniversary/UIAnniversary.h"
#include "game/features/app_link/DeepLinkController.h"
#include "game/features/daily_challenge/DailyChallengeHomePage.h"
#include "game/features/daily_challenge/DailyChallengeScreens.h"
#include "game/features/events/EventHomePage.h"
#include "game/features/events/EventScreens.h"
#include "game/features/skin/SkinHomePage.h"
#include "game/features/skin/SkinScreenBuilder.h"
#include "game/features/skin/UISkin.h"
#include "game/features/special_puzzles/MyPuzzleHomePage.h"
#include "game/features/special_puzzles/SpecialPuzzlesBuilder.h"
#include "game/foundation/catalogue/AnniversaryUtils.h"
#include "game/foundation/feedback/AudioManager.h"
#include "game/foundation/feedback/AudioMap.h"
#include "game/foundation/feedback/VibrationManager.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/play/GameController.h"
#include "game/play/PlayPorts.h"
#include "game/play/presentation/CameraController.h"
#include "game/play/presentation/PlayPresentation.h"
#include "game/play/presentation/SkinFrameController.h"
#include "game/play/presentation/UITutorial.h"
#include "game/scenes/ScenePages.h"
#include "game/scenes/SceneSounds.h"
#include "game/services/ads/AdManager.h"
#include "game/services/device/NativeUtils.h"
#include "game/services/device/ShareController.h"
#include "game/services/hub/SDKProvider.h"
#include "game/shell/PlayScreenBuilder.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/dialogs/ReviewDialogWithTapViewController.h"
#include "game/shell/dialogs/UIMedals.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "game/shell/dialogs/UISettingDialog.h"
#include "game/shell/dialogs/UISettingDialogHandler.h"
#include "game/shell/headers/UITopFooter.h"
#include "game/shell/headers/UITopHeaderV2.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/home/UITop.h"

#if PUZZLE_DEVELOPMENT_BUILD
#include "engine/base/EnumNames.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "game/devtools/legacy/SkinContentSprite.h"
#endif

namespace Game::GameScenes {

namespace {

using engine::Color;

// The first level's hand and text: over the board and the in-play header, under the dialogs.
void BuildTutorialOverlay(engine::Camera* puzzleCamera) {
    UITutorial::Create(HomeUiKit::ScreenCanvas("TutorialCanvas", PlayScreenBuilder::ScreenOrder + 2)->GetTransform(),
                       puzzleCamera);
}

// The home controller's way into the play controller on the same object.
HomeController::PlayPort PlayPortOf(GameController* play) {
    engine::Ref<GameController> playRef(play);
    HomeController::PlayPort port;
    port.PlayGameAsync = [playRef](HomeController::LevelInfoPtr info, engine::CancellationToken ct) {
        auto* gc = playRef.Get();
        if (!gc) throw engine::InvalidOperationException("The play controller is gone.");
        return gc->PlayGameAsync(std::move(info), ct);
    };
    port.SetOnShowResult = [playRef](std::function<void(HomeController::LevelInfoPtr)> hook) {
        if (auto* gc = playRef.Get()) gc->OnShowResult = std::move(hook);
    };
    port.LeftForHome = [playRef] {
        auto* gc = playRef.Get();
        return gc && gc->LeftForHome();
    };
    return port;
}

// The tab bar's tabs and the top page's settings button go to the home controller.
void WireHomeButtons(HomeController* home, UITopFooter* footer, UITop* top) {
    using Click = HomeController::FooterMenuClickType;
    engine::Ref<HomeController> homeRef(home);
    auto tab = [homeRef](Click click) {
        return [homeRef, click] {
            if (auto* h = homeRef.Get()) h->OnFooterMenuClick(click);
        };
    };
    footer->OnDailyChallengeClick = tab(Click::DailyChallenge);
    footer->OnSkinClick = tab(Click::Skin);
    footer->OnCustomPuzzleClick = tab(Click::CustomPuzzle);
    footer->OnTopClick = tab(Click::Top);
    footer->OnMyPuzzleClick = tab(Click::MyPuzzle);
    footer->OnDailyChallengeLockClick = [homeRef] {
        if (auto* h = homeRef.Get()) h->OnDailyChallengeLockClick();
    };
    top->OnSettingClick = [homeRef] {
        if (auto* h = homeRef.Get()) h->OnSettingClick();
    };
}

// What the shell's controls ask of the services: ad readiness, the select sound, haptics, texts
// and the system browser. Without these every reward button would wait in its loading look.
void WireShellHooks() {
    ShellHooks::SetRewardReadySource([] { return AdManager::Instance().IsRewardReady(); });
    ShellHooks::SetSelectSoundPlayer([] {
        if (auto* map = AudioMap::Instance()) AudioManager::Instance().PlayOneShot(map->Select());
    });
    ShellHooks::SetHapticRequester([](HapticType type) { VibrationManager::Haptic(type); });
    ShellHooks::SetLocalizer([](const std::string& key) { return LocalizationManager::Instance().Get(key); });
    ShellHooks::SetUrlOpener([](const std::string& url) { Ostrinel::Native::NativeUtils::ShowWebView(url); });
}

// The anniversary event opens only while the remote switch "anniversary" is on.
void WireAnniversarySwitch() {
    AnniversaryUtils::SetRemoteSwitch(
        [] { return SDKProvider::Instance().FirebaseRemoteConfig().GetEnable(FirebaseRemoteConfigKeys::anniversary); });
}

// The play controller asks for the review prompt after the review level's Normal clear.
void WireReviewPrompt() {
    auto ports = PlayPorts::Current();
    ports.ShowReviewDialog = [] {
        if (auto* review = Ostrinel::ReviewDialog::ReviewDialogWithTapViewController::Instance()) review->ShowDialog();
    };
    PlayPorts::Set(std::move(ports));
}

// App links reach the home controller (which replays one that came before it started) and the
// play controller's shared-puzzle road.
void WireAppLinks(HomeController* home, DeepLinkController* links) {
    engine::Ref<DeepLinkController> linksRef(links);
    HomeController::LinkPort port;
    port.Subscribe = [linksRef](std::function<void(const std::string&)> handler) {
        if (auto* c = linksRef.Get())
            (void)c->OnDeepLinkActivated().AddListener([handler](std::string url) { handler(url); });
    };
    port.HeldLink = [linksRef]() -> std::optional<std::string> {
        auto* c = linksRef.Get();
        return c ? c->DeeplinkURL() : std::nullopt;
    };
    home->SetLinkPort(std::move(port));
    auto ports = PlayPorts::Current();
    ports.DeeplinkURL = []() -> std::optional<std::string> {
        auto* c = DeepLinkController::Instance();
        return c ? c->DeeplinkURL() : std::nullopt;
    };
    PlayPorts::Set(std::move(ports));
}

// The anniversary event's page, its top-page badge and the gem flight of its login bonus.
void WireAnniversary(HomeController* home, UITop* top) {
    home->SetStatePage(HomeController::State::Anniversary, AnniversaryHomePage::Page());
    top->AnniversaryRewardDue = [] { return AnniversaryEvent::CanReceiveAnyReward(); };
    if (auto* page = UIAnniversary::Instance())
        page->PlayGemClaim = [](int start, int add, engine::Vector3 from) {
            if (auto* header = UITopHeaderV2::Instance()) header->PlayGemClaim(start, add, from);
        };
}

}  // namespace

void BuildGameScene(engine::Scene&) {
    // ---- objects ----
    PlayPresentation::Install();
    SceneSounds::PlaceAudioMap();
    auto* cameraObject = engine::GameObject::Create("PuzzleCamera");
    cameraObject->GetTransform()->SetPosition({0.0f, 10.0f, 0.0f});
    cameraObject->GetTransform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(Color(0.88f, 0.9f, 0.93f, 1));
    auto* cameraController = cameraObject->AddComponent<CameraController>();

    auto* homeCanvas = HomeUiKit::ScreenCanvas("HomeCanvas", 10);
    auto* home = homeCanvas->GetTransform();
    auto* dialogCanvas = HomeUiKit::ScreenCanvas("DialogCanvas", PlayScreenBuilder::DialogOrder);
    auto* top = BuildTopPage(home, dialogCanvas->GetTransform());
    // The receiver of app links, before the home controller, which replays a launch link.
    auto* deepLinks = engine::GameObject::Create("DeepLinkController")->AddComponent<DeepLinkController>();
    // The features' pages lie under the level dialog they share with the level lists.
    EventScreens::Build(home);
    // The event achievement dialog comes over the result screen.
    AchievementScreens::Build(
        home, HomeUiKit::ScreenCanvas("AchievementCanvas", PlayScreenBuilder::DialogOrder + 1)->GetTransform());
    AnniversaryScreens::Build(home, dialogCanvas->GetTransform());
    BuildLevelPages(home);
    DailyChallengeScreens::BuildScreen(home);
    SpecialPuzzlesBuilder::Create(home);
    CustomPuzzleScreenBuilder::Create(home);
    auto* footer = BuildFooter(home);
    BuildHighlightLayer(HomeUiKit::ScreenCanvas("HighlightCanvas", 15)->GetTransform());

    // The shell's play screens and common dialogs, over the home screens.
    auto* screenCanvas = HomeUiKit::ScreenCanvas("ScreenCanvas", PlayScreenBuilder::ScreenOrder + 1);
    PlayScreenBuilder::CreateHeader(screenCanvas->GetTransform());
    PlayScreenBuilder::CreateResult(screenCanvas->GetTransform());
    PlayScreenBuilder::CreateNetworkError(screenCanvas->GetTransform());
    PlayScreenBuilder::CreateShortAdLabel(screenCanvas->GetTransform());
    BuildTutorialOverlay(camera);
    // The features' screens: over the puzzle and its header, under the dialogs; the home pages'
    // shared header over them.
    auto* featureCanvas = HomeUiKit::ScreenCanvas("FeatureCanvas", PlayScreenBuilder::ScreenOrder + 3);
    SkinScreenBuilder::Create(featureCanvas->GetTransform());
    FeaturePageHeader::Ensure(
        HomeUiKit::ScreenCanvas("PageHeaderCanvas", PlayScreenBuilder::ScreenOrder + 4)->GetTransform());
    auto* effectCanvas = HomeUiKit::ScreenCanvas("EffectCanvas", PlayScreenBuilder::EffectOrder);
    PlayScreenBuilder::CreateGemAnimation(effectCanvas->GetTransform());
    auto* settings = PlayScreenBuilder::CreateSettingDialog(dialogCanvas->GetTransform());
    PlayScreenBuilder::CreateReviewDialog(dialogCanvas->GetTransform());
    DailyChallengeScreens::BuildDialog(dialogCanvas->GetTransform());
    CustomPuzzleDialogBuilder::CreateAll(dialogCanvas->GetTransform());
    // The share sheet's owner, for the shared puzzles' links.
    engine::GameObject::Create("ShareController")->AddComponent<ShareController>();
    // Custom puzzles: the template and preview dialogs, the shape-led level dialog, and the photo
    // cropper over all of them.
    TemplateChoiceBuilder::CreateTemplateDialog(dialogCanvas->GetTransform());
    TemplateChoiceBuilder::CreatePreviewDialog(dialogCanvas->GetTransform());
    LevelDialogV2Builder::Create(dialogCanvas->GetTransform());
    PhotoCropperBuilder::Create(
        HomeUiKit::ScreenCanvas("CropperCanvas", PlayScreenBuilder::DialogOrder + 5)->GetTransform());
    auto* messageCanvas = HomeUiKit::ScreenCanvas("MessageCanvas", PlayScreenBuilder::MessageOrder);
    PlayScreenBuilder::CreateMessageDialog(messageCanvas->GetTransform());
    // The cover for long outside operations, over the message it may follow.
    PlayScreenBuilder::CreateNativeWaiting(messageCanvas->GetTransform());
    // Full-screen ads of the local ad client get a placeholder in the window, over everything.
    if (auto local =
            std::dynamic_pointer_cast<engine::LocalAdMediationClient>(SDKProvider::Instance().Clients().Mediation))
        PlayScreenBuilder::CreateAdPlaceholder(
            HomeUiKit::ScreenCanvas("AdCanvas", PlayScreenBuilder::AdOrder)->GetTransform(), local);

    // The frame first, so it updates before the play controller that shows it.
    auto* root = engine::GameObject::Create("GameRoot");
    auto* frame = root->AddComponent<SkinFrameController>();
    auto* play = root->AddComponent<GameController>();
    auto* controller = root->AddComponent<HomeController>();
    auto* photoFlow = root->AddComponent<CustomPuzzlePhotoFlow>();

    // ---- wiring ----
    WireShellHooks();
    WireAnniversarySwitch();
    WireReviewPrompt();
    // The play controller drives the shell's and the features' screens (made above) and the
    // puzzle camera.
    play->SetScreens(std::make_shared<FeaturePlayScreenPort>(frame));
    play->SetCameraController(cameraController);
    controller->SetPlayPort(PlayPortOf(play));
    controller->OpenSettings = [] {
        if (auto* handler = UISettingDialogHandler::Instance()) handler->Show(true, false);
    };
    controller->ShowMessageAndClose = [](const std::string& text) {
        if (auto* message = UIMessageDialog::Instance()) message->ShowMessageAndCloseDialog(text, nullptr);
    };
    WireHomeButtons(controller, footer, top);
    // ---- features: each hands the home controller its pages and badges, the play ports their
    // entries, in the order the features were built ----
    DailyChallengeHomePage::Wire(*controller);
    top->OnMedalClick = [](Difficulty difficulty) {
        if (auto* medals = UIMedals::Instance()) medals->Show(static_cast<int>(difficulty));
    };
    photoFlow->SetHomeController(controller);
    CustomPuzzlePhotoFlow::WireScreen(UICustomPuzzle::Instance());
    settings->OnQuitGame = [] {
        if (auto* page = UITop::Instance()) page->ShowQuitDialog();
    };
    controller->SetStatePage(HomeController::State::Event, EventHomePage::Page());
    controller->SetStatePage(HomeController::State::Achievement, AchievementHomePage::Page());
    WireAnniversary(controller, top);
    WireAppLinks(controller, deepLinks);
    SkinHomePage::Wire(*controller);
    top->CanUnlockAnySkin = [] { return UISkin::CanUnlockAny(); };
#if PUZZLE_DEVELOPMENT_BUILD
    // The developer tools' bonus dialogs show the skin screen's own pictures (the thumbnails once
    // the screen is gone).
    SetSkinContentSpriteSource([](SkinKey key) -> std::shared_ptr<engine::Sprite> {
        if (auto* skins = UISkin::Instance()) return skins->GetSkinContentImageSpriteBySkinKey(key);
        return engine::Resources::Load<engine::Sprite>("SkinThumbnails/" + engine::EnumName(key));
    });
#endif
    controller->SetStatePage(HomeController::State::MyPuzzle, MyPuzzleHomePage::Page());
    controller->SetStatePage(HomeController::State::CustomPuzzle, CustomPuzzleHomePage::Page());
    CustomPuzzleReceive::Wire(controller);
    if (auto* find = UIFindCustomPuzzleDialog::Instance())
        find->OpenUrl = [](const std::string& url) { Ostrinel::Native::NativeUtils::ShowWebView(url); };
}

}  // namespace Game::GameScenes
