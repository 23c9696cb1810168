#pragma once

#include "engine/base/Math.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

// The one pointer's state as the event dispatch hands it to handlers.
struct PointerEventData {
    Vector2 Position;       // screen pixels, origin bottom-left
    Vector2 Delta;          // since the previous frame
    Vector2 PressPosition;  // where the press started
    int Button = 0;
    Ref<GameObject> Hit;           // the topmost raycast target under the pointer now
    Ref<GameObject> PressHit;      // what was under the pointer when it went down
    Ref<GameObject> PointerPress;  // the object that took the press (its down handler)
    Ref<GameObject> PointerDrag;   // the object that takes the drag
    bool Dragging = false;
    bool EligibleForClick = false;
};

// Handlers are components; the dispatch finds them by bubbling up from the hit graphic's object
// to the first object with an enabled component of the kind, and calls every such component there.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
// Told at the press, before any drag starts (a scroll view stops its inertia here).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

}  // namespace engine
