/*
 * Supplies the builders for piece and confetti objects and hooks the piece builder into Piece.
 * Awake installs an object source that consults the map each time a piece is made, so a template
 * replaced later applies to the pieces made after it; OnDestroy removes the source.
 */
#include "game/play/presentation/ObjectTemplateMap.h"

#include "engine/render/ParticleBurst.h"
#include "game/play/board/Piece.h"
#include "game/play/presentation/ParticleAutoStopper.h"
#include "game/play/presentation/PieceTrailLoader.h"

namespace Game {

void ObjectTemplateMap::BuildPieceObject(engine::GameObject& object) {
    Piece::BuildDefaultObject(object);
    object.AddComponent<PieceTrailLoader>();
}

void ObjectTemplateMap::BuildConfettiObject(engine::GameObject& object) {
    auto* burst = object.AddComponent<engine::ParticleBurst>();
    auto& settings = burst->GetSettings();
    settings.Count = 80;
    settings.Lifetime = 2.0f;
    settings.Speed = 8.0f;
    settings.StartSize = 0.5f;
    // Gravity pulls along z, the board's vertical on screen, and the end colour's zero alpha fades
    // the particles out.
    settings.Gravity = {0, 0, -6.0f};
    settings.StartColour = {1.0f, 0.85f, 0.3f, 1.0f};
    settings.EndColour = {1.0f, 0.3f, 0.6f, 0.0f};
    object.AddComponent<ParticleAutoStopper>();
}

void ObjectTemplateMap::Awake() {
    engine::Ref<ObjectTemplateMap> self(this);
    Piece::SetObjectSource([self](engine::Transform* parent) -> engine::GameObject* {
        auto* object = engine::GameObject::Create("Piece", parent);
        // The source holds a Ref rather than `this`, so a destroyed map or an empty template falls
        // back to the default builder.
        if (auto* map = self.Get(); map && map->_pieceObjectTemplate)
            map->_pieceObjectTemplate(*object);
        else
            BuildPieceObject(*object);
        return object;
    });
}

void ObjectTemplateMap::OnDestroy() { Piece::SetObjectSource(nullptr); }

}  // namespace Game
