/*
 * Builds five screens in code as sibling pages under one canvas. Each builder follows the same
 * path: make the page, hang the controls on it, collect pointers to them in a local Parts struct,
 * then add the screen's component, bind the parts and store the component in the result.
 * Coordinates are centres measured from the parent's lower left corner, on a layout 540 wide and
 * 960 high. Later siblings lie over earlier ones, so the order of creation is part of the layout.
 * No control is hidden here; that is left to the bound components.
 */
#include "game/features/room_deco/RoomDecoScreens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/features/room_deco/UIDecoDialog.h"
#include "game/features/room_deco/UIHomeMeta.h"
#include "game/features/room_deco/UIRoomList.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UISimpleDialog.h"
#include "game/shell/effects/ChestItem.h"

namespace Game {

namespace {

using namespace HomeUiKit;
using namespace Theme;
using engine::Color;
using engine::Vector2;

std::string T(const char* key) { return ShellHooks::Localize(key); }

// A star count in a pill: the star, then the number.
engine::Text* StarPill(engine::Transform* parent, Vector2 center, Vector2 size) {
    // For the 136 by 60 pill the star covers x 11 to 45 and the count area, centred at 86 and 80
    // wide, covers 46 to 126, so the two do not touch. The width has to stay well above 56, which
    // is taken off for the star and the margins.
    auto* pill = Card("Stars", parent, center, size, Paper, Pill);
    Icon("Star", pill->GetTransform(), {28, size.y / 2}, 34, Icons::Star);
    auto* area = Rect("Count", pill->GetTransform(), {size.x / 2 + 18, size.y / 2}, {size.x - 56, size.y});
    return Label(area, "0", FontSize::Title, Ink);
}

void BuildHomeMeta(engine::Transform* canvas, RoomDecoScreens& out) {
    // See-through: the room shows behind the screen's controls.
    auto* page = Page("UIHomeMeta", canvas, Color::Clear(), true);
    auto* t = page->GetTransform();
    UIHomeMeta::Parts p;
    p.Dialog = page->GetComponent<UISimpleDialog>();

    auto* title = Card("Title", t, {270, 895}, {260, 70}, Blue, Pill);
    p.TitleText = Label(title, "", FontSize::Title, Paper);
    p.OwnStarText = StarPill(t, {88, 895}, {136, 60});
    p.CloseButton = IconButton("Close", t, {482, 895}, {64, 64}, Grey, Icons::Close);

    // Created before the button, so it shows only as a rim around it: 20 units at the sides and 13
    // above and below. It takes no touches, which would otherwise be caught outside the button's
    // edge.
    auto* glow = Card("ButtonEffect", t, {270, 120}, {340, 126}, Color(Gold.r, Gold.g, Gold.b, 0.45f), Pill);
    glow->GetComponent<engine::Image>()->SetRaycastTarget(false);
    p.ButtonEffect = glow;

    p.DecorateButton = Button("Decorate", t, {270, 120}, {300, 100}, Orange, "");
    auto* decorate = p.DecorateButton->GetGameObject();
    auto* caption = Rect("Caption", decorate->GetTransform(), {150, 66}, {280, 40});
    Label(caption, T("DECO_DECORATE"), FontSize::Button, Paper);
    auto* price = Card("Price", decorate->GetTransform(), {150, 28}, {120, 40}, Color(0, 0, 0, 0.18f), Pill);
    price->GetComponent<engine::Image>()->SetRaycastTarget(false);
    Icon("Star", price->GetTransform(), {24, 20}, 28, Icons::Star);
    auto* priceArea = Rect("Need", price->GetTransform(), {72, 20}, {70, 40});
    p.NeedStarCount = Label(priceArea, "0", FontSize::Body, Paper);
    auto* badge = Card("Badge", decorate->GetTransform(), {290, 92}, {30, 30}, Red, Pill);
    badge->GetComponent<engine::Image>()->SetRaycastTarget(false);
    p.DecorateNotificationBadge = badge;

    // Has the same centre and size as the decorate button and lies over it when both are active,
    // so only one of them can be used at a time.
    p.NewRoomButton = Button("NewRoom", t, {270, 120}, {300, 100}, Green, T("DECO_NEW_ROOM"), FontSize::Title);

    // Last, so it lies over every control while a flow runs.
    auto* guard = Fill("TouchGuard", t);
    // The image is fully clear but must exist: a touch is caught by a graphic, not by an empty
    // rectangle.
    guard->AddComponent<engine::Image>()->SetColor(Color::Clear());
    p.TouchGuardPanel = guard;

    out.HomeMeta = page->AddComponent<UIHomeMeta>();
    out.HomeMeta->Bind(p);
}

engine::GameObject* RewardItem(const std::string& name, engine::Transform* parent, Vector2 center, bool gem,
                               ChestItem** item) {
    auto* card = Card(name, parent, center, {150, 150}, Pale);
    if (gem) {
        Icon("Icon", card->GetTransform(), {75, 92}, 64, Icons::Gem);
    } else {
        auto* bulb = Card("Icon", card->GetTransform(), {75, 92}, {92, 52}, Gold, Pill);
        Label(bulb, "Hint", FontSize::Body, Ink);
    }
    auto* amountArea = Rect("Amount", card->GetTransform(), {75, 30}, {140, 40});
    // The label starts empty and is handed to the ChestItem. That item goes back through `item`,
    // which must not be null.
    auto* amount = Label(amountArea, "", FontSize::Title, Ink);
    *item = card->AddComponent<ChestItem>();
    (*item)->Setup(amount);
    return card;
}

void BuildChest(engine::Transform* canvas, RoomDecoScreens& out) {
    auto* page = Page("UIHomeMetaChest", canvas, Scrim, false);
    UIHomeMetaChest::Parts p;
    p.Dialog = page->GetComponent<UISimpleDialog>();
    auto* card = ShadowedCard("Card", page->GetTransform(), {270, 480}, {440, 560}, Paper);
    auto* t = card->GetTransform();
    auto* band = Card("Title", t, {220, 520}, {440, 80}, Blue, PanelTop);
    Label(band, T("DECO_ROOM_COMPLETE"), FontSize::Title, Paper);

    // The chest: a body and a lid that lifts open.
    Box("ChestBody", t, {220, 300}, {200, 120}, Color(0.62f, 0.4f, 0.22f, 1));
    Box("ChestBand", t, {220, 300}, {200, 18}, Gold);
    // The lid reaches from y 357 to 407 and the body's top is at 360, so they overlap by 3 and no
    // gap shows while the chest is closed. The lock is the lid's child and rises with it.
    auto* lid = Box("ChestLid", t, {220, 382}, {220, 50}, Color(0.5f, 0.32f, 0.18f, 1));
    Box("Lock", lid->GetTransform(), {110, 10}, {34, 30}, Gold);
    auto* animator = lid->AddComponent<engine::Animator>();
    engine::AnimatorState closed;
    closed.Name = "Closed";
    closed.Length = 1.0f;
    closed.Loop = true;
    closed.OffsetY = engine::AnimationCurve::Linear(0, 0, 1, 0);
    animator->AddState(closed);
    engine::AnimatorState open;
    open.Name = "Open";
    open.Length = 0.4f;
    open.OffsetY = engine::AnimationCurve::FromPoints({{0, 0}, {0.6f, 90}, {1, 80}});
    animator->AddState(open);
    // The trigger is known by the hash that UIHomeMetaChest declares, its target by the state's
    // name, so the name here must match the state added above.
    animator->AddTrigger(UIHomeMetaChest::OpenHash, "Open");
    p.Animator = animator;

    // The two cards span x 55 to 205 and 235 to 385, symmetric about the middle at 220. Their
    // height, y 95 to 245, overlaps the open button's 38 to 122; the button is created later and
    // lies on top while both are active.
    auto* rewards = Rect("Rewards", t, {220, 170}, {440, 160});
    RewardItem("Gem", rewards->GetTransform(), {130, 80}, true, &p.Gem);
    RewardItem("Hint", rewards->GetTransform(), {310, 80}, false, &p.Hint);
    p.Rewards = rewards;
    p.OpenButton = Button("Open", t, {220, 80}, {240, 84}, Orange, T("DECO_CHEST_OPEN"), FontSize::Title);

    out.Chest = page->AddComponent<UIHomeMetaChest>();
    out.Chest->Bind(p);
}

UIRoomListContent* BuildRow(engine::Transform* content, int index) {
    auto* row = Card("Row", content, {230, 0}, {440, 120}, Paper);
    auto* rect = RectOf(row);
    // Hangs the row from the middle of the content's top edge. The anchors come first because the
    // offset is measured from them: row 0 is centred at -70, row 1 at -206, row 2 at -342. Rows
    // are 120 high, so 16 units lie between neighbours and 10 above the first.
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    rect->SetAnchoredPosition({0, -70.0f - 136.0f * static_cast<float>(index)});
    auto* t = row->GetTransform();
    UIRoomListContent::Parts p;
    row->AddComponent<engine::Button>();
    p.MainButton = row->AddComponent<UIMyButton>();
    auto* titleArea = Rect("Title", t, {150, 84}, {260, 40});
    p.TitleText = Label(titleArea, "", FontSize::Title, Ink, engine::TextAnchor::MiddleLeft);
    auto* gauge = Box("Gauge", t, {150, 38}, {260, 22}, Line);
    auto* fill = Box("Fill", gauge->GetTransform(), {130, 11}, {260, 22}, Gold);
    p.GaugeImage = fill->GetComponent<engine::Image>();
    p.GaugeImage->SetImageType(engine::Image::Type::Filled);
    p.GaugeImage->SetRaycastTarget(false);
    p.Gauge = gauge;
    auto* percentArea = Rect("Percent", t, {350, 38}, {100, 40});
    p.PercentText = Label(percentArea, "", FontSize::Body, Muted);
    auto* check = Icon("Check", t, {350, 84}, 40, Icons::Check, Green);
    p.CheckMark = check->GetGameObject();
    // Centred on the gauge and created after it, so it covers the gauge's middle when both are
    // active.
    p.ViewButton = Button("View", t, {150, 38}, {160, 44}, Blue, T("DECO_VIEW"), FontSize::Small);
    auto* cell = row->AddComponent<UIRoomListContent>();
    cell->Bind(p);
    return cell;
}

void BuildRoomList(engine::Transform* canvas, RoomDecoScreens& out) {
    auto* page = Page("UIRoomList", canvas, Pale, true);
    auto* t = page->GetTransform();
    UIRoomList::Parts p;
    p.Dialog = page->GetComponent<UISimpleDialog>();
    auto* band = Box("Header", t, {270, 960 - HeaderHeight / 2}, {540, HeaderHeight}, Blue);
    Label(band, T("DECO_ROOM_LIST"), FontSize::Title, Paper);
    p.BackButton = IconButton("Back", band->GetTransform(), {50, HeaderHeight / 2}, {60, 60}, Blue, Icons::ArrowLeft);

    auto* view = Box("Scroll", t, {270, 435}, {480, 750}, Pale);
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    auto* content = engine::GameObject::CreateWith<engine::RectTransform>("Content", view->GetTransform());
    auto* contentRect = static_cast<engine::RectTransform*>(content->GetTransform());
    // Anchored to both upper corners with the pivot at the top: the width follows the view, since
    // a size delta of 0 adds nothing, and the height grows downwards. Three rows end 402 units
    // down and the content is 440 high, less than the view's 750.
    contentRect->SetAnchors({0, 1}, {1, 1});
    contentRect->SetPivot({0.5f, 1});
    contentRect->SetSizeDelta({0, 140.0f * 3 + 20});
    scroll->SetContent(contentRect);
    p.ScrollContent = contentRect;
    p.ScrollRect = scroll;
    // The child count is read before the new row is attached, so the first row gets index 0 and
    // the second 1. This holds only while the content has no children besides rows. Nothing local
    // is captured, so the function can be kept after building.
    p.RowTemplate = [](engine::Transform* parent) { return BuildRow(parent, parent->ChildCount()); };

    out.RoomList = page->AddComponent<UIRoomList>();
    out.RoomList->Bind(p);
}

void BuildRoomView(engine::Transform* canvas, RoomDecoScreens& out) {
    auto* page = Page("UIRoomView", canvas, Color::Clear(), true);
    auto* t = page->GetTransform();
    UIRoomView::Parts p;
    p.Dialog = page->GetComponent<UISimpleDialog>();
    // The title and the close button stand exactly where the home screen has them.
    auto* title = Card("Title", t, {270, 895}, {260, 70}, Blue, Pill);
    p.TitleText = Label(title, "", FontSize::Title, Paper);
    p.CloseButton = IconButton("Close", t, {482, 895}, {64, 64}, Grey, Icons::Close);
    out.RoomView = page->AddComponent<UIRoomView>();
    out.RoomView->Bind(p);
}

void BuildDecoDialog(engine::Transform* canvas, RoomDecoScreens& out) {
    auto* page = Page("UIDecoDialog", canvas, Scrim, true);
    UIDecoDialog::Parts p;
    p.Dialog = page->GetComponent<UISimpleDialog>();
    page->AddComponent<engine::Button>();
    p.BackgroundCloseButton = page->AddComponent<UIMyButton>();
    auto* window =
        ShadowedCard("Window", page->GetTransform(), {270, 480}, {460, UIDecoDialog::WindowHeightWithGauge}, Paper);
    p.Window = RectOf(window);
    // Laid from the window's top, so the window's height can change under them.
    auto top = [](engine::GameObject* object, float fromTop) {
        // Re-anchors a piece to the window's upper left corner. Its x is read first and kept; the
        // y it was created with is dropped, which is why the callers pass 0. The distance runs to
        // the piece's centre: the 80 high title at 40 covers 0 to 80, the stars at 125 cover 97 to
        // 153.
        auto* rect = RectOf(object);
        const Vector2 at = rect->AnchoredPosition();
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetAnchoredPosition({at.x, -fromTop});
    };
    auto* t = window->GetTransform();
    auto* band = Card("Title", t, {230, 0}, {460, 80}, Blue, PanelTop);
    top(band, 40);
    Label(band, T("DECO_DECORATE"), FontSize::Title, Paper);
    p.CloseButton = IconButton("Close", t, {420, 0}, {56, 56}, Blue, Icons::Close);
    top(p.CloseButton->GetGameObject(), 40);
    auto* stars = Card("Stars", t, {230, 0}, {150, 56}, Pale, Pill);
    top(stars, 125);
    Icon("Star", stars->GetTransform(), {30, 28}, 34, Icons::Star);
    auto* starArea = Rect("Count", stars->GetTransform(), {90, 28}, {90, 56});
    p.OwnStarText = Label(starArea, "0", FontSize::Title, Ink);

    auto* gauge = Rect("Gauge", t, {230, 0}, {400, 60});
    top(gauge, 200);
    auto* bar = Box("Bar", gauge->GetTransform(), {170, 30}, {320, 26}, Line);
    auto* fill = Box("Fill", bar->GetTransform(), {160, 13}, {320, 26}, Gold);
    p.GaugeImage = fill->GetComponent<engine::Image>();
    p.GaugeImage->SetImageType(engine::Image::Type::Filled);
    auto* percentArea = Rect("Percent", gauge->GetTransform(), {370, 30}, {70, 40});
    p.PercentText = Label(percentArea, "", FontSize::Body, Muted);
    p.GaugeRoot = gauge;

    auto* glow = Card("ButtonEffect", t, {230, 0}, {340, 126}, Color(Gold.r, Gold.g, Gold.b, 0.45f), Pill);
    top(glow, 330);
    glow->GetComponent<engine::Image>()->SetRaycastTarget(false);
    p.ButtonEffect = glow;
    // Put together from a box: MakeButton ties the engine button to the box's image, then
    // UIDecoButton is added to the same object. Three strips share the 100 units of height: the
    // caption at 70, the price at 36 and the slider at 10.
    auto* decorate = Box("Decorate", t, {230, 0}, {300, 100}, Orange);
    top(decorate, 330);
    Theme::MakeButton(decorate->AddComponent<engine::Button>(), decorate->GetComponent<engine::Image>());
    p.DecorateButton = decorate->AddComponent<UIDecoButton>();
    auto* caption = Rect("Caption", decorate->GetTransform(), {150, 70}, {280, 40});
    Label(caption, T("DECO_DECORATE"), FontSize::Button, Paper);
    auto* price = Rect("Price", decorate->GetTransform(), {150, 36}, {120, 36});
    Icon("Star", price->GetTransform(), {30, 18}, 26, Icons::Star);
    auto* need = Rect("Need", price->GetTransform(), {78, 18}, {60, 36});
    p.NeedStarCount = Label(need, "0", FontSize::Body, Paper);
    auto* sliderObject = Box("Slider", decorate->GetTransform(), {150, 10}, {240, 10}, Color(0, 0, 0, 0.2f));
    auto* sliderFill = Box("Fill", sliderObject->GetTransform(), {120, 5}, {240, 10}, Paper);
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    slider->SetFillRect(RectOf(sliderFill));
    slider->SetInteractable(false);
    p.DecorateButton->Setup(slider, nullptr);
    auto* badge = Card("Badge", decorate->GetTransform(), {290, 92}, {30, 30}, Red, Pill);
    badge->GetComponent<engine::Image>()->SetRaycastTarget(false);
    p.DecorateNotificationBadge = badge;
    p.TutorialHighlightRect = RectOf(decorate);

    p.NewRoomButton = Button("NewRoom", t, {230, 0}, {300, 100}, Green, T("DECO_NEW_ROOM"), FontSize::Title);
    top(p.NewRoomButton->GetGameObject(), 330);
    auto* newBadge = Card("NewBadge", p.NewRoomButton->GetTransform(), {290, 92}, {30, 30}, Red, Pill);
    newBadge->GetComponent<engine::Image>()->SetRaycastTarget(false);
    p.NewRoomBadge = newBadge;
    auto* pulse = p.NewRoomButton->GetGameObject()->AddComponent<engine::Animator>();
    engine::AnimatorState beat;
    beat.Name = "Pulse";
    beat.Length = 1.2f;
    beat.Loop = true;
    // Starts and ends at 1, so the loop repeats without a jump.
    beat.Scale = engine::AnimationCurve::FromPoints({{0, 1}, {0.5f, 1.05f}, {1, 1}});
    pulse->AddState(beat);
    p.NewRoomAnimator = pulse;
    auto* soon = Rect("ComingSoon", t, {230, 0}, {400, 40});
    top(soon, 410);
    Label(soon, T("DECO_COMING_SOON"), FontSize::Body, Muted);
    p.ComingSoon = soon;

    // Takes the same strip as ComingSoon. It is hidden by scale, not by being inactive: Hidden
    // holds it at 0, and Show starts and ends at 0, so the label has shrunk away again once that
    // state has played.
    auto* notEnough = Rect("NotEnough", t, {230, 0}, {400, 40});
    top(notEnough, 410);
    Label(notEnough, T("DECO_NOT_ENOUGH_STARS"), FontSize::Body, Red);
    auto* shake = notEnough->AddComponent<engine::Animator>();
    engine::AnimatorState rest;
    rest.Name = "Hidden";
    rest.Scale = engine::AnimationCurve::Linear(0, 0, 1, 0);
    shake->AddState(rest);
    engine::AnimatorState show;
    show.Name = "Show";
    show.Length = 1.6f;
    show.Scale = engine::AnimationCurve::FromPoints({{0, 0}, {0.1f, 1.1f}, {0.2f, 1}, {0.85f, 1}, {1, 0}});
    shake->AddState(show);
    shake->AddTrigger("Show", "Show");
    p.NotEnoughAnimator = shake;

    p.RoomListButton = Button("RoomList", t, {230, 0}, {240, 72}, Blue, T("DECO_ROOM_LIST"));
    top(p.RoomListButton->GetGameObject(), 480);

    // A child of the page rather than of the window, and created last: it covers scrim and window
    // alike and keeps its size when the window's height changes.
    auto* guard = Fill("TouchGuard", page->GetTransform());
    guard->AddComponent<engine::Image>()->SetColor(Color::Clear());
    p.TouchGuardPanel = guard;

    out.DecoDialog = page->AddComponent<UIDecoDialog>();
    out.DecoDialog->Bind(p);
}

}  // namespace

// The canvas comes first because each page is its child. The chest is built last and so lies over
// the others, and the dialog lies over the pages before it. The result holds plain pointers to
// scene components and owns none of them.
RoomDecoScreens BuildRoomDecoScreens(int sortingOrder) {
    RoomDecoScreens out;
    out.Canvas = ScreenCanvas("RoomDecoCanvas", sortingOrder);
    auto* root = out.Canvas->GetGameObject();
    auto* canvas = root->GetTransform();
    BuildHomeMeta(canvas, out);
    BuildRoomList(canvas, out);
    BuildRoomView(canvas, out);
    BuildDecoDialog(canvas, out);
    BuildChest(canvas, out);
    return out;
}

}  // namespace Game
