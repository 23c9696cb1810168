#include "game/scenes/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/clients/ads/LocalAdMediationClient.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/foundation/core/FlickInputController.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/play/presentation/CameraController.h"
#include "game/play/GameController.h"
#include "game/shell/ShellPlayScreenPort.h"
#include "game/play/presentation/PlayPresentation.h"
#include "game/play/presentation/SkinFrameController.h"
#include "game/play/presentation/UITutorial.h"
#include "game/shell/home/Loading.h"
#include "game/scenes/SceneSounds.h"
#include "game/shell/home/Startup.h"
#include "game/services/hub/SDKProvider.h"
#include "game/shell/home/HomeController.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/PlayScreenBuilder.h"
#include "game/shell/controls/RecyclingListProvider.h"
#include "game/shell/effects/UIHighlightLayer.h"
#include "game/shell/levels/UILevelGroupListContent.h"
#include "game/play/level/LevelGroup.h"
#include "engine/ui/layout/RecyclingVerticalList.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "game/shell/home/UIHomePuzzle.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "game/shell/dialogs/UISettingDialog.h"
#include "game/shell/dialogs/UISettingDialogHandler.h"
#include "game/shell/levels/UILevelDialog.h"
#include "game/shell/levels/UILevelGroupList.h"
#include "game/shell/levels/UILevelList.h"
#include "game/shell/dialogs/UIMedalDialog.h"
#include "game/shell/dialogs/UIMedals.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/levels/UIMyPuzzleLevelList.h"
#include "game/shell/controls/UIMyToggle.h"
#include "game/shell/controls/UIPanelAnimator.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/home/UITop.h"
#include "game/shell/headers/UITopFooter.h"

