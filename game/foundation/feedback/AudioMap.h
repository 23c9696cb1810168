/*
 * Holds one shared clip pointer per named sound and hands each out through a read-only accessor.
 * Clips come in by name through AssignClip, normally for the names in ClipNames, and go out by
 * property, so code that plays a sound needs no string. Until its name is assigned, a property
 * returns a null pointer. The name list, the assignment branches, the accessors and the fields
 * describe the same set and have to change together.
 */
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "game/foundation/core/SceneSingleton.h"

namespace Game {

// The scene's sound clips, one per game sound. Scene assembly assigns them; the map never
// changes them. A scene without a map has no clips to offer, so callers that may run there test
// Instance() first.
class AudioMap : public SceneSingleton<AudioMap> {
public:
    ENGINE_CLONEABLE(AudioMap)

    const std::shared_ptr<engine::AudioClip>& Select() const { return _select; }
    // Each accessor returns a reference to the field itself, not a copy. A caller that wants the
    // clip beyond the life of the map, or past the next AssignClip for that name, must copy the
    // shared_ptr. AudioManager::PlayOneShot takes its clip by value, so passing Tap() straight in
    // already makes that copy.
    const std::shared_ptr<engine::AudioClip>& Tap() const { return _tap; }
    const std::shared_ptr<engine::AudioClip>& Swipe() const { return _swipe; }
    const std::shared_ptr<engine::AudioClip>& Moving() const { return _moving; }
    const std::shared_ptr<engine::AudioClip>& Put() const { return _put; }
    const std::shared_ptr<engine::AudioClip>& Fix() const { return _fix; }
    // Independent of Fix(): assigning "Fix" leaves this one as it was, with no fallback from one
    // to the other.
    const std::shared_ptr<engine::AudioClip>& FixAll() const { return _fixAll; }
    const std::shared_ptr<engine::AudioClip>& Cancel() const { return _cancel; }
    const std::shared_ptr<engine::AudioClip>& Complete() const { return _complete; }
    const std::shared_ptr<engine::AudioClip>& Coin() const { return _coin; }
    // A separate clip from Coin(), assigned under its own name.
    const std::shared_ptr<engine::AudioClip>& CoinLoop() const { return _coinLoop; }
    const std::shared_ptr<engine::AudioClip>& Appear() const { return _appear; }
    const std::shared_ptr<engine::AudioClip>& RoomDeco() const { return _roomDeco; }
    const std::shared_ptr<engine::AudioClip>& Glitter() const { return _glitter; }
    const std::shared_ptr<engine::AudioClip>& RoomComplete() const { return _roomComplete; }
    const std::shared_ptr<engine::AudioClip>& Chest() const { return _chest; }
    const std::shared_ptr<engine::AudioClip>& NewRoom() const { return _newRoom; }
    const std::shared_ptr<engine::AudioClip>& HomePuzzleFix() const { return _homePuzzleFix; }
    const std::shared_ptr<engine::AudioClip>& HomePuzzleComplete() const { return _homePuzzleComplete; }
    const std::shared_ptr<engine::AudioClip>& SwipeToScroll() const { return _swipeToScroll; }
    const std::shared_ptr<engine::AudioClip>& HomePuzzleFirework() const { return _homePuzzleFirework; }

    // The 21 property names, in declaration order.
    static const std::array<std::string_view, 21>& ClipNames();
    // Sets the clip behind the property `name`; an unknown name throws ArgumentException("name").
    void AssignClip(std::string_view name, std::shared_ptr<engine::AudioClip> clip);

private:
    // Starts out null, as do the fields below, and is set only by AssignClip. The pointer shares
    // ownership, so replacing it here does not free a clip that someone else still holds.
    std::shared_ptr<engine::AudioClip> _select;
    std::shared_ptr<engine::AudioClip> _tap;
    std::shared_ptr<engine::AudioClip> _swipe;
    std::shared_ptr<engine::AudioClip> _moving;
    std::shared_ptr<engine::AudioClip> _put;
    std::shared_ptr<engine::AudioClip> _fix;
    std::shared_ptr<engine::AudioClip> _fixAll;
    std::shared_ptr<engine::AudioClip> _cancel;
    std::shared_ptr<engine::AudioClip> _complete;
    std::shared_ptr<engine::AudioClip> _coin;
    std::shared_ptr<engine::AudioClip> _coinLoop;
    std::shared_ptr<engine::AudioClip> _appear;
    std::shared_ptr<engine::AudioClip> _roomDeco;
    std::shared_ptr<engine::AudioClip> _glitter;
    std::shared_ptr<engine::AudioClip> _roomComplete;
    std::shared_ptr<engine::AudioClip> _chest;
    std::shared_ptr<engine::AudioClip> _newRoom;
    std::shared_ptr<engine::AudioClip> _homePuzzleFix;
    std::shared_ptr<engine::AudioClip> _homePuzzleComplete;
    std::shared_ptr<engine::AudioClip> _swipeToScroll;
    std::shared_ptr<engine::AudioClip> _homePuzzleFirework;
};

}  // namespace Game
