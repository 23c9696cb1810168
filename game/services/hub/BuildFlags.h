#pragma once

// How this build behaves where the services care: "inside the editor" short-cuts, development
// builds (remote-value overrides, developer tools), debug builds (bidder test mode, attribution
// sandbox). Development is a build option (PUZZLE_DEVELOPMENT_BUILD, on for Debug unless set
// apart). Tests set the flags they rely on.

namespace Game {

struct BuildFlags {
    bool InEditor = false;
    bool DevelopmentBuild = false;
    bool DebugBuild = false;

    static const BuildFlags& Current();
    static void Set(BuildFlags flags);
    // Development as the build option says, debug in builds without NDEBUG; the reset on load
    // restores these.
    static BuildFlags Defaults();
};

}  // namespace Game
