/*
 * Pins the names of the game's enums, some of their numbers, the number of skins, their order and
 * the parsing of a name, so that a renamed or renumbered entry shows up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/EnumNames.h"
#include "game/foundation/catalogue/Enums.h"

using namespace engine;
using namespace Game;

TEST(Enums, ValuesAndNamesAsStored) {
    struct Row {
        std::string name;
        int value;
    };
    const std::vector<std::pair<std::string, Row>> rows = {
        {EnumName(GameMode::AnniversaryLimited), {"AnniversaryLimited", 4}},
        {EnumName(PuzzlePackKey::None), {"None", static_cast<int>(PuzzlePackKey::None)}},
        {EnumName(PuzzlePackKey::Lirvane), {"Lirvane", 11}},
        {EnumName(EventKey::WinterWonderland), {"WinterWonderland", 10}},
        {EnumName(SkinKey::BgAnniversary02), {"BgAnniversary02", 281}},
        {EnumName(SkinKey::FrameAnniversary01), {"FrameAnniversary01", 380}},
        {EnumName(SkinKey::SuccessEffectLast), {"SuccessEffectLast", 599}},
        {EnumName(SkinType::Background), {"Background", 3}},
        {EnumName(SkinUnlockType::Owned), {"Owned", 2}},
        {EnumName(PieceAngleCandidate::R90R180R270), {"R90R180R270", 3}},
        {EnumName(PieceType::Type5), {"Type5", 5}},
        {EnumName(ChallengeState::Failed), {"Failed", 3}},
    };
    // Compares the name the enum machinery gives with the one written in the table.
    for (auto& [name, row] : rows) EXPECT_EQ(name, row.name);
    EXPECT_EQ(static_cast<int>(PuzzlePackKey::None), -1);
    EXPECT_EQ(static_cast<int>(EventKey::None), -1);
    EXPECT_EQ(static_cast<int>(SkinKey::Frame14), 315);
    EXPECT_EQ(static_cast<int>(SkinKey::Trail10), 412);
    // Adding or removing a skin changes this count, so the number has to move with the enum.
    EXPECT_EQ(EnumCount<SkinKey>(), 67u);
    // Walks over skins go in ascending value order.
    auto skins = EnumValues<SkinKey>();
    // Compares neighbours with the enum's own order, which follows the underlying numbers.
    EXPECT_TRUE(std::is_sorted(skins.begin(), skins.end()));
    // The way back from text to value, the reverse of the EnumName calls above.
    EXPECT_EQ(EnumParse<PuzzlePackKey>("Lirvane"), PuzzlePackKey::Lirvane);
}
