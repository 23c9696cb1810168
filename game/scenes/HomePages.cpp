// The home screens' pages of the game scene: the top page, the level lists and their dialogs,
// the tab bar and the tutorial's highlight layer. Built here, wired in GameScene.cpp.
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/layout/RecyclingVerticalList.h"
#include "game/foundation/core/FlickInputController.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/play/level/LevelGroup.h"
#include "game/scenes/ScenePages.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/RecyclingListProvider.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIMyToggle.h"
#include "game/shell/controls/UIPanelAnimator.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/dialogs/UIMedalDialog.h"
#include "game/shell/dialogs/UIMedals.h"
#include "game/shell/effects/UIHighlightLayer.h"
#include "game/shell/headers/UITopFooter.h"
#include "game/shell/home/UIHomePuzzle.h"
#include "game/shell/home/UITop.h"
#include "game/shell/home/UITopBackground.h"
#include "game/shell/levels/UILevelDialog.h"
#include "game/shell/levels/UILevelGroupList.h"
#include "game/shell/levels/UILevelGroupListContent.h"
#include "game/shell/levels/UILevelList.h"
#include "game/shell/levels/UIMyPuzzleLevelList.h"

namespace Game::GameScenes {

using namespace HomeUiKit;
using namespace Theme;
using engine::Color;
namespace FontSize = Theme::FontSize;

// Controls are gathered in a Parts and handed over by one Setup call at the end, so a new control
// has to be stored in parts before that call. The CanvasGroup sits on the outer bar, while the
// animator and the toggle group sit on FooterBody, the parent of all the tabs.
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
    // A tab is a pale card with a blue card of the same size on top, each with its own caption.
    // The blue card is the toggle's check graphic, so it marks the chosen tab, and the shared
    // ToggleGroup ties the tabs into one choice.
    auto makeToggle = [&](const std::string& name, float x) {
        auto* object = Card(name, animated->GetTransform(), {x, 45}, {124, 72}, Pale);
        auto* toggle = UIMyToggle::AddTo(object);
        toggle->Toggle()->SetGroup(toggles);
        // Dark on the pale tab; the chosen tab's blue card, with its white caption, covers it.
        Label(object, name, FontSize::Small, Ink);
        auto* check = Card("On", object->GetTransform(), {62, 36}, {124, 72}, Blue);
        // The blue card covers the whole tab, so it is taken out of raycasts and touches land on
        // the tab's own image.
        check->GetComponent<engine::Image>()->SetRaycastTarget(false);
        Label(check, name, FontSize::Small, Paper);
        toggle->Toggle()->SetCheckGraphic(check->GetComponent<engine::Image>());
        toggle->Toggle()->SetTargetGraphic(object->GetComponent<engine::Image>());
        return toggle;
    };
    UITopFooter::Parts parts;
    parts.CanvasGroup = group;
    // Tab centres are 135 apart, a quarter of the 540 wide bar. At 124 wide each, neighbours are
    // 11 apart: the first ends at 129 and the second starts at 140.
    parts.TopToggle = makeToggle("Top", 67);
    parts.DailyChallengeToggle = makeToggle("Daily", 202);
    parts.MyPuzzleToggle = makeToggle("Puzzles", 337);
    parts.SkinToggle = makeToggle("Skin", 472);
    // Over the daily tab, outside its canvas group: the tab dims while locked, the lock does not.
    auto* lock = Button("DailyLock", animated->GetTransform(), {202, 45}, {124, 72}, Color(0, 0, 0, 0), "");
    Icon("Lock", lock->GetTransform(), {22, 54}, 22, Icons::Lock);
    auto* lockText = Rect("Text", lock->GetTransform(), {62, 13}, {110, 22});
    Label(lockText, "Lv 15", FontSize::Caption, Ink);
    // The same object is stored twice, as the button to listen to and as the game object to show
    // or hide.
    parts.DailyChallengeLockButton = lock;
    parts.DailyChallengeLock = lock->GetGameObject();
    // The locked daily tab dims as a whole.
    parts.DailyChallengeCanvasGroup = parts.DailyChallengeToggle->GetGameObject()->AddComponent<engine::CanvasGroup>();
    // The custom-puzzle tab is never shown: custom puzzles are reached from the special puzzles page.
    parts.CustomPuzzleToggle = makeToggle("Custom", 337);
    // This tab shares the slot at x 337 with the Puzzles tab and was created after it, so while
    // active it would cover that tab.
    parts.CustomPuzzleToggle->GetGameObject()->SetActive(false);
    // Red dots over the tabs' corners, shown when the features have news.
    auto badge = [](const std::string& name, engine::Transform* tab) {
        // At {112, 64} on a 124 by 72 tab, a 22 wide dot spans 101 to 123 across and 53 to 75 up,
        // so it pokes 3 above the tab's top edge. It takes no raycasts, which keeps that corner of
        // the tab tappable.
        auto* dot = Card(name, tab, {112, 64}, {22, 22}, Red, Pill);
        dot->GetComponent<engine::Image>()->SetRaycastTarget(false);
        dot->SetActive(false);
        return dot;
    };
    parts.SkinNotification = badge("SkinBadge", parts.SkinToggle->GetTransform());
    parts.DailyChallengeNotification = badge("DailyBadge", parts.DailyChallengeToggle->GetTransform());
    // The hand above the tab bar; the footer moves it over the tab it points at.
    auto* hand = Icon("Hand", animated->GetTransform(), {337, 118}, 56, Icons::Hand);
    // The hand is 56 high and centred at y 118, so its lower edge rests at 90, the top of the bar.
    // It starts over the Puzzles tab, hidden.
    hand->GetGameObject()->SetActive(false);
    parts.Hand = RectOf(hand->GetGameObject());
    // The hand and these tabs are all children of FooterBody, so a tab's horizontal position can
    // be used for the hand without converting between parents.
    parts.MyPuzzleToggleRect = RectOf(parts.MyPuzzleToggle->GetGameObject());
    parts.TopToggleRect = RectOf(parts.TopToggle->GetGameObject());
    parts.FooterAnimator = animator;
    auto* footer = bar->AddComponent<UITopFooter>();
    footer->Setup(parts);
    return footer;
}

