/*
 * Declares a component that writes a reward amount into a text given to Setup.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Game {

// A reward amount shown as "×{0}".
class ChestItem : public engine::Component {
public:
    ENGINE_CLONEABLE(ChestItem)
    void Setup(engine::Text* amount) { _amount = engine::Ref<engine::Text>(amount); }
    // Does nothing while no text is bound.
    void SetAmount(int amount);

private:
    engine::Ref<engine::Text> _amount;
};

}  // namespace Game
