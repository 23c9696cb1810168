#pragma once

#include <functional>
#include <string>

namespace engine {

// Where an engine system hooks into a frame.
enum class PlayerLoopPhase {
    Input,       // sample input, pump HTTP transfers (before the dispatch queue is drained)
    Update,      // after every component's Update (tweens, timers)
    LateUpdate,  // after every LateUpdate (the sound drain and other end-of-update work)
    Render,      // the backend replays the draw list
    EndOfFrame,  // after delays have counted this frame
};

// One frame, in order:
// 1. Input systems; the main-thread dispatch queue is drained.
// 2. Update: continuations due now resume, then every Start due, then every enabled Update, then
//    Update systems.
// 3. LateUpdate: continuations due at the end of the update phase, every LateUpdate, LateUpdate
//    systems, then objects destroyed this frame go.
// 4. Render systems.
// 5. End of frame: delays count this frame's delta, end-of-frame continuations and systems run.
class PlayerLoop {
public:
    static void Tick(double deltaTime);

    // Returns an id for RemoveSystem. Systems run in the order they were added.
    static int AddSystem(PlayerLoopPhase phase, std::string name, std::function<void()> system);
    static void RemoveSystem(int id);

    // Clears systems added by tests (keeps none) and the loop's frame counting.
    static void Reset();
};

// Puts the whole engine back to its starting state: scenes, waits, queues, time, resources and
// every registered on-load reset. Tests call it between cases; the app once before the first scene.
void ResetEngineState();

}  // namespace engine
