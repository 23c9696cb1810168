#pragma once
// A room model and its props. Built by the room models (RoomModels.cpp) as templates named
// "Rooms/<RoomKey>" and placed by the RoomProvider.
#include <array>

#include "engine/async/Task.h"
#include "engine/base/Math.h"
#include "engine/core/Component.h"
#include "engine/render/ParticleBurst.h"
#include "engine/tween/Animator.h"
#include "engine/ui/events/Event.h"

namespace Game {

// One decoration: hidden until bought, then grown in by its animator's entry state and kept in
// its idle state.
class RoomProp : public engine::Component {
public:
    using Self = engine::Ref<RoomProp>;
    static constexpr const char* idleClipName = "RoomProps@Idle";

    RoomProp() = default;
    RoomProp(const RoomProp& other) : engine::Component(other), _center(other._center) {}
    ENGINE_CLONEABLE(RoomProp)

    // The point that stands for the prop (where effects and pointers go).
    void SetCenter(engine::Transform* center) { _center = engine::Ref<engine::Transform>(center); }
    engine::Vector3 Center() const;

    void OnStart(bool isUnlocked);
    void ShowImmediate();
    void HideImmediate();
    // Shows the prop with its sound and sparkles and waits until its appear animation has played
    // through; false when the prop went away or the wait was cancelled.
    static engine::Task<bool> OnUnlockAsync(Self self, engine::CancellationToken ct);
    // The same without the sound and without waiting.
    void OnUnlock();

    engine::Animator* GetAnimator();

private:
    void PlayChildEffects();

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _center;
};

class Room : public engine::Component {
public:
    using Self = engine::Ref<Room>;
    static constexpr int propsSize = 10;
    static constexpr int PropCount() { return propsSize; }

    Room() = default;
    Room(const Room& other) : engine::Component(other), _roomProps(other._roomProps) {}
    ENGINE_CLONEABLE(Room)

    void SetProp(int index, RoomProp* prop);
    RoomProp* GetProp(int index) const;

    // Props below `unlockedCount` placed in their idle state, the others hidden; then FirstOpen
    // when asked.
    void OnStart(int unlockedCount, bool isFirstOpen);
    // The prop's centre; an index outside the props logs an error and gives the zero vector.
    engine::Vector3 GetPropPosition(int propIndex) const;
    // Plays the prop's appear animation; Complete when it was the last prop. False for an index
    // outside the props (logged) or an appearance that did not finish.
    static engine::Task<bool> OnUnlockAsync(Self self, int propIndex, engine::CancellationToken ct);
    // Starts OnUnlockAsync with the room's own lifetime and does not wait.
    void OnUnlock(int propIndex);

    engine::Event<> FirstOpen;
    engine::Event<> Complete;

private:
    bool IsValidIndex(int propIndex) const;

    std::array<engine::Ref<RoomProp>, propsSize> _roomProps{};
};

// Plays its sparkles when its room first opens and/or is completed.
class RoomEffectPlayer : public engine::Component {
public:
    RoomEffectPlayer() = default;
    RoomEffectPlayer(const RoomEffectPlayer& other)
        : engine::Component(other), _playOnFirstOpen(other._playOnFirstOpen), _playOnComplete(other._playOnComplete) {}
    ENGINE_CLONEABLE(RoomEffectPlayer)

    void SetPlayOn(bool firstOpen, bool complete) {
        _playOnFirstOpen = firstOpen;
        _playOnComplete = complete;
    }
    void Play();
    int PlayCount() const { return _playCount; }

protected:
    // Finds its room when created (the room is built first), before the room can first open.
    void Awake() override;
    void OnDestroy() override;

private:
    bool _playOnFirstOpen = false;
    bool _playOnComplete = false;
    engine::Ref<Room> _room;
    engine::Ref<engine::ParticleBurst> _particleSystem;
    int _firstOpenListener = -1;
    int _completeListener = -1;
    int _playCount = 0;
};

}  // namespace Game
