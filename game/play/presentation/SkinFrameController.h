#pragma once

#include <optional>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/foundation/catalogue/Enums.h"
#include "game/play/presentation/SkinFrame.h"

namespace Game {

// The frame around the board, one at a time, from the selected frame skin.
class SkinFrameController : public engine::Component {
public:
    ENGINE_CLONEABLE(SkinFrameController)

    // Replaces the frame. A change asked for while a frame still loads is kept (the latest one)
    // and made when that load ends, so the player's last choice is the one shown. A failed load
    // fails the task and leaves the controller ready for the next change.
    engine::Task<void> CreateSkinFrame(SkinKey skinKey, engine::Ref<engine::Transform> parent);
    // Every key but FrameNone, and FrameNone too in the "initframe" group.
    static bool HasSkinImage(SkinKey skinKey);
    void Show();
    void Hide();
    void ChangeForUI(int orderInLayer);

    SkinFrame* CurrentFrame() const { return _skinFrame.Get(); }
    bool IsCreatingFrame() const { return _isCreatingFrame; }

private:
    static engine::Task<void> CreateCore(engine::Ref<SkinFrameController> self, SkinKey skinKey,
                                         engine::Ref<engine::Transform> parent);

    engine::Ref<SkinFrame> _skinFrame;
    bool _isCreatingFrame = false;
    std::optional<std::pair<SkinKey, engine::Ref<engine::Transform>>> _pending;
};

}  // namespace Game
