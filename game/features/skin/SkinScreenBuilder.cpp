/*
 * Builds the whole skin screen in code: four kind tabs, one scrolling page per kind, the two
 * unlock buttons, the notice and the touch guard. Create collects the pieces in UISkin::Parts and
 * binds them at the end, so UISkin finds every control in place. MakePage lays out the sections of
 * one kind and hands its page a factory, through which MakeCell builds the single cells later.
 * Tabs and pages share one index, which UISkin relies on to switch them.
 */
#include "game/features/skin/SkinScreenBuilder.h"

#include <array>
#include <string>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/features/skin/UISkin.h"
#include "game/features/skin/UISkinContent.h"
#include "game/features/skin/UISkinPage.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIMyToggle.h"
#include "game/shell/controls/UIRewardButton.h"
#include "game/shell/controls/UISimpleDialog.h"

namespace Game {

namespace {

using namespace HomeUiKit;
using namespace Theme;
using engine::Color;

// The tab bar's height: the screen leaves it free on the Skin tab and covers it over a puzzle.
constexpr float TabBarHeight = 90;
constexpr engine::Vector2 CellSize{150, 150};

// Builds one cell as a stack of layers, from the back light up to the caption, and binds them to a
// UISkinContent. All positions are centres inside the 150 x 150 cell, so {75, 75} is its middle.
// The toggle joins the group of its page, which ties the selection to the other cells there.
UISkinContent* MakeCell(engine::Transform* parent, engine::ToggleGroup* group) {
    auto* object = Card("SkinContent", parent, {0, 0}, CellSize, Paper);
    auto* toggle = UIMyToggle::AddTo(object);
    toggle->Toggle()->SetGroup(group);
    toggle->Toggle()->SetTargetGraphic(object->GetComponent<engine::Image>());
    auto* backLight = Card("BackLight", object->GetTransform(), {75, 75}, {170, 170}, Color(1, 0.85f, 0.3f, 0.9f));
    // The back light, like the other full-size layers here, gives up raycasts so that a tap
    // reaches the card carrying the toggle.
    backLight->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* shadow = Card("Shadow", object->GetTransform(), {75, 72}, {132, 132}, Line);
    shadow->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* image = Rect("SkinImage", object->GetTransform(), {75, 75}, {128, 128})->AddComponent<engine::Image>();
    image->SetRaycastTarget(false);
    // Alpha 0 keeps the picture invisible until the cell sets another colour.
    image->SetColor(Color(1, 1, 1, 0));
    // The chosen skin: a blue ring with a check in its corner.
    auto* check = Card("Selected", object->GetTransform(), {75, 75}, {150, 150}, Color(0, 0, 0, 0));
    check->GetComponent<engine::Image>()->SetRaycastTarget(false);
    // Four bars of thickness 10 form the ring. Each centre lies 5 inside its edge: the top bar at
    // y 145 covers 140 to 150, flush with the cell's border.
    for (auto [name, center, size] : {std::tuple{"Top", engine::Vector2{75, 145}, engine::Vector2{150, 10}},
                                      std::tuple{"Bottom", engine::Vector2{75, 5}, engine::Vector2{150, 10}},
                                      std::tuple{"Left", engine::Vector2{5, 75}, engine::Vector2{10, 150}},
                                      std::tuple{"Right", engine::Vector2{145, 75}, engine::Vector2{10, 150}}})
        Box(name, check->GetTransform(), center, size, Blue)->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* badge = Card("CheckBadge", check->GetTransform(), {128, 128}, {40, 40}, Blue, Pill);
    badge->GetComponent<engine::Image>()->SetRaycastTarget(false);
    Icon("Check", badge->GetTransform(), {20, 20}, 26, Icons::Check);
    toggle->Toggle()->SetCheckGraphic(check->GetComponent<engine::Image>());
    auto* dim = Card("LockDim", object->GetTransform(), {75, 75}, CellSize, Color(0.1f, 0.12f, 0.2f, 0.45f));
    dim->GetComponent<engine::Image>()->SetRaycastTarget(false);
    // In the corner, so the skin stays recognisable under it.
    auto* lock = Icon("Lock", object->GetTransform(), {118, 34}, 44, Icons::Lock);
    auto* fake = Card("FakeSelected", object->GetTransform(), {75, 75}, CellSize, Color(1, 0.8f, 0.25f, 0.75f));
    fake->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto* empty = Rect("EmptyCaption", object->GetTransform(), {75, 75}, {140, 60});
    Label(empty, "None", FontSize::Body, Muted);
    auto* cell = object->AddComponent<UISkinContent>();
    // These parts are the cell's only handles on its layers; the dim and the lock go in one list
    // because both belong to the locked look.
    UISkinContent::Parts parts;
    parts.EmptyCaption = empty;
    parts.Toggle = toggle->Toggle();
    parts.SkinImage = image;
    parts.SkinShadow = shadow;
    parts.ActiveObjectsWhenLock = {dim, lock->GetGameObject()};
    parts.FakeSelectedImage = fake;
    parts.BackLightEffect = backLight;
    cell->Bind(parts);
    return cell;
}

// Makes an empty section and returns its rect, to which the page can add cells. A heading, when
// given, is also appended to the caller's activate list so that the page can switch it together
// with the section; with an empty heading the list stays as it was.
engine::RectTransform* Section(const std::string& name, engine::Transform* content, const std::string& heading,
                               std::vector<engine::GameObject*>& activate) {
    auto* section = engine::GameObject::CreateWith<engine::RectTransform>(name, content);
    if (!heading.empty()) {
        auto* title = engine::GameObject::CreateWith<engine::RectTransform>("Heading", section->GetTransform());
        auto* rect = RectOf(title);
        // The heading is stretched along the section's top edge and hangs down from it. The width
        // delta of -40 leaves 20 free on each side, so a section 520 wide gets a heading 480 wide.
        rect->SetAnchors({0, 1}, {1, 1});
        rect->SetPivot({0.5f, 1});
        rect->SetSizeDelta({-40, 50});
        rect->SetAnchoredPosition({0, 0});
        Label(title, heading, FontSize::Body, Muted, engine::TextAnchor::MiddleLeft);
        activate.push_back(title);
    }
    return RectOf(section);
}

// Builds the page of one kind: a clipped, vertical scroll area with the sections that this kind
// can have. Each page owns its toggle group, so choosing a frame does not touch the choice of a
// trail.
UISkinPage* MakePage(engine::Transform* area, SkinType type) {
    auto* object = Fill(std::string("SkinPage_") + std::string(engine::EnumName(type)), area);
    object->AddComponent<engine::RectMask2D>();
    auto* scroll = object->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    auto* content = engine::GameObject::CreateWith<engine::RectTransform>("Content", object->GetTransform());
    scroll->SetContent(RectOf(content));
    auto* group = object->AddComponent<engine::ToggleGroup>();
    // Lets the group stand with no cell switched on.
    group->SetAllowSwitchOff(true);
    UISkinPage::Parts parts;
    parts.SkinType = type;
    parts.ScrollRect = scroll;
    parts.Content = RectOf(content);
    parts.CellSize = CellSize;
    // The order of these calls is the order of Parts.Sections. Frame gets four sections,
    // Background three, Trail and SuccessEffect just the random one.
    auto add = [&](SkinUnlockType unlock, const std::string& name, const std::string& heading) {
        UISkinPage::ContentParentInfo info;
        info.UnlockType = unlock;
        // Section fills info.ActivateObjects through the reference, so this has to come before
        // info is moved into the list.
        info.Parent = Section(name, content->GetTransform(), heading, info.ActivateObjects);
        parts.Sections.push_back(std::move(info));
    };
    add(SkinUnlockType::Random, "RandomSection", "");
    if (type == SkinType::Frame) add(SkinUnlockType::Owned, "OwnedSection", "Yours from the start");
    if (type == SkinType::Frame || type == SkinType::Background) {
        add(SkinUnlockType::AnniversaryMission, "AnniversarySection", "Anniversary rewards");
        add(SkinUnlockType::AnniversaryMission2, "Anniversary2Section", "Anniversary event");
    }
    // The group is captured by value because the factory outlives this function; a reference to
    // the local pointer would dangle.
    parts.CreateCell = [group](engine::Transform* parent) { return MakeCell(parent, group); };
    auto* page = object->AddComponent<UISkinPage>();
    page->Bind(std::move(parts));
    return page;
}

}  // namespace

UISkin* SkinScreenBuilder::Create(engine::Transform* canvas) {
    auto* screen = Page("SkinScreen", canvas, Pale, false);
    auto* rect = RectOf(screen);
    // Raises the screen's bottom edge by the height of the tab bar. Local y 0 is then the top of
    // the bar, and the cover, centred at -45 with height 90, fills -90 to 0 below it.
    rect->SetOffsetMin({0, TabBarHeight});
    auto* page = screen->GetTransform();
    const float height = 960 - TabBarHeight;
    auto* cover = Box("TabBarCover", page, {270, -TabBarHeight / 2}, {540, TabBarHeight}, Pale);
    UISkin::Parts parts;
    parts.Dialog = screen->GetComponent<UISimpleDialog>();
    parts.TabBarCover = cover;

    // The kinds' tabs under the header.
    auto* tabs = screen->AddComponent<engine::ToggleGroup>();
    const std::array<SkinType, 4> kinds{SkinType::Frame, SkinType::Background, SkinType::Trail,
                                        SkinType::SuccessEffect};
    const std::array<const char*, 4> captions{"Frame", "Background", "Trail", "Effect"};
    // The tabs' centre lies 40 below the header. With a height of 60 they span 10 to 70 below it,
    // and the pages start at 80, which leaves a gap of 10.
    const float tabY = height - HeaderHeight - 40;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // The centres fall at x 72, 204, 336 and 468. At a width of 124 that gives gaps of 8
        // between the tabs and margins of 10 at both sides of the 540 layout.
        auto* object = Card(std::string("Tab") + captions[i], page, {72.0f + 132 * i, tabY}, {124, 60}, Paper);
        auto* toggle = UIMyToggle::AddTo(object);
        toggle->Toggle()->SetGroup(tabs);
        Label(object, captions[i], FontSize::Caption, Ink);
        // The selected look is a second card over the tab with its own caption, since the caption
        // below it is drawn in the dark colour.
        auto* on = Card("On", object->GetTransform(), {62, 30}, {124, 60}, Blue);
        on->GetComponent<engine::Image>()->SetRaycastTarget(false);
        Label(on, captions[i], FontSize::Caption, Paper);
        toggle->Toggle()->SetCheckGraphic(on->GetComponent<engine::Image>());
        toggle->Toggle()->SetTargetGraphic(object->GetComponent<engine::Image>());
        // Just the first tab starts on, matching the one page left active below; the two must
        // agree, as no switch is triggered here.
        toggle->Toggle()->SetIsOnWithoutNotify(i == 0);
        parts.MenuToggles[i] = toggle;
    }

