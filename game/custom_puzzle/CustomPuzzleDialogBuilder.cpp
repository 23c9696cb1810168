/*
 * Assembles five dialogs in code from the HomeUiKit widgets. Each Create function gets the common
 * layer, card, title band and close button from DialogFrame, adds its own controls to the card and
 * gathers the pointers in the dialog class's Parts. The dialog component is added to the frame's
 * root last and receives the parts through Bind, which connects it to its controls. Positions are
 * centre and size in the parent's coordinates with y growing upwards, so a control near the bottom
 * of a card has a small y.
 */
#include "game/custom_puzzle/CustomPuzzleDialogBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/custom_puzzle/CustomPuzzleDialogs.h"
#include "game/custom_puzzle/UICustomPuzzleLevelDialog.h"
#include "game/custom_puzzle/create/UIPhotoListDialog.h"
#include "game/custom_puzzle/template_choice/TemplateChoiceBuilder.h"
#include "game/foundation/theme/Theme.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIMyToggle.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game::CustomPuzzleDialogBuilder {

namespace {

using namespace HomeUiKit;
namespace Font = Theme::FontSize;

// What DialogFrame hands to a Create function: Root takes the dialog's own component, Card is the
// parent for its controls, and Dialog is what that component shows and hides. The pointers own
// nothing.
struct Frame {
    engine::GameObject* Root = nullptr;
    engine::Transform* Card = nullptr;
    UISimpleDialog* Dialog = nullptr;
};

// A dimmed layer with a card of `size` in its middle, a title band and a close button; hidden.
Frame DialogFrame(const std::string& name, engine::Transform* canvas, engine::Vector2 size, const std::string& title) {
    Frame f;
    f.Root = Fill(name, canvas);
    f.Root->AddComponent<engine::Image>()->SetColor(Theme::Scrim);
    f.Root->AddComponent<engine::CanvasGroup>();
    auto* card = ShadowedCard("Card", f.Root->GetTransform(), {270, 480}, size, Theme::Paper);
    f.Card = card->GetTransform();
    // The band is 80 high and centred 40 below the card's top, so it ends flush with the edge: on
    // a card 760 high it covers y 680 to 760. Controls have to stay below it.
    auto* band = Card("Title", f.Card, {size.x / 2, size.y - 40}, {size.x, 80}, Theme::Blue, Theme::PanelTop);
    Label(band, title, Font::Button, Theme::Paper);
    // The dialog's name is part of the button's name, so close buttons of different dialogs can be
    // told apart.
    auto* close = IconButton(name + "Close", f.Card, {size.x - 40, size.y - 40}, {52, 52},
                             engine::Color(0, 0, 0, 0.18f), Theme::Icons::Close);
    f.Dialog = f.Root->AddComponent<UISimpleDialog>();
    f.Dialog->SetCloseButtons(close->GetGameObject()->GetComponent<engine::Button>(), nullptr);
    f.Dialog->SetBackButtonClosingEnabled(true);
    f.Dialog->HideImmediately();
    return f;
}

}  // namespace

UICustomPuzzleReceiveDialog* CreateReceiveDialog(engine::Transform* canvas) {
    auto f = DialogFrame("UICustomPuzzleReceiveDialog", canvas, {460, 760}, "A friend's puzzle");
    UICustomPuzzleReceiveDialog::Parts p;
    p.Dialog = f.Dialog;
    auto* frame = Card("PictureFrame", f.Card, {230, 405}, {290, 420}, Theme::Pale);
    // The picture is 20 smaller than its frame both ways, which leaves a pale border of 10 on each
    // side.
    auto* picture = Rect("Picture", frame->GetTransform(), {145, 210}, {270, 400});
    p.Picture = picture->AddComponent<engine::Image>();
    p.Picture->SetRaycastTarget(false);
    auto* note = Rect("Note", f.Card, {230, 152}, {400, 40});
    Label(note, "Keep it and play?", Font::Body, Theme::Ink);
    p.PlayButton = Button("ReceivePlay", f.Card, {150, 80}, {200, 72}, Theme::Orange, "Play");
    p.NoThanksButton = Button("ReceiveNoThanks", f.Card, {340, 80}, {160, 72}, Theme::Grey, "No thanks", Font::Small);
    // The part is named for a menu, but the button reads "Report" and Bind connects it straight to
    // the report dialog.
    p.HamburgerMenuButton =
        Button("ReceiveReport", f.Card, {56, 640}, {84, 44}, Theme::Pale, "Report", Font::Caption, Theme::Red);
    auto* dialog = f.Root->AddComponent<UICustomPuzzleReceiveDialog>();
    dialog->Bind(p);
    return dialog;
}

