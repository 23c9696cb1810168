#pragma once
// The home puzzles' pictures. Cards that show the same picture share one cached texture: each
// load takes a reference on the name and each destroy gives one back, and the cache lets go of
// the picture only when the last card has. A load that does not end within LoadTimeoutSeconds
// (unscaled game time) yields no picture, so a hung download cannot hold the top page.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/render/Texture2D.h"
#include "game/play/pictures/LocalSavingPictureLoader.h"

namespace Game {

class HomePuzzlePictureLoader {
public:
    using TexturePtr = std::shared_ptr<engine::Texture2D>;
    using LoadFunction = std::function<engine::Task<TexturePtr>(std::string)>;
    HomePuzzlePictureLoader();
    // Tests hand in their own picture source.
    explicit HomePuzzlePictureLoader(LoadFunction load, std::function<void(const std::string&)> drop);
    // Ends as cancelled once `ct` is; the load itself runs on, and a picture that comes after
    // that goes back to the cache's keeping (no reference is taken for it).
    engine::Task<TexturePtr> LoadTexture2D(std::string textureName, engine::CancellationToken ct = {});
    void DestroyTexture(const std::string& textureName);
    int ReferenceCount(const std::string& textureName) const;

private:
    std::shared_ptr<LocalSavingPictureLoader> _loader;
    LoadFunction _load;
    std::function<void(const std::string&)> _drop;
    std::shared_ptr<std::map<std::string, int>> _references;
};

class HomePuzzleLoader {
public:
    using TexturePtr = HomePuzzlePictureLoader::TexturePtr;
    static constexpr double LoadTimeoutSeconds = 15.0;
    // A new loader (replacing any earlier one) with the default home puzzle's picture loaded.
    static engine::Task<void> PreparePictureLoader();
    // Made on demand when start-up did not prepare one (developer scenes, tests).
    static HomePuzzlePictureLoader& Loader();
    static void SetLoader(std::shared_ptr<HomePuzzlePictureLoader> loader);
    // Each successful load takes one reference on the name; hand it back with DestroyTexture.
    static engine::Task<TexturePtr> LoadTexture(std::string textureName, engine::CancellationToken ct = {});
    static void DestroyTexture(const std::string& textureName);
};

}  // namespace Game
