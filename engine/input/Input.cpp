/*
 * Turns a backend's event stream into button, key, pointer, wheel and touch state that holds still
 * for a frame. Each sample clears the last frame's edges, then replays held-back events followed
 * by new ones; an event that would change a control a second time is kept for the next sample. The
 * getters read one shared state, and asking for input hooks the sampler into the player loop if it
 * is not there yet.
 */
#include "engine/input/Input.h"

#include <array>
#include <deque>
#include <map>

#include "engine/base/Exceptions.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerLoop.h"

namespace engine {

namespace {

constexpr int ButtonCount = 3;
// Sizes the key table so that a key's enum value is its index.
constexpr int KeyCount = static_cast<int>(KeyCode::Count);

// Held lasts across frames, while Down and Up live for one sample. At most one of the two is set:
// Down goes with Held true, Up with Held false.
struct Control {
    bool Held = false;
    bool Down = false;  // went down this frame
    bool Up = false;    // went up this frame
};

struct InputState {
    std::shared_ptr<InputSource> Source;
    std::array<Control, ButtonCount> Buttons;
    std::array<Control, KeyCount> Keys;
    Vector2 Position;
    Vector2 Delta;
    std::deque<InputEvent> Waiting;  // events held back to a later frame, in order
    // Ordered by id, which fixes the order in which GetTouch numbers them.
    std::map<int, Touch> Fingers;    // the fingers after the first, by id
    float Wheel = 0;
    // 0 means the sampler is not in the player loop.
    int SystemId = 0;
};

// Built on the first call, so code that runs during static initialisation can use it too.
InputState& S() {
    static InputState state;
    return state;
}

bool IsFinger(const InputEvent& e) {
    return e.Type == InputEventType::TouchDown || e.Type == InputEventType::TouchMove ||
           e.Type == InputEventType::TouchUp;
}

// A finger's press and release in one frame shows as down; it lifts in the next.
bool ApplyFinger(const InputEvent& e, InputState& s) {
    auto it = s.Fingers.find(e.FingerId);
    switch (e.Type) {
        case InputEventType::TouchDown:
            // A down for a finger already on the screen is swallowed; returning true means the
            // event is used up.
            if (it != s.Fingers.end() && it->second.Phase != TouchPhase::Ended) return true;
            if (it != s.Fingers.end()) return false;  // lifted this frame: down again next frame
            s.Fingers[e.FingerId] = Touch{e.FingerId, e.Position, Vector2::Zero(), TouchPhase::Began};
            return true;
        case InputEventType::TouchMove:
            if (it == s.Fingers.end() || it->second.Phase == TouchPhase::Ended) return true;
            // Deltas add up over the frame: moves of 5 and 3 pixels report 8.
            it->second.DeltaPosition = it->second.DeltaPosition + (e.Position - it->second.Position);
            it->second.Position = e.Position;
            // A finger that lands and moves in one frame still reports Began, so readers do not
            // miss the landing.
            if (it->second.Phase != TouchPhase::Began) it->second.Phase = TouchPhase::Moved;
            return true;
        case InputEventType::TouchUp:
            if (it == s.Fingers.end() || it->second.Phase == TouchPhase::Ended) return true;
            if (it->second.Phase == TouchPhase::Began) return false;  // down shows for a frame first
            it->second.Position = e.Position;
            // The entry stays until the next sample erases it, so the lift is visible for one
            // frame.
            it->second.Phase = TouchPhase::Ended;
            return true;
        default: return true;
    }
}

bool IsPointer(const InputEvent& e) {
    return e.Type == InputEventType::PointerDown || e.Type == InputEventType::PointerUp ||
           e.Type == InputEventType::PointerMove;
}

// Gives -1 for code 0 and for values outside the table; callers treat that as a key that is not
// tracked.
int KeyIndex(KeyCode key) {
    int index = static_cast<int>(key);
    return index > 0 && index < KeyCount ? index : -1;
}

// Applies one event unless its control already changed this frame. Returns false when the event
// must wait for the next frame.
bool Apply(const InputEvent& e, InputState& s) {
    switch (e.Type) {
        case InputEventType::PointerMove: s.Position = e.Position; return true;
        case InputEventType::Wheel: s.Wheel += e.WheelSteps; return true;
        case InputEventType::TouchDown:
        case InputEventType::TouchMove:
        case InputEventType::TouchUp: return ApplyFinger(e, s);
        case InputEventType::PointerDown:
        case InputEventType::PointerUp: {
            if (e.Button < 0 || e.Button >= ButtonCount) return true;  // a button we do not track
            Control& c = s.Buttons[static_cast<std::size_t>(e.Button)];
            bool down = e.Type == InputEventType::PointerDown;
            if (c.Held == down) {  // a repeated down or a stray up: only the position counts
                s.Position = e.Position;
                return true;
            }
            // Returns before the position is touched, so the pointer does not jump ahead to where
            // the waiting event happened.
            if (c.Down || c.Up) return false;
            s.Position = e.Position;
            c.Held = down;
            (down ? c.Down : c.Up) = true;
            return true;
        }
        case InputEventType::KeyDown:
        case InputEventType::KeyUp: {
            int index = KeyIndex(e.Key);
            if (index < 0) return true;
            Control& c = s.Keys[static_cast<std::size_t>(index)];
            bool down = e.Type == InputEventType::KeyDown;
            if (c.Held == down) return true;  // key repeat
            if (c.Down || c.Up) return false;
            c.Held = down;
            (down ? c.Down : c.Up) = true;
            return true;
        }
    }
    return true;
}

// When a press and a release arrive together, this sample applies the press and queues the
// release; the next one clears Down, replays the release and shows Up. Edges must be cleared
// before the replay, or Apply would refuse the queued event again.
void SampleNow() {
    auto& s = S();
    for (auto& c : s.Buttons) c.Down = c.Up = false;
    for (auto& c : s.Keys) c.Down = c.Up = false;
    s.Wheel = 0;
    for (auto it = s.Fingers.begin(); it != s.Fingers.end();) {
        if (it->second.Phase == TouchPhase::Ended) {
            it = s.Fingers.erase(it);
            continue;
        }
        // Every surviving finger starts as resting; a move applied below raises it to Moved.
        it->second.Phase = TouchPhase::Stationary;
        it->second.DeltaPosition = Vector2::Zero();
        ++it;
    }
    Vector2 before = s.Position;

    // Held-back events are older than anything the source returns now, so they go first.
    std::deque<InputEvent> pending = std::move(s.Waiting);
    // A moved-from deque has unspecified contents, so it is emptied before new waiting events are
    // added.
    s.Waiting.clear();
    if (s.Source)
        for (auto& e : s.Source->TakeEvents()) pending.push_back(e);

    // Once an event of a control waits, everything after it on that control waits too, so the
    // order survives; for the pointer that includes its moves, so positions stay in step.
    bool pointerBlocked = false;
    std::array<bool, KeyCount> keyBlocked{};
    std::map<int, bool> fingerBlocked;
    for (const auto& e : pending) {
        bool* blocked = nullptr;
        // Wheel steps only add up, so they never need to wait.
        if (e.Type == InputEventType::Wheel) {
            Apply(e, s);
            continue;
        }
        if (IsFinger(e)) {
            blocked = &fingerBlocked[e.FingerId];
        } else if (IsPointer(e)) {
            // One flag serves all buttons and moves: a held-back left release also holds back a
            // right press that follows it.
            blocked = &pointerBlocked;
        } else if (int index = KeyIndex(e.Key); index >= 0) {
            blocked = &keyBlocked[static_cast<std::size_t>(index)];
        } else {
            continue;
        }
        // Once the control is blocked, Apply is not even tried, which stops a later event from
        // overtaking a waiting one.
        if (!*blocked && Apply(e, s)) continue;
        *blocked = true;
        s.Waiting.push_back(e);
    }
    // Covers only the moves applied in this sample; a held-back move counts in the frame that
    // applies it.
    s.Delta = s.Position - before;
}

void ResetInput() {
    // Must come before the state is replaced, because the fresh state has lost the id needed to
    // remove the system.
    Input::Uninstall();
    auto& s = S();
    s = InputState{};
}

ENGINE_ON_APPLICATION_LOAD("engine::Input", ResetInput);

// The reference points into the shared state, so its values change with the next sample.
const Control& Button(int button) {
    Input::Install();
    if (button < 0 || button >= ButtonCount) throw ArgumentOutOfRangeException("button");
    return S().Buttons[static_cast<std::size_t>(button)];
}

const Control& Key(KeyCode key) {
    Input::Install();
    // Untracked keys read as a control that is never held, down or up, instead of throwing as a
    // bad button does.
    static const Control none;
    int index = KeyIndex(key);
    return index < 0 ? none : S().Keys[static_cast<std::size_t>(index)];
}

}  // namespace

void Input::Install() {
    auto& s = S();
    if (s.SystemId != 0) return;
    s.SystemId = PlayerLoop::AddSystem(PlayerLoopPhase::Input, "Input", SampleNow);
}

// Only stops the sampling; the source and the last state remain, and the next getter that calls
// Install hooks it in again.
void Input::Uninstall() {
    auto& s = S();
    if (s.SystemId == 0) return;
    PlayerLoop::RemoveSystem(s.SystemId);
    s.SystemId = 0;
}

void Input::SetSource(std::shared_ptr<InputSource> source) {
    Install();
    // Held controls and waiting events are left as they are when the source changes.
    S().Source = std::move(source);
}

std::shared_ptr<InputSource> Input::Source() { return S().Source; }

bool Input::GetMouseButtonDown(int button) { return Button(button).Down; }
bool Input::GetMouseButtonUp(int button) { return Button(button).Up; }
bool Input::GetMouseButton(int button) { return Button(button).Held; }

Vector3 Input::MousePosition() {
    Install();
    return S().Position;
}

Vector2 Input::PointerDelta() {
    Install();
    return S().Delta;
}

bool Input::GetKeyDown(KeyCode key) { return Key(key).Down; }
bool Input::GetKeyUp(KeyCode key) { return Key(key).Up; }
bool Input::GetKey(KeyCode key) { return Key(key).Held; }

float Input::MouseScrollDelta() {
    Install();
    return S().Wheel;
}

int Input::TouchCount() {
    const Control& finger = Button(0);
    // Up is included so that the release frame still has a touch to report as Ended.
    const int pointer = finger.Held || finger.Up ? 1 : 0;
    return pointer + (MultiTouchEnabled() ? static_cast<int>(S().Fingers.size()) : 0);
}

Touch Input::GetTouch(int index) {
    // TouchCount also installs the sampler and applies the multi-touch switch, so with it off only
    // the pointer gets past this check.
    if (index < 0 || index >= TouchCount()) throw ArgumentOutOfRangeException("index");
    const auto& s = S();
    const bool pointerDown = s.Buttons[0].Held || s.Buttons[0].Up;
    if (!pointerDown || index > 0) {
        auto it = s.Fingers.begin();
        // The pointer takes index 0 only while it counts as a touch. With fingers 3 and 5 down,
        // index 1 is finger 3 if the pointer is down and finger 5 if it is not.
        std::advance(it, pointerDown ? index - 1 : index);
        return it->second;
    }
    const Control& finger = s.Buttons[0];
    Touch touch;
    touch.Position = s.Position;
    touch.DeltaPosition = s.Delta;
    // Down is tested first, so a press frame reports Began even if the pointer also moved.
    if (finger.Down)
        touch.Phase = TouchPhase::Began;
    else if (finger.Up)
        touch.Phase = TouchPhase::Ended;
    else
        touch.Phase = s.Delta == Vector2::Zero() ? TouchPhase::Stationary : TouchPhase::Moved;
    return touch;
}

bool Input::MultiTouchEnabled() { return Application::MultiTouchEnabled(); }
void Input::SetMultiTouchEnabled(bool enabled) { Application::SetMultiTouchEnabled(enabled); }

// Each call ends the previous sample's Down and Up, so a second call within a frame cuts them
// short for later readers.
void Input::Sample() { SampleNow(); }

}  // namespace engine
