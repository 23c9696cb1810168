/*
 * Counts how many holders each picture name has and lets the cache drop a picture when its count
 * returns to zero. HomePuzzleLoader keeps one shared loader in a static slot, and its LoadTexture
 * races that loader's load against a timeout. The count rises only after a load has delivered a
 * picture, and DestroyTexture brings it down again. Counts belong to the loader object, so
 * replacing the loader starts them afresh.
 */
#include "game/shell/home/HomePuzzleLoader.h"

#include "engine/async/FrameWaits.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "game/foundation/core/TaskRaceHelper.h"
#include "game/play/level/HomePuzzle.h"
#include "game/play/pictures/PictureSource.h"

namespace Game {

namespace {

std::shared_ptr<HomePuzzlePictureLoader>& s_loader() {
    static std::shared_ptr<HomePuzzlePictureLoader> loader;
    return loader;
}

ENGINE_ON_APPLICATION_LOAD("Game::HomePuzzleLoader", [] { s_loader().reset(); });

// Holds its own share of the loader, so a load in progress outlives a replacement of the static
// slot.
engine::Task<HomePuzzlePictureLoader::TexturePtr> LoadOrTimeOut(std::shared_ptr<HomePuzzlePictureLoader> loader,
                                                                std::string textureName, engine::CancellationToken ct) {
    auto race = TaskRaceHelper::WhenAnyWithCancellation(
        TaskFunc<HomePuzzlePictureLoader::TexturePtr>([loader, textureName](engine::CancellationToken token) {
            return loader->LoadTexture2D(textureName, token);
        }),
        TaskFunc<void>([](engine::CancellationToken token) {
            return engine::Delay(HomePuzzleLoader::LoadTimeoutSeconds, engine::DelayType::UnscaledDeltaTime, token);
        }),
        ct);
    auto [loaded, texture] = co_await race;
    // Checked before the result, so a caller's cancellation ends the task as cancelled instead of
    // being logged as a timeout and returned as null.
    ct.ThrowIfCancellationRequested();
    if (!loaded) {
        engine::Log::Warning("Home puzzle picture timed out: " + textureName);
        co_return nullptr;
    }
    co_return texture;
}

}  // namespace

HomePuzzlePictureLoader::HomePuzzlePictureLoader()
    : _loader(std::make_shared<LocalSavingPictureLoader>()),
      _references(std::make_shared<std::map<std::string, int>>()) {
    // The lambdas share the cache through this local copy, not through this object, because a late
    // callback may run its copy of _drop after the loader is gone.
    auto loader = _loader;
    _load = [loader](std::string name) { return loader->LoadTexture2D(std::move(name)); };
    _drop = [loader](const std::string& name) { loader->DestroyTexture(name); };
}

HomePuzzlePictureLoader::HomePuzzlePictureLoader(LoadFunction load, std::function<void(const std::string&)> drop)
    : _load(std::move(load)), _drop(std::move(drop)), _references(std::make_shared<std::map<std::string, int>>()) {}

engine::Task<HomePuzzlePictureLoader::TexturePtr> HomePuzzlePictureLoader::LoadTexture2D(std::string textureName,
                                                                                         engine::CancellationToken ct) {
    using State = engine::Task<TexturePtr>::State;
    // After the wait only this local share of the map is used, not a member, so the count does not
    // depend on the loader still existing.
    auto references = _references;
    auto loading = _load(textureName);
    auto bounded = WithCancellation(loading, ct);
    if (!loading.IsCompleted() && ct.CanBeCanceled()) {
        // Given up on before it came: the picture, when it does come, has nobody to show it, so the
        // cache lets it go again unless a card holds the name. Neither callback holds the task it
        // watches, so a load that never ends keeps nothing else alive.
        auto gaveUp = std::make_shared<bool>(false);
        bounded.ContinueWith([gaveUp, weak = std::weak_ptr<State>(bounded.StateForInternalUse())] {
            auto state = weak.lock();
            *gaveUp = state && state->Status() == engine::TaskStatus::Canceled;
        });
        loading.ContinueWith([gaveUp, references, drop = _drop, textureName,
                              weak = std::weak_ptr<State>(loading.StateForInternalUse())] {
            auto state = weak.lock();
            if (!*gaveUp || !state || state->Status() != engine::TaskStatus::Succeeded || !state->Value()) return;
            if (!references->contains(textureName) && drop) drop(textureName);
        });
    }
    auto texture = co_await bounded;
    // Cancellation throws at the wait above and skips this, and a null picture takes no reference,
    // so neither case calls for a DestroyTexture.
    if (texture) ++(*references)[textureName];
    co_return texture;
}

void HomePuzzlePictureLoader::DestroyTexture(const std::string& textureName) {
    auto found = _references->find(textureName);
    if (found == _references->end()) return;
    // With two cards on one name, the first call takes the count from 2 to 1 and returns here. The
    // second reaches 0 and erases the entry, which must not linger at zero: the late-load check
    // above asks only whether the name is present.
    if (--found->second > 0) return;
    _references->erase(found);
    if (_drop) _drop(textureName);
}

int HomePuzzlePictureLoader::ReferenceCount(const std::string& textureName) const {
    auto found = _references->find(textureName);
    return found == _references->end() ? 0 : found->second;
}

HomePuzzlePictureLoader& HomePuzzleLoader::Loader() {
    auto& loader = s_loader();
    if (!loader) loader = std::make_shared<HomePuzzlePictureLoader>();
    return *loader;
}

void HomePuzzleLoader::SetLoader(std::shared_ptr<HomePuzzlePictureLoader> loader) { s_loader() = std::move(loader); }

engine::Task<void> HomePuzzleLoader::PreparePictureLoader() {
    s_loader() = std::make_shared<HomePuzzlePictureLoader>();
    // The decode runs beside the frames the load waits for the bundle list and the read.
    PictureSource::DecodeBundledAhead(HomePuzzle::GetDefaultTextureName());
    auto loading = LoadTexture(HomePuzzle::GetDefaultTextureName());
    // The start-up keeps this reference, so the top page opens on a picture already in memory.
    co_await loading;
}

engine::Task<HomePuzzleLoader::TexturePtr> HomePuzzleLoader::LoadTexture(std::string textureName,
                                                                         engine::CancellationToken ct) {
    // Fills the slot when it is empty; the returned reference is ignored because the race needs
    // the shared pointer itself.
    Loader();
    return LoadOrTimeOut(s_loader(), std::move(textureName), ct);
}

void HomePuzzleLoader::DestroyTexture(const std::string& textureName) {
    if (auto& loader = s_loader()) loader->DestroyTexture(textureName);
}

}  // namespace Game
