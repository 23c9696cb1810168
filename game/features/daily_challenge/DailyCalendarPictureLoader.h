#pragma once
// The calendar pages' pictures. The loader is their one owner: the day pieces only hold a share
// of a texture and never destroy it; DestroyAllTexture lets go of the loader's shares, so a
// picture goes when the last piece showing it is gone too.
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/render/Texture2D.h"
#include "game/play/pictures/LocalSavingPictureLoader.h"

namespace Game {

class DailyCalendarPictureLoader {
public:
    using TexturePtr = std::shared_ptr<engine::Texture2D>;

    DailyCalendarPictureLoader() : _loader(std::make_shared<LocalSavingPictureLoader>()) {}

    // The shipped picture, else the local copy, else the delivery network; nullptr (logged) when
    // none can be had.
    engine::Task<TexturePtr> LoadTexture2D(std::string textureName);
    void DestroyAllTexture();
    std::size_t CachedCount() const { return _loader->CachedCount(); }

private:
    // Shared with a load under way, so dropping the loader mid-load is safe.
    static engine::Task<TexturePtr> LoadCore(std::shared_ptr<LocalSavingPictureLoader> loader, std::string textureName);

    std::shared_ptr<LocalSavingPictureLoader> _loader;
};

}  // namespace Game
