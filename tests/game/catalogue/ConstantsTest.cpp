/*
 * Compares the game's fixed tables and small helpers with literal values, from event dates,
 * rewards and skins to number texts, GUID texts, layers and level counts. Each test stands alone
 * and calls static functions of the game directly. Several of them first replace static state,
 * such as the clock, the culture name, the level provider or the loaded resources. The fixture
 * itself puts back only the clock and leaves the rest of the cleanup to its base class.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/foundation/catalogue/PuzzlePackDefinition.h"
#include "game/foundation/catalogue/AnniversaryUtils.h"
#include "game/foundation/core/GameUtils.h"
#include "game/foundation/catalogue/Global.h"
#include "game/foundation/core/NumberUtils.h"
#include "game/foundation/catalogue/SkinDefinition.h"
#include "game/foundation/localization/SystemLanguage.h"
#include "game/foundation/levels/LevelCounts.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace Game;
using engine::DateTime;

class ConstantsTest : public enginetest::EngineTest {
protected:
    void TearDown() override {
        // The replaced clock is static and would carry over into later tests.
        engine::DateTime::ResetClock();
        EngineTest::TearDown();
    }
    static void SetLocalNow(DateTime local) {
        // The hook must return UTC ticks, while the tests think in local time.
        std::int64_t utc = local.ToUniversalTime().Ticks();
        engine::DateTime::SetClockForTests([utc] { return utc; });
    }
};

TEST_F(ConstantsTest, TheEventScheduleHasElevenRowsAndAGapInNovember) {
    const auto& schedule = Global::EventScheduleMap();
    EXPECT_EQ(schedule.size(), 11u);
    EXPECT_FALSE(schedule.contains(EventKey::None));
    const DateTime gapDay(2024, 11, 10);
    // A row covers its start day but not its end day, so one ending on 10 November would pass and
    // one starting then would fail.
    for (const auto& [key, dates] : schedule)
        EXPECT_FALSE(dates.StartDate() <= gapDay && gapDay < dates.EndDate()) << engine::EnumName(key);
    EXPECT_EQ(schedule.at(EventKey::Halloween).EndDate(), DateTime(2024, 11, 1));
    EXPECT_EQ(schedule.at(EventKey::WinterWonderland).EndDate(), DateTime(2025, 1, 17));
    // Consecutive events touch, except around the gap.
    for (auto it = schedule.begin(); std::next(it) != schedule.end(); ++it) {
        // Neighbours are compared in the map's own order, so that order has to follow the dates.
        // Halloween is skipped because the gap comes right after it.
        if (it->first == EventKey::Halloween) continue;
        EXPECT_EQ(it->second.EndDate(), std::next(it)->second.StartDate()) << engine::EnumName(it->first);
    }
}

TEST_F(ConstantsTest, TablesIndexedByCounts) {
    EXPECT_EQ(Global::NeedStarForUnlockRoomPropMap.size(), 10u);
    EXPECT_EQ(Global::NeedStarForUnlockRoomPropMap.front(), 3);
    EXPECT_EQ(Global::NeedStarForUnlockRoomPropMap.back(), 16);
    // Integer division by 5 picks the entry: day 2 gives index 0 and day 5 index 1, both worth
    // 100, while day 10 gives index 2 with 150 and day 15 index 3 with 200.
    for (auto [day, gems] : std::vector<std::pair<int, int>>{{2, 100}, {5, 100}, {10, 150}, {15, 200}})
        EXPECT_EQ(Global::DailyChallengeGiftBoxRewards.at(day / 5), gems) << day;
    EXPECT_EQ(Global::AnniversaryEndDate(), DateTime(2024, 12, 1));
    // The end date carries no time zone of its own, which fits its use as a local time in the
    // anniversary test below.
    EXPECT_EQ(Global::AnniversaryEndDate().Kind(), engine::DateTimeKind::Unspecified);
    EXPECT_EQ(Global::DailyChallengeInterval(), engine::TimeSpan(23, 0, 0));
    EXPECT_EQ(Global::PieceAngleMap().size(), 6u);
    EXPECT_EQ(Global::PieceAngleMap().at(PieceAngleCandidate::R72R144R216R288),
              (std::vector<float>{0, 72, 144, 216, 288}));
    // Every candidate list starts with 0, so the unturned position is part of each choice.
    for (const auto& [candidate, angles] : Global::PieceAngleMap()) EXPECT_EQ(angles.at(0), 0.0f);
}

TEST_F(ConstantsTest, NumberTexts) {
    // Digit grouping follows the culture, so it is fixed before any text is compared: 12345 reads
    // 12,345 in en-US and 12.345 in de-DE.
    DeviceLocale::SetCultureNameForTests("en-US");
    EXPECT_EQ(NumberUtils::ToGemString(0), "0");
    EXPECT_EQ(NumberUtils::ToGemString(12345), "12,345");
    EXPECT_EQ(NumberUtils::ToGemString(1000000), "1,000,000");
    EXPECT_EQ(NumberUtils::ToGemString(-1500), "-1,500");
    EXPECT_EQ(NumberUtils::ToScoreString(9876543210), "9,876,543,210");
    EXPECT_EQ(NumberUtils::ToHighScoreString(2048), "<sprite name=\"CrownO\">2,048");
    DeviceLocale::SetCultureNameForTests("de-DE");
    EXPECT_EQ(NumberUtils::ToGemString(12345), "12.345");

    // The number first drops to the power of two at or below it, and from 16384 on it is shortened
    // in steps of 1024. So 8193 becomes 8192 and prints in full, 20000 becomes 16384 and prints as
    // 16K, and INT32_MAX becomes 2^30, which is 1G.
    const std::vector<std::pair<std::int64_t, std::string>> blocks = {
        {1, "1"},       {3, "2"},      {8192, "8192"},         {8193, "8192"},
        {16384, "16K"}, {20000, "16K"}, {2097152, "2M"},       {std::int64_t{1} << 30, "1G"},
        {INT32_MAX, "1G"},
    };
    for (const auto& [number, text] : blocks) EXPECT_EQ(NumberUtils::To2048String(number), text) << number;
    // The argument is 64 bits wide, but the accepted range runs from 1 to INT32_MAX: zero,
    // negative numbers and 2^31 throw.
    for (std::int64_t bad : {std::int64_t{0}, std::int64_t{-4}, std::int64_t{1} << 31})
        EXPECT_THROW(NumberUtils::To2048String(bad), engine::ArgumentOutOfRangeException) << bad;

    // 1000 lies between the powers 512 and 1024. Progress is the share of such a span already
    // covered: (768 - 512) / (1024 - 512) = 0.5.
    EXPECT_EQ(NumberUtils::CalcCurrent(1000), 512);
    EXPECT_EQ(NumberUtils::CalcNext(1000), 1024);
    EXPECT_FLOAT_EQ(NumberUtils::CalcProgress(768), 0.5f);
    EXPECT_THROW(NumberUtils::CalcNext(0), engine::ArgumentOutOfRangeException);
}

TEST_F(ConstantsTest, GuidTextForPictureNames) {
    // A GUID has 128 bits; at six bits per character that takes 22 characters once the padding is
    // left off.
    EXPECT_EQ(GameUtils::EncodeGuidToBase64URL(engine::Guid::Empty()), std::string(22, 'A'));
    EXPECT_EQ(GameUtils::EncodeGuidToBase64URL(engine::Guid::Parse("00112233-4455-6677-8899-aabbccddeeff")),
              "MyIRAFVEd2aImaq7zN3u_w");
    // New GUIDs are random, so only the length and the alphabet can be checked. The URL form uses
    // - and _ in place of + and /, and a slash would split a file path.
    for (int i = 0; i < 20; ++i) {
        std::string text = GameUtils::EncodeGuidToBase64URL(engine::Guid::NewGuid());
        EXPECT_EQ(text.size(), 22u);
        EXPECT_EQ(text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos)
            << text;
    }
    // A larger number does not have to earn more gems: 256 gives 10, but 512 gives 5.
    EXPECT_EQ(GameUtils::CalcAchievedGem(512), 5);
    EXPECT_EQ(GameUtils::CalcAchievedGem(256), 10);
    EXPECT_EQ(GameUtils::CalcAchievedGem(1024), 10);
    EXPECT_EQ(GameUtils::CalcAchievedGem(2048), 20);
    EXPECT_EQ(GameUtils::CalcAchievedGem(8192), 40);
}

TEST_F(ConstantsTest, LayersChangeOverTheWholeSubtree) {
    // Three objects form a chain and the fourth has no parent. The grandchild shows that the
    // change goes deeper than direct children, the outsider that it stays within the subtree.
    auto* root = engine::GameObject::Create("Piece");
    auto* child = engine::GameObject::Create("Child", root->GetTransform());
    auto* grandChild = engine::GameObject::Create("GrandChild", child->GetTransform());
    auto* outside = engine::GameObject::Create("Outside");
    GameUtils::ChangeLayersRecursively(root->GetTransform(), "Piece");
    EXPECT_EQ(root->Layer(), 8);
    EXPECT_EQ(grandChild->Layer(), 8);
    EXPECT_EQ(outside->Layer(), 0);
    // Starting at the child leaves its parent alone: root keeps layer 8 while the grandchild moves
    // to 5.
    GameUtils::ChangeLayersRecursively(child->GetTransform(), "UI");
    EXPECT_EQ(root->Layer(), 8);
    EXPECT_EQ(grandChild->Layer(), 5);
    // A layer name that does not exist throws instead of being ignored.
    EXPECT_THROW(GameUtils::ChangeLayersRecursively(root->GetTransform(), "Pieces"), engine::ArgumentException);
}

TEST_F(ConstantsTest, SkinCatalogueTotals) {
    std::map<SkinType, int> byType;
    std::map<SkinUnlockType, int> byUnlock;
    for (const auto& info : SkinDefinition::SkinInfoList()) {
        ++byType[info.SkinType()];
        ++byUnlock[info.SkinUnlockType()];
        int key = static_cast<int>(info.SkinKey());
        // Each kind has its own block of keys, and a key must lie within 97 of the block's start,
        // so 201 to 298 for backgrounds and 301 to 398 for frames. A skin listed under the wrong
        // kind fails here.
        int first = info.SkinType() == SkinType::Background ? 201
                    : info.SkinType() == SkinType::Frame     ? 301
                    : info.SkinType() == SkinType::Trail     ? 401
                                                             : 501;
        EXPECT_TRUE(key >= first && key <= first + 97) << engine::EnumName(info.SkinKey());
    }
    EXPECT_EQ(SkinDefinition::SkinInfoList().size(), 58u);
    // The four counts add up to the total, 17 + 17 + 12 + 12 = 58, so no row can have another
    // kind.
    EXPECT_EQ(byType[SkinType::Frame], 17);
    EXPECT_EQ(byType[SkinType::Background], 17);
    EXPECT_EQ(byType[SkinType::Trail], 12);
    EXPECT_EQ(byType[SkinType::SuccessEffect], 12);
    EXPECT_EQ(byUnlock[SkinUnlockType::Owned], 3);
    EXPECT_EQ(byUnlock[SkinUnlockType::AnniversaryMission], 2);
    EXPECT_EQ(byUnlock[SkinUnlockType::AnniversaryMission2], 2);
}

TEST_F(ConstantsTest, PackCatalogue) {
    const auto& packs = PuzzlePackDefinition::PuzzlePackInfoList();
    EXPECT_EQ(packs.size(), 18u);
    EXPECT_EQ(packs.front().PuzzlePackKey(), PuzzlePackKey::MasterpiecePainting);
    // The key cannot be derived from the enum name, as the words stand in another order here.
    EXPECT_EQ(PuzzlePackDefinition::GetThemeLocalizationKey(PuzzlePackKey::BabyAnimals), "PUZZLE_PACK_ANIMAL_BABY");
    EXPECT_EQ(PuzzlePackDefinition::GetThemeLocalizationKey(PuzzlePackKey::ClassicalComposers),
              "PUZZLE_PACK_CLASSICAL_COMPOSERS");
    // A key without a row does not throw; it yields an empty text and leaves an error in the log.
    EXPECT_EQ(PuzzlePackDefinition::GetThemeLocalizationKey(PuzzlePackKey::None), "");
    EXPECT_TRUE(_log->Contains(engine::LogLevel::Error, "PuzzlePackInfo is not found. key = None"));
}

TEST_F(ConstantsTest, LevelCountsCountNonBlankRowsOnce) {
    auto add = [](const std::string& name, const std::string& text) {
        engine::Resources::Add(name, std::make_shared<engine::TextAsset>(name, text));
    };
    // Three rows count here: the empty line and the one with only spaces are skipped, \r\n ends a
    // row as \n does, and the last row needs no line end.
    add("Levels_0", "a,b\n\n  \nc,d\r\ne,f");
    add("Levels_1", "a,b\n");
    add("PuzzlePack_BabyAnimals_0", "a,b\nc,d\n");
    // An empty list counts as 0, whereas a list that does not exist throws, as shown below.
    add("Event_TropicalParadise_0", "");
    // With no provider set, pattern 0 is used, hence the 3 rows of Levels_0 and not the single row
    // of Levels_1.
    EXPECT_EQ(LevelCounts::GetLevelNum(), 3);
    EXPECT_EQ(LevelCounts::GetPuzzlePackLevelNum(PuzzlePackKey::BabyAnimals), 2);
    EXPECT_EQ(LevelCounts::GetEventLevelNum(EventKey::TropicalParadise), 0);
    try {
        // The exception text is checked too, so a plain try block is used; the failure after the
        // call reports the case where nothing is thrown.
        LevelCounts::GetEventLevelNum(EventKey::None);
        ADD_FAILURE() << "no list";
    } catch (const engine::Exception& e) {
        EXPECT_STREQ(e.what(), "Pattern not found. Event_None_0");
    }
    // The provider's number becomes the suffix of the list name, here Levels_1.
    LevelCounts::SetLevelPatternProvider([] { return 1; });
    EXPECT_EQ(LevelCounts::GetLevelNum(), 1);

    // The new text has one row, yet the count stays 3, because the number found at the first
    // reading is kept. Text replaced after that has no effect on it.
    add("Levels_0", "only one");
    LevelCounts::SetLevelPatternProvider(nullptr);
    EXPECT_EQ(LevelCounts::GetLevelNum(), 3) << "counted once per list";
}

TEST_F(ConstantsTest, TheAnniversaryIsOpenUntilItsEndInLocalTime) {
    SetLocalNow(DateTime(2024, 11, 30, 23, 59, 59));
    EXPECT_TRUE(AnniversaryUtils::IsOpenAnniversary());
    // The end itself still counts as open, unlike the end dates in the event schedule.
    SetLocalNow(DateTime(2024, 12, 1, 0, 0, 0));
    EXPECT_TRUE(AnniversaryUtils::IsOpenAnniversary());
    SetLocalNow(DateTime(2024, 12, 1, 0, 0, 1));
    EXPECT_FALSE(AnniversaryUtils::IsOpenAnniversary());

    // This day is long before the end, so only the switch can close the anniversary.
    SetLocalNow(DateTime(2024, 6, 1));
    AnniversaryUtils::SetRemoteSwitch([] { return false; });
    EXPECT_FALSE(AnniversaryUtils::IsOpenAnniversary());
    engine::Application::RunOnLoadResets();
    EXPECT_TRUE(AnniversaryUtils::IsOpenAnniversary()) << "on by default";
}

}  // namespace
