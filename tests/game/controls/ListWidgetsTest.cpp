/*
 * Exercises the list, fitter, sorting and label controls as components on a real canvas, where a
 * change shows only after the call or frame that applies it. The list test runs from the
 * provider's layout through pooled cells to the taps they report; the fitter test changes its
 * inputs and steps one frame before reading the rects. The last test covers calls that need no
 * layout: ordering siblings and writing label texts.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/RecyclingVerticalList.h"
#include "engine/ui/layout/SafeArea.h"
#include "game/shell/controls/RecyclingListContent.h"
#include "game/shell/controls/RecyclingListProvider.h"
#include "game/shell/controls/SafeAreaFitter.h"
#include "game/shell/controls/SortPriority.h"
#include "game/shell/controls/UIGridLayoutSizeFitter.h"
#include "game/shell/controls/UIProgressionSlider.h"
#include "game/shell/effects/ChestItem.h"
#include "tests/support/game/ShellFixture.h"

using namespace engine;
using namespace Game;

namespace {

// A level-group cell: its label names the group, a tap reports it.
class GroupCell : public RecyclingListContent, public IPointerClickHandler {
public:
    GroupCell() = default;
    // Only the base part is copied, so a copied cell starts with its own `_index` of -1 until Show
    // gives it an item, instead of inheriting the index of the cell it was made from.
    GroupCell(const GroupCell& other) : RecyclingListContent(other) {}
    ENGINE_CLONEABLE(GroupCell)
    void Show(int index) override {
        // Cells are reused for other items, so Show must renew both the index and the label; a
        // stale index would report the wrong group on a tap. The index counts from 0, the label
        // from 1.
        _index = index;
        if (auto* text = GetComponent<Text>()) text->SetText("Group " + std::to_string(index + 1));
    }
    void OnPointerClick(PointerEventData&) override {
        // Called through a local copy, so a handler that replaces OnClick while it runs does not
        // destroy the function being executed.
        if (auto click = OnClick) click(_index);
    }
    int _index = -1;
};

class ListWidgetsTest : public shelltest::ShellTest {
public:
    // A 400 x 520 viewport whose lower-left corner is at (70, 200).
    RecyclingVerticalList* MakeList(GameObject*& templateObject) {
        auto* view = MakeRect("Scroll", Root(), {270, 460}, {400, 520});
        view->AddComponent<Image>()->SetColor(Color(0.9f, 0.9f, 0.9f, 1));
        view->AddComponent<RectMask2D>();
        auto* scroll = view->AddComponent<ScrollRect>();
        auto* content = GameObject::CreateWith<RectTransform>("Content", view->GetTransform());
        scroll->SetContent(static_cast<RectTransform*>(content->GetTransform()));
        scroll->SetHorizontal(false);
        // The list places and clamps the content itself.
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
        auto* list = view->AddComponent<RecyclingVerticalList>();
        list->SetScrollRect(scroll);
        templateObject = MakeRect("CellTemplate", view->GetTransform(), {0, 0}, {380, 90});
        templateObject->AddComponent<Image>();
        templateObject->AddComponent<Text>();
        templateObject->AddComponent<GroupCell>();
        // The template sits inactive under the viewport, not under the content, so it is not
        // itself one of the rows.
        templateObject->SetActive(false);
        return list;
    }
};

}  // namespace

TEST_F(ListWidgetsTest, TheProviderCentresTheGroupAndPassesTapsOn) {
    GameObject* cellTemplate = nullptr;
    auto* list = MakeList(cellTemplate);
    auto* provider = list->GetGameObject()->AddComponent<RecyclingListProvider>();
    RectOffset padding;
    padding.Left = padding.Right = padding.Top = padding.Bottom = 10;
    // Side padding of 10 + 10 leaves 380 of the 400, exactly one cell wide: hence the
    // ConstraintCount of 1 below.
    provider->Setup(list, cellTemplate->GetComponent<GroupCell>(), [] { return 20; }, {380, 90}, {10, 10}, padding);
    EXPECT_EQ(list->TotalCount(), 20);
    // The pool is filled during Setup, before any item is asked for.
    EXPECT_EQ(provider->Pool()->CountInactive(), RecyclingListProvider::PoolInitialCapacity);
    _frames.Step(1);

    std::vector<int> clicked;
    provider->UpdateConstraintCount([&](int groupNo) { clicked.push_back(groupNo); }, 10);
    // 500 units of viewport hold 5 rows of 100: the refill starts 2 rows above item 10.
    EXPECT_EQ(provider->LastLayout().VisibleRows, 5);
    EXPECT_EQ(provider->LastLayout().FirstItem, 8);
    EXPECT_EQ(provider->ConstraintCount(), 1);
    // The cells exist as soon as UpdateConstraintCount returns. Item 7 below has none: the refill
    // makes nothing above its first item.
    ASSERT_NE(list->CellFor(8), nullptr);
    EXPECT_EQ(list->CellFor(8)->GetGameObject()->GetComponent<Text>()->GetText(), "Group 9");
    EXPECT_EQ(list->CellFor(7), nullptr);
    _frames.Step(1);

    // Item 8's top is at the viewport's top (y 720); its cell is 90 high.
    Tap({270, 700});
    // Rows are 100 apart, so item 9 covers y 620 down to 530 and this tap falls inside it. The
    // handler receives 8 and 9, the zero-based numbers, although the labels read "Group 9" and
    // "Group 10".
    Tap({270, 600});
    EXPECT_EQ(clicked, (std::vector<int>{8, 9}));

    // Refilling at the start again reuses the pooled cells.
    const int created = provider->Pool()->CountAll();
    provider->UpdateConstraintCount([&](int groupNo) { clicked.push_back(groupNo); }, 0);
    EXPECT_EQ(provider->LastLayout().FirstItem, 0);
    EXPECT_NE(list->CellFor(0), nullptr);
    EXPECT_EQ(provider->Pool()->CountAll(), created);
    // A cell handed back twice is refused the second time.
    auto* cell = provider->Pool()->Get();
    EXPECT_TRUE(provider->Pool()->Return(cell));
    EXPECT_FALSE(provider->Pool()->Return(cell));
}

TEST_F(ListWidgetsTest, FittersFollowChangesThroughTheFrameLoop) {
    // Grid: 1000 wide, insets 20 + 20, cells 300 + 10: 3 columns; 7 children make 3 rows.
    auto* gridObject = MakeRect("Grid", Root(), {270, 480}, {1000, 10});
    auto* grid = gridObject->AddComponent<GridLayoutGroup>();
    RectOffset padding;
    padding.Left = padding.Right = 20;
    grid->SetPadding(padding);
    grid->SetCellSize({300, 50});
    grid->SetSpacing({10, 5});
    gridObject->AddComponent<UIGridLayoutSizeFitter>();
    std::vector<GameObject*> children;
    for (int i = 0; i < 7; ++i)
        children.push_back(GameObject::CreateWith<RectTransform>("c", gridObject->GetTransform()));
    auto* gridRect = static_cast<RectTransform*>(gridObject->GetTransform());
    // The fitter does its work in the frame loop; read before this step, the height would still be
    // the 10 it was made with.
    _frames.Step(1);
    EXPECT_FLOAT_EQ(gridRect->SizeDelta().y, 5 * 2 + 3 * 50);
    EXPECT_FLOAT_EQ(gridRect->SizeDelta().x, 1000);
    // An inactive child takes no cell: six are left, which make two rows and a height of 5 + 100 =
    // 105. The width is an input and stays at 1000.
    children[6]->SetActive(false);
    _frames.Step(1);
    EXPECT_FLOAT_EQ(gridRect->SizeDelta().y, 5 * 1 + 2 * 50);

    // Safe area: fractions of the screen; a zero-size screen keeps the last fit and retries.
    auto* panel = MakeRect("Safe", Root(), {0, 0}, {0, 0});
    panel->AddComponent<Game::SafeAreaFitter>();
    auto* panelRect = static_cast<RectTransform*>(panel->GetTransform());
    Screen::SetSize(1080, 2400);
    SafeArea::SetRect(Rect(0, 100, 1080, 2200));
    _frames.Step(1);
    EXPECT_NEAR(panelRect->AnchorMin().y, 0.0417f, 1e-4);
    EXPECT_NEAR(panelRect->AnchorMax().y, 0.9583f, 1e-4);
    // Screen and safe area change together before the step, so the fitter meets a size of zero in
    // that frame. The upper anchor must stay at 0.9583 and then follow the next real size: 1000 /
    // 2000 = 0.5.
    Screen::SetSize(0, 0);
    SafeArea::SetRect(Rect(0, 0, 0, 0));
    _frames.Step(1);
    EXPECT_NEAR(panelRect->AnchorMax().y, 0.9583f, 1e-4);
    Screen::SetSize(1000, 2000);
    SafeArea::SetRect(Rect(0, 0, 1000, 1000));
    _frames.Step(1);
    EXPECT_NEAR(panelRect->AnchorMax().y, 0.5f, 1e-4);
    // The rect is set through a static call and would outlast this test's objects, so it is
    // cleared here for the tests that follow.
    SafeArea::SetRect(std::nullopt);
}

TEST_F(ListWidgetsTest, SortPrioritySliderAndChestTexts) {
    auto* parent = MakeRect("Rows", Root(), {0, 0}, {10, 10});
    auto row = [&](const char* name, std::optional<int> priority) {
        auto* object = GameObject::CreateWith<RectTransform>(name, parent->GetTransform());
        // No priority means no component at all, which is a different case from a low number.
        if (priority) object->AddComponent<SortPriority>()->SetPriority(*priority);
    };
    row("header", std::nullopt);
    row("a", 1);
    row("b", 5);
    row("c", 1);
    row("d", 9);
    // Higher numbers come first, and equal ones keep their order, so `a` stays ahead of `c`. The
    // child without a priority stands before even the 9.
    SortPriority::SortChildren(parent->GetTransform());
    std::string order;
    for (auto* child : parent->GetTransform()->Children()) order += child->GetGameObject()->Name() + " ";
    EXPECT_EQ(order, "header d b a c ");

    auto* sliderObject = MakeRect("Slider", Root(), {270, 100}, {300, 20});
    auto* slider = sliderObject->AddComponent<Slider>();
    auto* text = MakeRect("Label", sliderObject->GetTransform(), {0, 0}, {100, 20})->AddComponent<Text>();
    auto* progression = sliderObject->AddComponent<UIProgressionSlider>();
    progression->Setup(slider, text);
    progression->SetMaxValue(10);
    // With true, slider and label are right on return, without a frame. With false, further down,
    // the value is read only after five frames, so just the end state is fixed, not the way there.
    progression->SetValue(3, true);
    EXPECT_EQ(text->GetText(), "3/10");
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    progression->SetValue(7, false);
    _frames.Step(5);
    EXPECT_FLOAT_EQ(slider->Value(), 7);
    EXPECT_EQ(text->GetText(), "7/10");

    // Shares the slider's label, which is free to be overwritten now that its last check is done.
    auto* chest = sliderObject->AddComponent<ChestItem>();
    chest->Setup(text);
    chest->SetAmount(300);
    EXPECT_EQ(text->GetText(), "\u00d7300");
}
