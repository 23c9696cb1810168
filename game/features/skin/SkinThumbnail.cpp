/*
 * Turns skin keys into sprite resource names, tells which keys have a picture, and loads the
 * sprites asynchronously.
 */
#include "game/features/skin/SkinThumbnail.h"

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Sprite.h"
#include "game/services/hub/RemoteSettings.h"

namespace Game::SkinThumbnail {

std::string ResourceName(SkinKey key) { return "SkinThumbnails/" + engine::EnumName(key); }

bool HasThumbnail(SkinKey key) {
    if (key == SkinKey::TrailNone) return false;
    if (key == SkinKey::FrameNone) return RemoteSettings::IsAbKey(AbKeys::initframe);
    return true;
}

// The load does not consult HasThumbnail, so a caller that wants no error for a key without a
// picture has to ask first.
engine::Task<std::shared_ptr<engine::Sprite>> LoadAsync(SkinKey key, engine::CancellationToken ct) {
    auto loading = engine::Resources::LoadAsync<engine::Sprite>(ResourceName(key), ct);
    auto sprite = co_await loading;
    if (!sprite) engine::Log::Error("sprite not found." + engine::EnumName(key));
    co_return sprite;
}

}  // namespace Game::SkinThumbnail