UIReportDialog* CreateReportDialog(engine::Transform* canvas) {
    auto f = DialogFrame("UIReportDialog", canvas, {460, 380}, "Report");
    auto* text = Rect("Message", f.Card, {230, 200}, {400, 120});
    Label(text, "Report this puzzle as inappropriate?", Font::Body, Theme::Ink);
    UIReportDialog::Parts p;
    p.Dialog = f.Dialog;
    // The card has no cancel button; leaving without a report goes through the frame's close
    // controls.
    p.ReportButton = Button("ReportSend", f.Card, {230, 70}, {240, 72}, Theme::Red, "Report");
    auto* dialog = f.Root->AddComponent<UIReportDialog>();
    dialog->Bind(p);
    return dialog;
}

UIFindCustomPuzzleDialog* CreateFindDialog(engine::Transform* canvas) {
    auto f = DialogFrame("UIFindCustomPuzzleDialog", canvas, {460, 400}, "Find puzzles");
    auto* text = Rect("Message", f.Card, {230, 210}, {400, 140});
    Label(text, "Friends share their puzzles with #quorbin_share.", Font::Body, Theme::Ink);
    UIFindCustomPuzzleDialog::Parts p;
    p.Dialog = f.Dialog;
    // Bind makes this button open the address from SearchUrl, whose site comes from
    // CustomPuzzleSharing.
    p.TwitterButton = Button("FindSearch", f.Card, {230, 70}, {260, 72}, Theme::Blue, "Search");
    auto* dialog = f.Root->AddComponent<UIFindCustomPuzzleDialog>();
    dialog->Bind(p);
    return dialog;
}

namespace {

// A choice that shows its face colour while on.
UIMyToggle* Choice(const std::string& name, engine::Transform* parent, engine::Vector2 center, engine::Vector2 size,
                   const std::string& caption, engine::Color onColour, engine::ToggleGroup* group, float fontSize) {
    auto* object = Card(name, parent, center, size, Theme::Pale);
    auto* toggle = UIMyToggle::AddTo(object);
    // Tabs pass a group so that they exclude each other; independent switches such as rotation and
    // grayscale pass nullptr.
    if (group) toggle->Toggle()->SetGroup(group);
    Label(object, caption, fontSize, Theme::Ink);
    // The "On" card has the size and centre of the base card, so while visible it hides the base
    // and its dark caption. That is why the caption is written a second time, in the light colour.
    auto* on = Card("On", object->GetTransform(), {size.x / 2, size.y / 2}, size, onColour);
    // Pointer hits pass through the overlay to the base card, which carries the toggle.
    on->GetComponent<engine::Image>()->SetRaycastTarget(false);
    Label(on, caption, fontSize, Theme::Paper);
    toggle->Toggle()->SetCheckGraphic(on->GetComponent<engine::Image>());
    toggle->Toggle()->SetTargetGraphic(object->GetComponent<engine::Image>());
    return toggle;
}

}  // namespace

UICustomPuzzleLevelDialog* CreateLevelDialog(engine::Transform* canvas) {
    auto f = DialogFrame("UICustomPuzzleLevelDialog", canvas, {500, 560}, "Play settings");
    UICustomPuzzleLevelDialog::Parts p;
    p.Dialog = f.Dialog;
    auto* tabs = Rect("Tabs", f.Card, {250, 450}, {460, 56});
    auto* tabGroup = tabs->AddComponent<engine::ToggleGroup>();
    // Three tabs of 148 at centres 76, 230 and 384 cover 2 to 150, 156 to 304 and 310 to 458,
    // which leaves gaps of 6 inside the row's 460. A change of width means moving the centres too.
    p.NormalTabToggle =
        Choice("NormalTab", tabs->GetTransform(), {76, 28}, {148, 52}, "Normal", Theme::Green, tabGroup, Font::Small);
    p.HardTabToggle =
        Choice("HardTab", tabs->GetTransform(), {230, 28}, {148, 52}, "Hard", Theme::Hard, tabGroup, Font::Small);
    p.ExpertTabToggle =
        Choice("ExpertTab", tabs->GetTransform(), {384, 28}, {148, 52}, "Expert", Theme::Expert, tabGroup, Font::Small);
    // The piece-shape carousel the template dialog has: it snaps to the item nearest its centre.
    auto carousel = TemplateChoiceBuilder::CreateCarousel(f.Card, {250, 330}, {460, 140});
    p.PieceShapeScroll = carousel.Scroll;
    // The dialog receives the function that makes an item, so it can add shapes itself.
    p.ShapeToggleTemplate = carousel.MakeItem;
    auto* reward = Card("Reward", f.Card, {250, 215}, {200, 56}, Theme::Pale, Theme::Pill);
    Icon("Gem", reward->GetTransform(), {40, 28}, 32, Theme::Icons::Gem);
    // The amount starts empty; the text is handed over in the parts to be filled in.
    p.RewardText = Label(Rect("Amount", reward->GetTransform(), {120, 28}, {120, 56}), "", Font::Button, Theme::Gem);
    p.RotationToggle = Choice("Rotation", f.Card, {130, 145}, {200, 48}, "Rotation", Theme::Blue, nullptr, Font::Small);
    p.GrayScaleToggle =
        Choice("GrayScale", f.Card, {370, 145}, {200, 48}, "Grayscale", Theme::Blue, nullptr, Font::Small);
    // One play button per difficulty; each plays the chosen difficulty.
    p.NormalPlayButton = Button("PlayNormal", f.Card, {250, 70}, {260, 72}, Theme::Orange, "Play");
    p.HardPlayButton = Button("PlayHard", f.Card, {250, 70}, {260, 72}, Theme::Orange, "Play");
    p.ExpertPlayButton = Button("PlayExpert", f.Card, {250, 70}, {260, 72}, Theme::Orange, "Play");
    // The three play buttons share one position and size, so just one should be active at a time.
    // Normal is the one left on at the start.
    p.HardPlayButton->GetGameObject()->SetActive(false);
    p.ExpertPlayButton->GetGameObject()->SetActive(false);
    auto* dialog = f.Root->AddComponent<UICustomPuzzleLevelDialog>();
    dialog->Bind(p);
    return dialog;
}

