/*
 * Keeps loaded pictures in a map by name and asks PictureSource only for names the map lacks.
 * LoadTexture2D passes the shared state to the static coroutine LoadCore, so a waiting load holds
 * on to the state and not to the loader object. The two Destroy methods work on the same map, so a
 * load that ends after them puts its texture in again.
 */
#include "game/play/pictures/LocalSavingPictureLoader.h"

#include "engine/base/Log.h"
#include "engine/core/Application.h"

namespace Game {

std::string LocalSavingPictureLoader::LocalFolder() { return engine::Application::PersistentDataPath() + "/pictures"; }

LocalSavingPictureLoader::LocalSavingPictureLoader() : _state(std::make_shared<State>()) {
    _state->Source = std::make_shared<PictureSource>(&LocalSavingPictureLoader::LocalFolder);
}

engine::Task<LocalSavingPictureLoader::TexturePtr> LocalSavingPictureLoader::LoadTexture2D(std::string textureName) {
    return LoadCore(_state, std::move(textureName));
}

engine::Task<LocalSavingPictureLoader::TexturePtr> LocalSavingPictureLoader::LoadCore(std::shared_ptr<State> state,
                                                                                      std::string textureName) {
    if (auto it = state->Textures.find(textureName); it != state->Textures.end()) co_return it->second;
    TexturePtr texture;
    try {
        auto loading = PictureSource::LoadTexture(state->Source, textureName);
        texture = co_await loading;
    } catch (const PictureContentException& e) {
        // The screens these pictures decorate go on without one; the log says it is the picture.
        engine::Log::Error(e.what());
        co_return nullptr;
    }
    // A null result leaves no entry, so the next request for this name looks it up again.
    if (!texture) co_return nullptr;
    // An overlapping load of the same name may have cached it first: one entry, one texture.
    auto [it, inserted] = state->Textures.emplace(textureName, texture);
    co_return it->second;
}

void LocalSavingPictureLoader::DestroyTexture(const std::string& textureName) { _state->Textures.erase(textureName); }

void LocalSavingPictureLoader::DestroyAllTexture(const std::string& exceptTextureName) {
    // The kept entry is copied out before the map is replaced; a name that is empty or not cached
    // leaves the map empty.
    std::map<std::string, TexturePtr> kept;
    if (!exceptTextureName.empty())
        if (auto it = _state->Textures.find(exceptTextureName); it != _state->Textures.end()) kept.insert(*it);
    _state->Textures = std::move(kept);
}

}  // namespace Game
