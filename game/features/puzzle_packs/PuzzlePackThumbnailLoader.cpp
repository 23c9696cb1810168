/*
 * Builds a pack's resource path from its key's enum name and loads the sprite there, so renaming
 * an enum value also changes the path it looks for.
 */
#include "game/features/puzzle_packs/PuzzlePackThumbnailLoader.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Exceptions.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"

namespace Game {

std::string PuzzlePackThumbnailLoader::ResourceName(PuzzlePackKey puzzlePackKey) {
    return "PuzzlePackThumbnails/PuzzlePack_" + engine::EnumName(puzzlePackKey);
}

engine::Task<std::shared_ptr<engine::Sprite>> PuzzlePackThumbnailLoader::LoadThumbnailsSpriteAsync(
    PuzzlePackKey puzzlePackKey, engine::CancellationToken ct) {
    auto loading = engine::Resources::LoadAsync<engine::Sprite>(ResourceName(puzzlePackKey), ct);
    auto sprite = co_await loading;
    // Turns a null result into a failed task, so a caller that gets a value never has to check for
    // null.
    if (!sprite) throw engine::Exception("sprite not found." + engine::EnumName(puzzlePackKey));
    co_return sprite;
}

}  // namespace Game
