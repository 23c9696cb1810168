#pragma once
// The pictures of the skins on the skin screen, "SkinThumbnails/<key>".
#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/foundation/catalogue/Enums.h"

namespace engine {
class Sprite;
}

namespace Game::SkinThumbnail {

std::string ResourceName(SkinKey key);
// Every skin but TrailNone, and FrameNone only for the players whose empty frame has a picture.
bool HasThumbnail(SkinKey key);
// The thumbnail; a missing one logs an error and yields null, so the cell shows no picture.
engine::Task<std::shared_ptr<engine::Sprite>> LoadAsync(SkinKey key, engine::CancellationToken ct);

}  // namespace Game::SkinThumbnail
