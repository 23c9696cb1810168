#pragma once
// Builds the events' screens in the game's theme; the scene assembly calls it.
#include "game/features/special_puzzles/UITopMyPuzzle.h"

namespace engine {
class Transform;
}

namespace Game::EventScreens {

// The event level list page, on the home canvas.
void Build(engine::Transform* homeCanvas);

// The special puzzles page's event banners: the schedule's keys in order, open by the events'
// clock rule, each a `UIEventBanner` with the event's picture, name and time left.
UITopMyPuzzle::EventBanners MyPuzzleBanners();

}  // namespace Game::EventScreens
