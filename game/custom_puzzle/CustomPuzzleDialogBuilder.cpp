#include "game/custom_puzzle/CustomPuzzleDialogBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/custom_puzzle/CustomPuzzleDialogs.h"
#include "game/foundation/theme/Theme.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game::CustomPuzzleDialogBuilder {

namespace {

using namespace HomeUiKit;
namespace Font = Theme::FontSize;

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
    auto* band = Card("Title", f.Card, {size.x / 2, size.y - 40}, {size.x, 80}, Theme::Blue, Theme::PanelTop);
    Label(band, title, Font::Title, Theme::Paper);
    auto* close = IconButton("Close", f.Card, {size.x - 40, size.y - 40}, {52, 52}, engine::Color(0, 0, 0, 0.18f),
                             Theme::Icons::Close);
    f.Dialog = f.Root->AddComponent<UISimpleDialog>();
    f.Dialog->SetCloseButtons(close->GetGameObject()->GetComponent<engine::Button>(), nullptr);
    f.Dialog->SetBackButtonClosingEnabled(true);
    f.Dialog->HideImmediately();
    return f;
}

}  // namespace

UICustomPuzzleReceiveDialog* CreateReceiveDialog(engine::Transform* canvas) {
    auto f = DialogFrame("UICustomPuzzleReceiveDialog", canvas, {460, 720}, "A friend's puzzle");
    UICustomPuzzleReceiveDialog::Parts p;
    p.Dialog = f.Dialog;
    auto* frame = Card("PictureFrame", f.Card, {230, 400}, {300, 440}, Theme::Pale);
    auto* picture = Rect("Picture", frame->GetTransform(), {150, 220}, {280, 420});
    p.Picture = picture->AddComponent<engine::Image>();
    p.Picture->SetRaycastTarget(false);
    auto* note = Rect("Note", f.Card, {230, 152}, {400, 40});
    Label(note, "Keep it and play?", Font::Body, Theme::Ink);
    p.PlayButton = Button("Play", f.Card, {150, 80}, {200, 72}, Theme::Orange, "Play");
    p.NoThanksButton = Button("NoThanks", f.Card, {340, 80}, {160, 72}, Theme::Grey, "No thanks", Font::Small);
    p.HamburgerMenuButton =
        Button("Report", f.Card, {56, 640}, {84, 44}, Theme::Pale, "Report", Font::Caption, Theme::Red);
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
    p.ReportButton = Button("Report", f.Card, {230, 70}, {240, 72}, Theme::Red, "Report");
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
    p.TwitterButton = Button("Search", f.Card, {230, 70}, {260, 72}, Theme::Blue, "Search");
    auto* dialog = f.Root->AddComponent<UIFindCustomPuzzleDialog>();
    dialog->Bind(p);
    return dialog;
}

void CreateAll(engine::Transform* canvas) {
    CreateReceiveDialog(canvas);
    CreateFindDialog(canvas);
    CreateReportDialog(canvas);
}

}  // namespace Game::CustomPuzzleDialogBuilder
