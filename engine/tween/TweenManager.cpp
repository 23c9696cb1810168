#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

namespace {

struct ManagerState {
    std::vector<std::shared_ptr<TweenCore>> Tweens;
    // Held by the installed system's closure: expires when the loop drops the system.
    std::weak_ptr<int> SystemAlive;
};

ManagerState& M() {
    static ManagerState state;
    return state;
}

bool LinkSaysKill(TweenCore& core) {
    if (!core.HasLink) return false;
    GameObject* object = core.Link.Get();
    if (!object) return true;
    return core.LinkMode == LinkBehaviour::KillOnDisable && !object->ActiveInHierarchy();
}

void StepTweens() {
    const int frame = FrameScheduler::CurrentFrame();
    const TweenTicks scaled = std::llround(Time::DeltaTimeExact() * 1e7);
    const TweenTicks unscaled = std::llround(Time::UnscaledDeltaTimeExact() * 1e7);
    // A snapshot: callbacks may kill any tween or start new ones while we go.
    auto tweens = M().Tweens;
    for (auto& core : tweens) {
        if (!core->Active || core->Nested) continue;
        if (LinkSaysKill(*core)) {
            core->Kill(false);
            continue;
        }
        if (core->StartFrame > frame) continue;
        try {
            core->Advance(core->Unscaled ? unscaled : scaled);
        } catch (const std::exception& e) {
            // One broken callback must not freeze every other tween: this one goes, the rest play on.
            Log::Error("A tween callback failed and the tween was killed: " + ExceptionTypeName(e) + ": " + e.what());
            try {
                core->KillSilently();
            } catch (...) {
            }
        }
    }
    std::erase_if(M().Tweens, [](const std::shared_ptr<TweenCore>& c) { return !c->Active || c->Nested; });
}

void ResetTweens() {
    // Awaits that end as cancelled may resume code that starts tweens again; those go too.
    for (int round = 0; round < 8 && !M().Tweens.empty(); ++round) {
        auto tweens = std::move(M().Tweens);
        M().Tweens.clear();
        for (auto& core : tweens) core->KillSilently();
    }
    M().Tweens.clear();
}

ENGINE_ON_APPLICATION_LOAD("Tweens", ResetTweens);

}  // namespace

void RegisterTween(const std::shared_ptr<TweenCore>& core) {
    core->StartFrame = TweenStartFrame();
    M().Tweens.push_back(core);
    EnsureTweenSystemInstalled();
}

void EnsureTweenSystemInstalled() {
    if (!M().SystemAlive.expired()) return;
    auto alive = std::make_shared<int>(0);
    M().SystemAlive = alive;
    PlayerLoop::AddSystem(PlayerLoopPhase::Update, "Tweens", [alive] { StepTweens(); });
}

int TweenStartFrame() {
    // Same rule as the frame waits: work started inside a frame first counts in the next one.
    return FrameScheduler::InsideFrame() ? FrameScheduler::CurrentFrame() + 1 : FrameScheduler::CurrentFrame();
}

std::vector<std::shared_ptr<TweenCore>> ActiveTweens() {
    std::vector<std::shared_ptr<TweenCore>> active;
    for (auto& core : M().Tweens)
        if (core->Active && !core->Nested) active.push_back(core);
    return active;
}

}  // namespace engine::detail