UIPhotoListDialog* CreatePhotoListDialog(engine::Transform* canvas) {
    auto f = DialogFrame("UIPhotoListDialog", canvas, {500, 780}, "Choose a photo");
    UIPhotoListDialog::Parts p;
    p.Dialog = f.Dialog;
    // Room for three lines: a long folder path or a decoder's reason.
    auto* message = Rect("Message", f.Card, {250, 640}, {460, 96});
    p.Message = Label(message, "", Font::Small, Theme::Ink);
    // The list covers y 170 to 580. The message above it starts at 592 and the drop hint below
    // ends at 160, so a taller list would run into them.
    auto* view = Card("Files", f.Card, {250, 375}, {460, 410}, Theme::Pale);
    // Clips the rows to the list's area when the content is longer than the view.
    view->AddComponent<engine::RectMask2D>();
    p.Scroll = view->AddComponent<engine::ScrollRect>();
    p.Scroll->SetHorizontal(false);
    auto* content = engine::GameObject::CreateWith<engine::RectTransform>("Content", view->GetTransform());
    p.ListRoot = RectOf(content);
    // The content spans the view's width and hangs from its top, so extra height extends it
    // downwards. It starts with zero height and has to be sized for its rows.
    p.ListRoot->SetAnchors({0, 1}, {1, 1});
    p.ListRoot->SetPivot({0.5f, 1});
    p.ListRoot->SetSizeDelta({0, 0});
    p.Scroll->SetContent(p.ListRoot);
    // The function captures nothing, so the dialog can keep it and call it after this builder has
    // returned.
    p.MakeRow = [](engine::Transform* parent) {
        UIPhotoListDialog::Row row;
        // Each row is made at (0, 0), which leaves its placement to the caller. The button's own
        // caption is empty because the label added below is the one returned as Name.
        row.Button = Button("PhotoFile", parent, {0, 0}, {430, UIPhotoListDialog::RowHeight}, Theme::Paper, "",
                            Font::Small, Theme::Ink);
        row.Name = Label(row.Button->GetGameObject(), "", Font::Small, Theme::Ink);
        return row;
    };
    auto* hint = Rect("DropHint", f.Card, {250, 135}, {460, 50});
    Label(hint, "You can also drop a photo on the window.", Font::Caption, Theme::Ink);
    p.CancelButton = Button("PhotoListCancel", f.Card, {250, 64}, {220, 72}, Theme::Grey, "Cancel");
    auto* dialog = f.Root->AddComponent<UIPhotoListDialog>();
    dialog->Bind(p);
    return dialog;
}

// Each dialog becomes a later sibling than the one before, so moving a call changes which dialog
// lies on top. The returned pointers are dropped; the receive dialog, for one, reaches the report
// dialog through UIReportDialog::Instance().
void CreateAll(engine::Transform* canvas) {
    CreateReceiveDialog(canvas);
    CreateLevelDialog(canvas);
    CreatePhotoListDialog(canvas);
    CreateFindDialog(canvas);
    CreateReportDialog(canvas);
}

}  // namespace Game::CustomPuzzleDialogBuilder
