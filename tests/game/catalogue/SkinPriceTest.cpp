/*
 * Follows skins from a new save record through purchase and checks the price of the next random
 * skin at each step. The price rests on how many random skins of that kind are unlocked, so the
 * record's starting state, the rows of the catalogue and the price formula have to agree. Further
 * tests cover lookups by key and the handling of a key that has no row.
 */
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "game/foundation/catalogue/PuzzlePackDefinition.h"
#include "game/foundation/catalogue/SkinDefinition.h"
#include "game/foundation/save_data/SkinData.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Game;
using Game::SaveData::SkinData;

class SkinPriceTest : public enginetest::EngineTest {};

// Buys the kind's locked random skins one by one, as the skin screen would, reading the price
// before each: 300 for the first, 100 more for each one after.
TEST_F(SkinPriceTest, PriceRisesByOneHundredPerRandomSkinOwned) {
    struct Case {
        SkinType Type;
        int LockedAtStart;
        int LastPrice;
    };
    // The last price follows from the number of locked skins: 11 of them end at 300 + 10 * 100 =
    // 1300, and 14 end at 300 + 13 * 100 = 1600.
    for (const Case& c : {Case{SkinType::Frame, 11, 1300}, Case{SkinType::Background, 14, 1600},
                          Case{SkinType::Trail, 11, 1300}, Case{SkinType::SuccessEffect, 11, 1300}}) {
        SCOPED_TRACE(engine::EnumName(c.Type));
        SkinData skins;
        // A new record already holds one random skin of each kind, so a count of 1 still means the
        // first price.
        EXPECT_EQ(skins.GetUnlockRandomSkinCount(c.Type), 1);
        auto locked = skins.GetLockRandomSkins(c.Type);
        // The test must stop here on a wrong count, since the price checks below read the first
        // two entries.
        ASSERT_EQ(static_cast<int>(locked.size()), c.LockedAtStart);
        std::vector<int> prices;
        for (SkinKey key : locked) {
            // The price has to be read before the selection, because selecting a locked skin also
            // unlocks it and so raises the next price.
            prices.push_back(skins.GetUnlockPrice(c.Type));
            skins.SelectSkin(key);
        }
        EXPECT_EQ(prices.front(), 300);
        EXPECT_EQ(prices[1], 400);
        EXPECT_EQ(prices.back(), c.LastPrice);
        EXPECT_FALSE(skins.HasLockRandomSkin(c.Type));
        EXPECT_TRUE(skins.GetLockRandomSkins(c.Type).empty());
    }
}

TEST_F(SkinPriceTest, OwnedAndAnniversarySkinsNeitherCountNorChangeThePrice) {
    SkinData skins;
    for (SkinKey owned : {SkinKey::Frame01, SkinKey::Frame06, SkinKey::Frame09}) {
        EXPECT_EQ(skins.GetSkinState(owned), SkinState::UnSelected);
        skins.SelectSkin(owned);
    }
    // One anniversary skin is unlocked and the other stays locked, so the checks below see both
    // states: neither the count nor the pool of the random pick may include them.
    skins.SelectSkin(SkinKey::FrameAnniversary02);
    EXPECT_EQ(skins.GetUnlockRandomSkinCount(SkinType::Frame), 1);
    EXPECT_EQ(skins.GetUnlockPrice(SkinType::Frame), 300);
    EXPECT_EQ(skins.GetSkinState(SkinKey::FrameAnniversary01), SkinState::Lock);
    // The locked anniversary skins are no prize of the random pick.
    const auto locked = skins.GetLockRandomSkins(SkinType::Frame);
    EXPECT_EQ(std::count(locked.begin(), locked.end(), SkinKey::FrameAnniversary01), 0);
    // This one is a random skin by its row, but a new record holds it already, so it cannot be
    // won.
    EXPECT_EQ(std::count(locked.begin(), locked.end(), SkinKey::FrameNone), 0);
}

