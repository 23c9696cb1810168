/*
 * Runs one pointer through the UI once per frame. RunUiFrame brings the canvases' layout up to
 * date, then Process reads position and button state, hit-tests with RaycastTop and passes the hit
 * object to UpdateHover, Press, Drag and Release, in that order. These helpers share the single
 * DispatchState behind S(), whose Pointer goes out with the handler calls. FindHandler climbs from
 * the hit object through its parents, so a press on a plain label reaches the button above it.
 */
#include "engine/ui/events/EventSystem.h"

#include <algorithm>
#include <functional>

#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/events/BackKeyDispatcher.h"

namespace engine {

namespace {

struct DispatchState {
    // Zero means not registered with the PlayerLoop; Install and Uninstall both test for it.
    int InputSystemId = 0;
    int LateSystemId = 0;
    bool Enabled = true;
    int DragThreshold = 10;
    // Position and pressed flag; empty while Input is the pointer.
    std::optional<std::pair<Vector2, bool>> Override;
    bool WasPressed = false;  // the override's previous state
    // False until the first Process, which then reports a zero Delta instead of a jump from the
    // default position.
    bool HavePosition = false;
    bool Pressing = false;  // between a press and its release
    PointerEventData Pointer;
    Ref<GameObject> ClickTarget;           // the click handler under the press
    std::vector<Ref<GameObject>> Hovered;  // the hit object and its ancestors
};

DispatchState& S() {
    static DispatchState state;
    return state;
}

void ResetDispatch() {
    // Has to come before the assignment, which wipes the system ids that Uninstall needs to remove
    // the two systems.
    EventSystem::Uninstall();
    S() = DispatchState{};
}

ENGINE_ON_APPLICATION_LOAD("engine::EventSystem", ResetDispatch);

// Calls every enabled component of kind T on `object`; a throwing handler is logged and the
// dispatch goes on, so one faulty handler cannot leave the pointer state half updated.
template <class T>
void Send(GameObject* object, const std::function<void(T&)>& call) {
    if (!object || object->IsDestroyed() || !object->ActiveInHierarchy()) return;
    auto components = object->Components();
    for (auto& c : components) {
        auto* handler = dynamic_cast<T*>(c.get());
        // Checked just before each call, so a component that an earlier handler destroyed or
        // disabled in this same loop is passed over.
        if (!handler || c->IsDestroyed() || !c->IsActiveAndEnabled()) continue;
        try {
            call(*handler);
        } catch (const std::exception& e) {
            Log::Error(std::string("UI event handler failed: ") + ExceptionTypeName(e) + ": " + e.what());
        }
    }
}

struct Candidate {
    Graphic* Target;
    GraphicContext Context;
};

// Collects the graphics that take the point in the order Walk visits them; RaycastAll reads Hits
// backwards to get the topmost first.
class RaycastCollector : public Canvas::Visitor {
public:
    explicit RaycastCollector(Vector2 point) : _point(point) {}
    void OnGraphic(const Graphic& graphic, const GraphicContext& context) override {
        if (!graphic.RaycastTarget() || !context.BlocksRaycasts) return;
        if (context.Clip && !context.Clip->Contains(_point)) return;
        if (!graphic.Raycast(_point)) return;
        Hits.push_back(const_cast<Graphic*>(&graphic));
    }
    std::vector<Graphic*> Hits;

private:
    Vector2 _point;
};

void RunUiFrame() {
    // Layout comes first so that the hit test in Process works on rects that are up to date.
    Canvas::ForceUpdateCanvases();
    EventSystem::Process();
    BackKeyDispatcher::Process();
}

// Compares the old and new chains from hit object to root and notifies only the difference. Moving
// from Panel/A to Panel/B sends exit to A and enter to B, while Panel, being in both, gets
// neither. Exits run from the innermost object outwards, enters from the outermost inwards.
void UpdateHover(GameObject* hit) {
    auto& s = S();
    std::vector<GameObject*> now;
    for (Transform* t = hit ? hit->GetTransform() : nullptr; t; t = t->Parent()) now.push_back(t->GetGameObject());
    std::vector<GameObject*> before;
    // Objects that no longer exist resolve to null and drop out here without an exit event.
    for (auto& r : s.Hovered)
        if (auto* g = r.Get()) before.push_back(g);
    for (GameObject* g : before)
        if (std::find(now.begin(), now.end(), g) == now.end())
            Send<IPointerExitHandler>(g, [](IPointerExitHandler& h) { h.OnPointerExit(S().Pointer); });
    s.Hovered.clear();
    for (GameObject* g : now) s.Hovered.push_back(Ref<GameObject>(g));
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (std::find(before.begin(), before.end(), *it) == before.end())
            Send<IPointerEnterHandler>(*it, [](IPointerEnterHandler& h) { h.OnPointerEnter(S().Pointer); });
}

void Press(GameObject* hit) {
    auto& s = S();
    auto& p = s.Pointer;
    s.Pressing = true;
    p.PressPosition = p.Position;
    p.PressHit = Ref<GameObject>(hit);
    p.EligibleForClick = true;
    p.Dragging = false;
    GameObject* down = EventSystem::FindHandler<IPointerDownHandler>(hit);
    GameObject* click = EventSystem::FindHandler<IPointerClickHandler>(hit);
    s.ClickTarget = Ref<GameObject>(click);
    // With no down handler the click handler counts as pressed, so it still gets the pointer-up.
    p.PointerPress = Ref<GameObject>(down ? down : click);
    if (down) Send<IPointerDownHandler>(down, [](IPointerDownHandler& h) { h.OnPointerDown(S().Pointer); });
    // Looked up after the down event was sent, so it reflects whatever that handler enabled or
    // disabled.
    GameObject* drag = EventSystem::FindHandler<IDragHandler>(hit);
    p.PointerDrag = Ref<GameObject>(drag);
    if (drag)
        Send<IInitializePotentialDragHandler>(
            drag, [](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(S().Pointer); });
}

void Drag() {
    auto& s = S();
    auto& p = s.Pointer;
    if (!p.Dragging) {
        // Without a press, PressPosition is left over from an earlier one. This happens when the
        // button went down while dispatch was disabled.
        if (!s.Pressing) return;
        float threshold = static_cast<float>(s.DragThreshold);
        // Squared lengths save a square root. With a threshold of 10, moving from (0,0) to (6,8)
        // gives 36 + 64 = 100, which is not below 100, so the drag starts.
        if ((p.Position - p.PressPosition).SqrMagnitude() < threshold * threshold) return;
        // Past the threshold the press is a drag even with nobody to drag: no click follows.
        p.Dragging = true;
        p.EligibleForClick = false;
        GameObject* drag = p.PointerDrag.Get();
        if (!drag) return;
        Send<IBeginDragHandler>(drag, [](IBeginDragHandler& h) { h.OnBeginDrag(S().Pointer); });
        // Whatever took the press lets go of it.
        GameObject* pressed = p.PointerPress.Get();
        // An object that takes both press and drag keeps its press and gets the pointer-up in
        // Release instead.
        if (pressed && pressed != drag) {
            Send<IPointerUpHandler>(pressed, [](IPointerUpHandler& h) { h.OnPointerUp(S().Pointer); });
            p.PointerPress.Reset();
        }
    }
    // Also reached in the frame the drag begins, so OnDrag can follow OnBeginDrag at once. A
    // pointer at rest sends nothing.
    if (p.PointerDrag.Get() && p.Delta != Vector2::Zero())
        Send<IDragHandler>(p.PointerDrag.Get(), [](IDragHandler& h) { h.OnDrag(S().Pointer); });
}

// Sends up, then click, then end-drag, and clears the press state only afterwards, so handlers can
// still read it. A null `hit` ends the press without a click.
void Release(GameObject* hit) {
    auto& s = S();
    auto& p = s.Pointer;
    if (GameObject* pressed = p.PointerPress.Get())
        Send<IPointerUpHandler>(pressed, [](IPointerUpHandler& h) { h.OnPointerUp(S().Pointer); });
    GameObject* click = EventSystem::FindHandler<IPointerClickHandler>(hit);
    // Compares click handlers, not graphics: pressing a button's icon and releasing on its label
    // still clicks.
    if (p.EligibleForClick && click && click == s.ClickTarget.Get())
        Send<IPointerClickHandler>(click, [](IPointerClickHandler& h) { h.OnPointerClick(S().Pointer); });
    if (p.Dragging)
        if (GameObject* drag = p.PointerDrag.Get())
            Send<IEndDragHandler>(drag, [](IEndDragHandler& h) { h.OnEndDrag(S().Pointer); });
    s.Pressing = false;
    p.Dragging = false;
    p.EligibleForClick = false;
    p.PointerPress.Reset();
    p.PointerDrag.Reset();
    p.PressHit.Reset();
    s.ClickTarget.Reset();
}

}  // namespace

void EventSystem::Install() {
    auto& s = S();
    if (s.InputSystemId != 0) return;
    // Input samples first in the same phase; installing it here keeps that order.
    Input::Install();
    s.InputSystemId = PlayerLoop::AddSystem(PlayerLoopPhase::Input, "UI events", RunUiFrame);
    s.LateSystemId = PlayerLoop::AddSystem(PlayerLoopPhase::LateUpdate, "UI layout", Canvas::ForceUpdateCanvases);
}

void EventSystem::Uninstall() {
    auto& s = S();
    if (s.InputSystemId != 0) PlayerLoop::RemoveSystem(s.InputSystemId);
    if (s.LateSystemId != 0) PlayerLoop::RemoveSystem(s.LateSystemId);
    // Zeroed ids make a second Uninstall do nothing and let Install register again.
    s.InputSystemId = s.LateSystemId = 0;
}

bool EventSystem::Enabled() { return S().Enabled; }
void EventSystem::SetEnabled(bool enabled) { S().Enabled = enabled; }

int EventSystem::PixelDragThreshold() { return S().DragThreshold; }
// Drag squares the threshold, so an unclamped -5 would act like 5.
void EventSystem::SetPixelDragThreshold(int pixels) { S().DragThreshold = std::max(0, pixels); }

void EventSystem::SetPointerOverride(Vector2 position, bool pressed) {
    auto& s = S();
    // Only the first call takes over the real button state: if the mouse is already held and
    // `pressed` is true, no second press is sent.
    if (!s.Override) s.WasPressed = Input::GetMouseButton(0);
    // The last call before a dispatch wins; setting true and then false between two dispatches
    // sends no press.
    s.Override = std::make_pair(position, pressed);
}

void EventSystem::ClearPointerOverride() { S().Override.reset(); }

const PointerEventData& EventSystem::CurrentPointer() { return S().Pointer; }

void EventSystem::Process() {
    auto& s = S();
    Vector2 position;
    bool down = false, up = false, held = false;
    if (s.Override) {
        position = s.Override->first;
        held = s.Override->second;
        down = held && !s.WasPressed;
        up = !held && s.WasPressed;
        s.WasPressed = held;
    } else {
        position = Input::MousePosition();
        down = Input::GetMouseButtonDown(0);
        up = Input::GetMouseButtonUp(0);
        held = Input::GetMouseButton(0);
    }
    auto& p = s.Pointer;
    // Needs the previous Position, so it has to precede the next assignment.
    p.Delta = s.HavePosition ? position - p.Position : Vector2::Zero();
    p.Position = position;
    s.HavePosition = true;
    if (!s.Enabled) {
        // Disabling in mid-press still sends the pending pointer-up and end-drag, so handlers are
        // not left waiting.
        if (p.PointerPress || p.PointerDrag) Release(nullptr);
        return;
    }

    Graphic* top = RaycastTop(position);
    GameObject* hit = top ? top->GetGameObject() : nullptr;
    p.Hit = Ref<GameObject>(hit);
    // Hover goes first so that an object gets its enter before its down.
    UpdateHover(hit);
    if (down) Press(hit);
    // Runs in the release frame too: a last movement past the threshold must cancel the click
    // before Release looks at it.
    if (held || up) Drag();
    if (up) Release(hit);
}

// Reverses both orders. If canvas A comes before B, and the point hits a1 and a2 in A and b1 in B,
// the result is b1, a2, a1.
std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<Graphic*> hits;
    auto canvases = Canvas::DrawingCanvasesInOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (!(*it)->RaycastsEnabled()) continue;
        RaycastCollector collector(screenPoint);
        (*it)->Walk(collector);
        hits.insert(hits.end(), collector.Hits.rbegin(), collector.Hits.rend());
    }
    return hits;
}

Graphic* EventSystem::RaycastTop(Vector2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

bool EventSystem::IsPointerOverGameObject() {
    // Reads the pointer as it is now, not the Position stored by the last Process, so the answer
    // does not depend on when in the frame it is asked.
    Vector2 position = S().Override ? S().Override->first : Vector2(Input::MousePosition());
    return RaycastTop(position) != nullptr;
}

}  // namespace engine
