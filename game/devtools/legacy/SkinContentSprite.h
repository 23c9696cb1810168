#pragma once
// The picture that stands for a skin's content on the bonus dialogs. By default the catalogue's
// thumbnail of the skin ("SkinThumbnails/<key>"); the scene assembly may hand in the skin
// screen's own lookup instead. Null for a key without a picture (the markers and None).
#include <functional>
#include <memory>

#include "game/foundation/catalogue/Enums.h"

namespace engine {
class Sprite;
}

namespace Game {

std::shared_ptr<engine::Sprite> SkinContentSprite(SkinKey skinKey);

using SkinContentSpriteSource = std::function<std::shared_ptr<engine::Sprite>(SkinKey)>;
// Null returns to the thumbnails.
void SetSkinContentSpriteSource(SkinContentSpriteSource source);

}  // namespace Game
