/*
 * Checks how anchors, pivot, offsets and size turn into corners on screen, and how screen points
 * turn back into local ones. The tests share a parent rect at a known place below a root canvas,
 * so each expected corner can be worked out by hand. They also change the parent, the screen or
 * the transform afterwards, to show which values stay as set and which are worked out anew.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class RectTransformTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        _canvas = MakeCanvas("Canvas");
        // Spans x 100 to 500 and y 200 to 500. It starts away from the origin, so mixing up local
        // and screen coordinates would show.
        _parent = MakeRect("Parent", _canvas->GetTransform(), {100, 200, 400, 300});
    }
    // The corners run clockwise from the lower left, so two opposite points are enough to check
    // all four. The point found is printed when a check fails.
    static void ExpectCorners(const RectTransform* rect, Vector2 min, Vector2 max) {
        auto c = rect->GetWorldCorners();
        EXPECT_EQ(Vector2(c[0]), min) << Vector2(c[0]);
        EXPECT_EQ(Vector2(c[1]), (Vector2{min.x, max.y})) << Vector2(c[1]);
        EXPECT_EQ(Vector2(c[2]), max) << Vector2(c[2]);
        EXPECT_EQ(Vector2(c[3]), (Vector2{max.x, min.y})) << Vector2(c[3]);
    }
    Canvas* _canvas = nullptr;
    RectTransform* _parent = nullptr;
};

TEST_F(RectTransformTest, RootCanvasCoversTheScreenInReferenceUnits) {
    auto* root = Rt(_canvas);
    ExpectCorners(root, {0, 0}, {540, 960});

    _canvas->SetScaleMode(CanvasScaleMode::ScaleWithScreenSize);
    _canvas->SetReferenceResolution({1080, 1920});
    Screen::SetSize(540, 960);
    _canvas->UpdateRootRect();
    EXPECT_FLOAT_EQ(_canvas->ScaleFactor(), 0.5f);
    // The size is in reference units and the corners are in screen units: 1080 units at a scale of
    // 0.5 still cover 540 pixels.
    EXPECT_EQ(root->Size(), (Vector2{1080, 1920}));
    ExpectCorners(root, {0, 0}, {540, 960});

    // A landscape window: width and height disagree; the match blends them.
    Screen::SetSize(1920, 1080);
    _canvas->SetMatchWidthOrHeight(0);
    EXPECT_NEAR(_canvas->ScaleFactor(), 1920.0f / 1080.0f, 1e-4f);
    _canvas->SetMatchWidthOrHeight(1);
    EXPECT_NEAR(_canvas->ScaleFactor(), 1080.0f / 1920.0f, 1e-4f);
    _canvas->SetMatchWidthOrHeight(0.5f);
    // The two ratios are about 1.78 and 0.56, each the inverse of the other. The blend multiplies
    // rather than adds, so halfway gives 1; a plain average would give about 1.17.
    EXPECT_NEAR(_canvas->ScaleFactor(), 1.0f, 1e-4f);

    Screen::SetSize(0, 0);
    // The ratio of an empty screen to the reference would be 0, and dividing by such a scale has
    // no result. The factor is expected to be 1, which leaves the root simply empty.
    EXPECT_FLOAT_EQ(_canvas->ScaleFactor(), 1.0f);
    _canvas->UpdateRootRect();
    EXPECT_EQ(root->Size(), Vector2::Zero());
}

TEST_F(RectTransformTest, CornersForStretchedAndPivotedRects) {
    struct Case {
        const char* Name;
        // Size is the span between the anchors plus SizeDelta, and Anchored shifts the pivot from
        // its place in that span. With both anchors on one point the span is 0 and SizeDelta is
        // the size itself; on a stretched rect a negative SizeDelta is an inset.
        Vector2 AnchorMin, AnchorMax, Pivot, Anchored, SizeDelta;
        Vector2 Min, Max;
    };
    // Parent spans (100, 200) .. (500, 500).
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {250, 325}, {350, 375}},
        {"pivot top-right", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 1}, {0, 0}, {100, 50}, {200, 300}, {300, 350}},
        {"moved", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}, {110, 220}, {140, 260}},
        {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 200}, {500, 500}},
        {"stretched inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {110, 220}, {490, 480}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 50}, {100, 440}, {500, 490}},
        {"right half, pivot left", {0.5f, 0}, {1, 1}, {0, 0.5f}, {5, 0}, {0, 0}, {305, 200}, {505, 500}},
    };
    // Traced for "top strip": both anchors have y 1, the parent's top at 500. The pivot is on the
    // rect's own top edge and moves by -10 to 490, and the height of 50 puts the bottom at 440.
    // The width follows the parent, 100 to 500.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* child =
            dynamic_cast<RectTransform*>(GameObject::CreateWith<RectTransform>(c.Name, _parent)->GetTransform());
        child->SetAnchors(c.AnchorMin, c.AnchorMax);
        child->SetPivot(c.Pivot);
        child->SetSizeDelta(c.SizeDelta);
        child->SetAnchoredPosition(c.Anchored);
        ExpectCorners(child, c.Min, c.Max);
        Rect local = child->Rect();
        // The local rect is measured from the pivot, so its lower corner is minus the pivot times
        // the size: (-100, -50) for the rect of 100 by 50 with its pivot at the top right.
        EXPECT_EQ(local.Position(), -Vector2::Scale(c.Pivot, c.Max - c.Min));
    }
}

TEST_F(RectTransformTest, OffsetsMoveOneEdgeAndChildrenFollowTheirParent) {
    auto* child = dynamic_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("Child", _parent)->GetTransform());
    child->StretchToParent();
    // Offsets are distances from the anchored corners of the parent. The lower one gives 100 + 10
    // and 200 + 20; the upper one is negative to go inwards, 500 - 30 and 500 - 40.
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    EXPECT_EQ(child->OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(child->OffsetMax(), (Vector2{-30, -40}));
    ExpectCorners(child, {110, 220}, {470, 460});

    // The parent grows: the stretched child keeps its insets.
    _parent->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_FLOAT_EQ(_parent->Size().x, 500);
    // The parent's right edge is now at 600, so the child's goes to 600 - 30 = 570. Its left edge
    // stays.
    ExpectCorners(child, {110, 220}, {570, 460});

    // Moving the transform directly moves the anchored position with it.
    child->SetPosition(child->Position() + Vector3{5, 0, 0});
    EXPECT_EQ(child->OffsetMin(), (Vector2{15, 20}));
    _parent->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 200);
    // The parent's top drops to 400, so the child's is 400 - 40 = 360. The shift of 5 from the
    // direct move is kept in both x values.
    ExpectCorners(child, {115, 220}, {575, 360});
}

TEST_F(RectTransformTest, ScreenPointsConvertThroughScaleAndRotation) {
    auto* child = MakeRect("Child", _parent, {0, 0, 100, 100});
    // The pivot is moved to the middle before placing, so the scale and rotation below turn around
    // the centre and the point (150, 250) stays fixed.
    child->SetPivot({0.5f, 0.5f});
    child->SetAnchoredPosition({50, 50});  // centre at (150, 250) on screen
    child->SetLocalScale({2, 2, 1});
    child->SetLocalEulerAngles({0, 0, 90});

    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(child, {150, 250}, local));
    EXPECT_NEAR(local.x, 0, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    // Rotated a quarter turn anticlockwise and doubled: screen +x is local -y, halved.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(child, {190, 250}, local));
    EXPECT_NEAR(local.x, 0, 1e-3f);
    EXPECT_NEAR(local.y, -20, 1e-3f);
    // Doubled, the square reaches 100 to each side of its centre, and a quarter turn does not
    // change that. So 99 is just inside and 101 just outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(child, {150 + 99, 250}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(child, {150 + 101, 250}));

    // A scale of 0 flattens the rect to a point and cannot be undone by an inverse, so the
    // conversion has to report failure.
    child->SetLocalScale({0, 0, 0});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(child, {150, 250}, local));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(nullptr, {0, 0}));
}

TEST_F(RectTransformTest, CopiesKeepLayoutValuesAndFitTheirNewParent) {
    auto* child = dynamic_cast<RectTransform*>(GameObject::CreateWith<RectTransform>("Child", _parent)->GetTransform());
    // The anchors run along the parent's bottom edge: the width follows the parent and the height
    // is the fixed 30.
    child->SetAnchors({0, 0}, {1, 0});
    child->SetPivot({0, 0});
    child->SetSizeDelta({-20, 30});
    child->SetAnchoredPosition({10, 5});
    auto* other = MakeRect("Other", _canvas->GetTransform(), {0, 0, 200, 100});

    auto* copy = GameObject::Instantiate(child->GetGameObject(), other);
    auto* rect = dynamic_cast<RectTransform*>(copy->GetTransform());
    // The values are read through this pointer next, so the test must stop here if the copy has no
    // RectTransform.
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->SizeDelta(), (Vector2{-20, 30}));
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{10, 5}));
    // The layout values are the same but the parent is 200 wide instead of 400. The width becomes
    // 200 - 20 = 180, from 10 to 190, and the height stays 30.
    ExpectCorners(rect, {10, 5}, {190, 35});
}

}  // namespace
