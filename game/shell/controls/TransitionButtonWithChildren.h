#pragma once

#include <vector>

#include "engine/ui/Button.h"

namespace Game {

// A button whose colour tint fades every graphic under it together (label, icon, frame), not
// only its target graphic. Fades run on real time.
class TransitionButtonWithChildren : public engine::Button {
public:
    TransitionButtonWithChildren() = default;
    TransitionButtonWithChildren(const TransitionButtonWithChildren& other) : engine::Button(other) {}
    ENGINE_CLONEABLE(TransitionButtonWithChildren)

    // Forgets the graphics found so far (after children were added or removed).
    void ResetGraphics() { _graphicsFound = false; }

protected:
    void DoStateTransition(engine::SelectionState state, bool instant) override;

private:
    std::vector<engine::Graphic*> Graphics();

    std::vector<engine::Ref<engine::Graphic>> _graphics;
    bool _graphicsFound = false;
};

}  // namespace Game
