#pragma once

#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "game/foundation/catalogue/Enums.h"

namespace Game {

// The success effect of the selected skin, played once at a newly matched piece.
class PieceConfetti {
public:
    // Fails with "PieceConfetti not found.<key>" when the skin has no effect template.
    static engine::Task<void> CreateEffectAsync(SkinKey skinKey, engine::Vector3 pos);

private:
    static engine::Task<std::string> GetTemplateAsync(SkinKey skinKey);
};

}  // namespace Game