// Builds three separate roots: the background and the page on canvas, and the quit dialog on
// dialogCanvas. The background is created before the page so that it lies behind it, and the
// page's own colour is fully transparent to let it show through. The returned UITop receives the
// page's controls and the quit dialog through its Parts.
UITop* BuildTopPage(engine::Transform* canvas, engine::Transform* dialogCanvas) {
    // The sky is the backdrop's, behind the page, so it comes and goes with the top page alone.
    auto* background = Fill("TopBackground", canvas);
    // The Image has to exist before UseBackdrop runs, and this colour is what remains if the
    // backdrop picture gives no sprite.
    background->AddComponent<engine::Image>()->SetColor(Backdrop);
    UseBackdrop(background);
    background->AddComponent<UITopBackground>()->Setup(background->AddComponent<engine::CanvasGroup>());
    auto* pageObject = Page("TopPage", canvas, Color(0, 0, 0, 0), true);
    auto* page = pageObject->GetTransform();
    auto* logo = Rect("Logo", page, {270, 915}, {300, 70});
    Label(logo, "Picture Swap", FontSize::Title, Paper);
    UITop::Parts parts;
    parts.Logo = logo;
    // While the anniversary event is open its logo takes the plain logo's place and opens it.
    parts.LogoAnniversaryButton = Button("LogoAnniversaryButton", page, {270, 915}, {300, 70}, Color(0, 0, 0, 0), "");
    Icon("Icon", parts.LogoAnniversaryButton->GetTransform(), {6, 35}, 56, Icons::Anniversary);
    auto* logoText = Rect("Text", parts.LogoAnniversaryButton->GetTransform(), {170, 35}, {230, 70});
    Label(logoText, "Picture Swap", FontSize::Title, Paper);
    parts.LogoAnniversaryButton->GetGameObject()->SetActive(false);
    parts.Dialog = pageObject->GetComponent<UISimpleDialog>();
    parts.NormalMedal = IconButton("NormalMedal", page, {40, 915}, {58, 58}, Paper, Icons::Medal, Green);
    parts.HardMedal = IconButton("HardMedal", page, {104, 915}, {58, 58}, Paper, Icons::Medal, Hard);
    parts.ExpertMedal = IconButton("ExpertMedal", page, {436, 915}, {58, 58}, Paper, Icons::Medal, Expert);
    parts.SettingButton = IconButton("SettingButton", page, {500, 915}, {58, 58}, Paper, Icons::Gear, Ink);
    // The puzzle card and its two arrows share this root, so they can be shown or hidden together
    // while the logo, medals and lower buttons stay.
    auto* root = Fill("HomePuzzleRoot", page);
    parts.HomePuzzleRoot = root;
    // The card spans x 45 to 495. The 42 wide arrows, centred at 24 and 516, cover 3 to 45 and 495
    // to 537, so they touch its sides without overlapping it. A wider card would need the arrows
    // moved.
    auto* card = Rect("HomePuzzle", root->GetTransform(), {270, 510}, {450, 640});
    auto* homePuzzle = card->AddComponent<UIHomePuzzle>();
    // The puzzle builds its own contents first, so UITop::Setup is given a finished one.
    homePuzzle->Build();
    parts.HomePuzzle = homePuzzle;
    parts.PrevButton = IconButton("PrevButton", root->GetTransform(), {24, 560}, {42, 110},
                                  Color(0.1f, 0.14f, 0.3f, 0.55f), Icons::ArrowLeft);
    parts.NextButton = IconButton("NextButton", root->GetTransform(), {516, 560}, {42, 110},
                                  Color(0.1f, 0.14f, 0.3f, 0.55f), Icons::ArrowRight);
    // This row is centred at y 140. Its tallest buttons are 88 high and span 96 to 184, which fits
    // between the top of the tab bar's soft edge at 96 and the bottom of the puzzle card at 190.
    parts.LevelListButton = Button("LevelListButton", page, {270, 140}, {240, 68}, Blue, "Levels", FontSize::Button);
    parts.SkinButton = IconButton("SkinButton", page, {72, 140}, {88, 88}, Paper, Icons::Heart, Blue);
    parts.SkinBadge = Card("Badge", parts.SkinButton->GetTransform(), {80, 80}, {22, 22}, Red, Pill);
    parts.SkinBadge->GetComponent<engine::Image>()->SetRaycastTarget(false);
    // The button starts hidden and takes its badge with it, as the badge is its child. The badge
    // itself is left active, so it appears with the button unless it is switched off separately.
    parts.SkinButton->GetGameObject()->SetActive(false);
    parts.AnniversaryButton = Button("AnniversaryButton", page, {468, 140}, {88, 88}, Paper, "");
    parts.AnniversaryLogoImage =
        Icon("Logo", parts.AnniversaryButton->GetTransform(), {44, 46}, 64, Icons::Anniversary);
    parts.AnniversaryLock =
        Icon("Lock", parts.AnniversaryButton->GetTransform(), {44, 12}, 28, Icons::Lock)->GetGameObject();
    // The badge has its own active flag besides the button's, so both must be on for the dot to be
    // seen.
    parts.AnniversaryBadge = Card("Badge", parts.AnniversaryButton->GetTransform(), {80, 80}, {22, 22}, Red, Pill);
    parts.AnniversaryBadge->GetComponent<engine::Image>()->SetRaycastTarget(false);
    parts.AnniversaryBadge->SetActive(false);
    parts.AnniversaryButton->GetGameObject()->SetActive(false);
    parts.Flick = pageObject->AddComponent<FlickInputController>();
    // A clear image over the whole page that takes touches while it is active. It is created after
    // the page's other children so that it lies above them; a control added to the page later
    // would sit on top of it and stay tappable.
    auto* guard = Fill("TouchGuard", page);
    guard->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0));
    guard->SetActive(false);
    parts.TouchGuardPanel = guard;

    UISimpleDialog* quit = nullptr;
    // The quit dialog is parented to dialogCanvas and not to the page, so hiding the page object
    // does not hide it.
    auto* quitCard = DialogCard("QuitDialog", dialogCanvas, {420, 300}, &quit);
    quit->SetBackKeyPriority(10);
    DialogTitle(quitCard, LocalizationManager::Instance().Get("QUIT_APP_DIALOG_TITLE"));
    auto* quitMessage = Rect("Message", quitCard->GetTransform(), {210, 160}, {380, 90});
    Label(quitMessage, LocalizationManager::Instance().Get("COMMON_QUIT_MESSAGE"), FontSize::Body, Ink);
    parts.QuitExitButton = Button("ExitButton", quitCard->GetTransform(), {300, 60}, {170, 70}, Red,
                                  LocalizationManager::Instance().Get("EXIT_QUIT"), FontSize::Body);
    auto* cancel =
        Button("CancelButton", quitCard->GetTransform(), {120, 60}, {170, 70}, Pale, "Cancel", FontSize::Body, Ink);
    // Only Cancel is registered as a close button. Exit is passed on in parts, which leaves its
    // action to UITop.
    quit->SetCloseButtons(cancel->Button(), nullptr);
    parts.QuitDialog = quit;
    auto* top = pageObject->AddComponent<UITop>();
    top->Setup(parts);
    return top;
}

