#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "game/foundation/core/SceneSingleton.h"

namespace Game {

// The play scene's object templates: what a board object, a piece object and the result confetti
// are made of. Scene assembly may replace them; the defaults are the game's own. While the map
// is in the scene, new pieces are made from its piece template.
class ObjectTemplateMap : public SceneSingleton<ObjectTemplateMap> {
public:
    ENGINE_CLONEABLE(ObjectTemplateMap)

    using Builder = std::function<void(engine::GameObject&)>;

    const Builder& BoardObjectTemplate() const { return _boardObjectTemplate; }
    const Builder& PieceObjectTemplate() const { return _pieceObjectTemplate; }
    const Builder& ConfettiEffectTemplate() const { return _confettiEffectTemplate; }
    void SetPieceObjectTemplate(Builder builder) { _pieceObjectTemplate = std::move(builder); }
    void SetConfettiEffectTemplate(Builder builder) { _confettiEffectTemplate = std::move(builder); }

    // The piece: the board's default piece object with a trail loader.
    static void BuildPieceObject(engine::GameObject& object);
    static void BuildConfettiObject(engine::GameObject& object);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Builder _boardObjectTemplate;
    Builder _pieceObjectTemplate = &ObjectTemplateMap::BuildPieceObject;
    Builder _confettiEffectTemplate = &ObjectTemplateMap::BuildConfettiObject;
};

}  // namespace Game
