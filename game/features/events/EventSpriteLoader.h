#pragma once
// The events' banner and thumbnail pictures, loaded once each and kept for the process.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "game/foundation/catalogue/Enums.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace Game {

class EventSpriteLoader {
public:
    enum class Kind { Banner, Thumbnail };
    // "EventThumbnails/Banner_{key}" or "EventThumbnails/Thumbnail_{key}"; fails with
    // "sprite not found.{key}" when the picture is missing.
    static engine::Task<std::shared_ptr<engine::Sprite>> LoadBannerSpriteAsync(EventKey eventKey,
                                                                               engine::CancellationToken ct);
    static engine::Task<std::shared_ptr<engine::Sprite>> LoadThumbnailSpriteAsync(EventKey eventKey,
                                                                                  engine::CancellationToken ct);
    // Loads the picture onto `image` when it arrives; a missing picture is logged and the image
    // stays as it is. Never fails.
    static engine::Task<void> LoadIntoAsync(engine::Ref<engine::Image> image, Kind kind, EventKey eventKey,
                                            engine::CancellationToken ct);
    static bool IsCached(Kind kind, EventKey eventKey);
};

}  // namespace Game