// Builds three full pages, then three dialogs, all on the one canvas. Later siblings draw over
// earlier ones, so the dialogs have to stay after the pages they open above. The canvas is the
// only input, which lets the developer level list scene call this function as well.
void BuildLevelPages(engine::Transform* canvas) {
    // Builds the blue bar and returns its back button for the page's Parts. Pass null for starText
    // to leave out the star counter; otherwise it receives an empty label for the page to fill.
    // The bar's children are centred at y 45, which is its middle only while HeaderHeight is 90.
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
        // The mask clips rows to the 500 by 820 view, so cells scrolled past its ends do not draw
        // over the header.
        view->AddComponent<engine::RectMask2D>();
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        auto* content = engine::GameObject::CreateWith<engine::RectTransform>("Content", view->GetTransform());
        scroll->SetContent(RectOf(content));
        auto* list = view->AddComponent<engine::RecyclingVerticalList>();
        list->SetScrollRect(scroll);
        // This cell is the template handed to the provider, not a row of the list. It hangs under
        // the view instead of the scrolled content and is switched off below, so it never shows as
        // a stray row.
        auto* cell = Button("GroupCell", view->GetTransform(), {0, 0}, {460, 96}, Blue, "");
        auto* title = Rect("Title", cell->GetTransform(), {180, 50}, {320, 96});
        Label(title, "", FontSize::Button, Paper, engine::TextAnchor::MiddleLeft);
        Icon("StarIcon", cell->GetTransform(), {352, 50}, 28, Icons::Star);
        auto* stars = Rect("Stars", cell->GetTransform(), {412, 50}, {80, 96});
        Label(stars, "", FontSize::Small, Paper, engine::TextAnchor::MiddleLeft);
        // The lock shares its centre with the star count, so the two are alternatives: showing the
        // lock means hiding the count.
        Icon("Lock", cell->GetTransform(), {412, 50}, 40, Icons::Lock)->GetGameObject()->SetActive(false);
        // Unlike the page components, the cell component is given no Parts here. Check how it
        // reaches Title, StarIcon, Stars and Lock before renaming or reordering them.
        auto* cellTemplate = cell->GetGameObject()->AddComponent<UILevelGroupListContent>();
        cell->GetGameObject()->SetActive(false);
        auto* provider = view->AddComponent<RecyclingListProvider>();
        engine::RectOffset padding;
        padding.Left = padding.Right = padding.Top = padding.Bottom = 20;
        // The row count is passed as a function, so it can be asked for again instead of being
        // fixed when the page is built. The cell size repeats the template's 460 by 96, and 460 is
        // the 500 wide view less 20 of padding on each side; change these together.
        provider->Setup(list, cellTemplate, [] { return LevelGroup::MaxGroupNum(); }, {460, 96}, {14, 14}, padding);
        parts.Provider = provider;
        pageObject->AddComponent<UILevelGroupList>()->Setup(parts);
    }
    {
        auto* pageObject = Page("LevelList", canvas, Pale, true);
        UILevelList::Parts parts;
        parts.Dialog = pageObject->GetComponent<UISimpleDialog>();
        parts.BackButton = header(pageObject->GetTransform(), levelsTitle, &parts.StarText);
        // Only an empty area is made here, and its transform is handed to UILevelList. It spans y
        // 120 to 840, which keeps it clear of the 90 high tab bar.
        parts.Content = Rect("Content", pageObject->GetTransform(), {270, 480}, {480, 720})->GetTransform();
        pageObject->AddComponent<UILevelList>()->Setup(parts);
    }
    {
        // Laid out like the LevelList page, with the same content area and a star counter, but
        // with its own title and controller.
        auto* pageObject = Page("MyPuzzleLevelList", canvas, Pale, true);
        UIMyPuzzleLevelList::Parts parts;
        parts.Dialog = pageObject->GetComponent<UISimpleDialog>();
        parts.BackButton = header(pageObject->GetTransform(),
                                  LocalizationManager::Instance().Get("COMMON_SPECIAL_PUZZLES"), &parts.StarText);
        parts.Content = Rect("Content", pageObject->GetTransform(), {270, 480}, {480, 720})->GetTransform();
        pageObject->AddComponent<UIMyPuzzleLevelList>()->Setup(parts);
    }
    {
        UISimpleDialog* dialog = nullptr;
        auto* card = DialogCard("LevelDialog", canvas, {440, 460}, &dialog);
        // The dialogs built in this function and the quit dialog all use priority 10, while the
        // full pages leave theirs unset.
        dialog->SetBackKeyPriority(10);
        UILevelDialog::Parts parts;
        parts.Dialog = dialog;
        // The title starts empty and its label is kept, so UILevelDialog can write the heading.
        parts.LevelText = DialogTitle(card, "");
        const char* names[] = {"NormalRow", "HardRow", "ExpertRow"};
        for (int i = 0; i < 3; ++i) {
            // Row centres are 320, 234 and 148. At 74 high they are 12 apart, and the lowest ends
            // at 111, above the Close button's top at 82. A fourth row at this step would run into
            // that button.
            auto* row = Button(names[i], card->GetTransform(), {220, 320 - 86.0f * i}, {380, 74}, Blue, "");
            parts.Rows[static_cast<std::size_t>(i)] = {row, Label(row->GetGameObject(), "", FontSize::Body, Paper)};
        }
        auto* close =
            Button("CloseButton", card->GetTransform(), {220, 50}, {200, 64}, Pale, "Close", FontSize::Body, Ink);
        dialog->SetCloseButtons(close->Button(), nullptr);
        // The controller goes on the dialog's page object, not on the card, so it sits beside the
        // UISimpleDialog it works with.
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
        // Names, colours, Medals and HideTexts are all read by the same index, so their order of
        // normal, hard, expert must stay in step.
        const Color colours[] = {Green, Hard, Expert};
        for (std::size_t i = 0; i < 3; ++i) {
            const float y = 290 - 76.0f * static_cast<float>(i);
            auto* medal = Card(std::string(names[i]) + "Medal", card->GetTransform(), {220, y}, {380, 64}, colours[i]);
            Icon("Icon", medal->GetTransform(), {36, 32}, 40, Icons::Medal, Color(1, 0.95f, 0.8f, 1));
            auto* caption = Rect("Caption", medal->GetTransform(), {210, 32}, {300, 64});
            Label(caption, std::string(names[i]) + " medal", FontSize::Body, Paper, engine::TextAnchor::MiddleLeft);
            // The hint card has the same position and size as the medal card and is created after
            // it, so it covers the medal while active. Hiding it uncovers the medal; for index 1
            // both are centred at y 214.
            auto* hidden = Card(std::string(names[i]) + "Hint", card->GetTransform(), {220, y}, {380, 64}, Pale);
            Icon("Icon", hidden->GetTransform(), {36, 32}, 40, Icons::Lock);
            auto* hint = Rect("Caption", hidden->GetTransform(), {210, 32}, {300, 64});
            Label(hint, "Clear every level at " + std::string(names[i]), FontSize::Small, Muted,
                  engine::TextAnchor::MiddleLeft);
            parts.Medals[i] = medal;
            parts.HideTexts[i] = hidden;
        }
        auto* close =
            Button("CloseButton", card->GetTransform(), {220, 50}, {200, 64}, Pale, "Close", FontSize::Body, Ink);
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
        // Close and Next occupy the same rectangle, with Next on top, so one of them has to be
        // hidden for the other to be used. Neither is registered through SetCloseButtons here;
        // both go to UIMedalDialog.
        parts.NextButton =
            Button("NextButton", card->GetTransform(), {210, 60}, {180, 70}, Blue, "Next", FontSize::Body);
        dialog->GetGameObject()->AddComponent<UIMedalDialog>()->Setup(parts);
    }
}

