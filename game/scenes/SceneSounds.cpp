#include "game/scenes/SceneSounds.h"

#include <map>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/storage/FileSystem.h"
#include "game/foundation/feedback/AudioMap.h"

namespace Game::SceneSounds {

namespace {

// By file path; a clip that failed stays null so it is reported once a run.
std::map<std::string, std::shared_ptr<engine::AudioClip>>& s_clips() {
    static std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
    return clips;
}

ENGINE_ON_APPLICATION_LOAD("Game::SceneSounds", [] { s_clips().clear(); });

std::shared_ptr<engine::AudioClip> ReadClip(std::string_view name, const std::string& path, std::string& problem) {
    try {
        auto bytes = engine::FileSystem::ReadFile(path);
        if (!bytes) {
            problem = "missing";
            return nullptr;
        }
        return engine::AudioClip::FromWav(std::string(name), std::move(*bytes), path);
    } catch (const std::exception& e) {
        problem = e.what();
        return nullptr;
    }
}

}  // namespace

std::string Folder() { return engine::Application::StreamingAssetsPath() + "/sound"; }

std::string ClipPath(std::string_view clipName) { return Folder() + "/" + std::string(clipName) + ".wav"; }

AudioMap* PlaceAudioMap() {
    auto* map = engine::GameObject::Create("AudioMap")->AddComponent<AudioMap>();
    auto& clips = s_clips();
    std::string failures;
    std::size_t failed = 0, missing = 0;
    for (std::string_view name : AudioMap::ClipNames()) {
        const std::string path = ClipPath(name);
        auto it = clips.find(path);
        if (it == clips.end()) {
            std::string problem;
            it = clips.emplace(path, ReadClip(name, path, problem)).first;
            if (!it->second) {
                failures += (failures.empty() ? "" : ", ") + path + " (" + problem + ")";
                ++failed;
                if (problem == "missing") ++missing;
            }
        }
        map->AssignClip(name, it->second);
    }
    if (missing == AudioMap::ClipNames().size())
        engine::Log::Error("No sound clips in " + Folder() + ": the game plays without sound effects");
    else if (failed > 0)
        engine::Log::Error("Sound clips could not be loaded, those sounds stay silent: " + failures);
    return map;
}

}  // namespace Game::SceneSounds
