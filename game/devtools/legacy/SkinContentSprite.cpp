/*
 * Looks up the sprite for a skin key through one replaceable, process-wide source, and loads the
 * thumbnail named after the key's enum name when no source is set.
 */
#include "game/devtools/legacy/SkinContentSprite.h"

#include <utility>

#include "engine/base/EnumNames.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace Game {

namespace {

SkinContentSpriteSource& Source() {
    static SkinContentSpriteSource source;
    return source;
}

}  // namespace

void SetSkinContentSpriteSource(SkinContentSpriteSource source) { Source() = std::move(source); }

std::shared_ptr<engine::Sprite> SkinContentSprite(SkinKey skinKey) {
    if (skinKey == SkinKey::None) return nullptr;
    // A set source has the final say: its null is returned without trying the thumbnail.
    if (const auto& source = Source()) return source(skinKey);
    return engine::Resources::Load<engine::Sprite>("SkinThumbnails/" + engine::EnumName(skinKey));
}

}  // namespace Game