namespace Game::GameScenes {

namespace {

using namespace HomeUiKit;
using namespace Theme;
using engine::Color;
namespace FontSize = Theme::FontSize;

engine::Canvas* MakeCanvas(const std::string& name, int order) {
    auto* root = engine::GameObject::CreateWith<engine::RectTransform>(name);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetScaleMode(engine::CanvasScaleMode::ScaleWithScreenSize);
    canvas->SetReferenceResolution({540, 960});
    canvas->SetMatchWidthOrHeight(0.5f);
    canvas->SetSortingOrder(order);
    return canvas;
}

// A centred dialog card with its shadow over a dimmed screen.
engine::GameObject* DialogCard(const std::string& name, engine::Transform* parent, engine::Vector2 size,
                               UISimpleDialog** dialogOut) {
    auto* page = Page(name, parent, Scrim, true);
    *dialogOut = page->GetComponent<UISimpleDialog>();
    return ShadowedCard("Card", page->GetTransform(), {270, 480}, size, Paper);
}

// The dialog's title, in a coloured band across the card's top.
engine::Text* DialogTitle(engine::GameObject* card, const std::string& text, Color band = Blue) {
    const auto size = RectOf(card)->SizeDelta();
    auto* bar = Card("Title", card->GetTransform(), {size.x / 2, size.y - 40}, {size.x, 80}, band, PanelTop);
    return Label(bar, text, FontSize::Title, Paper);
}

// The whole page under the home screens' sky.
void UseBackdrop(engine::GameObject* page) {
    auto* image = page->GetComponent<engine::Image>();
    image->SetSprite(Picture(BackdropPicture));
    if (image->GetSprite()) image->SetColor(Color(1, 1, 1, 1));
}

void BuildStartScene(engine::Scene&) {
    SceneSounds::PlaceAudioMap();
    auto* canvas = MakeCanvas("StartCanvas", 0);
    auto* root = canvas->GetTransform();
    UseBackdrop(Box("Background", root, {270, 480}, {540, 960}, Backdrop));
    Icon("Logo", root, {270, 800}, 80, Icons::Gem);
    auto* title = Rect("Title", root, {270, 700}, {500, 120});
    Label(title, "Picture Swap", FontSize::Display, Paper);
    auto* spinner = Icon("Spinner", root, {270, 480}, 80, Icons::Gear, Color(1, 1, 1, 0.9f))->GetGameObject();
    auto* progress = Rect("Progress", root, {270, 360}, {520, 50});
    auto* progressText = Label(progress, "", FontSize::Button, Paper);
    auto* error = Rect("Error", root, {270, 270}, {520, 90});
    auto* errorText = Label(error, "", FontSize::Small, Color(1, 0.8f, 0.76f, 1));
    auto* retry = Button("RetryButton", root, {270, 180}, {220, 76}, Orange, "Retry", FontSize::Button);
    auto* version = Rect("Version", root, {270, 30}, {520, 40});
    auto* versionText = Label(version, "", FontSize::Caption, Color(1, 1, 1, 0.75f));
    auto* notice = Rect("Notice", root, {270, 585}, {520, 100});
    auto* noticeText = Label(notice, "", FontSize::Small, Color(1, 0.9f, 0.6f, 1));
    auto* noticeOk = Button("NoticeOkButton", root, {270, 95}, {220, 70}, Orange, "OK", FontSize::Button);

    auto* object = engine::GameObject::Create("Startup");
    auto* loading = object->AddComponent<Startup::Loading>();
    loading->Setup({spinner->GetTransform(), progressText, versionText, errorText, retry, noticeText, noticeOk});
    object->AddComponent<Startup::Startup>()->SetLoading(loading);
}

UITopFooter* BuildFooter(engine::Transform* canvas) {
    auto* bar = Rect("TopFooter", canvas, {270, 45}, {540, 90});
    auto* group = bar->AddComponent<engine::CanvasGroup>();
    auto* animated = Fill("FooterBody", bar->GetTransform());
    animated->AddComponent<engine::Image>()->SetColor(Paper);
    // A soft edge over the page above.
    auto* edge = Rect("Edge", animated->GetTransform(), {270, 93}, {540, 6});
    edge->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0.08f));
    edge->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* animator = animated->AddComponent<UIPanelAnimator>();
    auto* toggles = animated->AddComponent<engine::ToggleGroup>();
    auto makeToggle = [&](const std::string& name, float x) {
        auto* object = Card(name, animated->GetTransform(), {x, 45}, {124, 72}, Pale);
        auto* toggle = UIMyToggle::AddTo(object);
        toggle->Toggle()->SetGroup(toggles);
        // Dark on the pale tab; the chosen tab's blue card, with its white caption, covers it.
        Label(object, name, FontSize::Small, Ink);
        auto* check = Card("On", object->GetTransform(), {62, 36}, {124, 72}, Blue);
        check->GetComponent<engine::Image>()->SetRaycastTarget(false);
        Label(check, name, FontSize::Small, Paper);
        toggle->Toggle()->SetCheckGraphic(check->GetComponent<engine::Image>());
        toggle->Toggle()->SetTargetGraphic(object->GetComponent<engine::Image>());
        return toggle;
    };
    UITopFooter::Parts parts;
    parts.CanvasGroup = group;
    parts.TopToggle = makeToggle("Top", 67);
    parts.DailyChallengeToggle = makeToggle("Daily", 202);
    parts.MyPuzzleToggle = makeToggle("Puzzles", 337);
    parts.SkinToggle = makeToggle("Skin", 472);
    auto* lock = Button("DailyLock", parts.DailyChallengeToggle->GetTransform(), {62, 36}, {124, 72}, Grey, "");
    Icon("Lock", lock->GetTransform(), {24, 38}, 28, Icons::Lock);
    auto* lockText = Rect("Text", lock->GetTransform(), {76, 38}, {80, 64});
    Label(lockText, "Daily\nLv 15", FontSize::Caption, Ink);
    parts.DailyChallengeLockButton = lock;
    parts.DailyChallengeLock = lock->GetGameObject();
    parts.FooterAnimator = animator;
    auto* footer = bar->AddComponent<UITopFooter>();
    footer->Setup(parts);
    return footer;
}

