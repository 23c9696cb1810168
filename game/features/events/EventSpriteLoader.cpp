/*
 * Loads event pictures by a path built from the kind and the key's enum name, and keeps each one
 * in a process-wide cache. The sprite-returning calls pass a failed load on to the caller as an
 * exception, while LoadIntoAsync catches it, logs it and leaves the image alone.
 */
#include "game/features/events/EventSpriteLoader.h"

#include <map>

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Game {

namespace {

// Kept for the process: the pictures are small and shown again and again.
std::map<EventKey, std::shared_ptr<engine::Sprite>>& Cache(EventSpriteLoader::Kind kind) {
    // One map per kind, so the banner and the thumbnail of the same key do not replace each other.
    static std::map<EventKey, std::shared_ptr<engine::Sprite>> banners, thumbnails;
    return kind == EventSpriteLoader::Kind::Banner ? banners : thumbnails;
}

engine::Task<std::shared_ptr<engine::Sprite>> LoadAsync(EventSpriteLoader::Kind kind, EventKey eventKey) {
    auto& cache = Cache(kind);
    if (auto found = cache.find(eventKey); found != cache.end()) co_return found->second;
    const std::string name = engine::EnumName(eventKey);
    const std::string path = std::string(kind == EventSpriteLoader::Kind::Banner ? "EventThumbnails/Banner_"
                                                                                 : "EventThumbnails/Thumbnail_") +
                             name;
    auto loading = engine::Resources::LoadAsync<engine::Sprite>(path);
    auto sprite = co_await loading;
    // Thrown before the cache is written, so a missing picture is not remembered and the next
    // request tries the load again.
    if (!sprite) throw engine::IOException("sprite not found." + name);
    Cache(kind)[eventKey] = sprite;
    co_return sprite;
}

}  // namespace

// The token is ignored: a load that has begun runs on and fills the cache for later callers.
engine::Task<std::shared_ptr<engine::Sprite>> EventSpriteLoader::LoadBannerSpriteAsync(EventKey eventKey,
                                                                                       engine::CancellationToken) {
    return LoadAsync(Kind::Banner, eventKey);
}

engine::Task<std::shared_ptr<engine::Sprite>> EventSpriteLoader::LoadThumbnailSpriteAsync(EventKey eventKey,
                                                                                          engine::CancellationToken) {
    return LoadAsync(Kind::Thumbnail, eventKey);
}

bool EventSpriteLoader::IsCached(Kind kind, EventKey eventKey) { return Cache(kind).contains(eventKey); }

engine::Task<void> EventSpriteLoader::LoadIntoAsync(engine::Ref<engine::Image> image, Kind kind, EventKey eventKey,
                                                    engine::CancellationToken ct) {
    std::shared_ptr<engine::Sprite> sprite;
    try {
        auto loading = LoadAsync(kind, eventKey);
        sprite = co_await loading;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("Event picture not shown: ") + e.what());
        co_return;
    }
    // Cancelling does not stop the load, only the assignment: the sprite is already cached by now,
    // but the image is left untouched.
    if (ct.IsCancellationRequested()) co_return;
    // The image may have been destroyed during the load, hence the lookup through the Ref. Moving
    // the pointer gives up only this local share; the cache keeps its own.
    if (auto* target = image.Get()) target->SetSprite(std::move(sprite));
}

}  // namespace Game
