#include "game/services/hub/BuildFlags.h"

#include "engine/core/Application.h"

namespace Game {

namespace {

BuildFlags& Flags() {
    static BuildFlags flags = BuildFlags::Defaults();
    return flags;
}

ENGINE_ON_APPLICATION_LOAD("Game::BuildFlags", [] { Flags() = BuildFlags::Defaults(); });

}  // namespace

BuildFlags BuildFlags::Defaults() {
#ifdef NDEBUG
    return BuildFlags{false, false, false};
#else
    return BuildFlags{false, true, true};
#endif
}

const BuildFlags& BuildFlags::Current() { return Flags(); }

void BuildFlags::Set(BuildFlags flags) { Flags() = flags; }

}  // namespace Game
