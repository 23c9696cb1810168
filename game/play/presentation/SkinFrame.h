#pragma once

#include "engine/core/Component.h"
#include "game/foundation/catalogue/Enums.h"

namespace Game {

// The root of a board frame skin.
class SkinFrame : public engine::Component {
public:
    ENGINE_CLONEABLE(SkinFrame)

    void Setup(SkinKey skinKey) { _skinKey = skinKey; }
    SkinKey GetSkinKey() const { return _skinKey; }
    // Moves every renderer of the frame to the "UI" layer with this sorting order.
    void ChangeForUI(int orderInLayer);

private:
    SkinKey _skinKey = SkinKey::None;
};

}  // namespace Game
