/*
 * Lays out the achievements page and the event dialog, then hands the pieces to UIAchievement and
 * UIEventAchievementDialog, which fill and switch them later. The page gets a factory for its rows
 * and calls it when shown, while the dialog gets one row built at once by the same function.
 * Elements that exclude each other, such as a medal and its hint, are built in the same place, and
 * the screen classes choose which is active.
 */
#include "game/features/achievements/AchievementScreens.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/features/achievements/UIAchievement.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game::AchievementScreens {

using namespace HomeUiKit;
using namespace Theme;
using engine::Color;

namespace {

// Also the size of the dialog's row holder and the source of the page's RowHeight, so the inner
// coordinates of MakeRow have to change along with it.
constexpr engine::Vector2 RowSize{500, 100};
// The order Normal, Hard, Expert is shared with the names below, with the Parts arrays and with
// the flags in UIAchievement.cpp, which index by the difficulty's value.
const std::array<Color, 3> DifficultyColours{Green, Hard, Expert};
const std::array<const char*, 3> DifficultyNames{"Normal", "Hard", "Expert"};

// One event's row: the name (muted) while nothing is achieved; the thumbnail, the name and a
// medal per completed difficulty once something is.
UIEventAchievement* MakeRow(engine::Transform* parent) {
    auto* row = Card("EventAchievement", parent, {RowSize.x / 2, RowSize.y / 2}, RowSize, Paper);
    row->GetComponent<engine::Image>()->SetRaycastTarget(false);
    UIEventAchievement::Parts parts;
    // Stays active all the time. Once something is achieved, Content, created after it, is
    // switched on and its Back card covers this label.
    auto* pending = Rect("Pending", row->GetTransform(), {250, 50}, {460, 100});
    parts.ThumbnailText2 = Label(pending, "", FontSize::Body, Grey);
    auto* content = Fill("Content", row->GetTransform());
    auto* back = Card("Back", content->GetTransform(), {250, 50}, {500, 100}, Paper);
    back->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* thumb = Rect("Thumbnail", content->GetTransform(), {56, 50}, {84, 84});
    parts.Bg = thumb->AddComponent<engine::Image>();
    parts.Bg->SetPreserveAspect(true);
    parts.Bg->SetRaycastTarget(false);
    auto* name = Rect("Name", content->GetTransform(), {230, 50}, {250, 90});
    parts.ThumbnailText1 = Label(name, "", FontSize::Body, Ink, engine::TextAnchor::MiddleLeft);
    // Medal centres fall at x 380, 424 and 468. At 40 wide they run from 360 to 488, clear of the
    // name, which ends at 355, and inside the 500 of the row.
    for (std::size_t i = 0; i < 3; ++i) {
        auto* frame = Icon(std::string(DifficultyNames[i]) + "Frame", content->GetTransform(),
                           {380 + 44.0f * static_cast<float>(i), 50}, 40, Icons::Medal, DifficultyColours[i]);
        parts.Frames[i] = frame->GetGameObject();
    }
    parts.Content = content;
    auto* component = row->AddComponent<UIEventAchievement>();
    component->Bind(parts);
    return component;
}

void BuildPage(engine::Transform* canvas) {
    auto* pageObject = Page("Achievement", canvas, Pale, true);
    auto* page = pageObject->GetTransform();
    UIAchievement::Parts parts;
    parts.Dialog = pageObject->GetComponent<UISimpleDialog>();
    // The title and the back button are the one page header's, shown by the page.

    // The main levels' medals.
    for (std::size_t i = 0; i < 3; ++i) {
        // Centres at x 100, 270 and 440 with a width of 156 leave 14 between the cards: the first
        // ends at 178, the second starts at 192.
        const engine::Vector2 center{100 + 170.0f * static_cast<float>(i), 790};
        auto* medal = Card(std::string(DifficultyNames[i]) + "Medal", page, center, {156, 120}, DifficultyColours[i]);
        Icon("Icon", medal->GetTransform(), {78, 74}, 56, Icons::Medal, Color(1, 0.95f, 0.8f, 1));
        auto* caption = Rect("Caption", medal->GetTransform(), {78, 24}, {150, 36});
        Label(caption, DifficultyNames[i], FontSize::Small, Paper);
        // The locked twin of the medal, at the same centre and size. UIAchievement::Show activates
        // one of the two.
        auto* hidden = Card(std::string(DifficultyNames[i]) + "Hint", page, center, {156, 120}, Paper);
        Icon("Icon", hidden->GetTransform(), {78, 74}, 40, Icons::Lock);
        auto* hint = Rect("Caption", hidden->GetTransform(), {78, 24}, {150, 36});
        Label(hint, DifficultyNames[i], FontSize::Small, Muted);
        parts.Medals[i] = medal;
        parts.HideTexts[i] = hidden;
    }
    auto* eventsTitle = Rect("EventsTitle", page, {270, 700}, {500, 40});
    Label(eventsTitle, "Events", FontSize::Body, Ink, engine::TextAnchor::MiddleLeft);

    auto* view = Rect("Scroll", page, {270, 350}, {500, 640});
    // Clips the rows that scroll out of the 500 by 640 view.
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    auto* content = engine::GameObject::CreateWith<engine::RectTransform>("Rows", view->GetTransform());
    auto* rows = RectOf(content);
    // Anchored to the view's top edge and stretched across its width, with the pivot at the top,
    // so the list grows downwards when Show sets its height. Until then the height is 0.
    rows->SetAnchors({0, 1}, {1, 1});
    rows->SetPivot({0.5f, 1});
    rows->SetAnchoredPosition({0, 0});
    rows->SetSizeDelta({0, 0});
    scroll->SetContent(rows);
    parts.Scroll = scroll;
    parts.RowRoot = rows;
    parts.RowHeight = RowSize.y;
    // Called by UIAchievement::Show for each event that has no row yet, so building the page
    // creates no rows.
    parts.MakeRow = [](engine::Transform* root) { return MakeRow(root); };
    pageObject->AddComponent<UIAchievement>()->Setup(std::move(parts));
}

void BuildDialog(engine::Transform* dialogCanvas) {
    auto* pageObject = Page("EventAchievementDialog", dialogCanvas, Scrim, true);
    // Relies on Page having put a UISimpleDialog on the object, since it is used without a check.
    auto* dialog = pageObject->GetComponent<UISimpleDialog>();
    dialog->SetBackKeyPriority(10);
    auto* card = ShadowedCard("Card", pageObject->GetTransform(), {270, 480}, {520, 400}, Paper);
    UIEventAchievementDialog::Parts parts;
    parts.Dialog = dialog;
    for (std::size_t i = 0; i < 3; ++i) {
        // The three bands lie on top of each other, and Show leaves only the cleared difficulty's
        // active. Centred at y 360 and 80 high, each ends at 400, flush with the card's top, hence
        // the PanelTop shape.
        auto* band = Card(std::string(DifficultyNames[i]) + "Title", card->GetTransform(), {260, 360}, {520, 80},
                          DifficultyColours[i], PanelTop);
        Label(band, std::string(DifficultyNames[i]) + " complete!", FontSize::Title, Paper);
        parts.Titles[i] = band;
    }
    Icon("Medal", card->GetTransform(), {260, 262}, 80, Icons::Medal, Gold);
    // Exactly one row in size, because MakeRow centres its card at half of RowSize within the
    // parent.
    auto* holder = Rect("Row", card->GetTransform(), {260, 160}, RowSize);
    parts.Achievement = MakeRow(holder->GetTransform());
    parts.CloseButton = Button("CloseButton", card->GetTransform(), {260, 52}, {200, 64}, Blue, "OK", FontSize::Body);
    pageObject->AddComponent<UIEventAchievementDialog>()->Setup(parts);
}

}  // namespace

void Build(engine::Transform* homeCanvas, engine::Transform* dialogCanvas) {
    BuildPage(homeCanvas);
    BuildDialog(dialogCanvas);
}

}  // namespace Game::AchievementScreens
