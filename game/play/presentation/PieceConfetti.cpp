/*
 * Plays a skin's particle effect at a position. CreateEffectAsync first gets a template path from
 * GetTemplateAsync, then instantiates, places and starts the effect. The path cache is shared by
 * all calls and emptied by a load reset hook.
 */
#include "game/play/presentation/PieceConfetti.h"

#include <set>
#include <string>

#include "engine/async/FrameWaits.h"
#include "engine/base/EnumNames.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/ParticleBurst.h"
#include "game/play/presentation/SkinTemplates.h"

namespace Game {

namespace {

std::set<std::string>& TemplateCache() {
    static std::set<std::string> cache;
    static const bool registered = [] {
        engine::Application::RegisterOnLoadReset("Game::PieceConfetti", [] { TemplateCache().clear(); });
        return true;
    }();
    (void)registered;
    return cache;
}

}  // namespace

engine::Task<std::string> PieceConfetti::GetTemplateAsync(SkinKey skinKey) {
    const std::string path = SkinTemplates::TrailPath(skinKey);
    // A path found before skips both the frame's wait and the lookup. Only found paths are cached,
    // so a failed skin is looked up again next time.
    if (TemplateCache().contains(path)) co_return path;
    co_await engine::NextFrame();
    SkinTemplates::RegisterTemplates();
    if (!engine::Resources::HasTemplate(path))
        throw engine::Exception("PieceConfetti not found." + std::string(engine::EnumName(skinKey)));
    TemplateCache().insert(path);
    co_return path;
}

engine::Task<void> PieceConfetti::CreateEffectAsync(SkinKey skinKey, engine::Vector3 pos) {
    auto path = co_await GetTemplateAsync(skinKey);
    auto* object = engine::Resources::InstantiateTemplate(path);
    auto* particles = object->GetComponentInChildren<engine::ParticleBurst>(true);
    if (!particles) {
        // Without particles the new object would stay in the scene with nothing to play, so it
        // goes before the throw.
        engine::Object::Destroy(object);
        throw engine::Exception("PieceConfetti not found." + std::string(engine::EnumName(skinKey)));
    }
    // Placed before Play, so the burst starts at `pos`.
    object->GetTransform()->SetPosition(pos);
    object->SetActive(true);
    particles->Play();
}

}  // namespace Game
