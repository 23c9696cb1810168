#pragma once

#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "game/foundation/catalogue/Enums.h"

namespace Game {

// How the player comes to own a pack.
ENGINE_ENUM_VALUES(PuzzlePackUnlockType, int, (Owned, 0), (ShopGem, 1), (ShopRewardVideo, 2))

// One row of the pack catalogue; fixed once built.
class PuzzlePackInfo {
public:
    PuzzlePackInfo(Game::PuzzlePackKey puzzlePackKey, Game::PuzzlePackUnlockType puzzlePackUnlockType,
                   std::string themeLocalizationKey)
        : _puzzlePackKey(puzzlePackKey),
          _puzzlePackUnlockType(puzzlePackUnlockType),
          _themeLocalizationKey(std::move(themeLocalizationKey)) {}

    Game::PuzzlePackKey PuzzlePackKey() const { return _puzzlePackKey; }
    Game::PuzzlePackUnlockType PuzzlePackUnlockType() const { return _puzzlePackUnlockType; }
    const std::string& ThemeLocalizationKey() const { return _themeLocalizationKey; }

private:
    Game::PuzzlePackKey _puzzlePackKey;
    Game::PuzzlePackUnlockType _puzzlePackUnlockType;
    std::string _themeLocalizationKey;
};

// The 18 packs, in the order of the cards on the special puzzles page.
class PuzzlePackDefinition {
public:
    static const std::vector<PuzzlePackInfo>& PuzzlePackInfoList();
    // The row of `key`; null for None or a value outside the table.
    static const PuzzlePackInfo* Find(Game::PuzzlePackKey puzzlePackKey);
    // "" and an error in the log for a key without a row.
    static std::string GetThemeLocalizationKey(Game::PuzzlePackKey puzzlePackKey);
};

}  // namespace Game
