/*
 * Feeds scripted pointer, key, touch and wheel events to Input in place of a real device. The
 * queueing methods all end in Add, which stamps an event with a sample number and keeps the queue
 * sorted. TakeEvents hands over what is due and then advances the sample counter. That counter is
 * the only clock here, so scripted time stands still until TakeEvents is called.
 */
#include "engine/input/ScriptedInputSource.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {

std::shared_ptr<ScriptedInputSource> ScriptedInputSource::Attach() {
    auto source = std::make_shared<ScriptedInputSource>();
    Input::SetSource(source);
    return source;
}

// The queue is sorted by sample, so everything before the first later entry is due. The counter
// rises last: an event added after this call belongs to the next sample.
std::vector<InputEvent> ScriptedInputSource::TakeEvents() {
    std::vector<InputEvent> due;
    auto firstLater =
        std::find_if(_queue.begin(), _queue.end(), [this](const Scheduled& s) { return s.Sample > _samples; });
    for (auto it = _queue.begin(); it != firstLater; ++it) due.push_back(it->Event);
    _queue.erase(_queue.begin(), firstLater);
    ++_samples;
    return due;
}

void ScriptedInputSource::Add(long long sample, InputEvent event) {
    if (event.Type != InputEventType::KeyDown && event.Type != InputEventType::KeyUp) _lastPosition = event.Position;
    // Inserting before the first later sample keeps equal samples in call order, so the down of a
    // Tap stays ahead of its up.
    auto at = std::find_if(_queue.begin(), _queue.end(), [sample](const Scheduled& s) { return s.Sample > sample; });
    _queue.insert(at, Scheduled{sample, event});
}

void ScriptedInputSource::Press(Vector2 position, int button) {
    Add(_samples, InputEvent::PointerDown(position, button));
}
void ScriptedInputSource::Move(Vector2 position) { Add(_samples, InputEvent::PointerMove(position)); }
void ScriptedInputSource::Release(int button) { ReleaseAt(_lastPosition, button); }
void ScriptedInputSource::ReleaseAt(Vector2 position, int button) {
    Add(_samples, InputEvent::PointerUp(position, button));
}

void ScriptedInputSource::Tap(Vector2 position, int button) {
    Press(position, button);
    ReleaseAt(position, button);
}

void ScriptedInputSource::KeyDown(KeyCode key) { Add(_samples, InputEvent::KeyDown(key)); }
void ScriptedInputSource::KeyUp(KeyCode key) { Add(_samples, InputEvent::KeyUp(key)); }

void ScriptedInputSource::KeyPress(KeyCode key) {
    KeyDown(key);
    KeyUp(key);
}

void ScriptedInputSource::FingerDown(int fingerId, Vector2 position) {
    Add(_samples, InputEvent::Finger(InputEventType::TouchDown, fingerId, position));
}
void ScriptedInputSource::FingerMove(int fingerId, Vector2 position) {
    Add(_samples, InputEvent::Finger(InputEventType::TouchMove, fingerId, position));
}
void ScriptedInputSource::FingerUp(int fingerId, Vector2 position) {
    Add(_samples, InputEvent::Finger(InputEventType::TouchUp, fingerId, position));
}
void ScriptedInputSource::Wheel(float steps) { Add(_samples, InputEvent::Wheel(steps)); }

void ScriptedInputSource::Schedule(int framesFromNow, InputEvent event) {
    // A negative delay counts as 0.
    Add(_samples + std::max(0, framesFromNow), event);
}

void ScriptedInputSource::TapOverFrames(Vector2 position, int holdFrames) {
    Schedule(0, InputEvent::PointerDown(position));
    Schedule(std::max(1, holdFrames), InputEvent::PointerUp(position));
}

// With 4 frames from x 0 to x 8, the press is at +0, moves to 2, 4 and 6 come at +1 to +3, and the
// move to 8 and the release share +4.
void ScriptedInputSource::DragOverFrames(Vector2 from, Vector2 to, int frames) {
    frames = std::max(1, frames);
    Schedule(0, InputEvent::PointerDown(from));
    for (int i = 1; i < frames; ++i)
        Schedule(i,
                 InputEvent::PointerMove(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames))));
    Schedule(frames, InputEvent::PointerMove(to));
    Schedule(frames, InputEvent::PointerUp(to));
}

}  // namespace engine