void BuildTopPage(engine::Transform* canvas, engine::Transform* dialogCanvas) {
    auto* pageObject = Page("TopPage", canvas, Backdrop, true);
    UseBackdrop(pageObject);
    auto* page = pageObject->GetTransform();
    auto* logo = Rect("Logo", page, {270, 915}, {300, 70});
    Label(logo, "Picture Swap", FontSize::Title, Paper);
    UITop::Parts parts;
    parts.Dialog = pageObject->GetComponent<UISimpleDialog>();
    parts.NormalMedal = IconButton("NormalMedal", page, {40, 915}, {58, 58}, Paper, Icons::Medal, Green);
    parts.HardMedal = IconButton("HardMedal", page, {104, 915}, {58, 58}, Paper, Icons::Medal, Hard);
    parts.ExpertMedal = IconButton("ExpertMedal", page, {436, 915}, {58, 58}, Paper, Icons::Medal, Expert);
    parts.SettingButton = IconButton("SettingButton", page, {500, 915}, {58, 58}, Paper, Icons::Gear, Ink);
    auto* root = Fill("HomePuzzleRoot", page);
    parts.HomePuzzleRoot = root;
    auto* card = Rect("HomePuzzle", root->GetTransform(), {270, 510}, {450, 640});
    auto* homePuzzle = card->AddComponent<UIHomePuzzle>();
    homePuzzle->Build();
    parts.HomePuzzle = homePuzzle;
    parts.PrevButton =
        IconButton("PrevButton", root->GetTransform(), {24, 560}, {42, 110}, Color(0.1f, 0.14f, 0.3f, 0.55f),
                   Icons::ArrowLeft);
    parts.NextButton =
        IconButton("NextButton", root->GetTransform(), {516, 560}, {42, 110}, Color(0.1f, 0.14f, 0.3f, 0.55f),
                   Icons::ArrowRight);
    parts.LevelListButton = Button("LevelListButton", page, {270, 140}, {240, 68}, Blue, "Levels", FontSize::Button);
    parts.Flick = pageObject->AddComponent<FlickInputController>();
    auto* guard = Fill("TouchGuard", page);
    guard->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0));
    guard->SetActive(false);
    parts.TouchGuardPanel = guard;

    UISimpleDialog* quit = nullptr;
    auto* quitCard = DialogCard("QuitDialog", dialogCanvas, {420, 300}, &quit);
    quit->SetBackKeyPriority(10);
    DialogTitle(quitCard, LocalizationManager::Instance().Get("QUIT_APP_DIALOG_TITLE"));
    auto* quitMessage = Rect("Message", quitCard->GetTransform(), {210, 160}, {380, 90});
    Label(quitMessage, LocalizationManager::Instance().Get("COMMON_QUIT_MESSAGE"), FontSize::Body, Ink);
    parts.QuitExitButton = Button("ExitButton", quitCard->GetTransform(), {300, 60}, {170, 70}, Red,
                                  LocalizationManager::Instance().Get("EXIT_QUIT"), FontSize::Body);
    auto* cancel =
        Button("CancelButton", quitCard->GetTransform(), {120, 60}, {170, 70}, Pale, "Cancel", FontSize::Body, Ink);
    quit->SetCloseButtons(cancel->Button(), nullptr);
    parts.QuitDialog = quit;
    auto* top = pageObject->AddComponent<UITop>();
    top->Setup(parts);
    top->OnMedalClick = [](Difficulty difficulty) {
        if (auto* medals = UIMedals::Instance()) medals->Show(static_cast<int>(difficulty));
    };
}

