/*
 * Empties its texture map, then fetches the named picture through PictureSource and stores it
 * under its name. Load does the emptying before it calls LoadCore, which keeps the shared state
 * across the wait. A PictureContentException is not caught here and reaches whoever awaits the
 * load.
 */
#include "game/play/pictures/PictureLoader.h"

#include "engine/core/Application.h"

namespace Game {

std::string PictureLoader::LocalFolder() { return engine::Application::TemporaryCachePath() + "/pictures"; }

PictureLoader::PictureLoader() : _state(std::make_shared<State>()) {
    _state->Source = std::make_shared<PictureSource>(&PictureLoader::LocalFolder);
}

engine::Task<PictureLoader::TexturePtr> PictureLoader::Load(std::string textureName) {
    DestroyAllTexture("");
    return LoadCore(_state, std::move(textureName));
}

engine::Task<PictureLoader::TexturePtr> PictureLoader::LoadCore(std::shared_ptr<State> state, std::string textureName) {
    if (auto it = state->Textures.find(textureName); it != state->Textures.end()) co_return it->second;
    auto texture = co_await PictureSource::LoadTexture(state->Source, textureName);
    // Null is not stored, so IsCached and CachedCount speak of real textures only.
    if (texture) state->Textures[textureName] = texture;
    co_return texture;
}

void PictureLoader::DestroyAllTexture(const std::string& exceptTextureName) {
    std::map<std::string, TexturePtr> kept;
    if (!exceptTextureName.empty())
        if (auto it = _state->Textures.find(exceptTextureName); it != _state->Textures.end()) kept.insert(*it);
    _state->Textures = std::move(kept);
}

}  // namespace Game
