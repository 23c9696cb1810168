#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {

class Graphic;

// The pointer's UI dispatch, run by the frame loop's input phase right after input is sampled
// (installed by the first canvas, or by Install()). Each frame it rebuilds the canvases' layout,
// hit-tests the pointer and sends enter/exit, down, up, click and drag events, then hands a back
// key press to the BackKeyDispatcher.
//
// Hit test: the topmost graphic under the pointer that is a raycast target, taking canvases in
// reverse sort order and, inside a canvas, later siblings (and children) over earlier ones. A
// graphic under a canvas group that does not block raycasts is skipped; one outside a mask above
// it is skipped; a canvas with raycasts off is skipped. Whatever is hit takes the event even when
// its group is not interactable: the tap is spent there and nothing below sees it.
//
// A click is sent only when the pointer goes down and up over the same click handler and no drag
// started in between. A drag starts once the pointer moves PixelDragThreshold from its press.
// Single pointer: button 0 of Input, or the pointer set with SetPointerOverride.
class EventSystem {
public:
    static void Install();
    static void Uninstall();

    // Off: no pointer events are sent (back key handling goes on).
    static bool Enabled();
    static void SetEnabled(bool enabled);

    static int PixelDragThreshold();
    static void SetPixelDragThreshold(int pixels);

    // Replaces Input as the pointer from the next dispatch on: press and release follow
    // `pressed` changing between dispatches.
    static void SetPointerOverride(Vector2 position, bool pressed);
    static void ClearPointerOverride();

    // One dispatch with the current pointer (the frame loop does this every frame).
    static void Process();

    // The topmost raycast-target graphic under `screenPoint`, or nullptr.
    static Graphic* RaycastTop(Vector2 screenPoint);
    // Every graphic that would take the point, topmost first.
    static std::vector<Graphic*> RaycastAll(Vector2 screenPoint);
    // Whether the pointer is over UI that takes taps (code that handles taps on the board asks).
    static bool IsPointerOverGameObject();
    static bool IsPointerOverGameObject(Vector2 screenPoint) { return RaycastTop(screenPoint) != nullptr; }

    // The pointer as the last dispatch saw it.
    static const PointerEventData& CurrentPointer();

    // Finds the first object from `object` upwards with an enabled component of kind T.
    template <class T>
    static GameObject* FindHandler(GameObject* object) {
        for (Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent())
            for (auto& c : t->GetGameObject()->Components())
                if (dynamic_cast<T*>(c.get()) && !c->IsDestroyed() && c->IsActiveAndEnabled())
                    return t->GetGameObject();
        return nullptr;
    }
};

}  // namespace engine
