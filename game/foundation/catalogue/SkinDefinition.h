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
};

}  // namespace Game
