#pragma once

#include <functional>

namespace Game {

// The anniversary event's open test.
class AnniversaryUtils {
public:
    // The remote switch is on and the device's local time is not past Global::AnniversaryEndDate
    // (the end moment itself still counts). Events compare UTC, this compares local time.
    static bool IsOpenAnniversary();

    // The remote-configuration switch "anniversary", wired in by the services at start-up; on
    // until then, as its remote default is, and again after each reload.
    static void SetRemoteSwitch(std::function<bool()> isEnabled);
};

}  // namespace Game
