/*
 * Reads the screen's current orientation and sets a chosen one through the engine's Screen. No
 * state is kept here, so each call works from what Screen reports at that moment.
 */
#include "game/foundation/core/DeviceUtilities.h"

#include "engine/base/Format.h"
#include "game/foundation/core/Logging.h"

using engine::Screen;
using engine::ScreenOrientation;

ScreenOrientation DeviceUtilities::RotateScreen() {
    ScreenOrientation next = ScreenOrientation::Portrait;
    // The turn starts from the reported orientation, not from the last one requested here.
    switch (CurrentScreenOrientation()) {
        case ScreenOrientation::Portrait: next = ScreenOrientation::LandscapeLeft; break;
        case ScreenOrientation::LandscapeLeft: next = ScreenOrientation::PortraitUpsideDown; break;
        case ScreenOrientation::PortraitUpsideDown: next = ScreenOrientation::LandscapeRight; break;
        case ScreenOrientation::LandscapeRight: next = ScreenOrientation::Portrait; break;
        default: next = ScreenOrientation::Portrait; break;
    }
    Screen::SetOrientation(next);
    // This is the requested orientation, not a fresh reading of the screen.
    return next;
}

ScreenOrientation DeviceUtilities::CurrentScreenOrientation() {
    // "Landscape" and landscape left are one value already.
    return Screen::Orientation();
}

void DeviceUtilities::FixScreenOrientation() {
    if (Screen::IsTablet()) {
        ScreenOrientation current = Screen::Orientation();
        switch (current) {
            case ScreenOrientation::Portrait:
            case ScreenOrientation::PortraitUpsideDown:
            case ScreenOrientation::LandscapeLeft:
            // Setting the orientation to its own current value pins it. The return skips the
            // portrait fallback at the end.
            case ScreenOrientation::LandscapeRight: Screen::SetOrientation(current); return;
            default:
                // An unexpected reading on a tablet is logged, then falls through to the same
                // portrait setting that phones get.
                Game::Logging::Warning(engine::Format("ScreenOrientation returns not excepted value={0}",
                                                      engine::ScreenOrientationName(current)));
                break;
        }
    }
    Screen::SetOrientation(ScreenOrientation::Portrait);
}

bool DeviceUtilities::IsPortrait() { return IsPortrait(CurrentScreenOrientation()); }

// Both upright positions count as portrait; any other value, including an unknown one, gives
// false.
bool DeviceUtilities::IsPortrait(ScreenOrientation screenOrientation) {
    return screenOrientation == ScreenOrientation::Portrait ||
           screenOrientation == ScreenOrientation::PortraitUpsideDown;
}
