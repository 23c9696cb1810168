#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/render/Texture2D.h"
#include "game/play/pictures/PictureSource.h"

namespace Game {

// The home-puzzle and calendar pictures: a texture stays cached until it is dropped by name or
// with all others. Local copies live in "<persistent data>/pictures/".
class LocalSavingPictureLoader {
public:
    using TexturePtr = std::shared_ptr<engine::Texture2D>;

    LocalSavingPictureLoader();

    // The cached texture when there is one (no read at all), else the lookup; nullptr when the
    // picture cannot be had (a bad picture is logged as an error, not thrown).
    engine::Task<TexturePtr> LoadTexture2D(std::string textureName);
    // Lets go of one cached texture; a name not cached changes nothing.
    void DestroyTexture(const std::string& textureName);
    void DestroyAllTexture(const std::string& exceptTextureName);

    static std::string CalcHash(const std::string& textureName) { return PictureSource::CalcHash(textureName); }
    static std::string LocalFolder();
    std::string GetLocalFilePath(const std::string& textureName) const {
        return _state->Source->LocalFilePath(textureName);
    }
    bool ExistsLocalFile(const std::string& textureName) const { return _state->Source->ExistsLocalFile(textureName); }
    std::size_t CachedCount() const { return _state->Textures.size(); }

private:
    struct State {
        std::shared_ptr<PictureSource> Source;
        std::map<std::string, TexturePtr> Textures;
    };
    static engine::Task<TexturePtr> LoadCore(std::shared_ptr<State> state, std::string textureName);

    std::shared_ptr<State> _state;
};

}  // namespace Game
