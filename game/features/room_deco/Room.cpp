/*
 * Takes a room's decorations from hidden to shown and announces the two moments that effects hang
 * on. Starting a room with a count of unlocked props settles each prop as shown or hidden; after
 * that props are unlocked by index. The room's coroutine awaits the prop's, and finishing the last
 * index raises Complete. Effect players below the room listen to FirstOpen and Complete, so they
 * must be awake before the room is started.
 */
#include "game/features/room_deco/Room.h"

#include "engine/async/FrameWaits.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleBurst.h"
#include "game/foundation/core/Logging.h"
#include "game/foundation/feedback/AudioManager.h"
#include "game/foundation/feedback/AudioMap.h"

namespace Game {

namespace {

constexpr const char* OutOfBounds = "PropIndex was outside the bounds of the array";

// The accessor is passed as a member pointer, so it is called only once an AudioMap is known to
// exist; without one no sound is asked for.
void PlaySound(const std::shared_ptr<engine::AudioClip>& (AudioMap::*clip)() const) {
    if (auto* map = AudioMap::Instance()) AudioManager::Instance().PlayOneShot((map->*clip)());
}

}  // namespace

// ---- RoomProp ----

engine::Vector3 RoomProp::Center() const {
    if (auto* center = _center.Get()) return center->Position();
    return GetTransform()->Position();
}

engine::Animator* RoomProp::GetAnimator() {
    // Looked up on first use, and again as long as none is found. The copy constructor leaves it
    // out, so a cloned prop finds its own animator.
    if (!_animator) _animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    return _animator.Get();
}

void RoomProp::OnStart(bool isUnlocked) {
    // Switched off before either branch: ShowImmediate turns it on again, while a hidden prop
    // keeps it off until OnUnlock.
    if (auto* animator = GetAnimator()) animator->SetEnabled(false);
    if (isUnlocked)
        ShowImmediate();
    else
        HideImmediate();
}

void RoomProp::ShowImmediate() {
    GetGameObject()->SetActive(true);
    if (auto* animator = GetAnimator()) {
        animator->SetEnabled(true);
        animator->Play(idleClipName);
    }
}

void RoomProp::HideImmediate() { GetGameObject()->SetActive(false); }

void RoomProp::PlayChildEffects() {
    for (auto* effect : GetGameObject()->GetComponentsInChildren<engine::ParticleBurst>()) effect->Play();
}

void RoomProp::OnUnlock() {
    GetGameObject()->SetActive(true);
    if (auto* animator = GetAnimator()) animator->SetEnabled(true);
    PlayChildEffects();
}

engine::Task<bool> RoomProp::OnUnlockAsync(Self self, engine::CancellationToken ct) {
    auto* prop = self.Get();
    if (!prop) co_return false;
    PlaySound(&AudioMap::RoomDeco);
    prop->OnUnlock();
    while (true) {
        // The prop can be destroyed during a frame's wait, so it is fetched anew each round.
        // Without an animator there is nothing to wait for and the result is true.
        prop = self.Get();
        if (!prop || ct.IsCancellationRequested()) co_return false;
        auto* animator = prop->GetAnimator();
        if (!animator || animator->GetCurrentAnimatorStateInfo(0).NormalizedTime >= 1.0f) co_return true;
        auto frame = engine::NextFrame(ct);
        co_await frame;
    }
}

// ---- Room ----

void Room::SetProp(int index, RoomProp* prop) {
    if (index >= 0 && index < propsSize) _roomProps[static_cast<std::size_t>(index)] = engine::Ref<RoomProp>(prop);
}

RoomProp* Room::GetProp(int index) const {
    return IsValidIndex(index) ? _roomProps[static_cast<std::size_t>(index)].Get() : nullptr;
}

bool Room::IsValidIndex(int propIndex) const { return propIndex >= 0 && propIndex < propsSize; }

void Room::OnStart(int unlockedCount, bool isFirstOpen) {
    // With an unlockedCount of 3, indices 0 to 2 are shown and 3 to 9 hidden.
    for (int i = 0; i < propsSize; ++i)
        if (auto* prop = _roomProps[static_cast<std::size_t>(i)].Get()) prop->OnStart(i < unlockedCount);
    if (isFirstOpen) FirstOpen.Invoke();
}

engine::Vector3 Room::GetPropPosition(int propIndex) const {
    if (!IsValidIndex(propIndex)) {
        Logging::Error(OutOfBounds);
        return engine::Vector3::Zero();
    }
    auto* prop = _roomProps[static_cast<std::size_t>(propIndex)].Get();
    return prop ? prop->Center() : engine::Vector3::Zero();
}

engine::Task<bool> Room::OnUnlockAsync(Self self, int propIndex, engine::CancellationToken ct) {
    auto* room = self.Get();
    if (!room) co_return false;
    if (!room->IsValidIndex(propIndex)) {
        Logging::Error(OutOfBounds);
        co_return false;
    }
    auto* prop = room->_roomProps[static_cast<std::size_t>(propIndex)].Get();
    if (!prop) co_return false;
    auto appearing = RoomProp::OnUnlockAsync(RoomProp::Self(prop), ct);
    const bool appeared = co_await appearing;
    // The room may have gone during the animation. Complete goes by index alone: index 9 raises
    // it, whatever the state of the other props.
    room = self.Get();
    if (!appeared || !room || ct.IsCancellationRequested()) co_return false;
    if (propIndex + 1 == propsSize) room->Complete.Invoke();
    co_return true;
}

void Room::OnUnlock(int propIndex) { OnUnlockAsync(Self(this), propIndex, GetCancellationTokenOnDestroy()).Forget(); }

// ---- RoomEffectPlayer ----

void RoomEffectPlayer::Awake() {
    auto* room = GetGameObject()->GetComponentInParent<Room>();
    if (!room) return;
    _room = engine::Ref<Room>(room);
    // The listeners hold a Ref rather than `this`, so an event raised after the player is gone
    // does nothing.
    engine::Ref<RoomEffectPlayer> self(this);
    _firstOpenListener = room->FirstOpen.AddListener([self] {
        if (auto* player = self.Get(); player && player->_playOnFirstOpen) player->Play();
    });
    _completeListener = room->Complete.AddListener([self] {
        auto* player = self.Get();
        if (!player || !player->_playOnComplete) return;
        player->Play();
        PlaySound(&AudioMap::RoomComplete);
    });
}

void RoomEffectPlayer::OnDestroy() {
    if (auto* room = _room.Get()) {
        room->FirstOpen.RemoveListener(_firstOpenListener);
        room->Complete.RemoveListener(_completeListener);
    }
}

void RoomEffectPlayer::Play() {
    if (!_particleSystem)
        _particleSystem =
            engine::Ref<engine::ParticleBurst>(GetGameObject()->GetComponentInChildren<engine::ParticleBurst>(true));
    // Counts the calls, even when no particle burst was found.
    ++_playCount;
    if (auto* particles = _particleSystem.Get()) particles->Play();
}

}  // namespace Game