void BuildLevelPages(engine::Transform* canvas) {
    auto header = [](engine::Transform* page, const std::string& title, engine::Text** starText) {
        auto* bar = Box("PageHeader", page, {270, 960 - HeaderHeight / 2}, {540, HeaderHeight}, Blue);
        auto* titleBox = Rect("Title", bar->GetTransform(), {270, 45}, {300, 90});
        Label(titleBox, title, FontSize::Title, Paper);
        if (starText) {
            auto* stars = Card("Stars", bar->GetTransform(), {462, 45}, {130, 48}, Color(0, 0, 0, 0.18f), Pill);
            stars->GetComponent<engine::Image>()->SetRaycastTarget(false);
            Icon("Star", stars->GetTransform(), {26, 24}, 28, Icons::Star);
            auto* count = Rect("Count", stars->GetTransform(), {78, 24}, {84, 48});
            *starText = Label(count, "", FontSize::Small, Paper);
        }
        auto* back = IconButton("BackButton", bar->GetTransform(), {50, 45}, {64, 60}, Paper, Icons::ArrowLeft, Blue);
        return back;
    };
    const std::string levelsTitle = LocalizationManager::Instance().Get("LEVELS_TITLE");
    {
        auto* pageObject = Page("LevelGroupList", canvas, Pale, true);
        UILevelGroupList::Parts parts;
        parts.Dialog = pageObject->GetComponent<UISimpleDialog>();
        parts.BackButton = header(pageObject->GetTransform(), levelsTitle, nullptr);
        auto* view = Rect("Scroll", pageObject->GetTransform(), {270, 430}, {500, 820});
        view->AddComponent<engine::RectMask2D>();
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        auto* content = engine::GameObject::CreateWith<engine::RectTransform>("Content", view->GetTransform());
        scroll->SetContent(RectOf(content));
        auto* list = view->AddComponent<engine::RecyclingVerticalList>();
        list->SetScrollRect(scroll);
        auto* cell = Button("GroupCell", view->GetTransform(), {0, 0}, {460, 96}, Blue, "");
        auto* title = Rect("Title", cell->GetTransform(), {180, 50}, {320, 96});
        Label(title, "", FontSize::Button, Paper, engine::TextAnchor::MiddleLeft);
        Icon("StarIcon", cell->GetTransform(), {352, 50}, 28, Icons::Star);
        auto* stars = Rect("Stars", cell->GetTransform(), {412, 50}, {80, 96});
        Label(stars, "", FontSize::Small, Paper, engine::TextAnchor::MiddleLeft);
        Icon("Lock", cell->GetTransform(), {412, 50}, 40, Icons::Lock)->GetGameObject()->SetActive(false);
        auto* cellTemplate = cell->GetGameObject()->AddComponent<UILevelGroupListContent>();
        cell->GetGameObject()->SetActive(false);
        auto* provider = view->AddComponent<RecyclingListProvider>();
        engine::RectOffset padding;
        padding.Left = padding.Right = padding.Top = padding.Bottom = 20;
        provider->Setup(list, cellTemplate, [] { return LevelGroup::MaxGroupNum(); }, {460, 96}, {14, 14}, padding);
        parts.Provider = provider;
        pageObject->AddComponent<UILevelGroupList>()->Setup(parts);
    }
    {
        auto* pageObject = Page("LevelList", canvas, Pale, true);
        UILevelList::Parts parts;
        parts.Dialog = pageObject->GetComponent<UISimpleDialog>();
        parts.BackButton = header(pageObject->GetTransform(), levelsTitle, &parts.StarText);
        parts.Content = Rect("Content", pageObject->GetTransform(), {270, 480}, {480, 720})->GetTransform();
        pageObject->AddComponent<UILevelList>()->Setup(parts);
    }
    {
        auto* pageObject = Page("MyPuzzleLevelList", canvas, Pale, true);
        UIMyPuzzleLevelList::Parts parts;
        parts.Dialog = pageObject->GetComponent<UISimpleDialog>();
        parts.BackButton = header(pageObject->GetTransform(), LocalizationManager::Instance().Get("COMMON_SPECIAL_PUZZLES"),
                                  &parts.StarText);
        parts.Content = Rect("Content", pageObject->GetTransform(), {270, 480}, {480, 720})->GetTransform();
        pageObject->AddComponent<UIMyPuzzleLevelList>()->Setup(parts);
    }
    {
        UISimpleDialog* dialog = nullptr;
        auto* card = DialogCard("LevelDialog", canvas, {440, 460}, &dialog);
        dialog->SetBackKeyPriority(10);
        UILevelDialog::Parts parts;
        parts.Dialog = dialog;
        parts.LevelText = DialogTitle(card, "");
        const char* names[] = {"NormalRow", "HardRow", "ExpertRow"};
        for (int i = 0; i < 3; ++i) {
            auto* row = Button(names[i], card->GetTransform(), {220, 320 - 86.0f * i}, {380, 74}, Blue, "");
            parts.Rows[static_cast<std::size_t>(i)] = {row, Label(row->GetGameObject(), "", FontSize::Body, Paper)};
        }
        auto* close = Button("CloseButton", card->GetTransform(), {220, 50}, {200, 64}, Pale, "Close", FontSize::Body, Ink);
        dialog->SetCloseButtons(close->Button(), nullptr);
        dialog->GetGameObject()->AddComponent<UILevelDialog>()->Setup(parts);
    }
    {
        UISimpleDialog* dialog = nullptr;
        auto* card = DialogCard("MedalList", canvas, {440, 420}, &dialog);
        dialog->SetBackKeyPriority(10);
        UIMedals::Parts parts;
        parts.Dialog = dialog;
        DialogTitle(card, "Medals");
        const char* names[] = {"Normal", "Hard", "Expert"};
        const Color colours[] = {Green, Hard, Expert};
        for (std::size_t i = 0; i < 3; ++i) {
            const float y = 290 - 76.0f * static_cast<float>(i);
            auto* medal = Card(std::string(names[i]) + "Medal", card->GetTransform(), {220, y}, {380, 64}, colours[i]);
            Icon("Icon", medal->GetTransform(), {36, 32}, 40, Icons::Medal, Color(1, 0.95f, 0.8f, 1));
            auto* caption = Rect("Caption", medal->GetTransform(), {210, 32}, {300, 64});
            Label(caption, std::string(names[i]) + " medal", FontSize::Body, Paper, engine::TextAnchor::MiddleLeft);
            auto* hidden = Card(std::string(names[i]) + "Hint", card->GetTransform(), {220, y}, {380, 64}, Pale);
            Icon("Icon", hidden->GetTransform(), {36, 32}, 40, Icons::Lock);
            auto* hint = Rect("Caption", hidden->GetTransform(), {210, 32}, {300, 64});
            Label(hint, "Clear every level at " + std::string(names[i]), FontSize::Small, Muted,
                  engine::TextAnchor::MiddleLeft);
            parts.Medals[i] = medal;
            parts.HideTexts[i] = hidden;
        }
        auto* close = Button("CloseButton", card->GetTransform(), {220, 50}, {200, 64}, Pale, "Close", FontSize::Body, Ink);
        dialog->SetCloseButtons(close->Button(), nullptr);
        dialog->GetGameObject()->AddComponent<UIMedals>()->Setup(parts);
    }
    {
        UISimpleDialog* dialog = nullptr;
        auto* card = DialogCard("MedalDialog", canvas, {420, 320}, &dialog);
        dialog->SetBackKeyPriority(10);
        UIMedalDialog::Parts parts;
        parts.Dialog = dialog;
        Icon("Medal", card->GetTransform(), {210, 244}, 80, Icons::Medal, Gold);
        auto* title = Rect("Title", card->GetTransform(), {210, 152}, {380, 76});
        parts.Title = Label(title, "", FontSize::Title, Ink);
        parts.CloseButton =
            Button("CloseButton", card->GetTransform(), {210, 60}, {180, 70}, Pale, "Close", FontSize::Body, Ink);
        parts.NextButton = Button("NextButton", card->GetTransform(), {210, 60}, {180, 70}, Blue, "Next", FontSize::Body);
        dialog->GetGameObject()->AddComponent<UIMedalDialog>()->Setup(parts);
    }
}

