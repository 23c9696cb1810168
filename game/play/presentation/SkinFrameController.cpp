/*
 * Keeps at most one board frame and swaps it when another skin is asked for. CreateSkinFrame
 * either starts CreateCore or, while a load is running, stores the request in _pending. CreateCore
 * loops: it removes the old frame, loads and shows the new one, then takes up the pending request
 * until none is left.
 */
#include "game/play/presentation/SkinFrameController.h"

#include "engine/async/FrameWaits.h"
#include "engine/base/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/play/presentation/SkinTemplates.h"
#include "game/services/hub/RemoteSettings.h"

namespace Game {

bool SkinFrameController::HasSkinImage(SkinKey skinKey) {
    return skinKey != SkinKey::FrameNone || RemoteSettings::IsAbKey(AbKeys::initframe);
}

engine::Task<void> SkinFrameController::CreateSkinFrame(SkinKey skinKey, engine::Ref<engine::Transform> parent) {
    if (_isCreatingFrame) {
        // Overwrites an earlier waiting request. If B and then C are asked for while A loads, A is
        // shown first, then replaced by C, and B is never made. The caller's task completes at
        // once, before its frame exists.
        _pending = std::make_pair(skinKey, parent);
        return engine::CompletedTask();
    }
    return CreateCore(engine::Ref<SkinFrameController>(this), skinKey, parent);
}

engine::Task<void> SkinFrameController::CreateCore(engine::Ref<SkinFrameController> self, SkinKey skinKey,
                                                   engine::Ref<engine::Transform> parent) {
    for (;;) {
        auto* controller = self.Get();
        if (!controller) co_return;
        auto* current = controller->_skinFrame.Get();
        // A frame with the same key stays as it is, even if the request names another parent.
        if (current && current->GetSkinKey() == skinKey) {
            if (!controller->_pending) co_return;
        } else {
            if (current) engine::Object::Destroy(current->GetGameObject());
            controller->_skinFrame = nullptr;
            // For a key without an image the old frame is already gone, so the board is left with
            // none.
            if (HasSkinImage(skinKey)) {
                controller->_isCreatingFrame = true;
                const std::string path = SkinTemplates::FramePath(skinKey);
                std::exception_ptr error;
                try {
                    co_await engine::NextFrame(controller->GetCancellationTokenOnDestroy());
                    SkinTemplates::RegisterTemplates();
                    if (!engine::Resources::HasTemplate(path))
                        throw engine::Exception("SkinFrame template SkinFrames/Skin_" +
                                                std::string(engine::EnumName(skinKey)) + " not found");
                } catch (...) {
                    // The exception is held back so that the flag below is cleared before it
                    // leaves; otherwise each later request would only be stored in _pending.
                    error = std::current_exception();
                }
                // The controller may have been destroyed during the wait. The task then ends
                // without an error, which also covers a wait cancelled by that destruction.
                controller = self.Get();
                if (!controller) co_return;
                controller->_isCreatingFrame = false;
                if (error) {
                    // A failure drops the waiting request too, so a later load doesn't pick up a
                    // stale choice.
                    controller->_pending.reset();
                    std::rethrow_exception(error);
                }
                auto* object = engine::Resources::InstantiateTemplate(path, parent.Get());
                auto* frame = object ? object->GetComponent<SkinFrame>() : nullptr;
                if (!frame) {
                    if (object) engine::Object::Destroy(object);
                    controller->_pending.reset();
                    throw engine::Exception("skinFrame " + std::string(engine::EnumName(skinKey)) +
                                            " can not instantiate");
                }
                frame->Setup(skinKey);
                controller->_skinFrame = engine::Ref<SkinFrame>(frame);
                controller->Show();
            }
        }
        if (!controller->_pending) co_return;
        skinKey = controller->_pending->first;
        parent = controller->_pending->second;
        controller->_pending.reset();
    }
}

void SkinFrameController::Show() {
    if (auto* frame = _skinFrame.Get()) frame->GetGameObject()->SetActive(true);
}

void SkinFrameController::Hide() {
    if (auto* frame = _skinFrame.Get()) frame->GetGameObject()->SetActive(false);
}

void SkinFrameController::ChangeForUI(int orderInLayer) {
    if (auto* frame = _skinFrame.Get()) frame->ChangeForUI(orderInLayer);
}

}  // namespace Game
