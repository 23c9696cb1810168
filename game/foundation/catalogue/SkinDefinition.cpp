/*
 * Keeps the skin catalogue as one static table and derives lookups, per-kind lists and the price
 * of the next random skin from it. Find hands out pointers into the shared table, while ListOf
 * hands out copies. The price rule does not read the table: the caller counts the owned random
 * skins and passes the number in, so that count has to follow the unlock types listed here.
 */
#include "game/foundation/catalogue/SkinDefinition.h"

#include <algorithm>

#include "game/foundation/catalogue/Global.h"

namespace Game {

// The table is built on the first call and never changes afterwards, which is what keeps the
// pointers from Find valid.
const std::vector<SkinInfo>& SkinDefinition::SkinInfoList() {
    // Rows are grouped by kind: 17 frames, 17 backgrounds, 12 trails and 12 success effects.
    // Within a kind the order is not that of the key numbers: Frame01, Frame06 and Frame09 follow
    // Frame14 because the owned frames come after the random ones. Moving a row changes the order
    // ListOf returns.
    static const std::vector<SkinInfo> list = {
        {SkinKey::FrameNone, SkinType::Frame, SkinUnlockType::Random},
        {SkinKey::Frame02, SkinType::Frame, SkinUnlockType::Random},
        {SkinKey::Frame03, SkinType::Frame, SkinUnlockType::Random},
        {SkinKey::Frame04, SkinType::Frame, SkinUnlockType::Random},
        {SkinKey::Frame05, SkinType::Frame, SkinUnlockType::Random},
        {SkinKey::Frame07, SkinType::Frame, SkinUnlockType::Random},
        {SkinKey::Frame08, SkinType::Frame, SkinUnlockType::Random},
        {SkinKey::Frame10, SkinType::Frame, SkinUnlockType::Random},
        {SkinKey::Frame11, SkinType::Frame, SkinUnlockType::Random},
        {SkinKey::Frame12, SkinType::Frame, SkinUnlockType::Random},
        {SkinKey::Frame13, SkinType::Frame, SkinUnlockType::Random},
        {SkinKey::Frame14, SkinType::Frame, SkinUnlockType::Random},
        {SkinKey::Frame01, SkinType::Frame, SkinUnlockType::Owned},
        {SkinKey::Frame06, SkinType::Frame, SkinUnlockType::Owned},
        {SkinKey::Frame09, SkinType::Frame, SkinUnlockType::Owned},
        {SkinKey::FrameAnniversary01, SkinType::Frame, SkinUnlockType::AnniversaryMission},
        {SkinKey::FrameAnniversary02, SkinType::Frame, SkinUnlockType::AnniversaryMission2},
        {SkinKey::Bg00, SkinType::Background, SkinUnlockType::Random},
        {SkinKey::Bg01, SkinType::Background, SkinUnlockType::Random},
        {SkinKey::Bg02, SkinType::Background, SkinUnlockType::Random},
        {SkinKey::Bg03, SkinType::Background, SkinUnlockType::Random},
        {SkinKey::Bg04, SkinType::Background, SkinUnlockType::Random},
        {SkinKey::Bg05, SkinType::Background, SkinUnlockType::Random},
        {SkinKey::Bg06, SkinType::Background, SkinUnlockType::Random},
        {SkinKey::Bg07, SkinType::Background, SkinUnlockType::Random},
        {SkinKey::Bg08, SkinType::Background, SkinUnlockType::Random},
        {SkinKey::Bg09, SkinType::Background, SkinUnlockType::Random},
        {SkinKey::Bg10, SkinType::Background, SkinUnlockType::Random},
        {SkinKey::Bg11, SkinType::Background, SkinUnlockType::Random},
        {SkinKey::Bg12, SkinType::Background, SkinUnlockType::Random},
        {SkinKey::Bg13, SkinType::Background, SkinUnlockType::Random},
        {SkinKey::Bg14, SkinType::Background, SkinUnlockType::Random},
        {SkinKey::BgAnniversary01, SkinType::Background, SkinUnlockType::AnniversaryMission},
        {SkinKey::BgAnniversary02, SkinType::Background, SkinUnlockType::AnniversaryMission2},
        {SkinKey::TrailNone, SkinType::Trail, SkinUnlockType::Random},
        {SkinKey::Trail00, SkinType::Trail, SkinUnlockType::Random},
        {SkinKey::Trail01, SkinType::Trail, SkinUnlockType::Random},
        {SkinKey::Trail02, SkinType::Trail, SkinUnlockType::Random},
        {SkinKey::Trail03, SkinType::Trail, SkinUnlockType::Random},
        {SkinKey::Trail04, SkinType::Trail, SkinUnlockType::Random},
        {SkinKey::Trail05, SkinType::Trail, SkinUnlockType::Random},
        {SkinKey::Trail06, SkinType::Trail, SkinUnlockType::Random},
        {SkinKey::Trail07, SkinType::Trail, SkinUnlockType::Random},
        {SkinKey::Trail08, SkinType::Trail, SkinUnlockType::Random},
        {SkinKey::Trail09, SkinType::Trail, SkinUnlockType::Random},
        {SkinKey::Trail10, SkinType::Trail, SkinUnlockType::Random},
        {SkinKey::SuccessEffect00, SkinType::SuccessEffect, SkinUnlockType::Random},
        {SkinKey::SuccessEffect01, SkinType::SuccessEffect, SkinUnlockType::Random},
        {SkinKey::SuccessEffect02, SkinType::SuccessEffect, SkinUnlockType::Random},
        {SkinKey::SuccessEffect03, SkinType::SuccessEffect, SkinUnlockType::Random},
        {SkinKey::SuccessEffect04, SkinType::SuccessEffect, SkinUnlockType::Random},
        {SkinKey::SuccessEffect05, SkinType::SuccessEffect, SkinUnlockType::Random},
        {SkinKey::SuccessEffect06, SkinType::SuccessEffect, SkinUnlockType::Random},
        {SkinKey::SuccessEffect07, SkinType::SuccessEffect, SkinUnlockType::Random},
        {SkinKey::SuccessEffect08, SkinType::SuccessEffect, SkinUnlockType::Random},
        {SkinKey::SuccessEffect09, SkinType::SuccessEffect, SkinUnlockType::Random},
        {SkinKey::SuccessEffect10, SkinType::SuccessEffect, SkinUnlockType::Random},
        {SkinKey::SuccessEffect11, SkinType::SuccessEffect, SkinUnlockType::Random},
    };
    return list;
}

// Scans from the front and stops at the first match, so if a key were ever listed twice, the later
// row would never be found.
const SkinInfo* SkinDefinition::Find(Game::SkinKey key) {
    const auto& list = SkinInfoList();
    const auto found =
        std::find_if(list.begin(), list.end(), [key](const SkinInfo& info) { return info.SkinKey() == key; });
    // Turns the iterator into a plain pointer to the table's own element, not to a copy. Callers
    // must test for null before using it.
    return found == list.end() ? nullptr : &*found;
}

// Returns an independent vector that the caller may sort or filter without touching the catalogue.
// Pointers to its elements die with it; use Find for a row that must outlive the list. A kind
// without rows gives an empty vector.
std::vector<SkinInfo> SkinDefinition::ListOf(Game::SkinType type) {
    std::vector<SkinInfo> rows;
    for (const auto& info : SkinInfoList())
        if (info.SkinType() == type) rows.push_back(info);
    return rows;
}

// Works from the count alone and has no upper limit. For the 12 random frames, owning 1 gives 300,
// owning 2 gives 400, and owning 11 gives 300 + 10 * 100 = 1300 for the last one.
int SkinDefinition::RandomUnlockPrice(int unlockedRandomCount) {
    // The starting skin was not bought, so it is taken off the count. The clamp keeps a count of 0
    // from giving -1, which would lower the price to 200.
    const int bought = std::max(0, unlockedRandomCount - 1);
    return Global::SkinFirstUnlockGem + bought * Global::SkinUnlockIncrementGem;
}

}  // namespace Game
