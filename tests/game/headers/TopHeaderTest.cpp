/*
 * Runs the top header together with the gem flight effect on the screen fixture's root and reads
 * what a player would see through the text components. Each test shows the header first; a claim
 * then passes from the header to the effect, which brings the displayed count up as gems land.
 * Waits follow the effect's own playing state or the returned task.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/level/LevelGroup.h"
#include "game/shell/PlayScreenBuilder.h"
#include "game/shell/effects/UIGemAnimation.h"
#include "game/shell/headers/UITopHeader.h"
#include "tests/support/game/ScreenFixture.h"

using namespace engine;
using namespace Game;

namespace {

class TopHeaderTest : public screentest::ScreenTest {
public:
    void SetUp() override {
        ScreenTest::SetUp();
        effect = PlayScreenBuilder::CreateGemAnimation(Root());
        header = PlayScreenBuilder::CreateTopHeader(Root());
        _frames.Step(1);
        effect->SetRandom([] { return 0.0f; });
        // Set after the header is built, so the digits read later come from the saved data and not
        // from construction.
        SaveData::PlayerDataSaver::Instance().Data().GemNum = 12345;
    }
    std::string GemText() { return FindText("UITopHeader/Band/Gem/Text"); }
    std::string StarText() { return FindText("UITopHeader/Band/Star/Text"); }
    // A broken path yields "<missing>", so the comparison fails with a readable text instead of a
    // null access.
    std::string FindText(const std::string& path) {
        auto* found = Root()->Find(path);
        auto* text = found ? found->GetGameObject()->GetComponentInChildren<Text>() : nullptr;
        return text ? text->GetText() : "<missing>";
    }

    UIGemAnimation* effect = nullptr;
    UITopHeader* header = nullptr;
};

}  // namespace

TEST_F(TopHeaderTest, HiddenUntilShownThenThePlayersCountsInPlainDigits) {
    EXPECT_FALSE(header->IsVisible());
    header->Show();
    EXPECT_TRUE(header->IsVisible());
    EXPECT_EQ(GemText(), "12345");
    EXPECT_EQ(StarText(), std::to_string(LevelGroup::CalcStarNumInAllGroup()));
    header->Hide();
    EXPECT_FALSE(header->IsVisible());
}

TEST_F(TopHeaderTest, AGemClaimCountsUpAsTheGemsLandAndEndsHalfASecondAfter) {
    header->Show();
    auto claim = header->PlayGemAcquireAnim({270, 480, 0}, 100);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(GemText(), "12345");
    _frames.StepUntil([&] { return !effect->IsPlaying(); });
    // 12345 + 100 = 12445. The claim's task is still open here, as it outlasts the last gem.
    EXPECT_EQ(GemText(), "12445");
    EXPECT_EQ(header->OwnGem(), 12445);
    EXPECT_FALSE(claim.IsCompleted());
    _frames.Step(11);
    EXPECT_TRUE(claim.IsCompleted());

    // A claim the effect refuses (one already flies) still shows the gems.
    ASSERT_TRUE(effect->PlayClaimAnimation(5, 15, {}, {}, nullptr));
    auto refused = header->PlayGemAcquireAnim({270, 480, 0}, 50);
    // No frame has run since the call: 12445 + 50 is shown at once, without a count-up.
    EXPECT_EQ(GemText(), "12495");
    _frames.StepUntil([&] { return refused.IsCompleted(); });
    EXPECT_EQ(GemText(), "12495");
}
