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

// The build system says whether this is a development build (on for Debug unless set apart).
#ifndef PUZZLE_DEVELOPMENT_BUILD
#error "PUZZLE_DEVELOPMENT_BUILD comes from the build (game/CMakeLists.txt)"
#endif

BuildFlags BuildFlags::Defaults() {
#ifdef NDEBUG
    constexpr bool debug = false;
#else
    constexpr bool debug = true;
#endif
    return BuildFlags{false, PUZZLE_DEVELOPMENT_BUILD != 0, debug};
}

const BuildFlags& BuildFlags::Current() { return Flags(); }

void BuildFlags::Set(BuildFlags flags) { Flags() = flags; }

}  // namespace Game