    // The pages' area, between the tabs and the unlock buttons.
    auto* area = Fill("Pages", page);
    auto* areaRect = RectOf(area);
    areaRect->SetOffsetMax({-10, -(HeaderHeight + 80)});
    // The unlock buttons are centred at y 65 and 96 high, so they end at 113 and the pages begin
    // clear of them at 130. This start value equals PagesBottomWithButtons, and UISkin changes the
    // edge later.
    areaRect->SetOffsetMin({10, 130});
    parts.PagesRect = areaRect;
    parts.PagesBottomWithButtons = 130;
    parts.PagesBottomWithoutButtons = 10;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        parts.Pages[i] = MakePage(area->GetTransform(), kinds[i]);
        parts.Pages[i]->GetGameObject()->SetActive(i == 0);
    }

    auto* random = Button("RandomOpenButton", page, {190, 65}, {320, 96}, Orange, "");
    auto* caption = Rect("Caption", random->GetTransform(), {160, 66}, {300, 40});
    Label(caption, "Random unlock", FontSize::Body, Paper);
    Icon("Gem", random->GetTransform(), {120, 28}, 28, Icons::Gem);
    auto* price = Rect("Price", random->GetTransform(), {178, 28}, {90, 36});
    // The text is a placeholder: UISkin writes the real price of the shown kind whenever it
    // refreshes its buttons, and Bind replaces the reward amount below in the same way.
    parts.PriceText = Label(price, "300", FontSize::Body, Paper, engine::TextAnchor::MiddleLeft);
    parts.RandomOpenButton = random;

    auto* rewardObject = Button("RewardButton", page, {440, 65}, {170, 96}, Green, "");
    auto* watch = Rect("Caption", rewardObject->GetTransform(), {85, 66}, {160, 40});
    Label(watch, "Watch ad", FontSize::Small, Paper);
    Icon("Gem", rewardObject->GetTransform(), {58, 28}, 28, Icons::Gem);
    auto* amount = Rect("Amount", rewardObject->GetTransform(), {120, 28}, {96, 36});
    parts.RewardPriceText = Label(amount, "+100", FontSize::Body, Paper, engine::TextAnchor::MiddleLeft);
    // Covers the full 170 x 96 button. It goes to UIRewardButton through Setup, which is the
    // reason it is made before that call.
    auto* loading = Card("Loading", rewardObject->GetTransform(), {85, 48}, {170, 96}, Grey);
    loading->GetComponent<engine::Image>()->SetRaycastTarget(false);
    Label(loading, "Loading...", FontSize::Small, Paper);
    auto* reward = rewardObject->GetGameObject()->AddComponent<UIRewardButton>();
    reward->Setup(rewardObject, loading, nullptr);
    parts.RewardButton = reward;

    auto* notice = Card("NotEnoughGems", page, {270, 200}, {360, 80}, Ink);
    notice->GetComponent<engine::Image>()->SetRaycastTarget(false);
    Label(notice, "Not enough gems", FontSize::Body, Paper);
    parts.NotEnoughNotice = notice;

    // Added after the other children so that it lies over them. Its image is invisible, yet
    // raycasts are not turned off as on the decorations, so while active it catches the touches
    // meant for the controls below.
    auto* guard = Fill("TouchGuard", page);
    guard->AddComponent<engine::Image>()->SetColor(Color(0, 0, 0, 0));
    parts.TouchGuardPanel = guard;

    // UISkin is added last because Bind subscribes to the buttons and toggles and hides the notice
    // and the guard, all of which must exist by then.
    auto* skin = screen->AddComponent<UISkin>();
    skin->Bind(parts);
    return skin;
}

}  // namespace Game
