#pragma once

#include <vector>

#include "game/foundation/catalogue/Enums.h"

namespace Game {

// One row of the skin catalogue; fixed once built.
class SkinInfo {
public:
    SkinInfo(Game::SkinKey skinKey, Game::SkinType skinType, Game::SkinUnlockType skinUnlockType)
        : _skinKey(skinKey), _skinType(skinType), _skinUnlockType(skinUnlockType) {}

    Game::SkinKey SkinKey() const { return _skinKey; }
    Game::SkinType SkinType() const { return _skinType; }
    Game::SkinUnlockType SkinUnlockType() const { return _skinUnlockType; }

private:
    Game::SkinKey _skinKey;
    Game::SkinType _skinType;
    Game::SkinUnlockType _skinUnlockType;
};

// Every skin of the game, in the order the skin screen lists them and the counts run.
class SkinDefinition {
public:
    static const std::vector<SkinInfo>& SkinInfoList();
    // The row of `key`; null for None, the range markers and any value outside the table.
    static const SkinInfo* Find(Game::SkinKey key);
    // The rows of one kind, in table order.
    static std::vector<SkinInfo> ListOf(Game::SkinType type);
    // The gems the next random skin of a kind costs when `unlockedRandomCount` of its random
    // skins are owned (the kind's starting skin among them): 300, then 100 more for each one
    // bought. A count below 1 (a record that lost its starting skin) prices as the first.
    static int RandomUnlockPrice(int unlockedRandomCount);
};

}  // namespace Game
