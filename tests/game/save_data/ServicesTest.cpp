/*
 * Checks two sets of rules that work on saved records: buying with gems, and counting level clears
 * towards the anniversary bonus. The tests hold references to the cached records, which the
 * services change in place, so each effect can be read without a reload.
 */
#include <gtest/gtest.h>

#include "game/foundation/catalogue/AnniversaryLevelBonus.h"
#include "game/foundation/catalogue/Shop.h"
#include "game/foundation/levels/LevelInfo.h"
#include "game/foundation/save_data/AnniversaryDataSaver.h"
#include "game/foundation/save_data/LevelDataSaver.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "tests/game/save_data/SaveDataTestSupport.h"

namespace {

using namespace Game;
using namespace Game::SaveData;

class ServicesTest : public savedatatest::SaveDataTest {};

TEST_F(ServicesTest, TheItemCardSpendsExactlyItsPrice) {
    auto& player = PlayerDataSaver::Instance().Data();
    EXPECT_EQ(Shop::GetGemProductPrice(Shop::GemProduct::None), 100);
    // Exactly the price is enough and leaves 0; one gem less, 99, is refused and nothing is taken.
    player.GemNum = 100;
    Shop::PurchaseGemProduct(Shop::GemProduct::None);
    EXPECT_EQ(player.GemNum, 0);
    player.GemNum = 99;
    try {
        Shop::PurchaseGemProduct(Shop::GemProduct::None);
        ADD_FAILURE() << "bought with 99 gems";
    } catch (const engine::Exception& e) {
        EXPECT_STREQ(e.what(), "Gem is not enough");
    }
    EXPECT_EQ(player.GemNum, 99);
    EXPECT_FALSE(PlayerDataSaver::Instance().Exists()) << "the caller saves";
}

TEST_F(ServicesTest, AnniversaryClearsCountOnlyWhenTheyMoveThePlayerOn) {
    // Two rows make two main levels, which at three difficulties each gives six clears in all.
    AddLevelList("Levels_0", 2);
    auto& anniversary = AnniversaryDataSaver::Instance().Data();
    auto& levels = LevelDataSaver::Instance().Data();

    AnniversaryLevelBonus::AddClearCountAndSaveIfNeed(GameMode::Level, 1, Difficulty::Normal);
    EXPECT_EQ(anniversary.ClearLevelCount, 0) << "counting has not started";

    anniversary.IsClearLevelCountingStarted = true;
    AnniversaryLevelBonus::AddClearCountAndSaveIfNeed(GameMode::DailyChallenge, 1, Difficulty::Normal);
    EXPECT_EQ(anniversary.ClearLevelCount, 0) << "main levels only";
    // Level 1 on Normal is not yet marked as cleared, so this clear moves the player on and
    // counts.
    AnniversaryLevelBonus::AddClearCountAndSaveIfNeed(*LevelInfo::LevelMode(1, Difficulty::Normal, false, false, {}));
    EXPECT_EQ(anniversary.ClearLevelCount, 1);
    EXPECT_TRUE(AnniversaryDataSaver::Instance().Exists());

    // Marked by hand, since the counting call is not what records a clear. Five of the six are
    // still open, so repeating this one adds nothing.
    levels.SetCompleted(1, Difficulty::Normal);
    AnniversaryLevelBonus::AddClearCountAndSaveIfNeed(GameMode::Level, 1, Difficulty::Normal);
    EXPECT_EQ(anniversary.ClearLevelCount, 1) << "a replay while uncleared levels remain";

    for (int level = 1; level <= 2; ++level)
        for (Difficulty d : {Difficulty::Normal, Difficulty::Hard, Difficulty::Expert}) levels.SetCompleted(level, d);
    AnniversaryLevelBonus::AddClearCountAndSaveIfNeed(GameMode::Level, 1, Difficulty::Normal);
    EXPECT_EQ(anniversary.ClearLevelCount, 2) << "everything cleared: every clear counts";

    // Starts at the goal of 40. Everything is cleared, so this clear would otherwise make it 41.
    anniversary.ClearLevelCount = AnniversaryLevelBonus::GoalClearLevelCount;
    AnniversaryLevelBonus::AddClearCountAndSaveIfNeed(GameMode::Level, 2, Difficulty::Hard);
    EXPECT_EQ(anniversary.ClearLevelCount, 40) << "the goal is met";
}

}  // namespace