// The darkening with a hole that points the player at one control (the tap-play tutorial).
void BuildHighlightLayer(engine::Transform* canvas) {
    auto* layerObject = Fill("HighlightLayer", canvas);
    UIHighlightLayer::Parts parts;
    parts.CanvasRect = RectOf(layerObject);
    parts.CanvasGroup = layerObject->AddComponent<engine::CanvasGroup>();
    auto* guard = Fill("DelayTouchGuard", layerObject->GetTransform());
    guard->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0));
    parts.DelayTouchGuardPanel = guard;
    auto* black = Fill("Black", layerObject->GetTransform());
    parts.BlackLayerGroup = black->AddComponent<engine::CanvasGroup>();
    auto dark = [&](const std::string& name, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                    engine::Vector2 pivot) {
        auto* object = engine::GameObject::CreateWith<engine::RectTransform>(name, black->GetTransform());
        auto* rect = RectOf(object);
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetPivot(pivot);
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        object->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0.6f));
        return rect;
    };
    parts.Left = dark("Left", {0, 0}, {0, 1}, {0, 0.5f});
    parts.Right = dark("Right", {1, 0}, {1, 1}, {1, 0.5f});
    parts.Top = dark("Top", {0, 0}, {1, 1}, {0.5f, 0.5f});
    parts.Bottom = dark("Bottom", {0, 0}, {1, 1}, {0.5f, 0.5f});
    auto* center = engine::GameObject::CreateWith<engine::RectTransform>("Center", black->GetTransform());
    parts.Center = RectOf(center);
    parts.Center->SetAnchors({0, 0}, {1, 1});
    auto* hand = Icon("Hand", layerObject->GetTransform(), {0, 0}, 64, Icons::Hand)->GetGameObject();
    RectOf(hand)->SetPivot({0.5f, 0});
    parts.HandRoot = RectOf(hand);
    layerObject->AddComponent<UIHighlightLayer>()->Setup(parts);
}