// Builds a dark frame of four panels around an open centre, with a hand above it. The panels get
// only starting anchors here; their rects go to UIHighlightLayer, which needs them to fit the
// frame to a target.
void BuildHighlightLayer(engine::Transform* canvas) {
    auto* layerObject = Fill("HighlightLayer", canvas);
    UIHighlightLayer::Parts parts;
    parts.CanvasRect = RectOf(layerObject);
    parts.CanvasGroup = layerObject->AddComponent<engine::CanvasGroup>();
    // A clear, full-size image that takes touches without darkening anything. Being created first,
    // it lies behind the panels and the hand.
    auto* guard = Fill("DelayTouchGuard", layerObject->GetTransform());
    guard->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0));
    parts.DelayTouchGuardPanel = guard;
    auto* black = Fill("Black", layerObject->GetTransform());
    // One group holds all four panels, so they fade together. The hand is a child of the layer
    // instead, so this group's alpha does not affect it.
    parts.BlackLayerGroup = black->AddComponent<engine::CanvasGroup>();
    // Offsets are measured from the anchors, so they are zeroed last, once the anchors and pivot
    // are set. The panel then matches its anchor area exactly.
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
    // Left and Right are anchored to one side with zero offsets, so they start with no width;
    // their pivots lie on the outer edge, so added width grows inwards. Top and Bottom stretch
    // across the whole canvas and therefore cover all of it until their offsets are changed.
    parts.Left = dark("Left", {0, 0}, {0, 1}, {0, 0.5f});
    parts.Right = dark("Right", {1, 0}, {1, 1}, {1, 0.5f});
    parts.Top = dark("Top", {0, 0}, {1, 1}, {0.5f, 0.5f});
    parts.Bottom = dark("Bottom", {0, 0}, {1, 1}, {0.5f, 0.5f});
    // The centre has a rect but no Image, so it marks the open area without darkening it.
    auto* center = engine::GameObject::CreateWith<engine::RectTransform>("Center", black->GetTransform());
    parts.Center = RectOf(center);
    parts.Center->SetAnchors({0, 0}, {1, 1});
    auto* hand = Icon("Hand", layerObject->GetTransform(), {0, 0}, 64, Icons::Hand)->GetGameObject();
    // With the pivot at the middle of the lower edge, HandRoot's position is the point the hand
    // stands on, and scaling or turning it keeps that point in place.
    RectOf(hand)->SetPivot({0.5f, 0});
    parts.HandRoot = RectOf(hand);
    layerObject->AddComponent<UIHighlightLayer>()->Setup(parts);
}

}  // namespace Game::GameScenes
