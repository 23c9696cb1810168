// The first-skin bonus dialog with the shell's gem claim effect: the delay that swallows touches,
// one claim however often Get is tapped, and closing after the last gem.
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/catalogue/Global.h"
#include "game/shell/PlayScreenBuilder.h"
#include "game/shell/controls/HomeUiKit.h"
#include "game/shell/controls/UIMyButton.h"
#include "game/shell/controls/UIPanelAnimator.h"
#include "game/shell/effects/UIFirstSkinBonus.h"
#include "game/shell/effects/UIGemAnimation.h"
#include "tests/game/home/HomeFixture.h"

using namespace Game;
using hometest::HomeTest;

TEST_F(HomeTest, TheFirstSkinBonusWaitsBehindATouchGuardAndPaysOutOnceForTwoTaps) {
    auto* root = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
    root->AddComponent<engine::Canvas>();
    PlayScreenBuilder::CreateGemAnimation(root->GetTransform());
    auto* panel = HomeUiKit::Page("FirstSkinBonus", root->GetTransform(), Theme::Pale, false);
    UIFirstSkinBonus::Parts parts;
    parts.CanvasGroup = panel->GetComponent<engine::CanvasGroup>();
    parts.Animator = panel->GetComponent<UIPanelAnimator>();
    parts.GetButton = HomeUiKit::Button("Get", panel->GetTransform(), {270, 300}, {200, 80}, Theme::Blue, "Get");
    parts.GemStartPoint = HomeUiKit::RectOf(HomeUiKit::Rect("GemStart", panel->GetTransform(), {270, 480}, {10, 10}));
    // The guard hangs under the canvas root, not under the panel, so it can be active while the
    // panel is still hidden.
    parts.DelayTouchGuardPanel = HomeUiKit::Fill("Guard", root->GetTransform());
    parts.GemIcon = HomeUiKit::Box("GemIcon", panel->GetTransform(), {270, 480}, {60, 60}, Theme::Blue);
    auto* bonus = panel->AddComponent<UIFirstSkinBonus>();
    bonus->Setup(parts);
    int paid = 0, sprites = 0;
    // Called with the gems one sprite carries. Summing the shares checks the amount, and counting
    // the calls checks the number of sprites.
    bonus->OnGemSuck = [&](int share) {
        paid += share;
        ++sprites;
    };

    auto showing = bonus->Show({270, 900, 0}, 1000, {});
    EXPECT_TRUE(bonus->IsBlockingTouches());
    EXPECT_TRUE(parts.DelayTouchGuardPanel->ActiveSelf());
    // The dialog is still hidden after 19 frames and up after 21, so the end of the delay is
    // pinned to within two frames.
    _frames.Step(19);
    EXPECT_FALSE(bonus->IsShow());
    _frames.Step(2);
    ASSERT_TRUE(showing.IsCompletedSuccessfully());
    EXPECT_TRUE(bonus->IsShow());
    EXPECT_FALSE(parts.DelayTouchGuardPanel->ActiveSelf());

    _frames.Step(10);
    bonus->OnGetButton();
    // No frame runs between the two taps. A second claim would show up below as a larger sum in
    // paid.
    bonus->OnGetButton();
    EXPECT_FALSE(parts.GemIcon->ActiveSelf());
    // The limit of 200 frames turns a claim that does not finish into a failure instead of an
    // endless loop.
    ASSERT_TRUE(StepUntil([&] { return !bonus->IsShow(); }, 200));
    EXPECT_EQ(paid, Global::FirstSkinBonusGemCount);
    // The sprite count is capped apart from the gem count, so one share may stand for several
    // gems.
    EXPECT_LE(sprites, UIFirstSkinBonus::MaxGemSprites);
    EXPECT_FALSE(bonus->IsBlockingTouches());
}