// The first level's hand and text: over the board and the in-play header, under the dialogs.
void BuildTutorialOverlay(engine::Camera* puzzleCamera) {
    UITutorial::Create(MakeCanvas("TutorialCanvas", PlayScreenBuilder::ScreenOrder + 2)->GetTransform(), puzzleCamera);
}

void BuildGameScene(engine::Scene&) {
    PlayPresentation::Install();
    SceneSounds::PlaceAudioMap();
    auto* cameraObject = engine::GameObject::Create("PuzzleCamera");
    cameraObject->GetTransform()->SetPosition({0.0f, 10.0f, 0.0f});
    cameraObject->GetTransform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(Color(0.88f, 0.9f, 0.93f, 1));
    auto* cameraController = cameraObject->AddComponent<CameraController>();

    auto* homeCanvas = MakeCanvas("HomeCanvas", 10);
    auto* home = homeCanvas->GetTransform();
    auto* dialogCanvas = MakeCanvas("DialogCanvas", PlayScreenBuilder::DialogOrder);
    BuildTopPage(home, dialogCanvas->GetTransform());
    BuildLevelPages(home);
    BuildFooter(home);
    BuildHighlightLayer(MakeCanvas("HighlightCanvas", 15)->GetTransform());

    // The shell's play screens and common dialogs, over the home screens; the play controller
    // finds them when it is added below.
    auto* screenCanvas = MakeCanvas("ScreenCanvas", PlayScreenBuilder::ScreenOrder + 1);
    PlayScreenBuilder::CreateHeader(screenCanvas->GetTransform());
    PlayScreenBuilder::CreateResult(screenCanvas->GetTransform());
    PlayScreenBuilder::CreateNetworkError(screenCanvas->GetTransform());
    PlayScreenBuilder::CreateShortAdLabel(screenCanvas->GetTransform());
    BuildTutorialOverlay(camera);
    auto* effectCanvas = MakeCanvas("EffectCanvas", PlayScreenBuilder::EffectOrder);
    PlayScreenBuilder::CreateGemAnimation(effectCanvas->GetTransform());
    auto* settings = PlayScreenBuilder::CreateSettingDialog(dialogCanvas->GetTransform());
    auto* messageCanvas = MakeCanvas("MessageCanvas", PlayScreenBuilder::MessageOrder);
    PlayScreenBuilder::CreateMessageDialog(messageCanvas->GetTransform());
    settings->OnQuitGame = [] {
        if (auto* top = UITop::Instance()) top->ShowQuitDialog();
    };
    // Full-screen ads of the local ad client get a placeholder in the window, over everything.
    if (auto local = std::dynamic_pointer_cast<engine::LocalAdMediationClient>(
            SDKProvider::Instance().Clients().Mediation))
        PlayScreenBuilder::CreateAdPlaceholder(MakeCanvas("AdCanvas", PlayScreenBuilder::AdOrder)->GetTransform(), local);

    auto* root = engine::GameObject::Create("GameRoot");
    // The frame first: the play controller takes it for its screens when it is added.
    root->AddComponent<SkinFrameController>();
    auto* play = root->AddComponent<GameController>();
    play->SetScreens(std::make_shared<ShellPlayScreenPort>(root->GetComponent<SkinFrameController>()));
    play->SetCameraController(cameraController);
    auto* controller = root->AddComponent<HomeController>();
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
    controller->SetPlayPort(std::move(port));
    controller->OpenSettings = [] {
        if (auto* handler = UISettingDialogHandler::Instance()) handler->Show(true, false);
    };
    controller->ShowMessageAndClose = [](const std::string& text) {
        if (auto* message = UIMessageDialog::Instance()) message->ShowMessageAndCloseDialog(text, nullptr);
    };
}

}  // namespace

void Register() {
    engine::SceneManager::RegisterScene(StartSceneName, BuildStartScene);
    engine::SceneManager::RegisterScene(GameSceneName, BuildGameScene);
}

}  // namespace Game::GameScenes
