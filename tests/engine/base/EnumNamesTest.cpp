/*
 * Checks the name tables that the ENGINE_ENUM macros attach to enums, and the lookups built on
 * them. The enums cover automatic values, explicit values with an alias and a negative, a large
 * table, a table added to an existing enum, and an enum with no table. The tests then go from
 * value to name and from text to value, including numbers that no member has.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/base/EnumNames.h"

namespace Game {
ENGINE_ENUM(GameMode, int, Level, DailyChallenge)
ENGINE_ENUM_VALUES(SkinUnlockType, int, (Default, 0), (Gems, 1), (Owned, 2), (Legacy, 1), (Event, -5))
namespace Catalogue {
// The 120 members exercise the macro with a long list and an unsigned 16-bit underlying type.
ENGINE_ENUM(Sticker, std::uint16_t, Item0, Item1, Item2, Item3, Item4, Item5, Item6, Item7, Item8, Item9, Item10,
            Item11, Item12, Item13, Item14, Item15, Item16, Item17, Item18, Item19, Item20, Item21, Item22, Item23,
            Item24, Item25, Item26, Item27, Item28, Item29, Item30, Item31, Item32, Item33, Item34, Item35, Item36,
            Item37, Item38, Item39, Item40, Item41, Item42, Item43, Item44, Item45, Item46, Item47, Item48, Item49,
            Item50, Item51, Item52, Item53, Item54, Item55, Item56, Item57, Item58, Item59, Item60, Item61, Item62,
            Item63, Item64, Item65, Item66, Item67, Item68, Item69, Item70, Item71, Item72, Item73, Item74, Item75,
            Item76, Item77, Item78, Item79, Item80, Item81, Item82, Item83, Item84, Item85, Item86, Item87, Item88,
            Item89, Item90, Item91, Item92, Item93, Item94, Item95, Item96, Item97, Item98, Item99, Item100, Item101,
            Item102, Item103, Item104, Item105, Item106, Item107, Item108, Item109, Item110, Item111, Item112, Item113,
            Item114, Item115, Item116, Item117, Item118, Item119)
}
}  // namespace Game

namespace {
enum PlainColour { Red = 3, Green = 7 };
// Adds a table to an enum that is already declared, so the members must be listed again here.
ENGINE_ENUM_NAMES(PlainColour, Red, Green)
enum class Untabled { A, B };
}  // namespace

using namespace engine;
using Game::GameMode;
using Game::SkinUnlockType;
using Game::Catalogue::Sticker;

TEST(EnumNames, NamesValuesAndCountInDeclaredOrder) {
    EXPECT_EQ(EnumName(GameMode::DailyChallenge), "DailyChallenge");
    EXPECT_EQ(EnumCount<GameMode>(), 2u);
    // The alias Legacy keeps its own slot although it shares the value 1 with Gems, which puts
    // Event at index 4.
    EXPECT_EQ(EnumValues<SkinUnlockType>()[4], SkinUnlockType::Event);
    EXPECT_EQ(static_cast<int>(SkinUnlockType::Event), -5);
    // An alias prints as the first member declared with its value.
    EXPECT_EQ(EnumName(SkinUnlockType::Legacy), "Gems");
    EXPECT_EQ(EnumName(Red), "Red");
    static_assert(EnumCount<PlainColour>() == 2);
    static_assert(!HasEnumNames<Untabled>);
}

TEST(EnumNames, ValueWithoutNamePrintsAsNumber) {
    EXPECT_EQ(EnumName(static_cast<SkinUnlockType>(42)), "42");
    EXPECT_EQ(EnumName(static_cast<SkinUnlockType>(-3)), "-3");
    // Without a table EnumName still compiles and falls back to the number.
    EXPECT_EQ(EnumName(Untabled::B), "1");
}

TEST(EnumNames, ParseNamesAndNumbers) {
    EXPECT_EQ(EnumParse<GameMode>("Level"), GameMode::Level);
    // Blanks around the text are ignored, but letter case counts unless the second argument is
    // true.
    EXPECT_EQ(EnumParse<GameMode>(" DailyChallenge "), GameMode::DailyChallenge);
    EXPECT_EQ(EnumParse<GameMode>("level"), std::nullopt);
    EXPECT_EQ(EnumParse<GameMode>("level", true), GameMode::Level);
    EXPECT_EQ(EnumParse<SkinUnlockType>("Legacy"), SkinUnlockType::Gems);
    EXPECT_EQ(EnumParse<SkinUnlockType>("-5"), SkinUnlockType::Event);
    // Any number that fits is accepted even when no member has it, so callers that need a real
    // member must also ask EnumIsDefined.
    EXPECT_EQ(EnumParse<SkinUnlockType>("9"), static_cast<SkinUnlockType>(9));
    // Digits followed by text are refused, and so is 9999999999, which does not fit the underlying
    // int.
    for (const char* bad : {"", "Lev", "1x", "Level,", "9999999999"}) {
        EXPECT_EQ(EnumParse<SkinUnlockType>(bad), std::nullopt) << bad;
    }
    EXPECT_TRUE(EnumIsDefined(SkinUnlockType::Owned));
    EXPECT_FALSE(EnumIsDefined(static_cast<SkinUnlockType>(9)));
}

TEST(EnumNames, LargeCatalogueRoundTrips) {
    ASSERT_EQ(EnumCount<Sticker>(), 120u);
    EXPECT_EQ(EnumName(Sticker::Item119), "Item119");
    for (Sticker s : EnumValues<Sticker>()) {
        // This holds for every entry only because no two stickers share a value; an alias would
        // still come back as an equal value.
        EXPECT_EQ(EnumParse<Sticker>(EnumName(s)), s);
    }
    EXPECT_EQ(EnumParse<Sticker>("Item64"), Sticker::Item64);
}