TEST_F(SkinPriceTest, ACountBelowOnePricesAsTheFirst) {
    // The price is 300 + (count - 1) * 100, with the count raised to at least 1: a count of 5
    // gives 700, and 0 gives 300 instead of 200.
    EXPECT_EQ(SkinDefinition::RandomUnlockPrice(0), 300);
    EXPECT_EQ(SkinDefinition::RandomUnlockPrice(1), 300);
    EXPECT_EQ(SkinDefinition::RandomUnlockPrice(5), 700);
}

TEST_F(SkinPriceTest, InitialStatesOfANewRecord) {
    SkinData skins;
    for (const auto& info : SkinDefinition::SkinInfoList()) {
        SCOPED_TRACE(engine::EnumName(info.SkinKey()));
        const SkinKey key = info.SkinKey();
        // One skin of each kind starts out selected. This has to be decided before looking at the
        // way of unlocking, since FrameNone is a random skin and would otherwise be expected to be
        // locked.
        const bool selected = key == SkinKey::Bg00 || key == SkinKey::FrameNone || key == SkinKey::TrailNone ||
                              key == SkinKey::SuccessEffect00;
        const SkinState expected = selected                                         ? SkinState::Selected
                                   : info.SkinUnlockType() == SkinUnlockType::Owned ? SkinState::UnSelected
                                                                                    : SkinState::Lock;
        EXPECT_EQ(skins.GetSkinState(key), expected);
    }
}

TEST_F(SkinPriceTest, LookupsByKey) {
    using Row = std::tuple<SkinKey, SkinType, SkinUnlockType>;
    for (const auto& [key, type, unlock] :
         {Row{SkinKey::FrameNone, SkinType::Frame, SkinUnlockType::Random},
          Row{SkinKey::Frame06, SkinType::Frame, SkinUnlockType::Owned},
          Row{SkinKey::BgAnniversary02, SkinType::Background, SkinUnlockType::AnniversaryMission2},
          Row{SkinKey::Trail10, SkinType::Trail, SkinUnlockType::Random},
          Row{SkinKey::SuccessEffect11, SkinType::SuccessEffect, SkinUnlockType::Random}}) {
        const auto* info = SkinDefinition::Find(key);
        ASSERT_NE(info, nullptr) << engine::EnumName(key);
        EXPECT_EQ(info->SkinType(), type);
        EXPECT_EQ(info->SkinUnlockType(), unlock);
    }
    // These enum values have no row in the catalogue, so a caller looping over raw key numbers
    // must be ready for nullptr.
    for (SkinKey none : {SkinKey::None, SkinKey::BgFirst, SkinKey::FrameLast, SkinKey::SuccessEffectFirst})
        EXPECT_EQ(SkinDefinition::Find(none), nullptr) << engine::EnumName(none);
    EXPECT_EQ(SkinDefinition::ListOf(SkinType::Frame).size(), 17u);
    // The list is not in the order of the key names: Frame01 stands at index 12.
    EXPECT_EQ(SkinDefinition::ListOf(SkinType::Frame)[12].SkinKey(), SkinKey::Frame01);

    const auto* pack = PuzzlePackDefinition::Find(PuzzlePackKey::Dogs);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->PuzzlePackUnlockType(), PuzzlePackUnlockType::ShopRewardVideo);
    EXPECT_EQ(PuzzlePackDefinition::Find(PuzzlePackKey::None), nullptr);
}

// A key with no row is never written into the record, whether read, set or selected.
TEST_F(SkinPriceTest, NoneIsNeverStored) {
    SkinData skins;
    // Even a plain read is tried, because a lookup that adds missing entries would store the key
    // as a side effect.
    EXPECT_EQ(skins.GetSkinState(SkinKey::None), SkinState::Lock);
    skins.SetSkinState(SkinKey::None, SkinState::UnSelected);
    skins.SelectSkin(SkinKey::None);
    nlohmann::json json;
    ToJson(json, skins);
    const std::string text = json.dump();
    // The whole JSON text is searched, so the key is found wherever in the record it might end up.
    EXPECT_EQ(text.find("\"0\""), std::string::npos) << text;
    EXPECT_EQ(text.find("None\""), std::string::npos) << text;
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Error, "Not a skin: None"));
}

}  // namespace
