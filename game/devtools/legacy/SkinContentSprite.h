#pragma once
// The picture that stands for a skin's content on the bonus dialogs: the catalogue's generated
// thumbnail of the skin. Null for a key without one (the markers and None).
#include <memory>

#include "game/foundation/catalogue/Enums.h"

namespace engine {
class Sprite;
}

namespace Game {

std::shared_ptr<engine::Sprite> SkinContentSprite(SkinKey skinKey);

}  // namespace Game
