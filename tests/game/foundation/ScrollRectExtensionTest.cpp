/*
 * Builds a scroll view with ten rows and checks the normalized positions that ScrollRectExtension
 * computes to bring a row to the top, the bottom or the middle. A position of 1 is the top of the
 * content and 0 its end, and the distance between them is the content height less the viewport
 * height.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/foundation/core/ScrollRectExtension.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class ScrollRectExtensionTest : public enginetest::EngineTest {
protected:
    // A 400 x 400 viewport over content pivoted on its top edge, ten rows of 100 stacked down from it.
    void Build(float contentHeight) {
        auto* root = GameObject::CreateWith<RectTransform>("view");
        viewport = static_cast<RectTransform*>(root->GetTransform());
        viewport->SetSizeDelta({400, 400});
        scroll = root->AddComponent<ScrollRect>();
        auto* contentObject = GameObject::CreateWith<RectTransform>("content", viewport);
        auto* content = static_cast<RectTransform*>(contentObject->GetTransform());
        content->SetAnchorMin({0.5f, 1});
        content->SetAnchorMax({0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({400, contentHeight});
        scroll->SetViewport(viewport);
        scroll->SetContent(content);
        for (int i = 0; i < 10; ++i) {
            auto* row = GameObject::CreateWith<RectTransform>("row" + std::to_string(i), content);
            auto* rect = static_cast<RectTransform*>(row->GetTransform());
            rect->SetAnchorMin({0.5f, 1});
            rect->SetAnchorMax({0.5f, 1});
            rect->SetPivot({0.5f, 1});
            rect->SetSizeDelta({400, 100});
            // Row i starts 100 * i below the content's top edge; y grows upwards, hence the minus.
            rect->SetAnchoredPosition({0, -100.0f * i});
            rows.push_back(row);
        }
    }
    RectTransform* viewport = nullptr;
    ScrollRect* scroll = nullptr;
    // Build appends here without clearing, so a test calls it once.
    std::vector<GameObject*> rows;
};

}  // namespace

TEST_F(ScrollRectExtensionTest, VerticalPositionsFollowTheFormulaAndClamp) {
    Build(1000);
    struct Case {
        int row;
        float (*op)(ScrollRect*, GameObject*);
        float expected;
    };
    // The scroll range is 1000 - 400 = 600. Row 3 starts 300 down: (600 - 300) / 600 = 0.5. Row 5
    // has its middle at 550, which less half the viewport is 350: (600 - 350) / 600 = 250 / 600.
    const Case cases[] = {
        {0, &ScrollRectExtension::ScrollToBeTop, 1.0f},
        {3, &ScrollRectExtension::ScrollToBeTop, 0.5f},
        {9, &ScrollRectExtension::ScrollToBeTop, 0.0f},  // (600 - 900) / 600 clamps to 0
        {9, &ScrollRectExtension::ScrollToBeBottom, 0.0f},
        {5, &ScrollRectExtension::ScrollToCenteringVertical, 250.0f / 600.0f},
        {5, &ScrollRectExtension::GetVerticalNormalizedPositionToScrollToCentering, 250.0f / 600.0f},
    };
    // One ScrollRect serves the cases in turn, so a result must not depend on where an earlier
    // case left it.
    for (const auto& c : cases) EXPECT_NEAR(c.op(scroll, rows[c.row]), c.expected, 1e-5) << c.row;
}

TEST_F(ScrollRectExtensionTest, NothingToScrollGivesZero) {
    // Content and viewport are both 400 in height and width, so the range is 0 and cannot be
    // divided by.
    Build(400);
    EXPECT_EQ(ScrollRectExtension::ScrollToBeTop(scroll, rows[0]), 0.0f);
    EXPECT_EQ(ScrollRectExtension::GetHorizontalNormalizedPositionToScrollToCentering(scroll, rows[0]), 0.0f);
}
