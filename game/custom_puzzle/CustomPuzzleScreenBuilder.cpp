/*
 * Assembles the object tree of the custom puzzle screen in code and hands its pieces to the screen
 * component through one Parts struct. The page comes first, then the header, the two tabs, a list
 * for each tab and the buttons inside the lists; Bind comes last, when every part is filled in.
 * Thumbnails are not built here: the screen receives a factory and makes them when it needs them.
 * Positions are centres in the parent's units, laid out for a page 540 wide and 960 high.
 */
#include "game/custom_puzzle/CustomPuzzleScreenBuilder.h"

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/custom_puzzle/UICustomPuzzle.h"
#include "game/foundation/localization/LocalizationManager.h"
#include "game/foundation/theme/Theme.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIMyToggle.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game::CustomPuzzleScreenBuilder {

namespace {

using namespace HomeUiKit;
using namespace Theme;
namespace Font = Theme::FontSize;

// A tab: pale with dark text, covered by its blue face while on.
UIMyToggle* Tab(const std::string& name, const std::string& caption, engine::Transform* parent, float x,
                engine::ToggleGroup* group) {
    // The caption exists twice, dark on the card and pale on the blue face, so it stays readable
    // in both states.
    auto* object = Card(name, parent, {x, 30}, {236, 56}, Paper);
    auto* toggle = UIMyToggle::AddTo(object);
    toggle->Toggle()->SetGroup(group);
    Label(object, caption, Font::Small, Ink);
    auto* on = Card("On", object->GetTransform(), {118, 28}, {236, 56}, Blue);
    // The blue face covers the whole tab; as a raycast target it would catch the taps meant for
    // the toggle beneath it.
    on->GetComponent<engine::Image>()->SetRaycastTarget(false);
    Label(on, caption, Font::Small, Paper);
    toggle->Toggle()->SetCheckGraphic(on->GetComponent<engine::Image>());
    toggle->Toggle()->SetTargetGraphic(object->GetComponent<engine::Image>());
    return toggle;
}

struct List {
    engine::ScrollRect* Scroll = nullptr;
    engine::RectTransform* Root = nullptr;
    engine::Text* Empty = nullptr;
};

// A vertical list filling the page under the tabs; its content hangs from the top.
List MakeList(const std::string& name, engine::Transform* page, const std::string& emptyText) {
    List list;
    // Centre 420 and height 700 span 70 to 770, which ends below the tabs, whose row starts at
    // 800.
    auto* view = Rect(name, page, {270, 420}, {498, 700});
    // Fully transparent: it draws nothing but gives the list a surface, so that a drag between
    // thumbnails can still reach it.
    view->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0));
    view->AddComponent<engine::RectMask2D>();
    list.Scroll = view->AddComponent<engine::ScrollRect>();
    list.Scroll->SetHorizontal(false);
    auto* content = engine::GameObject::CreateWith<engine::RectTransform>("Content", view->GetTransform());
    list.Root = RectOf(content);
    // Anchored to both top corners with its pivot at the top, the content takes the view's width
    // and grows downwards, so a longer list keeps its first row in place. A width delta of 0 means
    // exactly as wide as the view.
    list.Root->SetAnchors({0, 1}, {1, 1});
    list.Root->SetPivot({0.5f, 1});
    list.Root->SetAnchoredPosition({0, 0});
    list.Root->SetSizeDelta({0, 700});
    list.Scroll->SetContent(list.Root);
    // A child of the view and not of the content, so the hint does not scroll.
    auto* empty = Rect("Empty", view->GetTransform(), {249, 400}, {460, 80});
    list.Empty = Label(empty, emptyText, Font::Body, Muted);
    return list;
}

// The thumbnail of one puzzle: its picture on a card, a play area over it, a delete badge.
UICustomPuzzleContent* MakeContent(engine::Transform* parent) {
    // The card is 150 by 225 and the picture 138 by 213, which leaves a border of 6 on each side.
    auto* card = Card("PuzzleContent", parent, {0, 0}, {150, 225}, Paper);
    auto* picture = Rect("Picture", card->GetTransform(), {75, 112.5f}, {138, 213});
    auto* image = picture->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    // Transparent and as large as the card, so a tap anywhere on the thumbnail plays it. The
    // delete badge overlaps its upper right corner and is added after it; keep that order.
    auto* play = Button("ContentPlay", card->GetTransform(), {75, 112.5f}, {150, 225}, engine::Color(0, 0, 0, 0), "");
    auto* remove = IconButton("ContentDelete", card->GetTransform(), {128, 203}, {48, 48}, Red, Icons::Close);
    auto* content = card->AddComponent<UICustomPuzzleContent>();
    content->Bind({play, remove, image});
    return content;
}

}  // namespace

UICustomPuzzle* Create(engine::Transform* canvas) {
    auto& text = LocalizationManager::Instance();
    auto* page = Page("UICustomPuzzle", canvas, Pale, true);
    auto* t = page->GetTransform();
    UICustomPuzzle::Parts parts;
    parts.Dialog = page->GetComponent<UISimpleDialog>();

    // Subtracting half the height puts the bar's upper edge at 960 whatever HeaderHeight is.
    auto* bar = Box("PageHeader", t, {270, 960 - HeaderHeight / 2}, {540, HeaderHeight}, Blue);
    Label(Rect("Title", bar->GetTransform(), {270, 45}, {340, 90}), text.Get("COMMON_SPECIAL_PUZZLES"), Font::Title,
          Paper);
    parts.BackButton =
        IconButton("CustomPuzzleBack", bar->GetTransform(), {50, 45}, {64, 60}, Paper, Icons::ArrowLeft, Blue);

    auto* tabs = Rect("Tabs", t, {270, 830}, {500, 60});
    // Both tabs join this group, so switching one on switches the other off. Centres 128 and 372
    // with width 236 leave a gap of 8 between them.
    auto* group = tabs->AddComponent<engine::ToggleGroup>();
    parts.MyPuzzleToggle = Tab("MyPuzzleTab", "My puzzles", tabs->GetTransform(), 128, group);
    parts.SharedPuzzleToggle = Tab("SharedPuzzleTab", "From friends", tabs->GetTransform(), 372, group);

    auto mine = MakeList("MyPuzzleList", t, "Make a puzzle from one of your photos.");
    auto shared = MakeList("SharedPuzzleList", t, "Puzzles your friends share appear here.");
    parts.MyPuzzleScrollRect = mine.Scroll;
    parts.MyPuzzlesContentRoot = mine.Root;
    parts.MyEmptyText = mine.Empty;
    parts.SharedScrollRect = shared.Scroll;
    parts.SharedPuzzlesContentRoot = shared.Root;
    parts.SharedEmptyText = shared.Empty;

    // Add and Find are children of the list contents and have the size of a thumbnail, so they
    // scroll along with the puzzles as cells of the list.
    parts.AddButton = Button("AddButton", mine.Root, {0, 0}, {150, 225}, Blue, "+", Font::Display);
    parts.SearchButton = Button("SearchButton", shared.Root, {0, 0}, {150, 225}, Green, "Find", Font::Button);

    // In delete mode: "Done" leaves it.
    parts.ViewBackButtons.push_back(Button("CustomPuzzleDone", t, {270, 40}, {240, 64}, Ink, "Done"));
    parts.MakeContent = [](engine::Transform* parent) { return MakeContent(parent); };

    // The component is added and bound only now, since Bind takes the finished Parts.
    auto* screen = page->AddComponent<UICustomPuzzle>();
    screen->Bind(parts);
    return screen;
}

}  // namespace Game::CustomPuzzleScreenBuilder
