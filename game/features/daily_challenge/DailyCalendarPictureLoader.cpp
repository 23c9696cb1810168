/*
 * Forwards calendar picture requests to the shared picture loader.
 */
#include "game/features/daily_challenge/DailyCalendarPictureLoader.h"

namespace Game {

engine::Task<DailyCalendarPictureLoader::TexturePtr> DailyCalendarPictureLoader::LoadTexture2D(
    std::string textureName) {
    return LoadCore(_loader, std::move(textureName));
}

// The parameters are taken by value and so live in the coroutine's frame, which lets the load
// finish without touching the DailyCalendarPictureLoader that started it.
engine::Task<DailyCalendarPictureLoader::TexturePtr> DailyCalendarPictureLoader::LoadCore(
    std::shared_ptr<LocalSavingPictureLoader> loader, std::string textureName) {
    auto loading = loader->LoadTexture2D(textureName);
    TexturePtr texture = co_await loading;
    co_return texture;
}

void DailyCalendarPictureLoader::DestroyAllTexture() { _loader->DestroyAllTexture({}); }

}  // namespace Game
