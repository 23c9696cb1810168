/*
 * Checks which graphic a screen point reaches and whether a tap there ends in a click. The table
 * test sends a tap through scripted input and counts what the button's listener hears, so it
 * covers the whole path from pointer to click. The other tests ask EventSystem directly, which
 * shows the order of the hits without any button. Sibling order, canvas sort order, groups, masks
 * and active state all take part in the answer.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/events/EventSystem.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class HitTestTest : public uitest::UiTest {
protected:
    // The image serves both as the area that can be hit and as the button's target graphic. The
    // listener keeps the pointer to clicks, so the counter must live as long as the button can be
    // tapped. It counts rather than sets a flag, so a double click from one tap would show as 2.
    Button* MakeButton(const std::string& name, Transform* parent, Rect area, int* clicks) {
        auto* image = MakeImage(name, parent, area);
        auto* button = image->GetGameObject()->AddComponent<Button>();
        button->SetTargetGraphic(image);
        button->OnClick().AddListener([clicks] { ++*clicks; });
        return button;
    }
};

// Each case builds a scene with a button at (100..300, 100..300) and something around it, taps
// the button's centre and says whether the button hears it.
TEST_F(HitTestTest, TapsReachOnlyTheTopmostTarget) {
    struct Case {
        const char* Name;
        // Runs once the button exists, so a panel it adds to the same canvas is a later sibling
        // and lies above the button unless moved. The fixture is passed in so the lambdas can use
        // its helpers.
        std::function<void(HitTestTest&, Canvas* canvas, Button* button)> Build;
        bool Clicked;
    };
    const Case cases[] = {
        {"nothing above", [](HitTestTest&, Canvas*, Button*) {}, true},
        {"blocking panel above swallows the tap",
         [](HitTestTest& t, Canvas* c, Button*) {
             // The panel is fully transparent and still takes the tap: being a target does not
             // depend on being visible.
             t.MakeImage("Panel", c->GetTransform(), {0, 0, 540, 960}, {0, 0, 0, 0});
         },
         false},
        {"panel that is no raycast target passes it",
         [](HitTestTest& t, Canvas* c, Button*) {
             t.MakeImage("Panel", c->GetTransform(), {0, 0, 540, 960})->SetRaycastTarget(false);
         },
         true},
        {"panel in a group that does not block passes it",
         [](HitTestTest& t, Canvas* c, Button*) {
             // Same full-screen panel as in the blocking case, so the group's setting alone lets
             // the tap through.
             auto* panel = t.MakeImage("Panel", c->GetTransform(), {0, 0, 540, 960});
             panel->GetGameObject()->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
         },
         true},
        {"panel in a non-interactable group still blocks",
         [](HitTestTest& t, Canvas* c, Button*) {
             auto* panel = t.MakeImage("Panel", c->GetTransform(), {0, 0, 540, 960});
             // Interactable governs whether a control reacts, not whether a graphic is hit. The
             // panel remains the topmost target and the button below gets nothing.
             panel->GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
         },
         false},
        {"button in a non-interactable group does not click",
         [](HitTestTest&, Canvas*, Button* b) {
             // Here the tap does land on the button, but its group keeps it from clicking.
             b->GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
         },
         false},
        {"a group ignoring its parents interacts again",
         [](HitTestTest&, Canvas* c, Button* b) {
             // The group on the canvas would switch the button off. The button's own group stops
             // that from being inherited, and its own settings still allow clicks.
             c->GetGameObject()->AddComponent<CanvasGroup>()->SetInteractable(false);
             b->GetGameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         },
         true},
        {"earlier sibling below the button does not block",
         [](HitTestTest& t, Canvas* c, Button* b) {
             auto* panel = t.MakeImage("Panel", c->GetTransform(), {0, 0, 540, 960});
             // Moves the panel before the button in sibling order, which puts it underneath.
             panel->GetTransform()->SetAsFirstSibling();
             (void)b;
         },
         true},
        {"panel on a canvas sorted above blocks",
         [](HitTestTest& t, Canvas*, Button*) {
             // Sort order is compared across canvases. The button's canvas was made without naming
             // an order, and 5 lies above it.
             auto* top = t.MakeCanvas("Top", 5);
             t.MakeImage("Panel", top->GetTransform(), {0, 0, 540, 960});
         },
         false},
        {"panel on a canvas sorted below does not",
         [](HitTestTest& t, Canvas*, Button*) {
             auto* below = t.MakeCanvas("Below", -5);
             t.MakeImage("Panel", below->GetTransform(), {0, 0, 540, 960});
         },
         true},
        {"panel on a canvas with raycasts off does not",
         [](HitTestTest& t, Canvas*, Button*) {
             auto* top = t.MakeCanvas("Top", 5);
             // The panel would block from this higher canvas, as in the case with sort order 5
             // above, if raycasts were left on.
             top->SetRaycastsEnabled(false);
             t.MakeImage("Panel", top->GetTransform(), {0, 0, 540, 960});
         },
         true},
        {"inactive panel does not",
         [](HitTestTest& t, Canvas* c, Button*) {
             t.MakeImage("Panel", c->GetTransform(), {0, 0, 540, 960})->GetGameObject()->SetActive(false);
         },
         true},
        {"button clipped away by a mask is not hit",
         [](HitTestTest& t, Canvas* c, Button* b) {
             // The viewport covers x 0 to 150, so the tap at x 200 falls outside it and the mask
             // cuts that part of the button off.
             auto* viewport = t.MakeRect("Viewport", c->GetTransform(), {0, 0, 150, 960});
             viewport->GetGameObject()->AddComponent<RectMask2D>();
             b->GetTransform()->SetParent(viewport, true);
         },
         false},
        {"nested canvas sorted above its parent's later siblings",
         [](HitTestTest& t, Canvas* c, Button* b) {
             // Gives the button a canvas of its own with order 10. The panel added afterwards is a
             // later sibling and would otherwise cover it.
             auto* nested = b->GetGameObject()->AddComponent<Canvas>();
             nested->SetOverrideSorting(true);
             nested->SetSortingOrder(10);
             t.MakeImage("Panel", c->GetTransform(), {0, 0, 540, 960});
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one test body, so SetUp does not run between them. The reset has to come
        // first, and the screen size and the input source are then set up again for the new scene.
        ResetEngineState();
        Screen::SetSize(540, 960);
        _input = ScriptedInputSource::Attach();
        int clicks = 0;
        auto* canvas = MakeCanvas("Canvas");
        auto* button = MakeButton("Button", canvas->GetTransform(), {100, 100, 200, 200}, &clicks);
        c.Build(*this, canvas, button);
        // The centre of the button: 100 + 200 / 2 on both axes.
        Tap({200, 200});
        EXPECT_EQ(clicks, c.Clicked ? 1 : 0);
    }
}

TEST_F(HitTestTest, LaterSiblingsAndChildrenAreOnTop) {
    auto* canvas = MakeCanvas("Canvas");
    auto* first = MakeImage("First", canvas->GetTransform(), {0, 0, 300, 300});
    auto* second = MakeImage("Second", canvas->GetTransform(), {100, 100, 300, 300});
    auto* child = MakeImage("Child", first->GetTransform(), {0, 0, 50, 50});

    // The point lies in First (0 to 300) and in Second (100 to 400); the later sibling wins.
    EXPECT_EQ(EventSystem::RaycastTop({150, 150}), second);
    // This point is exactly Child's far corner, and First is expected, so a far edge does not
    // count as inside.
    EXPECT_EQ(EventSystem::RaycastTop({50, 50}), first);
    // Inside both First and its child: a child lies above its parent.
    EXPECT_EQ(EventSystem::RaycastTop({10, 10}), child);
    EXPECT_EQ(EventSystem::RaycastTop({500, 900}), nullptr);
    auto all = EventSystem::RaycastAll({150, 150});
    // Hits come topmost first, so index 1 is the graphic beneath. The size is asserted because
    // that index is read next.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1], first);

    second->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(EventSystem::RaycastTop({150, 150}), first);

    // Equal sort orders: the canvas enabled later is on top.
    auto* later = MakeCanvas("Later");
    auto* cover = MakeImage("Cover", later->GetTransform(), {0, 0, 540, 960});
    EXPECT_EQ(EventSystem::RaycastTop({150, 150}), cover);
    // An explicit sort order outweighs the order of enabling, so the older canvas comes back on
    // top.
    canvas->SetSortingOrder(1);
    EXPECT_EQ(EventSystem::RaycastTop({150, 150}), first);
}

TEST_F(HitTestTest, PointerOverUiFollowsThePointer) {
    auto* canvas = MakeCanvas("Canvas");
    MakeImage("Panel", canvas->GetTransform(), {0, 0, 100, 100});
    _input->Move({50, 50});
    // The scripted move is followed by a frame before the question is asked, so the event system
    // can take in the new position.
    _frames.Step();
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
    _input->Move({300, 300});
    _frames.Step();
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());

    // The pointer was last moved to (300, 300), off the panel. The override puts it at (10, 10),
    // on the panel, and is expected to count at once, without a frame in between.
    EventSystem::SetPointerOverride({10, 10}, false);
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
}

}  // namespace
