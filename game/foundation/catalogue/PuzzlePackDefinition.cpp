/*
 * Keeps the puzzle pack catalogue as one static table and answers lookups from it. Both lookups go
 * through the same linear scan, so a pack exists for them only once it has a row here.
 */
#include "game/foundation/catalogue/PuzzlePackDefinition.h"

#include "engine/base/Format.h"
#include "game/foundation/core/Logging.h"

namespace Game {

const std::vector<PuzzlePackInfo>& PuzzlePackDefinition::PuzzlePackInfoList() {
    using K = Game::PuzzlePackKey;
    using U = Game::PuzzlePackUnlockType;
    // The text key is written out for each row because it does not follow from the enum name:
    // BabyAnimals uses PUZZLE_PACK_ANIMAL_BABY.
    static const std::vector<PuzzlePackInfo> list = {
        {K::MasterpiecePainting, U::Owned, "PUZZLE_PACK_MASTERPIECE_PAINTING"},
        {K::BabyAnimals, U::Owned, "PUZZLE_PACK_ANIMAL_BABY"},
        {K::WorldHeritage, U::Owned, "PUZZLE_PACK_WORLD_HERITAGE"},
        {K::Birdwatching, U::Owned, "PUZZLE_PACK_BIRDWATCHING"},
        {K::WorldCastle, U::Owned, "PUZZLE_PACK_WORLD_CASTLE"},
        {K::Lirvane, U::Owned, "PUZZLE_PACK_LIRVANE"},
        {K::MarineLife, U::ShopGem, "PUZZLE_PACK_MARINE_LIFE"},
        {K::Cats, U::ShopGem, "PUZZLE_PACK_CATS"},
        {K::WorldTravel, U::ShopGem, "PUZZLE_PACK_WORLD_TRAVEL"},
        {K::ClassicalComposers, U::ShopRewardVideo, "PUZZLE_PACK_CLASSICAL_COMPOSERS"},
        {K::Dogs, U::ShopRewardVideo, "PUZZLE_PACK_DOGS"},
        {K::Botanical, U::ShopRewardVideo, "PUZZLE_PACK_BOTANICAL"},
        {K::Paisley, U::ShopGem, "PUZZLE_PACK_PAISLEY"},
        {K::Activity, U::ShopGem, "PUZZLE_PACK_ACTIVITY"},
        {K::Fruits, U::ShopGem, "PUZZLE_PACK_FRUITS"},
        {K::Animals, U::ShopGem, "PUZZLE_PACK_ANIMALS"},
        {K::Flowers, U::ShopGem, "PUZZLE_PACK_FLOWERS"},
        {K::Aerial, U::ShopGem, "PUZZLE_PACK_AERIAL"},
    };
    return list;
}

// The pointer leads into the static table, so it stays valid after the call and the caller must
// not delete it.
const PuzzlePackInfo* PuzzlePackDefinition::Find(Game::PuzzlePackKey puzzlePackKey) {
    // Iterates by reference; with a copy, the returned address would dangle.
    for (const auto& info : PuzzlePackInfoList())
        if (info.PuzzlePackKey() == puzzlePackKey) return &info;
    return nullptr;
}

std::string PuzzlePackDefinition::GetThemeLocalizationKey(Game::PuzzlePackKey puzzlePackKey) {
    if (const auto* info = Find(puzzlePackKey)) return info->ThemeLocalizationKey();
    // A missing row is logged and not thrown, so the caller carries on with an empty key.
    Logging::Error(engine::Format("PuzzlePackInfo is not found. key = {0}", puzzlePackKey));
    return "";
}

}  // namespace Game
