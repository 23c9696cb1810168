#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/render/Texture2D.h"
#include "game/play/pictures/PictureSource.h"

namespace Game {

// The level pictures. The cache holds at most the picture of the latest load; dropping an entry
// only lets go of the loader's share, so a board that still shows the picture keeps it.
// Local copies live in "<temporary cache>/pictures/".
class PictureLoader {
public:
    using TexturePtr = std::shared_ptr<engine::Texture2D>;

    PictureLoader();

    // The picture, or nullptr when the network could not deliver it; a bad picture fails with
    // PictureContentException. Empties the cache first.
    engine::Task<TexturePtr> Load(std::string textureName);
    // Drops every cached texture but the one named (an empty name keeps none).
    void DestroyAllTexture(const std::string& exceptTextureName);

    static std::string CalcHash(const std::string& textureName) { return PictureSource::CalcHash(textureName); }
    static std::string LocalFolder();
    std::string GetCacheFilePath(const std::string& textureName) const {
        return _state->Source->LocalFilePath(textureName);
    }
    bool ExistsCacheFile(const std::string& textureName) const { return _state->Source->ExistsLocalFile(textureName); }
    std::size_t CachedCount() const { return _state->Textures.size(); }
    bool IsCached(const std::string& textureName) const { return _state->Textures.contains(textureName); }

private:
    struct State {
        std::shared_ptr<PictureSource> Source;
        std::map<std::string, TexturePtr> Textures;
    };
    // The state outlives the loader while a load is under way.
    static engine::Task<TexturePtr> LoadCore(std::shared_ptr<State> state, std::string textureName);

    std::shared_ptr<State> _state;
};

}  // namespace Game
