#pragma once
// The older mode's screens, built once under a canvas and opened or closed by name, for the
// developer panels (no game path reaches them). Each opens with sample values: the challenge
// list, the lives dialog, the 2048 block, a bonus skin, the footer with no hammers and three
// shuffles, the hammer shop, the daily bonus of day 3, the exit, offline and ad-break screens.
#include <string>
#include <vector>

#include "game/devtools/legacy/LegacyScreenBuilder.h"
#include "game/foundation/core/SceneSingleton.h"

namespace Game::DevTools {

class DevScreens : public SceneSingleton<DevScreens> {
public:
    // Builds every screen hidden under `canvas`, with the footer's boosters wired to their
    // detail panels and the shop.
    static DevScreens* Create(engine::Transform* canvas);

    // In the order the panels list them.
    static const std::vector<std::string>& Names();
    // False, with nothing opened or closed, for a name not in Names().
    bool Open(const std::string& name);
    bool Close(const std::string& name);
    bool IsOpen(const std::string& name) const;

    const LegacyScreens& Screens() const { return _screens; }

private:
    LegacyScreens _screens;
};

}  // namespace Game::DevTools
