/*
 * Decides which open receiver gets a back press and records the frame in which it was taken.
 * Receivers enter and leave a shared list as they are enabled and disabled; filtering and sorting
 * wait until a press or a query, so changes to priority or canvas order count at once.
 */
#include "engine/ui/events/BackKeyDispatcher.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/events/BackKeyReceiver.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {

namespace {

struct BackKeyState {
    std::vector<Ref<BackKeyReceiver>> Receivers;
    long long NextSequence = 1;
    // -1 means no press has been taken yet.
    int ConsumedFrame = -1;
};

BackKeyState& S() {
    static BackKeyState state;
    return state;
}

ENGINE_ON_APPLICATION_LOAD("engine::BackKeyDispatcher", [] { S() = BackKeyState{}; });

int CanvasOrder(const BackKeyReceiver& receiver) {
    const GameObject* object = receiver.GetGameObject();
    Canvas* canvas = object ? object->GetComponentInParent<Canvas>() : nullptr;
    // Without a canvas a receiver ranks like one on a canvas of sort order 0.
    return canvas ? canvas->SortOrder() : 0;
}

}  // namespace

// The enable sequence is not copied; the copy draws its own when enabled.
BackKeyReceiver::BackKeyReceiver(const BackKeyReceiver& other)
    : Component(other), _priority(other._priority), _backEnabled(other._backEnabled), _onBack(other._onBack) {}

void BackKeyReceiver::OnEnable() {
    // Numbers only grow, so disabling and enabling again puts a receiver on top of its equals.
    _enableSequence = S().NextSequence++;
    BackKeyDispatcher::Register(this);
}

void BackKeyReceiver::OnDisable() { BackKeyDispatcher::Unregister(this); }

void BackKeyDispatcher::Register(BackKeyReceiver* receiver) {
    EventSystem::Install();
    // Prevents a second entry for the same receiver.
    Unregister(receiver);
    S().Receivers.push_back(Ref<BackKeyReceiver>(receiver));
}

void BackKeyDispatcher::Unregister(BackKeyReceiver* receiver) {
    std::erase_if(S().Receivers, [receiver](const Ref<BackKeyReceiver>& r) { return !r || r.Get() == receiver; });
}

std::vector<BackKeyReceiver*> BackKeyDispatcher::Receivers() {
    std::vector<BackKeyReceiver*> open;
    for (auto& r : S().Receivers)
        if (auto* receiver = r.Get(); receiver && receiver->IsActiveAndEnabled() && receiver->BackEnabled())
            open.push_back(receiver);
    std::stable_sort(open.begin(), open.end(), [](BackKeyReceiver* a, BackKeyReceiver* b) {
        // Priority beats canvas order: priority 1 on canvas 0 comes before priority 0 on canvas
        // 10.
        if (a->Priority() != b->Priority()) return a->Priority() > b->Priority();
        int ca = CanvasOrder(*a), cb = CanvasOrder(*b);
        if (ca != cb) return ca > cb;
        return a->EnableSequence() > b->EnableSequence();
    });
    return open;
}

BackKeyReceiver* BackKeyDispatcher::Topmost() {
    auto open = Receivers();
    return open.empty() ? nullptr : open.front();
}

bool BackKeyDispatcher::Dispatch() {
    BackKeyReceiver* top = Topmost();
    if (!top) return false;
    // Set before the callbacks, so ConsumedThisFrame is already true inside them. A receiver
    // without listeners still consumes the press.
    S().ConsumedFrame = Time::FrameCount();
    Ref<BackKeyReceiver> keep(top);
    top->OnBack().Invoke();
    return true;
}

void BackKeyDispatcher::Process() {
    if (Input::GetKeyDown(KeyCode::Escape)) Dispatch();
}

bool BackKeyDispatcher::ConsumedThisFrame() { return S().ConsumedFrame == Time::FrameCount(); }

}  // namespace engine
