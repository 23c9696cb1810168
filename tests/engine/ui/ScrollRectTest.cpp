/*
 * Drives a ScrollRect with scripted pointer gestures and checks where its content ends up. SetUp
 * builds a canvas, a masked viewport and taller content, and its listener records the last
 * normalized position and counts the changes. The tests move the content by dragging or by setting
 * the position directly, then step frames so that input, inertia and spring-back can run before
 * they read the anchored position. A drag or tap shows its effect only once frames have been
 * stepped.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// A 200x400 viewport at (100, 100) with 1000-tall content anchored to its top.
class ScrollRectTest : public uitest::UiTest {
protected:
    // The base SetUp must run first: it sets the screen size and attaches the _input that Drag
    // uses.
    void SetUp() override {
        UiTest::SetUp();
        auto* canvas = MakeCanvas("Canvas");
        auto* image = MakeImage("Scroll", canvas->GetTransform(), {100, 100, 200, 400});
        image->GetGameObject()->AddComponent<RectMask2D>();
        _scroll = image->GetGameObject()->AddComponent<ScrollRect>();
        _scroll->SetHorizontal(false);
        auto* content = dynamic_cast<RectTransform*>(
            GameObject::CreateWith<RectTransform>("Content", image->GetTransform())->GetTransform());
        // Anchors along the parent's top edge and a top pivot make the anchored y the distance
        // scrolled: 0 shows the top, and 1000 - 400 = 600 shows the bottom.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        content->SetAnchoredPosition({0, 0});
        _content = content;
        _scroll->SetContent(content);
        _scroll->OnValueChanged().AddListener([this](Vector2 p) {
            _lastNormalized = p;
            ++_changes;
        });
    }

    void Drag(Vector2 from, Vector2 to, int frames) {
        _input->DragOverFrames(from, to, frames);
        // Steps one frame more than the drag's own count, so callers read the state after the
        // gesture has played.
        _frames.Step(frames + 1);
    }

    ScrollRect* _scroll = nullptr;
    RectTransform* _content = nullptr;
    // Starts outside the 0 to 1 range, so a listener that never ran can't pass for a real
    // position.
    Vector2 _lastNormalized{-1, -1};
    int _changes = 0;
};

TEST_F(ScrollRectTest, DragMovesContentAndInertiaSettles) {
    EXPECT_FLOAT_EQ(_scroll->VerticalNormalizedPosition(), 1);
    // Flick upwards 150 px over 3 frames: the content follows, then coasts and stops.
    Drag({200, 200}, {200, 350}, 3);
    float released = _content->AnchoredPosition().y;
    EXPECT_GE(released, 140);
    EXPECT_GT(_scroll->Velocity().y, 0);
    _frames.Step(5);
    float coasting = _content->AnchoredPosition().y;
    EXPECT_GT(coasting, released);
    int frames = _frames.StepUntil([&] { return _scroll->Velocity() == Vector2::Zero(); }, 400);
    // StepUntil gives a negative count if the velocity never reaches zero within 400 frames;
    // stopping here avoids reading a position that is still moving.
    ASSERT_GE(frames, 0);
    float settled = _content->AnchoredPosition().y;
    _frames.Step(10);
    EXPECT_FLOAT_EQ(_content->AnchoredPosition().y, settled);
    EXPECT_LE(settled, 600.0f + 0.01f);
    EXPECT_GT(_changes, 0);
    // The normalized value runs opposite to the scroll distance: settling at 150 would report 1 -
    // 150 / 600 = 0.75.
    EXPECT_NEAR(_lastNormalized.y, 1 - settled / 600, 1e-3f);
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEdgesAndElasticPullsBack) {
    _scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Drag({200, 150}, {200, 450}, 3);
    _frames.Step(60);
    EXPECT_LE(_content->AnchoredPosition().y, 600.01f);
    Drag({200, 450}, {200, 150}, 3);  // down past the top
    _frames.Step(60);
    EXPECT_NEAR(_content->AnchoredPosition().y, 0, 0.01f);
    EXPECT_FLOAT_EQ(_scroll->VerticalNormalizedPosition(), 1);

    _scroll->SetMovementType(ScrollRect::MovementType::Elastic);
    // Press and move separately, without a release, so the stretched position can be read while
    // the pointer still holds the content.
    _input->Press({200, 450});
    _frames.Step();
    _input->Move({200, 250});
    _frames.Step();
    // Pulled 200 px past the top, it gives less than that.
    float pulled = _content->AnchoredPosition().y;
    EXPECT_LT(pulled, 0);
    EXPECT_GT(pulled, -200);
    _input->Release();
    _frames.Step(60);
    EXPECT_NEAR(_content->AnchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollRectTest, NormalizedPositionStopMovementAndClippedChildren) {
    _scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(_content->AnchoredPosition().y, 600);
    _scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(_content->AnchoredPosition().y, 300);

    // Left in place, this velocity would carry the content away from 300 during the three frames
    // below.
    _scroll->SetVelocity({0, 500});
    _scroll->StopMovement();
    _frames.Step(3);
    EXPECT_FLOAT_EQ(_content->AnchoredPosition().y, 300);

    // A button in the content, scrolled out of the viewport, can't be tapped through the mask.
    auto* image = MakeImage("Item", _content, {0, 0, 200, 50});
    image->GetTransform()->GetGameObject();
    auto* rect = Rt(image);
    // MakeImage anchors to the lower-left corner; re-anchoring to the top-left makes the offset
    // below count down from the content's top.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({0, -100});  // 100 below the content's top
    auto* button = image->GetGameObject()->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    _scroll->SetVerticalNormalizedPosition(1);  // item at 400..450 above the viewport bottom
    // The content's top is at screen y 500, so the item spans 350 to 400 and this tap lands on it.
    Tap({150, 380});
    EXPECT_EQ(clicks, 1);
    _scroll->SetVerticalNormalizedPosition(0);  // scrolled 600 up: the item sits above the view
    Tap({150, 520});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollRectTest, DraggingOverAButtonScrollsInsteadOfClicking) {
    // The button covers the whole content, so the drag is bound to start on it.
    auto* image = MakeImage("Item", _content, {0, 0, 200, 1000});
    auto* button = image->GetGameObject()->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    Drag({200, 200}, {200, 300}, 4);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_GT(_content->AnchoredPosition().y, 50);
}

}  // namespace
