// The settings and message cards take the height of what they show: nothing spills over their
// edges, and no large empty part is left below.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutElement.h"
#include "game/shell/PlayScreenBuilder.h"
#include "game/shell/dialogs/UIMessageDialog.h"
#include "game/shell/dialogs/UISettingDialogHandler.h"
#include "tests/support/game/ScreenFixture.h"

using namespace engine;
using namespace Game;

namespace {

// Compares rectangles in world space. They are right only after layout has run, so the tests step
// frames between a show and a check.
class FitToContentTest : public screentest::ScreenTest {
public:
    static RectTransform* RectOf(Transform* t) { return static_cast<RectTransform*>(t); }
    static bool Inside(const Rect& inner, const Rect& outer) {
        // Forgives rounding in the layout: against an outer left edge of 30, an inner edge at 29.6
        // passes and one at 29.4 fails.
        const float slack = 0.5f;
        return inner.XMin() >= outer.XMin() - slack && inner.XMax() <= outer.XMax() + slack &&
               inner.YMin() >= outer.YMin() - slack && inner.YMax() <= outer.YMax() + slack;
    }
    // The stacked parts of a card: its shown children that take part in its layout.
    static std::vector<RectTransform*> Stacked(Transform* panel) {
        std::vector<RectTransform*> out;
        for (auto* child : panel->Children()) {
            auto* object = child->GetGameObject();
            auto* element = object->GetComponent<LayoutElement>();
            // A child without a LayoutElement counts as stacked; only one that asks to be ignored,
            // or is inactive, is left out.
            if (object->ActiveSelf() && !(element && element->IgnoreLayout())) out.push_back(RectOf(child));
        }
        return out;
    }
    // Checks that the card holds its parts and ends close below the last of them.
    static void ExpectFitted(Transform* panel, float maxGapBelow) {
        const Rect card = RectOf(panel)->WorldRect();
        auto parts = Stacked(panel);
        // Without parts the loop would check nothing. ASSERT returns from this helper only, so the
        // calling test goes on.
        ASSERT_FALSE(parts.empty());
        // Y grows upwards, so the search starts at the top edge and moves down. With the lowest
        // part at 130 and the card's bottom at 100 the gap is 30, within a limit of 40.
        float lowest = card.YMax();
        for (auto* part : parts) {
            EXPECT_TRUE(Inside(part->WorldRect(), card)) << part->GetGameObject()->Name();
            lowest = std::min(lowest, part->WorldRect().YMin());
        }
        EXPECT_LE(lowest - card.YMin(), maxGapBelow);
    }
};

TEST_F(FitToContentTest, TheSettingsCardHoldsExactlyTheRowsShownAtHomeAndInPlay) {
    auto* handler = PlayScreenBuilder::CreateSettingDialog(Root());
    _frames.Step(1);
    auto* panel = handler->GetTransform()->Find("Panel");
    float homeHeight = 0;
    // Home comes first because its height is kept for comparison with the second pass. Both use
    // the same handler, so the card must also refit when shown again.
    for (bool inHome : {true, false}) {
        SCOPED_TRACE(inHome ? "home" : "play");
        handler->Show(inHome, true);
        _frames.Step(5);
        ExpectFitted(panel, 40);
        const float height = RectOf(panel)->WorldRect().height;
        if (inHome)
            homeHeight = height;
        else
            EXPECT_NE(height, homeHeight) << "the rows differ, so do the cards";
        handler->Hide();
        _frames.Step(5);
    }
}

TEST_F(FitToContentTest, TheMessageCardGrowsWithItsTextAndButtons) {
    auto* message = PlayScreenBuilder::CreateMessageDialog(Root());
    _frames.Step(1);
    auto* panel = message->GetTransform()->Find("Panel");
    auto* area = message->GetTransform()->Find("Panel/TextArea");
    auto* text = area->GetGameObject()->GetComponent<Text>();
    float shortHeight = 0;
    for (const std::string& body :
         {std::string("Locked until level 15"),
          std::string("The daily challenge unlocks at level 15. Play on to open it: every level you clear brings "
                      "it closer, and your stars stay yours.")}) {
        SCOPED_TRACE(body);
        message->ShowRedButtonDialog("Title", body, nullptr, "Quit", nullptr);
        _frames.Step(5);
        ExpectFitted(panel, 60);
        const Rect box = RectOf(area)->WorldRect();
        // The card check sees only the text area's rectangle. Going line by line also catches
        // wrapped text that runs out of an area which itself fits.
        for (const auto& line : text->LayoutScreenLines()) EXPECT_TRUE(Inside(line.Box, box)) << line.Text;
        const float height = RectOf(panel)->WorldRect().height;
        // Zero marks the first pass, so the short text has to stay first in the list for the
        // growth check to hold.
        if (shortHeight == 0)
            shortHeight = height;
        else
            EXPECT_GT(height, shortHeight);
        message->Hide();
        _frames.Step(5);
    }
}

}  // namespace
