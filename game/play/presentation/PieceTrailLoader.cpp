/*
 * Loads the trail of a selected skin and hangs it under a piece's transform. The hook finds or
 * adds the loader on a piece and calls Setup, which passes on to the static coroutine SetupCore.
 * That removes the old trail, makes sure the template is registered, and stores the new trail in
 * _trail.
 */
#include "game/play/presentation/PieceTrailLoader.h"

#include <set>

#include "engine/async/FrameWaits.h"
#include "engine/base/EnumNames.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/foundation/save_data/PlayerDataSaver.h"
#include "game/play/board/Piece.h"
#include "game/play/presentation/SkinTemplates.h"

namespace Game {

namespace {

// Paths whose template has been looked up and found, shared by every piece of every board.
std::set<std::string>& TemplateCache() {
    static std::set<std::string> cache;
    static const bool registered = [] {
        engine::Application::RegisterOnLoadReset("Game::PieceTrailLoader", [] { TemplateCache().clear(); });
        return true;
    }();
    (void)registered;
    return cache;
}

}  // namespace

engine::Task<void> PieceTrailLoader::Setup(SkinKey skinKey, engine::Ref<engine::Transform> parent) {
    // The coroutine gets a Ref instead of `this`, because the piece can be destroyed while it
    // waits.
    return SetupCore(engine::Ref<PieceTrailLoader>(this), skinKey, parent);
}

engine::Task<void> PieceTrailLoader::SetupCore(engine::Ref<PieceTrailLoader> self, SkinKey skinKey,
                                               engine::Ref<engine::Transform> parent) {
    // The old trail goes before the wait, so the piece has none while the new one loads, nor after
    // a failed load.
    if (auto* old = self->_trail.Get()) engine::Object::Destroy(old->GetGameObject());
    self->_trail = nullptr;
    const std::string path = SkinTemplates::TrailPath(skinKey);
    if (!TemplateCache().contains(path)) {
        co_await engine::NextFrame(self->GetCancellationTokenOnDestroy());
        SkinTemplates::RegisterTemplates();
        if (!engine::Resources::HasTemplate(path))
            throw engine::Exception("PieceTrail not found." + std::string(engine::EnumName(skinKey)));
        // Reached only when the template exists, so later pieces with this skin skip the frame's
        // wait.
        TemplateCache().insert(path);
    }
    // Both references are read again after the possible wait; if the loader or the parent has
    // gone, the task ends quietly and creates nothing.
    auto* loader = self.Get();
    auto* at = parent.Get();
    if (!loader || !at) co_return;
    auto* object = engine::Resources::InstantiateTemplate(path, at);
    auto* trail = object->GetComponent<PieceTrail>();
    if (!trail) {
        engine::Object::Destroy(object);
        throw engine::Exception("PieceTrail not found." + std::string(engine::EnumName(skinKey)));
    }
    object->GetTransform()->SetLocalPosition({0.0f, 1.0f, 0.0f});
    trail->SetEnabled(false);
    loader->_trail = engine::Ref<PieceTrail>(trail);
}

void PieceTrailLoader::InstallPieceHook() {
    Piece::SetTrailSetup([](Piece& piece, engine::Transform* trailParent) {
        auto* loader = piece.GetGameObject()->GetComponent<PieceTrailLoader>();
        // Pieces built by a replaced template may lack a loader, so one is added here.
        if (!loader) loader = piece.GetGameObject()->AddComponent<PieceTrailLoader>();
        const SkinKey key = SaveData::PlayerDataSaver::Instance().Data().SkinData.GetSelectedTrail();
        // The hook doesn't wait for the task, so GetPieceTrail() can still be null after it
        // returns.
        loader->Setup(key, engine::Ref<engine::Transform>(trailParent)).Forget();
    });
}

}  // namespace Game
