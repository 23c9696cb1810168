#pragma once
// The picture of a pack on its card, "PuzzlePackThumbnails/PuzzlePack_<key>".
#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/foundation/catalogue/Enums.h"

namespace engine {
class Sprite;
}

namespace Game {

class PuzzlePackThumbnailLoader {
public:
    static std::string ResourceName(PuzzlePackKey puzzlePackKey);
    // Loads anew on every call (the engine keeps what it has loaded). A missing resource, or one
    // that is no sprite, fails the task with "sprite not found.<key>".
    static engine::Task<std::shared_ptr<engine::Sprite>> LoadThumbnailsSpriteAsync(PuzzlePackKey puzzlePackKey,
                                                                                   engine::CancellationToken ct);
};

}  // namespace Game
