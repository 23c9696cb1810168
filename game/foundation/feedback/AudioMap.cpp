/*
 * Ties each clip name to the field that holds its clip. ClipNames offers the list of valid names,
 * and AssignClip matches a name against the same strings and moves the clip into the matching
 * field, which the accessors in the header then hand out. The two lists are written out
 * separately, so a new clip needs an entry in both, besides its field and accessor.
 */
#include "game/foundation/feedback/AudioMap.h"

#include <string>

#include "engine/base/Exceptions.h"

namespace Game {

const std::array<std::string_view, 21>& AudioMap::ClipNames() {
    // Built on the first call and shared afterwards, so the returned reference stays valid. The
    // size is fixed at 21: an extra name fails to compile, but a removed one leaves an empty name
    // at the end unless the size is lowered too.
    static const std::array<std::string_view, 21> names = {
        "Select",
        "Tap",
        "Swipe",
        "Moving",
        "Put",
        "Fix",
        "FixAll",
        "Cancel",
        "Complete",
        "Coin",
        "CoinLoop",
        "Appear",
        "RoomDeco",
        "Glitter",
        "RoomComplete",
        "Chest",
        "NewRoom",
        "HomePuzzleFix",
        "HomePuzzleComplete",
        "SwipeToScroll",
        "HomePuzzleFirework",
    };
    return names;
}

void AudioMap::AssignClip(std::string_view name, std::shared_ptr<engine::AudioClip> clip) {
    // Whole names are compared with case, so "CoinLoop" never lands in the "Coin" branch. A second
    // call for the same name replaces the earlier clip, and a null clip empties the field.
    if (name == "Select") {
        _select = std::move(clip);
        return;
    }
    if (name == "Tap") {
        _tap = std::move(clip);
        return;
    }
    if (name == "Swipe") {
        _swipe = std::move(clip);
        return;
    }
    if (name == "Moving") {
        _moving = std::move(clip);
        return;
    }
    if (name == "Put") {
        _put = std::move(clip);
        return;
    }
    if (name == "Fix") {
        _fix = std::move(clip);
        return;
    }
    if (name == "FixAll") {
        _fixAll = std::move(clip);
        return;
    }
    if (name == "Cancel") {
        _cancel = std::move(clip);
        return;
    }
    if (name == "Complete") {
        _complete = std::move(clip);
        return;
    }
    if (name == "Coin") {
        _coin = std::move(clip);
        return;
    }
    if (name == "CoinLoop") {
        _coinLoop = std::move(clip);
        return;
    }
    if (name == "Appear") {
        _appear = std::move(clip);
        return;
    }
    if (name == "RoomDeco") {
        _roomDeco = std::move(clip);
        return;
    }
    if (name == "Glitter") {
        _glitter = std::move(clip);
        return;
    }
    if (name == "RoomComplete") {
        _roomComplete = std::move(clip);
        return;
    }
    if (name == "Chest") {
        _chest = std::move(clip);
        return;
    }
    if (name == "NewRoom") {
        _newRoom = std::move(clip);
        return;
    }
    if (name == "HomePuzzleFix") {
        _homePuzzleFix = std::move(clip);
        return;
    }
    if (name == "HomePuzzleComplete") {
        _homePuzzleComplete = std::move(clip);
        return;
    }
    if (name == "SwipeToScroll") {
        _swipeToScroll = std::move(clip);
        return;
    }
    if (name == "HomePuzzleFirework") {
        _homePuzzleFirework = std::move(clip);
        return;
    }
    // Reached only when no branch returned, so no field has changed; "coin" in lower case ends
    // here.
    throw engine::ArgumentException("AudioMap has no clip named \"" + std::string(name) + "\".", "name");
}

}  // namespace Game
