#include "game/devtools/legacy/SkinContentSprite.h"

#include "engine/base/EnumNames.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace Game {

std::shared_ptr<engine::Sprite> SkinContentSprite(SkinKey skinKey) {
    if (skinKey == SkinKey::None) return nullptr;
    return engine::Resources::Load<engine::Sprite>("SkinThumbnails/" + engine::EnumName(skinKey));
}

}  // namespace Game
