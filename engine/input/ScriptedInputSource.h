#pragma once

#include <memory>
#include <vector>

#include "engine/input/InputSource.h"

namespace engine {

// Input for tests and headless runs: events queued now reach the next sample; scripted ones
// reach the sample a given number of frames later. Positions are screen pixels, bottom-left.
class ScriptedInputSource : public InputSource {
public:
    // A new source, already set as Input's source.
    static std::shared_ptr<ScriptedInputSource> Attach();

    std::vector<InputEvent> TakeEvents() override;

    // For the next sample.
    void Press(Vector2 position, int button = 0);
    void Move(Vector2 position);
    // At the pointer's last scripted position.
    void Release(int button = 0);
    void ReleaseAt(Vector2 position, int button = 0);
    // Down and up before one sample: down in the next frame, up in the one after.
    void Tap(Vector2 position, int button = 0);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    // Down and up before one sample, like Tap.
    void KeyPress(KeyCode key);

    // `event` reaches the sample `framesFromNow` frames after the next one (0: the next one).
    void Schedule(int framesFromNow, InputEvent event);
    // Pressed at the next sample, released `holdFrames` samples later (at least 1).
    void TapOverFrames(Vector2 position, int holdFrames = 1);
    // Pressed at `from` on the next sample, moved in equal steps over `frames` samples, released
    // at `to` on the last of them.
    void DragOverFrames(Vector2 from, Vector2 to, int frames);

    // A finger after the first (id 1 and up), for the next sample.
    void FingerDown(int fingerId, Vector2 position);
    void FingerMove(int fingerId, Vector2 position);
    void FingerUp(int fingerId, Vector2 position);
    void Wheel(float steps);

    // Events not yet handed over.
    int PendingCount() const { return static_cast<int>(_queue.size()); }
    Vector2 LastPosition() const { return _lastPosition; }

private:
    struct Scheduled {
        long long Sample;
        InputEvent Event;
    };
    void Add(long long sample, InputEvent event);

    std::vector<Scheduled> _queue;  // ordered by sample, then by insertion
    long long _samples = 0;         // TakeEvents calls so far
    Vector2 _lastPosition;
};

}  // namespace engine
