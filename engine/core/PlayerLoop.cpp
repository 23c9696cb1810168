/*
 * Runs a frame as a fixed sequence of scheduler phases, component updates and registered systems.
 * Systems sit in one shared list in the order they were added, and RunSystems picks out those of
 * the current phase.
 */
#include "engine/core/PlayerLoop.h"

#include <algorithm>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/async/MainThreadDispatcher.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/image/BackgroundDecode.h"

namespace engine {

namespace {

struct System {
    int Id;
    PlayerLoopPhase Phase;
    std::string Name;
    std::function<void()> Run;
};

struct LoopState {
    std::vector<System> Systems;
    int NextId = 1;
};

LoopState& S() {
    static LoopState state;
    return state;
}

void RunSystems(PlayerLoopPhase phase) {
    // Works on copies, so a system may add or remove systems while it runs; such changes take
    // effect the next time a phase is run.
    std::vector<System> systems;
    for (auto& system : S().Systems)
        if (system.Phase == phase) systems.push_back(system);
    for (auto& system : systems) {
        try {
            system.Run();
        } catch (const std::exception& e) {
            Log::Error("System '" + system.Name + "' failed: " + ExceptionTypeName(e) + ": " + e.what());
        }
    }
}

}  // namespace

void PlayerLoop::Tick(double deltaTime) {
    // Time moves first because the scheduler's frame begins with the new frame count.
    Time::Advance(deltaTime);
    FrameScheduler::BeginFrame(Time::FrameCount());

    RunSystems(PlayerLoopPhase::Input);
    // Drained after the input systems, so work they post can run in this same frame.
    MainThreadDispatcher::Drain();

    FrameScheduler::RunPhase(PlayerLoopTiming::Update);
    SceneManager::RunUpdate();
    RunSystems(PlayerLoopPhase::Update);

    FrameScheduler::RunPhase(PlayerLoopTiming::LateUpdate);
    SceneManager::RunLateUpdate();
    RunSystems(PlayerLoopPhase::LateUpdate);
    SceneManager::ProcessDestroys();

    RunSystems(PlayerLoopPhase::Render);

    FrameScheduler::CountDelays(Time::DeltaTimeExact(), Time::UnscaledDeltaTimeExact());
    FrameScheduler::RunPhase(PlayerLoopTiming::EndOfFrame);
    RunSystems(PlayerLoopPhase::EndOfFrame);
    // Takes objects queued since the first pass, by render systems for example, instead of leaving
    // them until the next frame.
    SceneManager::ProcessDestroys();
    FrameScheduler::EndFrame();
}

int PlayerLoop::AddSystem(PlayerLoopPhase phase, std::string name, std::function<void()> system) {
    // Ids keep counting up even after Reset, so an old id can't remove a newer system.
    int id = S().NextId++;
    S().Systems.push_back({id, phase, std::move(name), std::move(system)});
    return id;
}

void PlayerLoop::RemoveSystem(int id) {
    std::erase_if(S().Systems, [id](const System& s) { return s.Id == id; });
}

void PlayerLoop::Reset() { S().Systems.clear(); }

void ResetEngineState() {
    SceneManager::Reset();
    FrameScheduler::Reset();
    CancelPendingWorkerResults();
    MainThreadDispatcher::Clear();
    Time::Reset();
    Screen::Reset();
    Resources::UnloadAll();
    ResetUnobservedExceptionHandler();
    Application::RunOnLoadResets();
}

}  // namespace engine
