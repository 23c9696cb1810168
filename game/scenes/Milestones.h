#pragma once
// States of the running game a launcher can wait for in place of counting frames: the app's
// `--until NAME` ends the run on the first frame drawn after the named state is reached.
#include <optional>
#include <string>
#include <string_view>

namespace Game::Milestones {

enum class Milestone {
    Home,   // "home": the top page is shown
    Level,  // "level": a level's board is built and in play
    // "recorded": the store-picture recorder scene has written all its pictures (development
    // builds, which have the scene)
    Recorded,
};

// The milestone a name stands for, or nothing for a name none has.
std::optional<Milestone> Parse(std::string_view name);
// The names this build takes, for help texts and refusals: "home, level, ...".
std::string Names();
// Whether the running game is in that state now.
bool IsReached(Milestone milestone);

}  // namespace Game::Milestones
